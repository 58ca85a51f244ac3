/*
 * Owns a GL context and the renderer set up in it, and forwards each drawing call to the renderer;
 * while there is no renderer the calls do nothing or return 0 or false. createContext builds both
 * and destroyContext tears them down, renderer first.
 */
#include "sdl/gl_device.h"

#include "engine/render.h"

int GlContextDevice::createContext(SDL_Window* window, int colourBits) {
#ifdef TW_GLES
    // The browser's WebGL 2 is OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A 16-bit colour depth asks for 5, 6 and 5 bits per channel; any other depth asks for 8.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, colourBits == 16 ? 5 : 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, colourBits == 16 ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, colourBits == 16 ? 5 : 8);
    context_ = SDL_GL_CreateContext(window);
    if (!context_) {
        failure_ = std::string("No OpenGL 3.3 core context: ") + SDL_GetError();
        return kDeviceNoOpenGL;
    }
    renderer_ = std::make_unique<GlRenderer>();
    // The renderer draws into a back buffer of the game's fixed screen size, whatever the window's
    // size.
    const int result = renderer_->init(kScreenWidth, kScreenHeight, failure_);
    // On a renderer failure the context is deleted too, so a failed device holds nothing and the
    // renderer's message stays in failure_.
    if (result != 0) {
        renderer_.reset();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    return result;
}

void GlContextDevice::destroyContext() {
    // shutdown runs before the context is deleted, since the GL objects it deletes belong to that
    // context.
    if (renderer_) renderer_->shutdown();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
}

void GlContextDevice::beginScene() {
    if (renderer_) renderer_->beginScene();
}

void GlContextDevice::clear(uint32_t argb) {
    if (renderer_) renderer_->clear(argb);
}

TextureId GlContextDevice::createTexture(int width, int height, const uint8_t* rgba) {
    return renderer_ ? renderer_->createTexture(width, height, rgba) : 0;
}

void GlContextDevice::destroyTexture(TextureId texture) {
    if (renderer_) renderer_->destroyTexture(texture);
}

int GlContextDevice::maxTextureSide() const { return renderer_ ? renderer_->maxTextureSide() : 0; }

void GlContextDevice::drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount) {
    if (renderer_) renderer_->drawQuads(state, vertices, quadCount);
}

bool GlContextDevice::readBackBuffer(std::vector<uint8_t>& rgba) {
    return renderer_ && renderer_->readBackBuffer(rgba);
}
