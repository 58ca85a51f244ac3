#include "engine/device.h"

#include "platform/platform.h"

GraphicsDevice* GE_D3DDevice::graphics() const { return &platform().graphics(); }

int GE_D3DDevice::createDevice(int width, int height, int colourBits, bool vsync, bool fullScreen) {
    return graphics()->create(width, height, colourBits, vsync, fullScreen);
}

void GE_D3DDevice::releaseDevice() { graphics()->release(); }
bool GE_D3DDevice::exists() const { return graphics()->exists(); }
bool GE_D3DDevice::testDevice() { return graphics()->usable(); }
