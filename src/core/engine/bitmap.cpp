#include "engine/bitmap.h"

#include <utility>

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    release();
    texture = std::exchange(other.texture, 0);
    width = other.width;
    height = other.height;
    side = other.side;
    uMax = other.uMax;
    vMax = other.vMax;
    rect = other.rect;
    device = std::exchange(other.device, nullptr);
    return *this;
}

Bitmap::~Bitmap() { release(); }

void Bitmap::release() {
    if (texture && device) device->destroyTexture(texture);
    texture = 0;
    device = nullptr;
}

int textureSide(int width, int height) {
    int largest = width > height ? width : height;
    int side = 2;
    while (side < largest) side *= 2;
    return side;
}

int loadBitmap(Bitmap&, const std::string&) { return kLoadFailed; }
