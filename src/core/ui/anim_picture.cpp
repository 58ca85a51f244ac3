/*
 * Plays frames from an animation sheet. Layout keys and setters fill the frame geometry, and
 * Update advances currentFrame_ each tick by the interface step times frameSpeed_. Draw picks the
 * sheet cell for the truncated frame and draws it centred at the picture's position. The geometry
 * setters refuse values below 1, so frameCount_ stays 0 and nothing advances or draws until a
 * positive count is set.
 */
#include "ui/anim_picture.h"

#include "base/log.h"
#include "engine/anim_bitmap.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"
#include "ui/layout.h"

#include <cmath>

namespace {
bool positive(int value, const char* what, const std::string& sheet) {
    if (value > 0) return true;
    logWrite("Animated picture '%s': %s %d refused (must be 1 or more)\n", sheet.c_str(), what, value);
    return false;
}
}  // namespace

cAnimPicture::cAnimPicture(iView* parent) : cPicture(parent) {}

void cAnimPicture::LoadLayout(const cXmlNode& element) {
    cPicture::LoadLayout(element);
    // Each value starts from the current field, so a missing key leaves that field unchanged. With
    // only one size key present, the other side keeps its current value, so on a fresh picture
    // with height 0 the whole pair is refused.
    int w = frameWidth_, h = frameHeight_, count = frameCount_, perRow = framesPerRow_;
    layoutInt(element, u"sizeFrame_X", w);
    layoutInt(element, u"sizeFrame_Y", h);
    layoutInt(element, u"countFrame", count);
    layoutInt(element, u"countFrameInLine", perRow);
    // The frame and speed are stored as read, with no range check.
    layoutDouble(element, u"currentFrame", currentFrame_);
    layoutDouble(element, u"speedChangeFrame", frameSpeed_);
    auto present = [&](const char16_t* key) { return !element.getAttribute(key).empty(); };
    // Sizes and counts go through the setters only when their key is present, so a zero or
    // negative value is logged and refused rather than stored.
    if (present(u"sizeFrame_X") || present(u"sizeFrame_Y")) SetFrameSize(w, h);
    if (present(u"countFrame")) SetFrameCount(count);
    if (present(u"countFrameInLine")) SetFramesPerRow(perRow);
}

bool cAnimPicture::SetFrameSize(int w, int h) {
    if (!positive(w, "frame width", pictureName_) || !positive(h, "frame height", pictureName_)) return false;
    frameWidth_ = w;
    frameHeight_ = h;
    return true;
}

bool cAnimPicture::SetFrameCount(int count) {
    if (!positive(count, "frame count", pictureName_)) return false;
    frameCount_ = count;
    return true;
}

bool cAnimPicture::SetFramesPerRow(int framesPerRow) {
    if (!positive(framesPerRow, "frames per row", pictureName_)) return false;
    framesPerRow_ = framesPerRow;
    return true;
}

void cAnimPicture::AdvanceFrame() {
    currentFrame_ += GetInterfaceStep() * frameSpeed_;
    if (frameCount_ <= 0 || currentFrame_ < frameCount_) return;
    // With a count of 8 and a frame of 9.5, looping gives 1.5 and keeps the fractional progress;
    // otherwise the frame holds at 7.
    currentFrame_ = looping_ ? std::fmod(currentFrame_, static_cast<double>(frameCount_)) : frameCount_ - 1;
}

void cAnimPicture::Update() {
    // The frame callback sees the frame before it moves, and the queued callbacks see it after.
    RunFrameCallback();
    AdvanceFrame();
    RunCallbacks();
    cControl::Update();
}

void cAnimPicture::DrawSheet(GE_Render& render, const std::string& sheet) const {
    if (sheet.empty() || frameCount_ <= 0) return;
    const AnimBitmap* anim = resourceManager().getAnimBitmap(sheet);
    if (!anim || anim->pages.empty()) return;
    AnimDesc desc;
    // numFrames takes the last frame index, not the count.
    desc.numFrames = frameCount_ - 1;
    desc.framesInLine = framesPerRow_;
    // Truncation makes frame 2.9 draw cell 2.
    desc.frame = std::trunc(currentFrame_);
    desc.frameWidth = frameWidth_;
    desc.frameHeight = frameHeight_;
    FrameCell cell;
    // A cell that falls outside the sheet's pages is skipped without drawing.
    if (!selectFrame(desc, anim->pageWidth, anim->pageHeight, static_cast<int>(anim->pages.size()), cell) ||
        !anim->holds(cell.page, cell.rect))
        return;
    SpriteOptions options;
    options.centred = true;
    options.colour = color_;
    options.sourceRect = cell.rect;
    // Scale and angle are passed only when they differ from identity.
    if (scaleX_ != 1.0 || scaleY_ != 1.0 || angle_ != 0.0) {
        options.scale = std::array<float, 2>{static_cast<float>(scaleX_), static_cast<float>(scaleY_)};
        options.angle = static_cast<float>(angle_);
    }
    DrawState state;
    state.texture = anim->pages[static_cast<size_t>(cell.page)];
    const SpriteSource source = anim->pageSource(cell.page, frameWidth_, frameHeight_);
    render.drawQuad(source, state, x_, y_, options);
}

void cAnimPicture::Draw(GE_Render& render) { DrawSheet(render, pictureName_); }
