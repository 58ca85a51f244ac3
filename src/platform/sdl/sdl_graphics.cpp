#include "sdl/sdl_graphics.h"

#include "engine/render.h"

int createGlContext(SDL_Window* window, int colourBits, SDL_GLContext& context, std::unique_ptr<GlRenderer>& renderer,
                    std::string& failure) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, colourBits == 16 ? 5 : 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, colourBits == 16 ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, colourBits == 16 ? 5 : 8);
    context = SDL_GL_CreateContext(window);
    if (!context) {
        failure = std::string("No OpenGL 3.3 core context: ") + SDL_GetError();
        return kDeviceNoOpenGL;
    }
    renderer = std::make_unique<GlRenderer>();
    const int result = renderer->init(kScreenWidth, kScreenHeight, failure);
    if (result != 0) {
        renderer.reset();
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    return result;
}

SdlGraphicsDevice::~SdlGraphicsDevice() { release(); }

int SdlGraphicsDevice::create(int, int, int colourBits, bool vsync, bool) {
    release();
    if (!window_) return -1;
    const int result = createGlContext(window_, colourBits, context_, renderer_, failure_);
    if (result == 0) SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return result;
}

void SdlGraphicsDevice::release() {
    if (renderer_) renderer_->shutdown();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
}

void SdlGraphicsDevice::beginScene() {
    if (renderer_) renderer_->beginScene();
}

void SdlGraphicsDevice::clear(uint32_t argb) {
    if (renderer_) renderer_->clear(argb);
}

void SdlGraphicsDevice::present() {
    if (!renderer_ || !window_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_->presentTo(w, h);
    SDL_GL_SwapWindow(window_);
}

TextureId SdlGraphicsDevice::createTexture(int side, const uint8_t* rgba) {
    return renderer_ ? renderer_->createTexture(side, rgba) : 0;
}

void SdlGraphicsDevice::destroyTexture(TextureId texture) {
    if (renderer_) renderer_->destroyTexture(texture);
}

int SdlGraphicsDevice::maxTextureSide() const { return renderer_ ? renderer_->maxTextureSide() : 0; }

void SdlGraphicsDevice::drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount) {
    if (renderer_) renderer_->drawQuads(state, vertices, quadCount);
}

bool SdlGraphicsDevice::readBackBuffer(std::vector<uint8_t>& rgba) {
    return renderer_ && renderer_->readBackBuffer(rgba);
}
