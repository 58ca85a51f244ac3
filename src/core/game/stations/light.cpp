/*
 * Moves a light's brightness (alpha) each step: rising climbs 10 per tick up to the target and
 * then marks the light lit; dimming waits 91 ticks, then falls 2.5 per tick until TurnOff darkens
 * it at 0. SwitchOn and StartDimming each clear the other's flag.
 */
#include "game/stations/light.h"

#include "game/model/counters.h"

namespace {
constexpr double kRisePerTick = 10.0;
constexpr double kDimPerTick = 2.5;
constexpr double kDimHold = 91.0;  // ticks a dimming light still shines
}  // namespace

cLight::cLight() { alpha = 0; }

void cLight::SwitchOn() {
    rising_ = true;
    dimming_ = false;
    holdTime_ = 0;
}

void cLight::StartDimming() {
    // A dark light that is not rising has nothing to fade.
    if (dimming_ || !(alpha > 0 || rising_)) return;
    dimming_ = true;
    rising_ = false;
    holdTime_ = 0;
}

void cLight::TurnOff() {
    alpha = 0;
    targetGlow = false;
    rising_ = false;
    dimming_ = false;
    holdTime_ = 0;
}

void cLight::Update() {
    if (rising_) {
        alpha += kRisePerTick * SimStep;
        if (alpha >= target_) {
            alpha = target_;
            rising_ = false;
            targetGlow = true;
        }
    }
    if (!dimming_) return;
    if (holdTime_ < kDimHold) {
        holdTime_ += SimStep;
        return;
    }
    alpha -= kDimPerTick * SimStep;
    if (alpha <= 0) TurnOff();
}

// The light's colour with its brightness as the alpha.
void cLight::Draw() {
    if (!(alpha > 0)) return;
    // Brightness is capped at 255 to fit the colour's top byte.
    const uint32_t brightness = static_cast<uint32_t>(alpha > 255 ? 255 : alpha);
    DrawPicture(picture_, position, (brightness << 24) | (colour_ & 0x00FFFFFFu));
}
