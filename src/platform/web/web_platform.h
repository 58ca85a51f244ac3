#pragma once
// The browser host: the desktop's SDL host on SDL2's Emscripten backend (a canvas, WebGL 2,
// Web Audio). A page never blocks, so waits return at once and the browser calls the frames.
#include "sdl/sdl_platform.h"

class WebPlatform : public SdlPlatform {
public:
    void sleepMs(double) override {}
    // Only reached when a caller would block; the browser delivers nothing while it waits.
    void waitMessage(Message& out) override;
    bool waitsInLoops() const override { return false; }
};

// Copies the player's folder out into the browser's storage after every durable write.
void keepPlayerFilesInBrowserStorage();
