#include "sdl/sdl_graphics.h"

#include "engine/letterbox.h"

#include <SDL_opengl.h>

SdlGraphicsDevice::~SdlGraphicsDevice() { release(); }

int SdlGraphicsDevice::create(int, int, int colourBits, bool vsync, bool) {
    release();
    if (!window_) return -1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int channel = colourBits == 16 ? 5 : 8;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, colourBits == 16 ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string text = std::string("Tumblewick needs OpenGL 3.3 (core profile), which this system could not "
                                        "provide:\n") + SDL_GetError();
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tumblewick", text.c_str(), window_);
        return -2;
    }
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return 0;
}

void SdlGraphicsDevice::release() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
}

void SdlGraphicsDevice::beginScene() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Viewport v = letterbox(w, h);
    glViewport(v.x, v.y, v.width, v.height);
}

void SdlGraphicsDevice::clear(uint32_t argb) {
    glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                 ((argb >> 24) & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SdlGraphicsDevice::present() {
    if (window_) SDL_GL_SwapWindow(window_);
}
