#include "sdl/offscreen_graphics.h"

#include "engine/render.h"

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
    // Every frame is drawn into the renderer's own 800 x 600 back buffer and read from there, so
    // the surface that only carries the context is one pixel, single-buffered, without depth or
    // stencil: the software driver keeps a full-size colour and depth buffer for nothing otherwise.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window_ = SDL_CreateWindow("Tumblewick", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error = std::string("no offscreen OpenGL surface: ") + SDL_GetError();
        close();
        return false;
    }
    if (createContext(window_, 32) != 0) {
        error = failure_;
        close();
        return false;
    }
    return true;
}

void OffscreenGraphicsDevice::close() {
    destroyContext();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    videoStarted_ = false;
}

void OffscreenGraphicsDevice::present() {
    if (renderer_) renderer_->finishFrame();
}
