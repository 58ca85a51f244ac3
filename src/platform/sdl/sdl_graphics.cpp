/*
 * Puts the GL context on a window owned elsewhere, held by reference so a later window is seen;
 * present letterboxes the back buffer at drawable size, then swaps.
 */
#include "sdl/sdl_graphics.h"

SdlGraphicsDevice::~SdlGraphicsDevice() { release(); }

int SdlGraphicsDevice::create(int, int, int colourBits, bool vsync, bool) {
    release();
    if (!window_) return -1;
    const int result = createContext(window_, colourBits);
    if (result == 0) SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return result;
}

void SdlGraphicsDevice::present() {
    if (!renderer_ || !window_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_->presentTo(w, h);
    SDL_GL_SwapWindow(window_);
}
