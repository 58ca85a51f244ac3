#include "engine/anim_bitmap.h"

#include <utility>

AnimBitmap::AnimBitmap(AnimBitmap&& other) noexcept { *this = std::move(other); }

AnimBitmap& AnimBitmap::operator=(AnimBitmap&& other) noexcept {
    if (this == &other) return *this;
    release();
    pages = std::move(other.pages);
    other.pages.clear();
    pageWidth = other.pageWidth;
    pageHeight = other.pageHeight;
    textureSide = other.textureSide;
    device = std::exchange(other.device, nullptr);
    return *this;
}

AnimBitmap::~AnimBitmap() { release(); }

void AnimBitmap::release() {
    if (device)
        for (TextureId page : pages) device->destroyTexture(page);
    pages.clear();
    device = nullptr;
}

int loadAnimBitmap(AnimBitmap&, const std::string&) { return kLoadFailed; }

int readAnimDesc(AnimDesc&, const std::string&, const std::string&, const std::string&) { return kLoadFailed; }
