#pragma once
// The OpenGL drawing device of the desktop host.
#include "platform/graphics.h"

#include <SDL.h>

class SdlGraphicsDevice : public GraphicsDevice {
public:
    explicit SdlGraphicsDevice(SDL_Window*& window) : window_(window) {}
    ~SdlGraphicsDevice() override;

    int create(int width, int height, int colourBits, bool vsync, bool fullScreen) override;
    void release() override;
    bool exists() const override { return context_ != nullptr; }
    bool usable() override { return true; }
    void beginScene() override;
    void clear(uint32_t argb) override;
    void endScene() override {}
    void present() override;
    TextureId createTexture(int, const uint8_t*) override { return 0; }
    void destroyTexture(TextureId) override {}
    int maxTextureSide() const override { return 0; }

private:
    SDL_Window*& window_;
    SDL_GLContext context_ = nullptr;
};
