#pragma once
// The OpenGL drawing device of the desktop host: a 3.3 core context on the game window.
#include "platform/graphics.h"
#include "sdl/gl_renderer.h"

#include <SDL.h>

#include <memory>
#include <string>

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
    TextureId createTexture(int side, const uint8_t* rgba) override;
    void destroyTexture(TextureId texture) override;
    int maxTextureSide() const override;
    void drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount) override;
    bool readBackBuffer(std::vector<uint8_t>& rgba) override;
    std::string failureDetail() const override { return failure_; }

private:
    SDL_Window*& window_;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::string failure_;
};

// Asks SDL for a 3.3 core context on the window and sets the renderer up in it; the result
// codes of GraphicsDevice::create.
int createGlContext(SDL_Window* window, int colourBits, SDL_GLContext& context, std::unique_ptr<GlRenderer>& renderer,
                    std::string& failure);
