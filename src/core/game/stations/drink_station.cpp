#include "game/stations/drink_station.h"

#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/model/counters.h"

#include <cmath>
#include <limits>

namespace {
constexpr int kDrinkReady = 1;
constexpr int kBrewing = 5;
constexpr double kUpgradeSaving = 170.0;  // ticks
}  // namespace

double AnimationCycle(const AnimDesc& desc) {
    if (!(desc.animSpeed > 0)) return std::numeric_limits<double>::infinity();
    return (desc.numFrames + 1) / desc.animSpeed;
}

double WholeCycles(double ticks, double cycle) {
    if (std::isfinite(cycle) && cycle > 0) ticks = std::trunc(ticks / cycle) * cycle;
    return ticks > 0 ? ticks : 0;
}

// The brewing time of the day becomes a whole number of animation passes, so the drink is
// ready when the animation ends a pass.
CDrinkStation::CDrinkStation()
    : picture_(WorldPicture("drink_station/drink_station.dds")),
      activePicture_(WorldPicture("drink_station/drink_active.dds")) {
    SetCell(Tuning.drink.pnt);
    SetPosition(Tuning.drink.pos);
    state = kBrewing;
    tableNumber = 0;
    count = 1;
    Tuning.drink.timeComplete = WholeCycles(Tuning.drink.timeComplete, AnimationCycle(Anims.drink.base));
}

// The purchase itself (level 0 to 1) brews no faster.
void CDrinkStation::Upgrade() {
    const int before = GetUpgradeLevel();
    if (before == 1 || before == 2) {
        Tuning.drink.timeComplete =
            WholeCycles(Tuning.drink.timeComplete - kUpgradeSaving, AnimationCycle(Anims.drink.base));
    }
    cObject::Upgrade();
}

// The drink is ready once the brewing time is reached; the waiter's visit (state 5) starts
// the next one.
void CDrinkStation::Update() {
    if (state != kBrewing) return;
    if (brewTime_ < Tuning.drink.timeComplete) brewTime_ += SimStep;
    if (brewTime_ < Tuning.drink.timeComplete) return;
    state = kDrinkReady;
    tableNumber = 0;
    count = 1;
    brewTime_ = 0;
    Anims.drink.base.frame = 0;
}

// A waiting drink shows the highlight sheet, at frame 1 under the mouse; brewing plays.
void CDrinkStation::Draw() {
    const uint32_t colour = ObjectColour(*this);
    if (state == kDrinkReady && !locked)
        DrawAnimationFrame(activePicture_, Anims.drink.active, hovered ? 1 : 0, position, colour);
    else
        DrawAnimation(picture_, Anims.drink.base, position, colour);
}

Point2D CDrinkStation::GetMarkerOffset() { return Tuning.drink.offsetFlag; }

Point2D CDrinkStation::SpriteSize() const {
    return FrameSize(state == kDrinkReady ? Anims.drink.active : Anims.drink.base);
}
