#pragma once
// An OpenGL device without a display: SDL's offscreen video driver (EGL, Mesa's software
// rasteriser) gives a context on a hidden window; the back buffer is read for screenshots
// and pixel tests.
#include "platform/graphics.h"
#include "sdl/gl_renderer.h"

#include <SDL.h>

#include <memory>
#include <string>

class OffscreenGraphicsDevice : public GraphicsDevice {
public:
    OffscreenGraphicsDevice() = default;
    ~OffscreenGraphicsDevice() override;

    // Starts the offscreen driver and makes the context; false with a one-line reason.
    bool open(std::string& error);

    int create(int, int, int, bool, bool) override { return renderer_ ? 0 : kDeviceNoOpenGL; }
    void release() override {}
    bool exists() const override { return renderer_ != nullptr; }
    bool usable() override { return true; }
    void beginScene() override;
    void clear(uint32_t argb) override;
    void endScene() override {}
    void present() override {}
    TextureId createTexture(int side, const uint8_t* rgba) override;
    void destroyTexture(TextureId texture) override;
    int maxTextureSide() const override;
    void drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount) override;
    bool readBackBuffer(std::vector<uint8_t>& rgba) override;
    std::string failureDetail() const override { return failure_; }

private:
    void close();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::string failure_;
    bool videoStarted_ = false;
};
