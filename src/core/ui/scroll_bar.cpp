/*
 * Keeps an integer value within [min, max] and places the slider from it. On each axis the slider
 * sits at minPoint + (value − min) × velocity, clamped to the track. The arrows step the value
 * through SetValue, and dragging inverts that mapping. The layout velocities are kept apart from
 * the ones in use, so FitStep can recompute the step whenever the range, the track or the fitting
 * flag changes. SetMin, SetMax and SetTravel each refit as needed and place the slider again.
 */
#include "ui/scroll_bar.h"

#include "base/log.h"
#include "resources/xml.h"
#include "ui/layout.h"

#include <algorithm>
#include <cmath>

namespace {
// A fitted step is a fraction of a pixel: the track's end must still give the last value.
constexpr double kRoundingSlack = 1e-6;
}  // namespace

cScrollBar::cScrollBar(iView* parent)
    : cPicture(parent), back_(new cButton(this)), next_(new cButton(this)), slider_(new cButton(this)) {
    // SetValue clamps, so back at the minimum or next at the maximum leaves the value where it is.
    back_->SetOnClick([this] { SetValue(value_ - 1); });
    next_->SetOnClick([this] { SetValue(value_ + 1); });
}

void cScrollBar::LoadLayout(const cXmlNode& element) {
    cPicture::LoadLayout(element);
    layoutName(element, u"namePicDisabled", picDisabled_);
    layoutName(element, u"namePicNormal", picNormal_);
    // Every key is read into a local that starts from the current value, so an absent key keeps
    // it, and nothing is applied until the children are loaded.
    double velocityX = velocityX_, velocityY = velocityY_;
    layoutDouble(element, u"velocitySlider_X", velocityX);
    layoutDouble(element, u"velocitySlider_Y", velocityY);
    int value = value_, minimum = minValue_, maximum = maxValue_;
    layoutInt(element, u"currValue", value);
    layoutInt(element, u"minValue", minimum);
    layoutInt(element, u"maxValue", maximum);
    ScreenPoint minPoint = minPoint_, maxPoint = maxPoint_;
    layoutInt(element, u"minPoint_X", minPoint.x);
    layoutInt(element, u"minPoint_Y", minPoint.y);
    layoutInt(element, u"maxPoint_X", maxPoint.x);
    layoutInt(element, u"maxPoint_Y", maxPoint.y);
    const std::pair<const char*, cButton*> children[] = {
        {"ButtonBack", back_}, {"ButtonNext", next_}, {"ButtonSlider", slider_}};
    for (const auto& [name, child] : children) {
        // Each child is first placed on the bar, then its own element is loaded over that
        // placement when the element exists.
        placeChildOnOwner(*this, *child);
        if (const cXmlNode* childElement = layoutChild(element, name, "scroll bar '" + picNormal_ + "'"))
            child->LoadLayout(*childElement);
    }
    // SetTravel fits the step against the old range. minValue_ is assigned directly so that SetMax
    // clamps against the new minimum, fits again and then clamps the current value. Only after
    // that is the layout value set.
    SetTravel(minPoint, maxPoint, velocityX, velocityY);
    if (maximum < minimum)
        logWrite("Scroll bar '%s': maximum %d below the minimum %d; the minimum is used\n", picNormal_.c_str(), maximum,
                 minimum);
    minValue_ = minimum;
    SetMax(maximum);
    SetValue(value);
}

void cScrollBar::SetTravel(ScreenPoint minPoint, ScreenPoint maxPoint, double velocityX, double velocityY) {
    minPoint_ = minPoint;
    maxPoint_ = maxPoint;
    layoutVelocityX_ = velocityX;
    layoutVelocityY_ = velocityY;
    FitStep();
    if ((Vertical() ? velocityY_ : velocityX_) == 0)
        logWrite("Scroll bar '%s': slider speed 0; dragging the slider changes nothing\n", picNormal_.c_str());
    PlaceSlider();
}

void cScrollBar::SetStepFitsTrack(bool fits) {
    stepFitsTrack_ = fits;
    FitStep();
    PlaceSlider();
}

void cScrollBar::FitStep() {
    velocityX_ = layoutVelocityX_;
    velocityY_ = layoutVelocityY_;
    const int steps = maxValue_ - minValue_;
    // There is no fitting when it is off or the range is empty; this also keeps steps 0 out of the
    // division.
    if (!stepFitsTrack_ || steps <= 0) return;
    const auto fit = [steps](double velocity, int length) {
        // With a track of 100 pixels and 40 steps, most is 2.5. A velocity of 3 becomes 2.5, a
        // velocity of −3 becomes −2.5, and a velocity of 2 stays 2.
        const double most = std::abs(length) / static_cast<double>(steps);
        return std::abs(velocity) > most ? std::copysign(most, velocity) : velocity;
    };
    velocityX_ = fit(velocityX_, maxPoint_.x - minPoint_.x);
    velocityY_ = fit(velocityY_, maxPoint_.y - minPoint_.y);
}

void cScrollBar::SetMin(int minimum) {
    minValue_ = minimum;
    // The maximum is applied again so that a maximum below the new minimum is raised to it, the
    // step is refitted and the value is clamped.
    SetMax(maxValue_);
}

void cScrollBar::SetMax(int maximum) {
    maxValue_ = std::max(maximum, minValue_);
    FitStep();
    SetValue(value_);
}

void cScrollBar::SetValue(int value) {
    value_ = std::clamp(value, minValue_, maxValue_);
    PlaceSlider();
}

void cScrollBar::PlaceSlider() {
    const double steps = value_ - minValue_;
    const auto along = [steps](int from, int to, double velocity) {
        // The slack stops a fitted product such as 99.9999 from truncating to 99. With min x 10,
        // velocity 2.5 and value − min 40, x is 10 + trunc(100) = 110, kept between the track ends
        // whichever way the track runs.
        return std::clamp(from + static_cast<int>(std::trunc(steps * velocity + kRoundingSlack)), std::min(from, to),
                          std::max(from, to));
    };
    slider_->SetPosition(along(minPoint_.x, maxPoint_.x, velocityX_), along(minPoint_.y, maxPoint_.y, velocityY_));
}

void cScrollBar::FollowMouseWithSlider() {
    const ScreenPoint mouse = GetMousePosition();
    if (Vertical()) {
        // Only the axis of travel follows the mouse; the slider keeps its other coordinate.
        const int y = std::clamp(mouse.y, std::min(minPoint_.y, maxPoint_.y), std::max(minPoint_.y, maxPoint_.y));
        slider_->SetPosition(slider_->GetX(), y);
        if (velocityY_ != 0)
            value_ = static_cast<int>(std::trunc((y - minPoint_.y) / velocityY_ + kRoundingSlack + minValue_));
    } else {
        const int x = std::clamp(mouse.x, std::min(minPoint_.x, maxPoint_.x), std::max(minPoint_.x, maxPoint_.x));
        slider_->SetPosition(x, slider_->GetY());
        if (velocityX_ != 0)
            value_ = static_cast<int>(std::trunc((x - minPoint_.x) / velocityX_ + kRoundingSlack + minValue_));
    }
    value_ = std::clamp(value_, minValue_, maxValue_);
}

void cScrollBar::Update() {
    if (state_ != Hidden) {
        RunFrameCallback();
        // The arrows and the slider take the bar's colour on every frame.
        for (cButton* button : {back_, next_, slider_}) button->SetColor(color_);
        // The value changes only while the slider is pressed, and it is set directly without
        // PlaceSlider, so the slider follows the mouse smoothly.
        if (slider_->IsPressed()) FollowMouseWithSlider();
    }
    RunCallbacks();
    cControl::Update();
}

void cScrollBar::Draw(GE_Render& render) {
    // The picture follows the active state, and an empty name for that state falls back to
    // namePicture.
    const std::string& name = isActive() ? picNormal_ : picDisabled_;
    DrawNamedPicture(render, name.empty() ? pictureName_ : name);
}

// All three pictures are held, since Draw can switch between them as the bar is enabled or
// disabled.
void cScrollBar::AcquireResources() {
    acquireViewPicture(picDisabled_);
    acquireViewPicture(picNormal_);
    acquireViewPicture(pictureName_);
}

void cScrollBar::ReleaseResources() {
    releaseViewPicture(picDisabled_);
    releaseViewPicture(picNormal_);
    releaseViewPicture(pictureName_);
}
