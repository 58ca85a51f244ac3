#pragma once
// The single game window: created once, restyled on a full-screen switch, and the error box
// the engine uses to tell the player about a fatal problem.
#include <string>

class GE_Window {
public:
    bool createWindow(const std::string& title, int width, int height);
    void showWindow();
    void restoreWindow();
    void destroyWindow();
    void showError(const std::string& text);

    const std::string& title() const { return title_; }

private:
    std::string title_;
    int width_ = 800, height_ = 600;
    bool created_ = false;
};
