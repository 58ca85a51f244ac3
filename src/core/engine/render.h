#pragma once
// The sprite renderer over the drawing device.
#include <cstdint>

class GE_Render {
public:
    void initRenderer() {}
    void updateEffects() {}
    void beginScene();
    void clear(uint32_t argb);
    void endScene();
    void present();
    void drawFps(double fps, int x, int y, uint32_t argb);
};
