#pragma once
// What the window's device and the offscreen device share: an OpenGL 3.3 core context on an
// SDL window and the renderer set up in it, to which the drawing calls are handed.
#include "platform/graphics.h"
#include "sdl/gl_renderer.h"

#include <SDL.h>

#include <memory>
#include <string>

class GlContextDevice : public GraphicsDevice {
public:
    bool usable() override { return true; }
    void beginScene() override;
    void clear(uint32_t argb) override;
    void endScene() override {}
    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(TextureId texture) override;
    int maxTextureSide() const override;
    void drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount) override;
    bool readBackBuffer(std::vector<uint8_t>& rgba) override;
    std::string failureDetail() const override { return failure_; }

protected:
    // Asks SDL for a 3.3 core context on the window and sets the renderer up in it; the result
    // codes of GraphicsDevice::create.
    int createContext(SDL_Window* window, int colourBits);
    void destroyContext();

    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::string failure_;
};
