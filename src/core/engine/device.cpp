/*
 * Brings the drawing device up and down through the platform's GraphicsDevice. createDevice asks
 * it for a context, turns its two known failure codes into an error message, logs the settings on
 * success and only then hands the device to setDrawingDevice. releaseDevice works in the reverse
 * order: it detaches the drawing device before the graphics device is released, and does nothing
 * when no device exists.
 */
#include "engine/device.h"

#include "base/log.h"
#include "engine/bitmap.h"
#include "engine/engine_error.h"
#include "platform/platform.h"

namespace {

void logBlock(const char* title) {
    const char* dashes = "-----------------------------------------------";
    logWrite("\n%s\n%s\n%s\n", dashes, title, dashes);
}

const char* kNoOpenGLText =
    "ERROR_NOOPENGL\nTumblewick requires OpenGL 3.3 (core profile) or better.\n"
    "Please update the graphics driver (Mesa, or your graphics card maker's driver).";

}  // namespace

// Every member reaches the platform's graphics device through this call; the class keeps no state
// of its own.
GraphicsDevice* GE_D3DDevice::graphics() const { return &platform().graphics(); }

int GE_D3DDevice::createDevice(int width, int height, int colourBits, bool vsync, bool fullScreen) {
    logBlock("InitGL");
    GraphicsDevice* device = graphics();
    const int result = device->create(width, height, colourBits, vsync, fullScreen);
    if (result == kDeviceNoOpenGL) {
        logWrite("InitGL -> ERROR_NOOPENGL\n");
        std::string detail = device->failureDetail();
        // The driver's own detail, when it gives one, follows the fixed text after a blank line.
        showEngineError(std::string(kNoOpenGLText) + (detail.empty() ? "" : "\n\n" + detail));
        return result;
    }
    if (result == kDeviceNoBuffers) {
        logWrite("InitGL -> ERROR_CANTCREATEVB\n");
        showEngineError("ERROR_CANTCREATEVB\n" + device->failureDetail());
        return result;
    }
    // Any other negative result is returned without a message or log entry, and setDrawingDevice
    // is not called.
    if (result < 0) return result;
    logWrite("InitGL -> CreateContext   OK\n");
    logWrite("InitGL -> Windowed = %s\n", fullScreen ? "FALSE" : "TRUE");
    logWrite("InitGL -> Screen Width = %d\nInitGL -> Screen Height = %d\n", width, height);
    logWrite("InitGL -> Depth = %d\nInitGL -> VSync = %d\n\n", colourBits, vsync ? 1 : 0);
    logWrite("Device capabilities:\nMaxTextureSize: %d x %d\n\n", device->maxTextureSide(), device->maxTextureSide());
    logWrite("InitGL -> InitScene   OK\nInitGL -> CreateVB   OK\n");
    setDrawingDevice(device);
    return 0;
}

void GE_D3DDevice::releaseDevice() {
    if (!exists()) return;
    logBlock("Cleanup");
    setDrawingDevice(nullptr);
    graphics()->release();
    logWrite("pSpriteVB -> Release\npContext -> Release\n");
}

bool GE_D3DDevice::exists() const { return graphics()->exists(); }
bool GE_D3DDevice::testDevice() { return graphics()->usable(); }
