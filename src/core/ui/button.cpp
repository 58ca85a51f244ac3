/*
 * Adds a text caption to the picture button. Its font switches with the look through the same four
 * slots as the look pictures, and its colour and scale follow the button's on every update.
 */
#include "ui/button.h"

#include "resources/xml.h"
#include "ui/layout.h"

cButton::cButton(iView* parent) : cButtonBase(parent), caption_(new cText2D(this)) {}

void cButton::LoadLayout(const cXmlNode& element) {
    cButtonBase::LoadLayout(element);
    layoutName(element, u"nameFontDisabled", lookFonts_[0]);
    layoutName(element, u"nameFontNormal", lookFonts_[1]);
    layoutName(element, u"nameFontHover", lookFonts_[2]);
    layoutName(element, u"nameFontPressed", lookFonts_[3]);
    placeChildOnOwner(*this, *caption_);
    if (const cXmlNode* text = optionalLayoutChild(element, "Text")) caption_->LoadLayout(*text);
}

void cButton::ApplyLook(int look) {
    cButtonBase::ApplyLook(look);
    const std::string& font = lookFonts_[LookIndex(look)];
    // An empty font slot leaves the caption's current font in place.
    if (!font.empty()) caption_->SetFont(font);
}

void cButton::FollowChildren() {
    caption_->SetColor(color_);
    caption_->SetScaleX(scaleX_);
    caption_->SetScaleY(scaleY_);
}

void cButton::AcquireResources() {
    for (const std::string& picture : lookPictures_) acquireViewPicture(picture);
    // Every font slot is acquired with the caption's font parameters, not only the one for the
    // current look.
    for (const std::string& font : lookFonts_) acquireViewFont(font, caption_->GetFontParam());
}

void cButton::ReleaseResources() {
    for (const std::string& picture : lookPictures_) releaseViewPicture(picture);
    for (const std::string& font : lookFonts_) releaseViewFont(font);
}
