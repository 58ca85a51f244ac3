/*
 * Drives a level button's number and frame children from its state on each FollowChildren call.
 * The number fades while the button is disabled. The frame copies colour and scale, and turns
 * while the button is selected. Selection is kept per button and also in a class-wide id for the
 * last one selected. ApplyLook swaps in the disabled frame picture when one is named.
 */
#include "ui/button_level.h"

#include "resources/xml.h"
#include "ui/layout.h"

#include <cmath>
#include <random>

namespace {
// Truncated hundredths of a radian of the quarter turns a settled frame may show.
bool quarterTurn(double angle) {
    // A quarter turn k, stored as k * 90 / 57.29, truncates to 157, 314 or 471 hundredths for k =
    // 1, 2 or 3 (1.5709, 3.1419 and 4.7128).
    const long hundredths = static_cast<long>(std::trunc(angle * 100));
    return hundredths == 157 || hundredths == 314 || hundredths == 471;
}
// A deselected frame's resting quarter turn is decoration: drawn from the interface's own
// generator, seeded alike on every run, never from the game's (whose draws the trace follows).
std::minstd_rand& decorationRandom() {
    static std::minstd_rand generator(1);
    return generator;
}

}  // namespace

cButtonLevel::cButtonLevel(iView* parent)
    : cButtonBase(parent), number_(new cText2D(this)), frame_(new cPicture(this)) {}

void cButtonLevel::LoadLayout(const cXmlNode& element) {
    cButtonBase::LoadLayout(element);
    layoutName(element, u"namePicDisFrame", frameDisabled_);
    layoutName(element, u"namePicNormalFrame", frameNormal_);
    layoutName(element, u"namePicActiveFrame", frameActive_);
    layoutDouble(element, u"alphaForDisableFont", alphaForDisableFont_);
    layoutDouble(element, u"rotationSpeed", rotationSpeed_);
    placeChildOnOwner(*this, *number_);
    if (const cXmlNode* text = optionalLayoutChild(element, "Text")) number_->LoadLayout(*text);
    // The frame lies behind the button unless its element says otherwise.
    frame_->SetPosition(x_, y_);
    // deep_ - 1 draws the frame behind the button and behind its number, which sits at deep_ + 1.
    frame_->SetDepth(deep_ - 1);
    if (const cXmlNode* back = optionalLayoutChild(element, "BackPicture")) frame_->LoadLayout(*back);
    frame_->SetPicture(CurrentFrame());
}

const std::string& cButtonLevel::CurrentFrame() const { return selected_ ? frameActive_ : frameNormal_; }

void cButtonLevel::ApplyLook(int look) {
    cButtonBase::ApplyLook(look);
    frame_->SetPicture(look == Disabled && !frameDisabled_.empty() ? frameDisabled_ : CurrentFrame());
}

void cButtonLevel::SetSelected(bool selected) {
    selected_ = selected;
    // Deselecting leaves the class-wide id unchanged. A disabled button keeps its disabled frame.
    if (selected) selectedLevelId_ = id_;
    if (state_ != Disabled) frame_->SetPicture(CurrentFrame());
}

void cButtonLevel::Clicked() {
    // Selection happens before the base click, so whatever the base click runs already sees this
    // button as selected.
    SetSelected(true);
    cButtonBase::Clicked();
}

void cButtonLevel::TurnFrame() {
    if (selected_) {
        frameAngle_ += GetInterfaceStep() * rotationSpeed_;
    } else if (frameAngle_ != 0 && !quarterTurn(frameAngle_)) {
        frameAngle_ = static_cast<double>(decorationRandom()() % 4) * 90 / 57.29;
    }
    frame_->SetAngle(frameAngle_);
}

void cButtonLevel::FollowChildren() {
    uint32_t numberColour = color_;
    if (state_ == Disabled) {
        // With button alpha 255 and alphaForDisableFont 100, the number's alpha is 255 - 155 =
        // 100. With button alpha 120 the result is -35, and the number becomes fully transparent
        // white.
        const double alpha = GetAlpha() - (255 - alphaForDisableFont_);
        const uint32_t faded = alpha <= 0 ? 0 : static_cast<uint32_t>(std::fmin(alpha, 255));
        numberColour = (faded << 24) | (color_ & 0x00FFFFFF);
        if (alpha <= 0) numberColour = 0x00FFFFFF;
    }
    number_->SetColor(numberColour);
    number_->SetScaleX(scaleX_);
    number_->SetScaleY(scaleY_);
    frame_->SetColor(color_);
    frame_->SetScaleX(scaleX_);
    frame_->SetScaleY(scaleY_);
    TurnFrame();
}

void cButtonLevel::AcquireResources() {
    for (const std::string& picture : lookPictures_) acquireViewPicture(picture);
    for (const std::string* frame : {&frameDisabled_, &frameNormal_, &frameActive_}) acquireViewPicture(*frame);
}

void cButtonLevel::ReleaseResources() {
    for (const std::string& picture : lookPictures_) releaseViewPicture(picture);
    for (const std::string* frame : {&frameDisabled_, &frameNormal_, &frameActive_}) releaseViewPicture(*frame);
}
