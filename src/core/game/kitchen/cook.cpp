/*
 * Animates the cook's round for a kitchen job. StartJob boils the pot and flags the job. Update
 * starts the round only once the cook is back at its stand, then Walk and ArriveAt lead it through
 * get-order, refrigerator, board and stove and back. At the board the cook stays cooking while the
 * dish fades in and out. Idle animations play only while standing. Draw draws the door, pot, dish
 * and body, and outside the render pass ends the one-shot door animation and counts idle repeats.
 */
#include "game/kitchen/cook.h"

#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/model/counters.h"
#include "game/model/random.h"

#include <cmath>

namespace {

const char* const kBodySheets[4] = {"data/game/characters/cook/stand.dds", "data/game/characters/cook/cooking.dds",
                                    "data/game/characters/cook/run_up.dds", "data/game/characters/cook/run_down.dds"};
constexpr const char* kBoardDishPicture = "data/game/common/food.dds";
constexpr double kFoodFadePerTick = 25.0;
constexpr double kFoodFadeOutLead = 17.0;  // ticks before the dish leaves the board it starts to fade

// Vertical direction takes precedence, so a diagonal walk arrives on crossing the target's row. A
// zero direction counts as arrived.
bool ReachedOrPassed(Point2D at, Point2D target, Point2D direction) {
    if (direction.y < 0) return at.y <= target.y;
    if (direction.y > 0) return at.y >= target.y;
    if (direction.x < 0) return at.x <= target.x;
    if (direction.x > 0) return at.x >= target.x;
    return true;
}

// Sets the wait before the next idle animation and how many extra times it repeats.
void drawIdleDelay(double& delay, int& repeats) {
    delay = RandomInRange(155, 310);
    repeats = RandomInRange(1, 4);
}

}  // namespace

Point2D CCook::RoundPoint(int index) {
    const CookTuning& c = Tuning.cook;
    // Any other index falls back to the idle stand.
    switch (index) {
        case kGetOrder: return c.pntGetOrder;
        case kRefrigerator: return c.pntRefrigerator;
        case kBoard: return c.pntBoard;
        case kGas: return c.pntGas;
        default: return c.pntIdleStand;
    }
}

CCook::CCook()
    : potAnim_(Anims.cook[kCookPot]),
      doorAnim_(Anims.cook[kCookRefrigerator]),
      foodAnim_(Anims.cook[kCookFood]),
      doorPicture_(WorldPicture("kitchen/refr_door.dds")),
      potPicture_(WorldPicture("kitchen/pot.dds")) {
    SetPosition(Tuning.cook.pntIdleStand);
    SetAnimation(kStand);
    drawIdleDelay(idleDelay_, idleRepeats_);
}

void CCook::StartJob() {
    // A job flagged while the cook is mid-round waits for its return. Several such jobs merge into
    // one round.
    jobStarted_ = true;
    potOn_ = true;
    potTime_ = Tuning.kitchen.timeComplete;
}

void CCook::SetAnimation(int animation) {
    animation_ = animation;
    bodyAnim_ = Anims.cook[animation];
    bodyAnim_.frame = 0;
    idlePause_ = 0;
}

void CCook::Update() {
    RunIdleTimer();
    // Clearing the direction makes the next Walk turn the cook before it moves.
    if (jobStarted_ && currentPoint_ == kIdleStand) {
        jobStarted_ = false;
        targetPoint_ = kGetOrder;
        direction_ = Point2D();
    }
    if (potOn_) {
        potTime_ -= SimStep;
        if (potTime_ <= 0) {
            potOn_ = false;
            potAnim_.frame = 0;
        }
    }
    ShowFood();
    // The cook stays cooking at the board while the dish shows there.
    if (currentPoint_ == kBoard && foodTime_ > 0) return;
    if (currentPoint_ != targetPoint_) Walk();
}

void CCook::RunIdleTimer() {
    if (animation_ != kStand || idlePlaying_) return;
    idleDelay_ -= SimStep;
    if (idleDelay_ > 0) return;
    idleDelay_ = 0;
    idlePlaying_ = true;
}

// The dish on the board fades in, stays for the cooking time and fades out at its end.
void CCook::ShowFood() {
    if (foodTime_ <= 0) return;
    if (foodFade_ == 1) {
        foodAlpha_ += kFoodFadePerTick * SimStep;
        if (foodAlpha_ > 255) foodAlpha_ = 255;
        // The fade-out starts when 17 ticks remain. At 25 per tick a full 255 takes about 11 ticks
        // to fade in or out.
        if (foodTime_ - kFoodFadeOutLead <= 0) foodFade_ = -1;
    } else if (foodFade_ == -1) {
        foodAlpha_ -= kFoodFadePerTick * SimStep;
        if (foodAlpha_ <= 0) {
            foodAlpha_ = 0;
            foodFade_ = 0;
        }
    }
    foodTime_ -= SimStep;
}

// The first step toward a point only turns the cook; it arrives when it has reached or passed
// the point's row (its column on a level walk).
void CCook::Walk() {
    const Point2D target = RoundPoint(targetPoint_);
    // The first call only sets the unit direction and run animation and returns. If the cook is
    // already on the point it arrives at once.
    if (direction_.x == 0 && direction_.y == 0) {
        const double dx = target.x - position.x, dy = target.y - position.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        // Example: dx 30, dy −40 gives length 50, direction (0.6, −0.8) and the run-up animation.
        direction_ = length > 0 ? Point2D(dx / length, dy / length) : Point2D();
        if (direction_.y < 0) SetAnimation(kRunUp);
        if (direction_.y > 0) SetAnimation(kRunDown);
        if (length > 0) return;
    } else {
        position.x += direction_.x * Tuning.cook.speed * SimStep;
        position.y += direction_.y * Tuning.cook.speed * SimStep;
    }
    if (ReachedOrPassed(position, target, direction_)) ArriveAt(targetPoint_);
}

void CCook::ArriveAt(int point) {
    // Snapping to the point removes overshoot from the last step.
    position = RoundPoint(point);
    direction_ = Point2D();
    currentPoint_ = point;
    switch (point) {
        case kGetOrder: targetPoint_ = kRefrigerator; break;
        case kRefrigerator:
            doorOpen_ = true;
            targetPoint_ = kBoard;
            break;
        case kBoard:
            foodFade_ = 1;
            foodAnim_.frame = 0;
            foodTime_ = Tuning.cook.timeCooking;
            targetPoint_ = kGas;
            SetAnimation(kCooking);
            // Returning here keeps the cooking animation instead of falling through to standing.
            return;
        case kGas:
            potOn_ = true;
            targetPoint_ = kIdleStand;
            break;
        default: break;
    }
    SetAnimation(kStand);
}

// The refrigerator door, the pot while it boils, the dish on the board, then the cook.
void CCook::Draw() {
    if (doorOpen_) {
        DrawAnimation(doorPicture_, doorAnim_, Tuning.cook.posDoorRefrigerator, kOpaqueWhite, false);
        // The door plays once when opened; only the frame-advancing pass closes it after its last
        // frame.
        if (!RenderPass && doorAnim_.frame >= doorAnim_.numFrames) {
            doorOpen_ = false;
            doorAnim_.frame = 0;
        }
    } else {
        DrawAnimation(doorPicture_, doorAnim_, Tuning.cook.posDoorRefrigerator, kOpaqueWhite, false, 0);
    }
    if (potOn_) DrawAnimation(potPicture_, potAnim_, Tuning.cook.posPot);
    if (foodAlpha_ > 0) DrawAnimation(kBoardDishPicture, foodAnim_, Tuning.cook.posFood, FadeColour(foodAlpha_));
    DrawBody();
}

void CCook::DrawBody() {
    // Body sheets are indexed by the Animation values.
    const char* sheet = kBodySheets[animation_];
    if (animation_ != kStand) {
        DrawAnimation(sheet, bodyAnim_, position);
        return;
    }
    if (!idlePlaying_) {
        DrawAnimation(sheet, bodyAnim_, position, kOpaqueWhite, false, 0);
        return;
    }
    DrawIdle();
}

// The idle animation plays once, rests one frame's time, and repeats a few times before the
// cook stands still again for a while.
void CCook::DrawIdle() {
    DrawAnimation(kBodySheets[kStand], bodyAnim_, position, kOpaqueWhite, false);
    if (RenderPass || bodyAnim_.frame < bodyAnim_.numFrames) return;
    // The pause collects AnimStep·animSpeed until it reaches one frame's worth.
    idlePause_ += AnimStep() * bodyAnim_.animSpeed;
    if (idlePause_ < 1.0) return;
    bodyAnim_.frame = 0;
    idlePause_ = 0;
    // Example: with 2 repeats the idle animation plays three times before the cook stands still
    // again.
    if (idleRepeats_ > 0) {
        --idleRepeats_;
        return;
    }
    idlePlaying_ = false;
    drawIdleDelay(idleDelay_, idleRepeats_);
}
