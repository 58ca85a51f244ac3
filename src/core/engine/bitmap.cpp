/*
 * Turns picture files into textures. decodePicture chooses the DDS, PNG or stb decoder by the
 * leading bytes, and makeBitmap uploads the RGBA at its own size on a device and records which
 * rows need blending. loadBitmap chains readPicture and makeBitmap on the device that
 * drawingDevice returns. A Bitmap owns its texture and returns it to the device that made it on
 * release, on destruction, or when another Bitmap is moved into it.
 */
#include "engine/bitmap.h"

#include "base/log.h"
#include "engine/dds.h"
#include "engine/engine_error.h"
#include "engine/png_image.h"
#include "engine/stb_picture.h"
#include "resources/file_block.h"

#include <cstring>
#include <utility>

namespace {
// Set by setDrawingDevice; null until then.
GraphicsDevice* chosenDevice = nullptr;
}

GraphicsDevice& drawingDevice() {
    if (chosenDevice) return *chosenDevice;
    // Returned while no device is set, so callers always get a reference.
    static NullGraphicsDevice nothing;
    return nothing;
}

void setDrawingDevice(GraphicsDevice* device) { chosenDevice = device; }

bool decodePicture(const uint8_t* bytes, size_t size, DecodedPicture& out, std::string& error) {
    // Tested in this order: the first matching signature decides, and that decoder's error stands.
    if (isDds(bytes, size)) return decodeDds(bytes, size, out, error);
    if (isPng(bytes, size)) return decodePng(bytes, size, out, error);
    if (isStbPicture(bytes, size)) return decodeStbPicture(bytes, size, out, error);
    error = "not a DDS, PNG, BMP, TGA or JPEG picture";
    return false;
}

// Members start empty, so the release inside the assignment has nothing to destroy.
Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    release();
    // other keeps no texture or device, so its destructor does not destroy the texture it handed
    // over.
    texture = std::exchange(other.texture, 0);
    width = other.width;
    height = other.height;
    textureWidth = other.textureWidth;
    textureHeight = other.textureHeight;
    uMax = other.uMax;
    vMax = other.vMax;
    rect = other.rect;
    opaque = other.opaque;
    seeThroughTop = other.seeThroughTop;
    seeThroughBottom = other.seeThroughBottom;
    device = std::exchange(other.device, nullptr);
    return *this;
}

Bitmap::~Bitmap() { release(); }

void Bitmap::release() {
    // Texture 0 means none.
    if (texture && device) device->destroyTexture(texture);
    texture = 0;
    device = nullptr;
}

// A picture without a single see-through texel (a counter) is drawn with blending off, which
// spares the software rasteriser reading back every pixel it covers; a picture with a few
// see-through rows (a room's background with a window in it) is blended in those rows only.
static void findSeeThroughRows(Bitmap& out, const uint8_t* rgba) {
    const size_t rowBytes = static_cast<size_t>(out.width) * 4;
    int32_t first = -1, last = -1;
    for (int32_t row = 0; row < out.height; ++row) {
        const uint8_t* texel = rgba + row * rowBytes;
        // Offset 3 of each texel is alpha; a row's scan stops at its first see-through texel.
        for (size_t i = 3; i < rowBytes; i += 4)
            if (texel[i] != 0xFF) {
                if (first < 0) first = row;
                last = row;
                break;
            }
    }
    // Example: in a 100-row picture whose rows 10 to 19 hold see-through texels, top is 10 and
    // bottom is 20.
    out.opaque = first < 0;
    out.seeThroughTop = out.opaque ? 0 : first;
    out.seeThroughBottom = out.opaque ? 0 : last + 1;
}

bool makeBitmap(Bitmap& out, GraphicsDevice& device, const uint8_t* rgba, int width, int height) {
    // Released first, so a failure leaves out empty.
    out.release();
    if (width < 1 || height < 1) return false;
    if (width > device.maxTextureSide() || height > device.maxTextureSide()) return false;
    // A texture of the picture's size: no padding to a power of two, which took four times the
    // memory of the pictures themselves and a copy of each.
    const TextureId texture = device.createTexture(width, height, rgba);
    if (!texture) return false;
    out.texture = texture;
    out.device = &device;
    out.width = width;
    out.height = height;
    out.textureWidth = width;
    out.textureHeight = height;
    // The texture is the picture's own size, so texture coordinates run to 1.
    out.uMax = out.vMax = 1;
    out.rect = PixelRect{0, 0, width, height};
    findSeeThroughRows(out, rgba);
    return true;
}

bool readPicture(const std::string& path, DecodedPicture& picture) {
    // This stays the message when no file block is found; a failed decode replaces it.
    std::string error = "file not found";
    auto block = readFileBlock(path);
    if (block && decodePicture(block->data.data(), block->data.size(), picture, error)) return true;
    logWrite("%s: %s\n", path.c_str(), error.c_str());
    showEngineError("Can't load - " + path);
    return false;
}

int loadBitmap(Bitmap& out, const std::string& path) {
    DecodedPicture picture;
    if (!readPicture(path, picture)) return kLoadFailed;
    if (!makeBitmap(out, drawingDevice(), picture.rgba.data(), picture.width, picture.height)) {
        logWrite("%s: the device refused a texture of %d x %d\n", path.c_str(), picture.width, picture.height);
        showEngineError("Can't load - " + path);
        return kLoadFailed;
    }
    if (LoadingLogEnabled) logWrite("%s Loaded   OK\n", path.c_str());
    return kLoadOk;
}
