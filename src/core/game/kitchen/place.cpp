#include "game/kitchen/place.h"

#include "game/day/service_effects.h"
#include "game/model/counters.h"

namespace {
constexpr double kFadePerTick = 6.0;  // a dish appears in 50 ticks and vanishes in 42.5
}

void cPlace::PutDish(int table) {
    Become(PlaceState::kDish);
    tableNumber = table;
    count = 1;
    dishTable_ = table;
    fade_ = kAppearingFade;
    vanishing_ = false;
}

// A dish withdrawn before it had faded in starts vanishing from fully faded, so that the
// place frees itself on its next step instead of waiting for a fade that never comes.
void cPlace::Withdraw() {
    vanishing_ = true;
    Become(PlaceState::kEmpty);
    if (fade_ > kGoneFade) fade_ = kGoneFade;
}

// The fade is a real number: steps shorter than a sixth of a tick still move it.
void cPlace::Update() {
    if (!vanishing_) {
        // A dish fetched before it had fully appeared leaves nothing to fade in.
        if (!HasDish()) fade_ = 0;
        if (fade_ <= 0) return;
        fade_ -= kFadePerTick * SimStep;
        if (fade_ > 0) return;
        fade_ = 0;
        serviceEffects().playSound("kitchen_food_appear");
        return;
    }
    if (fade_ < kGoneFade) fade_ += kFadePerTick * SimStep;
    if (fade_ <= kGoneFade - 1) return;
    fade_ = 0;
    vanishing_ = false;
    Become(PlaceState::kEmpty);
    tableNumber = 0;
    count = 0;
    dishTable_ = 0;
}
