#pragma once
// Animation sheets (a picture cut into square pages) and the frame grid of one animation.
#include "engine/bitmap.h"
#include "engine/render.h"

#include <cstdint>
#include <string>
#include <vector>

// Page i holds rows i x pageWidth to (i + 1) x pageWidth - 1 of the sheet: a texture pageWidth
// wide and pageWidth high, except the last page, which is only as high as the rows left (a
// sheet of one row of frames is mostly a short last page). Owns its textures, like Bitmap.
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
    int32_t textureSide = 0;     // width of each page texture, and height of all but the last
    int32_t lastPageHeight = 0;  // height of the last page's texture
    GraphicsDevice* device = nullptr;

    void release();
    // False for a frame that lies wholly below the sheet's last row (it shows nothing).
    bool holds(int page, const PixelRect& frame) const {
        return page + 1 < static_cast<int>(pages.size()) || frame.top < lastPageHeight;
    }
    // The texture a frame of `page` samples.
    SpriteSource pageSource(int page, int32_t frameWidth, int32_t frameHeight) const {
        const bool last = page + 1 == static_cast<int>(pages.size());
        return {frameWidth, frameHeight, textureSide, last ? lastPageHeight : textureSide, 0, 0};
    }
};

// One animation's frame grid and playback position, read from an INI section with a key
// prefix P: P_NumFrames, P_FramesInLine, P_Frame, P_FrameWidth, P_FrameHeight, P_AnimSpeed.
struct AnimDesc {
    int32_t numFrames = 0;  // index of the last frame
    int32_t framesInLine = 0;
    double frame = 0;  // current position; advanced by every draw
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    double animSpeed = 0;  // frames per tick
};

// Reads the sheet and makes one texture per page. On failure shows "Can't load - " + path.
int loadAnimBitmap(AnimBitmap& out, const std::string& path);
// Cuts RGBA rows (top first) into pages on the device; false when the device refuses.
bool makeAnimBitmap(AnimBitmap& out, GraphicsDevice& device, const uint8_t* rgba, int width, int height);

// Reads the six keys from the INI file (a path under the data folder). A missing key, or one
// holding -1, shows "<P_Key> can't load from - <file>" and returns kLoadFailed; the fields
// read before it keep their values. A frame size, frame count or frames per line of 0 or
// less is refused the same way.
int readAnimDesc(AnimDesc& out, const std::string& section, const std::string& prefix, const std::string& iniFile);

class IniFile;
// The same from an INI file already read; fileName names it in the messages.
int readAnimDesc(AnimDesc& out, const IniFile& ini, const std::string& section, const std::string& prefix,
                 const std::string& fileName);

// A descriptor whose file may leave it out: a section without "<prefix>_NumFrames", or values that
// cannot work, keep `out` (the built-in values) and show nothing.
void readAnimDescOrKeep(AnimDesc& out, const IniFile& ini, const std::string& prefix);

// The optional arguments of drawAnim.
struct AnimOptions {
    double timeScale = -1;      // ticks of this step; exactly -1 = FrameStep
    bool loop = true;           // wrap at the ends instead of stopping
    double speed = -1;          // frames per tick; exactly -1 = desc.animSpeed
    bool forward = true;        // frame numbers increase
    SpriteOptions sprite = {};  // visible, mirror, centred, colours, scale, ... (sourceRect unused)
};

// Where the current frame lies: its page and rectangle on the page. False when the frame lies
// beyond the sheet (nothing is drawn then).
struct FrameCell {
    int page = 0;
    PixelRect rect;
};
bool selectFrame(const AnimDesc& desc, int pageWidth, int pageHeight, int pageCount, FrameCell& out);

// Moves the frame position by step frames (forward or backward), wrapping with the remainder
// when looping, else stopping at the first or last frame.
void advanceFrame(AnimDesc& desc, double step, bool loop, bool forward);

// Draws the current frame (when visible) and always advances it.
void drawAnim(GE_Render& render, const AnimBitmap& anim, AnimDesc& desc, double x, double y,
              const AnimOptions& options = {});
// The frame of `first` with `second`'s page added: colour = second x diffuse + first.
void drawAnimAdd(GE_Render& render, const AnimBitmap& first, AnimDesc& desc, const AnimBitmap& second, double x,
                 double y, const AnimOptions& options = {});
