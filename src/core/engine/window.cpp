#include "engine/window.h"

#include "base/app_state.h"
#include "platform/platform.h"

bool GE_Window::createWindow(const std::string& title, int width, int height) {
    title_ = title;
    width_ = width;
    height_ = height;
    created_ = platform().createWindow(title, width, height, FullScreen != 0);
    return created_;
}

void GE_Window::showWindow() {
    if (created_) platform().showWindow();
}

// The host keeps the window and its GL context across a switch: only the mode changes, and no
// minimise/restore messages are faked (they would open the escape panel).
void GE_Window::restoreWindow() {
    if (created_) platform().setFullScreen(FullScreen != 0);
}

void GE_Window::destroyWindow() {
    if (created_) platform().destroyWindow();
    created_ = false;
}

void GE_Window::showError(const std::string& text) { platform().showError(title_, text); }
