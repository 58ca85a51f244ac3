#pragma once
// A picture as a texture of exactly its size (the devices take any width and height).
#include "platform/graphics.h"

#include <cstdint>
#include <string>

struct PixelRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
};

// Owns its texture: moving hands it over, destruction gives it back to the device.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap();

    TextureId texture = 0;
    int32_t width = 0;  // picture size in pixels
    int32_t height = 0;
    int32_t textureWidth = 0;  // texture size in texels
    int32_t textureHeight = 0;
    float uMax = 0;       // width / textureWidth
    float vMax = 0;       // height / textureHeight
    PixelRect rect;       // (0, 0, width, height)
    bool opaque = false;  // every texel has full alpha: drawn without blending
    // Rows [seeThroughTop, seeThroughBottom) hold every texel without full alpha (none when
    // opaque): the rows outside them are drawn without blending too.
    int32_t seeThroughTop = 0;
    int32_t seeThroughBottom = 0;
    GraphicsDevice* device = nullptr;  // the device that made the texture

    void release();
};

// Result codes of the loaders.
inline constexpr int kLoadOk = 0;
inline constexpr int kLoadFailed = -1;

// Makes a Bitmap of RGBA rows (top first) on the device, a texture of the picture's own size.
// False when the size is out of the device's range or the device refuses the texture.
bool makeBitmap(Bitmap& out, GraphicsDevice& device, const uint8_t* rgba, int width, int height);

// The device the loaders make textures on: the one set here (the drawing device sets itself
// when created), else a device that makes no textures.
GraphicsDevice& drawingDevice();
void setDrawingDevice(GraphicsDevice* device);

// Reads the picture (the archives first, then the loose file) and makes its texture on the
// current drawing device. On failure shows "Can't load - " + path and returns kLoadFailed.
int loadBitmap(Bitmap& out, const std::string& path);
