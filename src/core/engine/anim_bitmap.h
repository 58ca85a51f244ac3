#pragma once
// Animation sheets (a picture cut into square pages) and the frame grid of one animation.
#include "engine/bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

// Page i holds rows i x pageWidth to (i + 1) x pageWidth - 1 of the sheet, in the
// top-left of a pageWidth x pageWidth texture. Owns its textures, like Bitmap.
class AnimBitmap {
public:
    AnimBitmap() = default;
    AnimBitmap(const AnimBitmap&) = delete;
    AnimBitmap& operator=(const AnimBitmap&) = delete;
    AnimBitmap(AnimBitmap&& other) noexcept;
    AnimBitmap& operator=(AnimBitmap&& other) noexcept;
    ~AnimBitmap();

    std::vector<TextureId> pages;
    int32_t pageWidth = 0;
    int32_t pageHeight = 0;
    int32_t textureSide = 0;  // side of each page texture (a power of two >= pageWidth)
    GraphicsDevice* device = nullptr;

    void release();
};

// One animation's frame grid and playback position, read from an INI section with a key
// prefix P: P_NumFrames, P_FramesInLine, P_Frame, P_FrameWidth, P_FrameHeight, P_AnimSpeed.
struct AnimDesc {
    int32_t numFrames = 0;     // index of the last frame
    int32_t framesInLine = 0;
    double frame = 0;          // current position; advanced by every draw
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    double animSpeed = 0;      // frames per tick
};

// Reads the sheet and makes one texture per page. On failure shows "Can't load - " + path.
int loadAnimBitmap(AnimBitmap& out, const std::string& path);

// Reads the six keys from the INI file (a path under the data folder). A missing key, or one
// holding -1, shows "<P_Key> can't load from - <file>" and returns kLoadFailed; the fields
// read before it keep their values. A frame size, frame count or frames per line of 0 or
// less is refused the same way.
int readAnimDesc(AnimDesc& out, const std::string& section, const std::string& prefix, const std::string& iniFile);
