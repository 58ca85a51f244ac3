/*
 * Builds a button from three pictures: a middle picture whose width follows the caption text, and
 * left and right caps placed flush against its ends. LoadLayout adds four looks each for the caps
 * and the caption font. ApplyLook swaps these together with the base look. LayOut recomputes the
 * geometry from the Normal look on every draw and after resources are acquired.
 */
#include "ui/button_ex.h"

#include "engine/font.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"
#include "ui/layout.h"

#include <cmath>

namespace {
const char16_t* const kLeftKeys[4] = {u"namePicDisabledLeft", u"namePicNormalLeft", u"namePicHoverLeft",
                                      u"namePicPressedLeft"};
const char16_t* const kRightKeys[4] = {u"namePicDisabledRight", u"namePicNormalRight", u"namePicHoverRight",
                                       u"namePicPressedRight"};
const char16_t* const kFontKeys[4] = {u"nameFontDisabled", u"nameFontNormal", u"nameFontHover", u"nameFontPressed"};

// The size of a picture as loaded; (0, 0) when it cannot be.
ScreenPoint pictureSize(const std::string& name) {
    // Returns (0, 0) for an empty name without a lookup, and for a name the resource manager has
    // no bitmap for, so LayOut then gives a zero size.
    if (name.empty()) return {};
    const Bitmap* bitmap = resourceManager().getBitmap(name);
    return bitmap ? ScreenPoint{bitmap->width, bitmap->height} : ScreenPoint{};
}
}  // namespace

cButtonEx::cButtonEx(iView* parent)
    : cButtonBase(parent), caption_(new cText2D(this)), leftCap_(new cPicture(this)), rightCap_(new cPicture(this)) {}

void cButtonEx::LoadLayout(const cXmlNode& element) {
    cButtonBase::LoadLayout(element);
    for (int i = 0; i < 4; ++i) {
        layoutName(element, kLeftKeys[i], leftPictures_[i]);
        layoutName(element, kRightKeys[i], rightPictures_[i]);
        layoutName(element, kFontKeys[i], lookFonts_[i]);
    }
    // Each child is first centred on the button one step above it; its optional element may then
    // move it.
    const std::pair<const char*, iControl*> children[] = {
        {"Text", caption_}, {"PictureLeft", leftCap_}, {"PictureRight", rightCap_}};
    for (const auto& [name, child] : children) {
        placeChildOnOwner(*this, *child);
        if (const cXmlNode* childElement = optionalLayoutChild(element, name)) child->LoadLayout(*childElement);
    }
}

void cButtonEx::SetCapPicture(bool left, int look, const std::string& name) {
    (left ? leftPictures_ : rightPictures_)[LookIndex(look)] = name;
}

void cButtonEx::ApplyLook(int look) {
    cButtonBase::ApplyLook(look);
    const int index = LookIndex(look);
    leftCap_->SetPicture(leftPictures_[index]);
    rightCap_->SetPicture(rightPictures_[index]);
    // If this look names no font, the caption keeps whatever font it already had.
    if (!lookFonts_[index].empty()) caption_->SetFont(lookFonts_[index]);
}

void cButtonEx::LayOut() {
    SetPosition(caption_->GetX(), caption_->GetY());
    int width = 0;
    // The width always comes from the Normal font (index 1), whatever the current look, and stays
    // 0 when no font is returned.
    if (const cFont* font = resourceManager().getFont(lookFonts_[1], caption_->GetFontParam()))
        width = static_cast<int>(std::trunc(font->textWidth(1.0, caption_->GetText())));
    SetSize(width, pictureSize(lookPictures_[1]).y);
    const ScreenPoint left = pictureSize(leftPictures_[1]), right = pictureSize(rightPictures_[1]);
    leftCap_->SetSize(left.x, left.y);
    rightCap_->SetSize(right.x, right.y);
    // Each cap's centre sits half its width beyond the button's edge, so the cap touches it. For
    // example, x 400, width 120 and a 30-wide left cap give a centre of 400 - 60 - 15 = 325,
    // spanning 310 to 340, which is where the button starts.
    leftCap_->SetPosition(x_ - w_ / 2 - left.x / 2, y_);
    rightCap_->SetPosition(x_ + w_ / 2 + right.x / 2, y_);
}

void cButtonEx::Draw(GE_Render& render) {
    if (pictureName_.empty()) return;
    // The layout is redone on every draw, so a changed caption resizes the button.
    LayOut();
    DrawNamedPicture(render, pictureName_);
}

bool cButtonEx::HitTest(ScreenPoint point) const {
    // A press on either cap counts as a press on the button.
    return Contains(point) || leftCap_->Contains(point) || rightCap_->Contains(point);
}

void cButtonEx::FollowChildren() {
    caption_->SetColor(color_);
    leftCap_->SetColor(color_);
    rightCap_->SetColor(color_);
}

void cButtonEx::AcquireResources() {
    for (int i = 0; i < 4; ++i) {
        acquireViewPicture(lookPictures_[i]);
        acquireViewPicture(leftPictures_[i]);
        acquireViewPicture(rightPictures_[i]);
        acquireViewFont(lookFonts_[i], caption_->GetFontParam());
    }
    // Runs after the acquisitions, so the sizes are read from the pictures and font just acquired.
    LayOut();
}

void cButtonEx::ReleaseResources() {
    for (int i = 0; i < 4; ++i) {
        releaseViewPicture(lookPictures_[i]);
        releaseViewPicture(leftPictures_[i]);
        releaseViewPicture(rightPictures_[i]);
        releaseViewFont(lookFonts_[i]);
    }
}
