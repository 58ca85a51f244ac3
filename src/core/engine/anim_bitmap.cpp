/*
 * Cuts a decoded picture into square page textures and plays animations from them. makeAnimBitmap
 * or loadAnimBitmap fills an AnimBitmap, and readAnimDesc or readAnimDescOrKeep fills an AnimDesc
 * from INI keys. Each drawAnim call asks selectFrame for the current frame's page and rectangle,
 * draws it, then moves the position with advanceFrame. The AnimDesc is the only state that drawing
 * changes, so two sprites sharing one descriptor advance it twice per tick. AnimBitmap owns its
 * page textures and hands them back to the device that made them.
 */
#include "engine/anim_bitmap.h"

#include "base/log.h"
#include "engine/engine_error.h"
#include "engine/picture.h"
#include "engine/timer.h"
#include "platform/files.h"
#include "platform/ini.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

// Members start empty, so the release inside the assignment finds nothing to destroy before taking
// over other's pages.
AnimBitmap::AnimBitmap(AnimBitmap&& other) noexcept { *this = std::move(other); }

AnimBitmap& AnimBitmap::operator=(AnimBitmap&& other) noexcept {
    if (this == &other) return *this;
    // Own pages go back to the device first; they would otherwise be lost when pages is
    // overwritten.
    release();
    pages = std::move(other.pages);
    // Leaves other with no pages and, below, no device, so its destructor destroys nothing it
    // handed over.
    other.pages.clear();
    pageWidth = other.pageWidth;
    pageHeight = other.pageHeight;
    textureSide = other.textureSide;
    lastPageHeight = other.lastPageHeight;
    device = std::exchange(other.device, nullptr);
    return *this;
}

AnimBitmap::~AnimBitmap() { release(); }

void AnimBitmap::release() {
    // Pages are destroyed only when a device is known; without one the ids are just dropped.
    if (device)
        for (TextureId page : pages) device->destroyTexture(page);
    pages.clear();
    device = nullptr;
}

bool makeAnimBitmap(AnimBitmap& out, GraphicsDevice& device, const uint8_t* rgba, int width, int height) {
    out.release();
    // Only the width is held against the device's limit: no page is taller than it is wide, so a
    // sheet of any height fits.
    if (width < 1 || height < 1 || width > device.maxTextureSide()) return false;
    // Rounds up. Example: width 256 and height 600 give (600 + 255) / 256 = 3 pages, the last one
    // 600 - 2 x 256 = 88 rows high.
    const int pageCount = (height + width - 1) / width;
    // The device is set before the loop so that release can destroy the pages already made if a
    // later one fails.
    out.device = &device;
    out.pageWidth = out.pageHeight = out.textureSide = width;
    out.lastPageHeight = height - (pageCount - 1) * width;
    for (int i = 0; i < pageCount; ++i) {
        // A page's rows follow each other in the sheet: each texture takes them where they lie.
        const int firstRow = i * width;
        // For the example above, rows comes out 256, 256 and 88; the pointer skips firstRow x
        // width x 4 bytes of RGBA.
        const int rows = std::min(width, height - firstRow);
        const TextureId texture = device.createTexture(width, rows, rgba + static_cast<size_t>(firstRow) * width * 4);
        if (!texture) {
            // Leaves out empty rather than half made.
            out.release();
            return false;
        }
        out.pages.push_back(texture);
    }
    return true;
}

int loadAnimBitmap(AnimBitmap& out, const std::string& path) {
    DecodedPicture picture;
    // readPicture has already logged and shown its own message.
    if (!readPicture(path, picture)) return kLoadFailed;
    if (!makeAnimBitmap(out, drawingDevice(), picture.rgba.data(), picture.width, picture.height)) {
        // Only the device's refusal is reported here.
        logWrite("%s: the device refused pages of %d x %d\n", path.c_str(), picture.width, picture.height);
        showEngineError("Can't load - " + path);
        return kLoadFailed;
    }
    if (LoadingLogEnabled) logWrite("%s Loaded   OK\n", path.c_str());
    return kLoadOk;
}

namespace {

// Always false, so the readers can return its result as their refusal.
bool refuseKey(const std::string& prefix, const char* key, const std::string& fileName, const char* why) {
    showEngineError(prefix + key + why + fileName);
    return false;
}

// An integer key: missing or -1 is "can't load"; below `least` is refused as well.
bool readIntKey(const IniFile& ini, const std::string& section, const std::string& prefix, const char* key, int least,
                const std::string& fileName, int32_t& out) {
    // A missing key and a key holding -1 both read as -1 and are refused alike.
    const int value = ini.getInt(section, prefix + key, -1);
    if (value == -1) return refuseKey(prefix, key, fileName, " can't load from - ");
    // least is 0 for the frame count and 1 for the frames per line and the frame sizes.
    if (value < least) return refuseKey(prefix, key, fileName, " is out of range in - ");
    out = value;
    return true;
}

bool readRealKey(const IniFile& ini, const std::string& section, const std::string& prefix, const char* key,
                 const std::string& fileName, double& out) {
    std::string text = ini.getString(section, prefix + key, "-1");
    // Text beyond 255 characters is dropped before parsing.
    if (text.size() > 255) text.resize(255);
    // Text that is no number parses as 0 and is accepted.
    const double value = std::strtod(text.c_str(), nullptr);
    if (value == -1) return refuseKey(prefix, key, fileName, " can't load from - ");
    // Infinities and NaN are refused.
    if (!std::isfinite(value)) return refuseKey(prefix, key, fileName, " is out of range in - ");
    out = value;
    return true;
}

}  // namespace

int readAnimDesc(AnimDesc& out, const IniFile& ini, const std::string& section, const std::string& prefix,
                 const std::string& fileName) {
    // The && chain stops at the first refused key, so only one message shows; fields before it
    // hold the values read, fields after it are untouched.
    const bool ok = readIntKey(ini, section, prefix, "_NumFrames", 0, fileName, out.numFrames) &&
                    readIntKey(ini, section, prefix, "_FramesInLine", 1, fileName, out.framesInLine) &&
                    readRealKey(ini, section, prefix, "_Frame", fileName, out.frame) &&
                    readIntKey(ini, section, prefix, "_FrameWidth", 1, fileName, out.frameWidth) &&
                    readIntKey(ini, section, prefix, "_FrameHeight", 1, fileName, out.frameHeight) &&
                    readRealKey(ini, section, prefix, "_AnimSpeed", fileName, out.animSpeed);
    return ok ? kLoadOk : kLoadFailed;
}

void readAnimDescOrKeep(AnimDesc& out, const IniFile& ini, const std::string& prefix) {
    // The section has the same name as the key prefix.
    const std::string& section = prefix;
    // Without the frame count key, the descriptor is left as it is.
    if (!ini.find(section, prefix + "_NumFrames")) return;
    AnimDesc d;
    // Each missing key falls back to out's value, except the frame position, which starts at 0.
    d.numFrames = ini.getInt(section, prefix + "_NumFrames", out.numFrames);
    d.framesInLine = ini.getInt(section, prefix + "_FramesInLine", out.framesInLine);
    d.frame = ini.getInt(section, prefix + "_Frame", 0);
    d.frameWidth = ini.getInt(section, prefix + "_FrameWidth", out.frameWidth);
    d.frameHeight = ini.getInt(section, prefix + "_FrameHeight", out.frameHeight);
    auto speed = ini.find(section, prefix + "_AnimSpeed");
    d.animSpeed = speed ? std::strtod(speed->c_str(), nullptr) : out.animSpeed;
    // Every value is checked before anything is copied, so out changes wholly or not at all; !(>=
    // 0) also refuses a NaN speed.
    if (d.numFrames < 0 || d.framesInLine <= 0 || d.frameWidth <= 0 || d.frameHeight <= 0 || !(d.animSpeed >= 0))
        return;
    out = d;
}

int readAnimDesc(AnimDesc& out, const std::string& section, const std::string& prefix, const std::string& iniFile) {
    // A path starting with '/' is used as it stands, and any other goes under the data folder;
    // messages name iniFile as the caller gave it.
    const std::string path = !iniFile.empty() && iniFile[0] == '/' ? iniFile : dataPath(iniFile);
    return readAnimDesc(out, IniFile::load(path), section, prefix, iniFile);
}

bool selectFrame(const AnimDesc& desc, int pageWidth, int pageHeight, int pageCount, FrameCell& out) {
    // Guards the divisions and remainders below.
    if (desc.frameWidth <= 0 || desc.frameHeight <= 0 || desc.framesInLine <= 0) return false;
    // Example: pages of 256 x 256 and frames of 64 x 64 hold 4 x 4 = 16 frames.
    const int framesPerPage = (pageWidth / desc.frameWidth) * (pageHeight / desc.frameHeight);
    // Frames beyond any sheet (or negative) draw nothing; the bound keeps the casts defined.
    if (framesPerPage <= 0 || !(desc.frame >= 0 && desc.frame < 1e9)) return false;
    // With frame 21.7 and 16 frames per page this gives page 1 and local frame 5. A numFrames of 0
    // keeps the frame on page 0, where a frame past the page is refused below.
    const int page = desc.numFrames == 0 ? 0 : static_cast<int>(desc.frame / framesPerPage);
    const int local = static_cast<int>(desc.frame - static_cast<double>(page) * framesPerPage);
    if (page >= pageCount || local < 0 || local >= framesPerPage) return false;
    // With 4 frames per line, local frame 5 is column 1, row 1: the rectangle (64, 64, 128, 128).
    const int column = local % desc.framesInLine, row = local / desc.framesInLine;
    out.page = page;
    out.rect = PixelRect{column * desc.frameWidth, row * desc.frameHeight, (column + 1) * desc.frameWidth,
                         (row + 1) * desc.frameHeight};
    return true;
}

void advanceFrame(AnimDesc& desc, double step, bool loop, bool forward) {
    // numFrames is the last index, so the count is one more. Example: numFrames 7 gives 8 frames.
    const double frameCount = desc.numFrames + 1.0;
    if (forward) {
        desc.frame += step;
        if (loop) {
            // Example: frame 7.5 plus step 1 is 8.5, wrapped to 0.5. A negative numFrames gives
            // frameCount <= 0 and resets the position to 0.
            if (desc.frame >= frameCount) desc.frame = frameCount > 0 ? std::fmod(desc.frame, frameCount) : 0;
        } else if (desc.frame > desc.numFrames) {
            // Without looping, the position stops on the last frame.
            desc.frame = desc.numFrames;
        }
    } else {
        desc.frame -= step;
        if (loop) {
            if (desc.frame < 0) {
                // fmod keeps the sign of frame, so frameCount is added: with 8 frames, -0.5
                // becomes 7.5.
                desc.frame = frameCount > 0 ? std::fmod(desc.frame, frameCount) + frameCount : 0;
                // When frame is a whole multiple of the count, such as -8, fmod gives -0 and the
                // sum is exactly 8, one past the end; that case goes to 0.
                if (desc.frame >= frameCount) desc.frame = 0;
            }
        } else if (desc.frame < 0) {
            desc.frame = 0;
        }
    }
}

namespace {

void drawFrame(GE_Render& render, const AnimBitmap& anim, const AnimBitmap* second, AnimDesc& desc, double x, double y,
               const AnimOptions& options) {
    // The -1 must match exactly; any other value, including 0, is used as given.
    const double timeScale = options.timeScale == -1 ? FrameStep : options.timeScale;
    const double speed = options.speed == -1 ? desc.animSpeed : options.speed;
    FrameCell cell;
    // Draws only when the sprite is visible, when the frame lies in the sheet and not below the
    // last page's rows, and when any added sheet has that page too.
    if (options.sprite.visible &&
        selectFrame(desc, anim.pageWidth, anim.pageHeight, static_cast<int>(anim.pages.size()), cell) &&
        anim.holds(cell.page, cell.rect) && (!second || cell.page < static_cast<int>(second->pages.size()))) {
        SpriteOptions sprite = options.sprite;
        sprite.sourceRect = cell.rect;
        DrawState state;
        state.linearFilter = sprite.linearFilter;
        if (second) {
            // The added mode samples second as texture and first as firstTexture.
            state.mode = DrawMode::AddSprite;
            state.texture = second->pages[cell.page];
            state.firstTexture = anim.pages[cell.page];
        } else {
            state.texture = anim.pages[cell.page];
        }
        // The last page's texture is shorter, so its source carries lastPageHeight as the texture
        // height.
        const SpriteSource source = anim.pageSource(cell.page, desc.frameWidth, desc.frameHeight);
        render.drawQuad(source, state, x, y, sprite);
    }
    // Runs even when nothing was drawn, so hidden or out-of-range frames still move on; the step
    // is speed x timeScale frames.
    advanceFrame(desc, speed * timeScale, options.loop, options.forward);
}

}  // namespace

void drawAnim(GE_Render& render, const AnimBitmap& anim, AnimDesc& desc, double x, double y,
              const AnimOptions& options) {
    // No second sheet: a plain draw.
    drawFrame(render, anim, nullptr, desc, x, y, options);
}

void drawAnimAdd(GE_Render& render, const AnimBitmap& first, AnimDesc& desc, const AnimBitmap& second, double x,
                 double y, const AnimOptions& options) {
    // Both sheets use desc's frame position and page; a page that second lacks draws nothing.
    drawFrame(render, first, &second, desc, x, y, options);
}
