#pragma once
// The OpenGL drawing device of the desktop host: a 3.3 core context on the game window.
#include "sdl/gl_device.h"

class SdlGraphicsDevice : public GlContextDevice {
public:
    explicit SdlGraphicsDevice(SDL_Window*& window) : window_(window) {}
    ~SdlGraphicsDevice() override;

    int create(int width, int height, int colourBits, bool vsync, bool fullScreen) override;
    void release() override { destroyContext(); }
    bool exists() const override { return context_ != nullptr; }
    void present() override;

private:
    SDL_Window*& window_;
};
