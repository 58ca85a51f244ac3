#include "sdl/offscreen_graphics.h"

#include "engine/render.h"
#include "sdl/sdl_graphics.h"

OffscreenGraphicsDevice::~OffscreenGraphicsDevice() { close(); }

bool OffscreenGraphicsDevice::open(std::string& error) {
    close();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Nobody pumps SDL's events in a headless run: its signal handlers would swallow a
    // terminate request, so the default handling stays in place.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("the offscreen video driver did not start: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    // The GL library stays loaded for the rest of the process: unloading the driver would
    // leave its allocations without names in leak reports (and gains nothing at exit).
    static bool libraryHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)libraryHeld;
    window_ = SDL_CreateWindow("Tumblewick", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error = std::string("no offscreen OpenGL surface: ") + SDL_GetError();
        close();
        return false;
    }
    if (createGlContext(window_, 32, context_, renderer_, failure_) != 0) {
        error = failure_;
        close();
        return false;
    }
    return true;
}

void OffscreenGraphicsDevice::close() {
    if (renderer_) renderer_->shutdown();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    videoStarted_ = false;
}

void OffscreenGraphicsDevice::beginScene() {
    if (renderer_) renderer_->beginScene();
}

void OffscreenGraphicsDevice::clear(uint32_t argb) {
    if (renderer_) renderer_->clear(argb);
}

TextureId OffscreenGraphicsDevice::createTexture(int side, const uint8_t* rgba) {
    return renderer_ ? renderer_->createTexture(side, rgba) : 0;
}

void OffscreenGraphicsDevice::destroyTexture(TextureId texture) {
    if (renderer_) renderer_->destroyTexture(texture);
}

int OffscreenGraphicsDevice::maxTextureSide() const { return renderer_ ? renderer_->maxTextureSide() : 0; }

void OffscreenGraphicsDevice::drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount) {
    if (renderer_) renderer_->drawQuads(state, vertices, quadCount);
}

bool OffscreenGraphicsDevice::readBackBuffer(std::vector<uint8_t>& rgba) {
    return renderer_ && renderer_->readBackBuffer(rgba);
}
