#pragma once
// The drawing device: created for the 800 x 600 back buffer, tested every frame.
#include "platform/graphics.h"

class GE_D3DDevice {
public:
    int createDevice(int width, int height, int colourBits, bool vsync, bool fullScreen);
    void releaseDevice();
    bool exists() const;
    bool testDevice();
    GraphicsDevice* graphics() const;
};
