/*
 * Animates a panel's appearance and disappearance by fading, scaling and sliding its listed
 * controls, one frame step at a time. Configure stores the settings, Check makes unusable speeds
 * instant and bounds the limits, and Reset starts fully hidden. Attach installs a frame callback
 * that runs AppearStep until it finishes and then switches to the idle callback. Disappear swaps
 * in DisappearStep, and when that finishes it restores the appear step and calls the caller's
 * callback.
 */
#include "ui/panel_animation.h"

#include "base/log.h"
#include "resources/xml.h"
#include "ui/control.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/slide_widgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kOpaque = 255.0;
constexpr double kInstant = std::numeric_limits<double>::infinity();

// A speed that cannot move the animation finishes the step at once.
void checkSpeed(double& speed, bool used, const char* key, const std::string& owner) {
    // Speeds for parts this animation does not use are left alone, so zero there is no error.
    if (!used || speed > 0) return;
    logWrite("%s: %s %g cannot animate; that part of the animation finishes at once\n", owner.c_str(), key, speed);
    speed = kInstant;
}

// value moved toward the bound by dt x speed, never past it; an instant speed reaches it.
double approach(double value, double dt, double speed, double bound) {
    if (std::isinf(speed)) return bound;
    const double moved = dt * speed;
    // Example: value 0, bound 255, dt 0.5 and speed 100 give 50; a step from 250 stops at 255.
    return value <= bound ? std::min(value + moved, bound) : std::max(value - moved, bound);
}
}  // namespace

uint32_t fadeColour(double alpha) {
    // The alpha is truncated, clamped to 0..255 and put in the top byte over white, so 127.9 gives
    // 0x7FFFFFFF.
    const uint32_t a = static_cast<uint32_t>(std::clamp(std::trunc(alpha), 0.0, kOpaque));
    return (a << 24) | 0xFFFFFFu;
}

PanelAnimation::PanelAnimation(bool fades, bool zooms, bool slides) : fades_(fades), zooms_(zooms), slides_(slides) {}

void PanelAnimation::LoadLayout(const cXmlNode& element, const std::string& owner) {
    PanelAnimationSettings s = settings_;
    layoutDouble(element, u"SpeedAppear", s.speedAppear);
    layoutDouble(element, u"SpeedDisappear", s.speedDisappear);
    // Layout scale speeds are in thousandths and MaxScale in hundredths: MaxScale 150 gives a
    // scale of 1.5.
    double scaleAppear = s.scaleSpeedAppear * 1000, scaleDisappear = s.scaleSpeedDisappear * 1000;
    double maxScale = s.maxScale * 100;
    layoutDouble(element, u"ScaleSpeedAppear", scaleAppear);
    layoutDouble(element, u"ScaleSpeedDisappear", scaleDisappear);
    layoutDouble(element, u"MaxScale", maxScale);
    s.scaleSpeedAppear = scaleAppear / 1000;
    s.scaleSpeedDisappear = scaleDisappear / 1000;
    s.maxScale = maxScale / 100;
    layoutDouble(element, u"SpaceSpeed", s.spaceSpeed);
    layoutInt(element, u"MaxSpace", s.maxSpace);
    Configure(s, owner);
}

void PanelAnimation::Configure(const PanelAnimationSettings& settings, const std::string& owner) {
    settings_ = settings;
    Check(owner);
    Reset();
}

void PanelAnimation::Check(const std::string& owner) {
    checkSpeed(settings_.speedAppear, fades_, "SpeedAppear", owner);
    checkSpeed(settings_.speedDisappear, fades_, "SpeedDisappear", owner);
    // Scale and slide speeds are checked only when there is a distance to cover: a scale above 1
    // or a space above 0.
    if (zooms_ && settings_.maxScale > 1) {
        checkSpeed(settings_.scaleSpeedAppear, true, "ScaleSpeedAppear", owner);
        checkSpeed(settings_.scaleSpeedDisappear, true, "ScaleSpeedDisappear", owner);
    }
    if (slides_ && settings_.maxSpace > 0) checkSpeed(settings_.spaceSpeed, true, "SpaceSpeed", owner);
    // The test is written as a negation so that a NaN scale also becomes 1.
    if (!(settings_.maxScale >= 1)) {
        if (zooms_) logWrite("%s: MaxScale below 100 counts as 100\n", owner.c_str());
        settings_.maxScale = 1;
    }
    if (settings_.maxSpace < 0) {
        if (slides_) logWrite("%s: MaxSpace below 0 counts as 0\n", owner.c_str());
        settings_.maxSpace = 0;
    }
}

void PanelAnimation::Reset() {
    alpha_ = 0;
    currentScale_ = settings_.maxScale;
    space_ = settings_.maxSpace;
}

bool PanelAnimation::AppearStep(double dt) {
    // An appear step that finds alpha at 0 puts the scale back at its largest.
    if (alpha_ == 0) currentScale_ = settings_.maxScale;
    currentScale_ = approach(currentScale_, dt, settings_.scaleSpeedAppear, 1.0);
    alpha_ = approach(alpha_, dt, settings_.speedAppear, kOpaque);
    if (space_ > 0) space_ = approach(space_, dt, settings_.spaceSpeed, 0.0);
    Apply();
    // approach clamps to the bounds, so they are reached exactly and equality can serve as the
    // finish test. Parts this animation does not use never hold it up.
    return (!fades_ || alpha_ == kOpaque) && (!zooms_ || currentScale_ == 1.0) && (!slides_ || space_ == 0);
}

bool PanelAnimation::DisappearStep(double dt) {
    currentScale_ = approach(currentScale_, dt, settings_.scaleSpeedDisappear, settings_.maxScale);
    alpha_ = approach(alpha_, dt, settings_.speedDisappear, 0.0);
    if (space_ < settings_.maxSpace) space_ = approach(space_, dt, settings_.spaceSpeed, settings_.maxSpace);
    Apply();
    const bool done = (!fades_ || alpha_ == 0) && (!zooms_ || currentScale_ == settings_.maxScale) &&
                      (!slides_ || space_ == settings_.maxSpace);
    // When sliding is off the space is snapped back too, so the next appear starts from maxSpace.
    if (done) space_ = settings_.maxSpace;
    return done;
}

void PanelAnimation::Apply() {
    const uint32_t colour = fadeColour(alpha_);
    for (cControl* control : faded_) control->SetColor(colour);
    for (cControl* control : scaled_) {
        control->SetScaleX(currentScale_);
        control->SetScaleY(currentScale_);
    }
    // Fractions of a pixel are dropped toward zero.
    const int offset = static_cast<int>(std::trunc(space_));
    for (iSlidable* widget : sliding_) widget->SetSlide(offset);
}

void PanelAnimation::Attach(cPicture& panel, const FrameCallback& idle) {
    panel_ = &panel;
    idle_ = idle;
    // The callbacks capture this, so the animation must outlive the panel's use of them.
    appearStep_ = [this] {
        if (AppearStep(panel_->GetInterfaceStep())) panel_->SetFrameCallback(idle_);
    };
    panel.SetFrameCallback(appearStep_);
}

void PanelAnimation::Disappear(std::function<void()> finished) {
    if (!panel_) return;
    panel_->SetFrameCallback([this, finished = std::move(finished)] {
        if (!DisappearStep(panel_->GetInterfaceStep())) return;
        // The appear step is put back first, so the next showing animates again.
        panel_->SetFrameCallback(appearStep_);
        if (finished) finished();
    });
}

void PanelAnimation::ShiftSliding(int dx) {
    for (iSlidable* widget : sliding_) widget->SetShift(dx, 0);
}
