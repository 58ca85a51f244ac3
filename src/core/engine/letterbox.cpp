/*
 * Maps the fixed-size game picture onto a window of any size. letterbox finds the largest centred
 * rectangle of the game's aspect, and windowToGame and onPicture convert and test window points
 * against it. fitWindowInDesktop shrinks a window size to the desktop.
 */
#include "engine/letterbox.h"

#include <algorithm>
#include <cmath>

Viewport letterbox(int windowWidth, int windowHeight, int gameWidth, int gameHeight) {
    Viewport v;
    // An empty window gives the default Viewport.
    if (windowWidth <= 0 || windowHeight <= 0) return v;
    // Compare aspects in integers: window wider than the game gets bars left and right.
    if (static_cast<long long>(windowWidth) * gameHeight > static_cast<long long>(windowHeight) * gameWidth) {
        v.height = windowHeight;
        v.width = static_cast<int>(static_cast<long long>(windowHeight) * gameWidth / gameHeight);
    } else {
        v.width = windowWidth;
        v.height = static_cast<int>(static_cast<long long>(windowWidth) * gameHeight / gameWidth);
    }
    v.x = (windowWidth - v.width) / 2;
    v.y = (windowHeight - v.height) / 2;
    return v;
}

void windowToGame(const Viewport& view, int windowX, int windowY, int& gameX, int& gameY, int gameWidth,
                  int gameHeight) {
    // A zero-sized viewport passes the coordinates through unchanged.
    if (view.width <= 0 || view.height <= 0) {
        gameX = windowX;
        gameY = windowY;
        return;
    }
    // floor keeps points left of or above the picture negative: windowX 239 with x 240 maps to -1,
    // not 0.
    gameX = static_cast<int>(std::floor((windowX - view.x) * static_cast<double>(gameWidth) / view.width));
    gameY = static_cast<int>(std::floor((windowY - view.y) * static_cast<double>(gameHeight) / view.height));
}

bool onPicture(const Viewport& view, int windowX, int windowY) {
    return windowX >= view.x && windowX < view.x + view.width && windowY >= view.y && windowY < view.y + view.height;
}

bool fitWindowInDesktop(int& width, int& height, int desktopWidth, int desktopHeight) {
    if (desktopWidth <= 0 || desktopHeight <= 0) return false;
    // Each side is clipped on its own, so the window's aspect may change.
    const int fittedWidth = std::min(width, desktopWidth), fittedHeight = std::min(height, desktopHeight);
    const bool changed = fittedWidth != width || fittedHeight != height;
    width = fittedWidth;
    height = fittedHeight;
    return changed;
}
