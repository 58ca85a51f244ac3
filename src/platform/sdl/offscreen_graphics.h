#pragma once
// An OpenGL device without a display: SDL's offscreen video driver (EGL, Mesa's software
// rasteriser) gives a context on a hidden window; the back buffer is read for screenshots
// and pixel tests.
#include "sdl/gl_device.h"

#include <string>

class OffscreenGraphicsDevice : public GlContextDevice {
public:
    OffscreenGraphicsDevice() = default;
    ~OffscreenGraphicsDevice() override;

    // Starts the offscreen driver and makes the context; false with a one-line reason.
    bool open(std::string& error);

    int create(int, int, int, bool, bool) override { return renderer_ ? 0 : kDeviceNoOpenGL; }
    void release() override {}
    bool exists() const override { return renderer_ != nullptr; }
    void present() override;

private:
    void close();

    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
};
