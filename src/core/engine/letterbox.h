#pragma once
// The 800 x 600 picture scaled into a window of any size with its aspect kept.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

Viewport letterbox(int windowWidth, int windowHeight, int gameWidth = 800, int gameHeight = 600);

// A window pixel mapped into game pixels (not clamped: points in the bars map outside 0..800).
void windowToGame(const Viewport& view, int windowX, int windowY, int& gameX, int& gameY, int gameWidth = 800,
                  int gameHeight = 600);

// True when a window pixel lies on the game picture (not on the bars around it).
bool onPicture(const Viewport& view, int windowX, int windowY);

// A windowed size that fits the desktop: each side at most the desktop's (a desktop of 0 x 0,
// unknown, leaves it as it is). True when the size changed.
bool fitWindowInDesktop(int& width, int& height, int desktopWidth, int desktopHeight);
