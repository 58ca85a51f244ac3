/*
 * Runs the drive-through on each update in a fixed order: the endless refill, the two decorative
 * street cars, the schedule countdown, starting a due car, the icon pulses, and then the car's
 * phase. That phase runs from driving up and a stopping bounce to waiting at the window and
 * leaving paid or angry. While a car waits, the inherited state shows what it wants (4 to order, 9
 * for food). SetState moves the state on, and Wait lowers the mood in the meantime.
 */
#include "game/calls/drive.h"

#include "base/app_state.h"
#include "engine/render.h"
#include "game/customers/human.h"
#include "game/customers/people_list.h"
#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/day/service_effects.h"
#include "game/effects/game_particles.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "game/model/random.h"
#include "resources/resource_manager.h"

#include <cmath>

namespace {

// Values of the inherited state: the car waits to order, nothing is wanted, or the car waits for
// its food.
constexpr int kTakeOrder = 4;
constexpr int kAtRest = 5;
constexpr int kWaitForFood = 9;
constexpr double kStreetSpeed = 7.0;
constexpr double kStartX = -100.0;
constexpr double kGoneX = 900.0;
constexpr double kStopTicks = 20.0;
constexpr int kEndlessLowWater = 2;
constexpr double kEndlessGap = 1500.0;
constexpr const char* kNumberPicture = "data/game/common/drive_num.dds";
constexpr const char* kNumberActivePicture = "data/game/common/drive_num_active.dds";
constexpr const char* kStreetCarPictures[2] = {"data/game/common/car1.dds", "data/game/common/car2.dds"};
constexpr const char* kCloudPicture = "data/game/characters/think/cloud.dds";
constexpr const char* kOrderIconPicture = "data/game/characters/think/order.dds";
constexpr const char* kMoodSheet = "data/game/characters/mood/mood.dds";
constexpr const char* kLowMoodPictures[2] = {"data/game/characters/mood/mood_1.dds",
                                             "data/game/characters/mood/mood_2.dds"};

// The engine's pan (-100 left .. 100 right) for a car at x.
int enginePan(double x) {
    // Four pixels per pan step around x 400: x 700 gives 75, and x -100 gives -125, which is held
    // at -100.
    const double pan = (x - 400.0) / 4.0;
    return static_cast<int>(pan < -100 ? -100 : (pan > 100 ? 100 : pan));
}

void pulse(float& scale, int& direction, float low, float high, float speed) {
    // The scale may overshoot a bound by one step before turning: 1.19 plus 0.03 gives 1.22, and
    // then the direction flips to shrink.
    scale += static_cast<float>(direction * speed * SimStep);
    if (scale > high) direction = -1;
    if (scale < low) direction = 1;
}

}  // namespace

CDrive::CDrive()
    : patience_(Tuning.drive.timeWaitOrder),
      windowBackPicture_(WorldPicture("drive/window_back.dds")),
      windowBackCarPicture_(WorldPicture("drive/window_back1.dds")),
      doorBackPicture_(WorldPicture("drive/door_back.dds")),
      windowPicture_(WorldPicture("drive/window.dds")),
      windowActivePicture_(WorldPicture("drive/window_active.dds")),
      carHappyPicture_(WorldPicture("drive/car_happy.dds")),
      carAngryPicture_(WorldPicture("drive/car_angry.dds")),
      carMaskPicture_(WorldPicture("drive/car_mask.dds")),
      foodPicture_(WorldPicture("items/food_drive.dds")) {
    SetCell(Tuning.drive.pnt);
    SetPosition(Tuning.drive.posWindow);
    state = kAtRest;
    tableNumber = 0;
    count = 0;
    for (int lane = 0; lane < 2; ++lane) {
        // Each lane waits a random 800 to 4000 ticks before its first pass.
        laneDelay_[lane] = RandomInRange(800, 4000);
        laneX_[lane] = lane == 0 ? kStartX : kGoneX;
    }
}

void CDrive::Update() {
    if (PlayMode == 1) RefillEndless();
    MoveStreetCars();
    // Schedule times shrink with the day's pace, while cars move by SimStep alone; no entry goes
    // below 0.
    const double step = SimStep * PaceFactor;
    for (double& t : schedule_) t = t - step > 0 ? t - step : 0;
    StartDueCar();
    Pulse();
    MoveCar();
}

// Endless days keep cars coming: four more, far apart, when fewer than two are left.
void CDrive::RefillEndless() {
    if (schedule_.size() >= kEndlessLowWater) return;
    const double* intervals = Tuning.endless.carIntervals;
    double last;
    if (schedule_.empty()) {
        // An empty schedule takes one of the first eight intervals. Each later car comes a pool
        // interval plus 1500 ticks after the one before, until four are scheduled.
        last = intervals[RandomInRange(0, 7)];
        schedule_.push_back(last);
    } else {
        last = schedule_.back();
    }
    while (schedule_.size() < 4) {
        last += intervals[PickFromPool(poolUsed_)] + kEndlessGap;
        schedule_.push_back(last);
    }
}

void CDrive::MoveStreetCars() {
    for (int lane = 0; lane < 2; ++lane) {
        if (!laneMoving_[lane]) {
            laneDelay_[lane] -= SimStep;
            // At 7 px per tick, a pass from -100 to 900 takes 143 steps of 1.
            if (laneDelay_[lane] > 0) continue;
            laneMoving_[lane] = true;
            laneX_[lane] = lane == 0 ? kStartX : kGoneX;
        }
        laneX_[lane] += (lane == 0 ? kStreetSpeed : -kStreetSpeed) * SimStep;
        const bool passed = lane == 0 ? laneX_[lane] > kGoneX : laneX_[lane] < kStartX;
        if (!passed) continue;
        laneMoving_[lane] = false;
        laneDelay_[lane] = RandomInRange(800, 4000);
        laneVariant_[lane] = RandomInRange(0, 1);
    }
}

// A car whose time has come drives up when the window is free; others wait their turn.
void CDrive::StartDueCar() {
    // Only the first entry is checked, so a due car waits at 0 while another car is still on
    // screen.
    if (!enabled_ || carPhase_ != kNoCar || schedule_.empty() || schedule_.front() > 0) return;
    schedule_.erase(schedule_.begin());
    carPhase_ = kDrivingUp;
    carTimer_ = 0;
    carPos_ = Point2D(kStartX, Tuning.drive.posCar.y);
    serviceEffects().playEngine(enginePan(carPos_.x));
    // A new car starts with a full mood of 9 and fresh order patience.
    mood_ = 9;
    carAngry_ = false;
    carVariant_ = RandomInRange(0, 6);
    patience_ = Tuning.drive.timeWaitOrder;
}

void CDrive::Pulse() {
    // The wish icon pulses while the car waits to order, or while it waits for food with the
    // window glowing.
    if (state == kTakeOrder || (state == kWaitForFood && targetGlow))
        pulse(wishScale_, wishDirection_, 0.8f, 1.2f, 0.03f);
    if (carPhase_ != kAtWindow) return;
    // Mood 2 pulses gently; mood 1 pulses wider and twice as fast.
    if (mood_ == 2) pulse(moodScale_, moodDirection_, 0.8f, 1.2f, 0.03f);
    if (mood_ < 2) pulse(moodScale_, moodDirection_, 0.6f, 1.4f, 0.06f);
}

void CDrive::MoveCar() {
    const double step = SimStep;
    switch (carPhase_) {
        case kDrivingUp:
            carPos_.x += Tuning.drive.speedDriveUpCar * step;
            serviceEffects().panEngine(enginePan(carPos_.x));
            // Snaps to the stopping point so that a large step cannot carry the car past it.
            if (carPos_.x < Tuning.drive.posCar.x) return;
            carPos_.x = Tuning.drive.posCar.x;
            carTimer_ = 0;
            carPhase_ = kStopping;
            return;
        case kStopping:
            // A 20-tick bounce: for the first 10 ticks, y grows by 0.5 less t/20 per tick, and the
            // next 10 take the same amount back.
            if (carTimer_ < 10) {
                carPos_.x += 0.5 * step;
                carPos_.y += (0.5 - carTimer_ / 20) * step;
            } else {
                carPos_.y -= (0.5 - (carTimer_ - 10) / 20) * step;
            }
            carTimer_ += step;
            if (carTimer_ >= kStopTicks) ArriveAtWindow();
            return;
        case kAtWindow: Wait(); return;
        case kLeavingAngry:
        case kLeavingPaid: {
            // An angry car swings wider and leaves faster (lift 1, 7 px per tick) than a paid one
            // (lift 0.5, 5 px per tick).
            const double lift = carPhase_ == kLeavingAngry ? 1.0 : 0.5;
            const double away = carPhase_ == kLeavingAngry ? 7.0 : 5.0;
            if (carTimer_ < 10) {
                carPos_.x -= 3 * step;
                carPos_.y += (carTimer_ / 10 + lift) * step;
            } else {
                carPos_.x += away * step;
                carPos_.y -= ((carTimer_ - 10) / 10 + lift) * step;
            }
            carTimer_ += step;
            if (carTimer_ >= kStopTicks) carPhase_ = kDrivingOff;
            return;
        }
        case kDrivingOff:
            carPos_.x += kStreetSpeed * step;
            serviceEffects().panEngine(enginePan(carPos_.x));
            // The phase returns to kNoCar only past x 900, and only then can the next car start.
            if (carPos_.x < kGoneX) return;
            serviceEffects().stopSound("car");
            carPhase_ = kNoCar;
            return;
        default: return;
    }
}

void CDrive::ArriveAtWindow() {
    targetGlow = false;
    state = kTakeOrder;
    // Number 99 with count 1 marks the order as the drive-through's.
    tableNumber = kDriveNumber;
    count = 1;
    carPhase_ = kAtWindow;
    serviceEffects().stopSound("car");
    serviceEffects().playSound("car_signal");
}

// Each patience period lost costs a mood point: at 5 the driver honks angrily, at 0 drives off.
void CDrive::Wait() {
    patience_ -= SimStep * PaceFactor;
    if (patience_ > 0) return;
    // The next period is the one for the current state. From mood 9, the fourth loss honks and the
    // ninth leaves.
    patience_ = state == kWaitForFood ? Tuning.drive.timeWaitFood : Tuning.drive.timeWaitOrder;
    --mood_;
    if (mood_ == 5) {
        carAngry_ = true;
        serviceEffects().playSound("car_signal1");
    }
    if (mood_ <= 0) LeaveAngry();
}

void CDrive::LeaveAngry() {
    mood_ = 0;
    // The score never goes below 0: 30 with a penalty of 50 leaves 0.
    Score = Score > LossPenalty ? Score - LossPenalty : 0;
    serviceEffects().flyScore(DecimalText(-LossPenalty), Tuning.drive.posWindow, kOpaqueWhite);
    ++CarsLost;
    state = kAtRest;
    tableNumber = 0;
    count = 0;
    carPhase_ = kLeavingAngry;
    carTimer_ = 0;
    serviceEffects().playEngine(enginePan(carPos_.x));
    targetGlow = false;
}

bool CDrive::SetState(int value) {
    // Order taken: the car now waits for food with fresh food patience, but keeps the mood it has
    // already lost.
    if (value == kAtRest && state == kTakeOrder) {
        state = kWaitForFood;
        tableNumber = kDriveNumber;
        count = 1;
        targetGlow = false;
        patience_ = Tuning.drive.timeWaitFood;
        return true;
    }
    if (value == kAtRest && state == kWaitForFood) {
        // Dish served: the car is counted and pays with coins at the window; the first argument
        // tells whether the day's goal is reached.
        ++CarsServed;
        state = kAtRest;
        tableNumber = 0;
        count = 0;
        carPhase_ = kLeavingPaid;
        serviceEffects().playSound("car_pay");
        serviceEffects().playEngine(enginePan(carPos_.x));
        carTimer_ = 0;
        targetGlow = false;
        serviceEffects().coins(Score >= Goal, Point2D(Tuning.drive.posWindow.x + 16, Tuning.drive.posWindow.y + 45));
        return true;
    }
    // Any other value, including 5 at rest, is stored unchanged.
    state = value;
    return true;
}

// ---- drawing --------------------------------------------------------------------------------

void CDrive::DrawBehindBackground() {
    if (!enabled_) return;
    const uint32_t colour = FadeColour(alpha);
    DrawPicture(carPhase_ == kAtWindow ? windowBackCarPicture_ : windowBackPicture_, Tuning.drive.posWindowBack,
                colour);
    DrawPicture(doorBackPicture_, Tuning.drive.posDoorBack, colour);
}

// The car's body with its colour mask added in the customer colour of the car.
void CDrive::DrawCar() {
    if (!RenderPass || !Services) return;
    Bitmap* body = Services->resources.getBitmap(carAngry_ ? carAngryPicture_ : carHappyPicture_);
    Bitmap* mask = Services->resources.getBitmap(carMaskPicture_);
    if (!body || !mask) return;
    SpriteOptions options;
    options.centred = true;
    options.colour = CustomerColourArgb(carVariant_);
    // The mask tints the body in the car's customer colour.
    Services->render.drawSpriteAdd(*body, *mask, carPos_.x, carPos_.y, options);
}

// The street cars, the car at the window, the window, its number, the wish and the mood.
void CDrive::DrawInFrontOfBackground() {
    const double lanes[2] = {Tuning.drive.posCar1Y, Tuning.drive.posCar2Y};
    // Street cars are drawn even when the window is disabled.
    for (int lane = 0; lane < 2; ++lane)
        if (laneMoving_[lane]) DrawPicture(kStreetCarPictures[laneVariant_[lane]], Point2D(laneX_[lane], lanes[lane]));
    if (!enabled_) return;
    if (carPhase_ != kNoCar) DrawCar();
    const uint32_t colour = ObjectColour(*this);
    if ((hovered || targetGlow) && !locked)
        DrawAnimation(windowActivePicture_, Anims.driveWindowActive, position, colour);
    else
        DrawPicture(windowPicture_, position, colour);
    DrawPicture(targetGlow ? kNumberActivePicture : kNumberPicture, Tuning.drive.posDriveNum, colour);
    DrawWish();
    if (carPhase_ == kAtWindow) DrawMood();
}

// The order the car wants, or the dish it waits for.
void CDrive::DrawWish() {
    const Point2D at = Tuning.drive.posIcon;
    if (state == kTakeOrder) {
        DrawScaledPicture(kCloudPicture, at, wishScale_);
        DrawScaledPicture(kOrderIconPicture, at, wishScale_);
    } else if (state == kWaitForFood) {
        // While the car waits for food, the icons pulse only when the window glows; otherwise they
        // are drawn at full size.
        DrawScaledPicture(kCloudPicture, at, targetGlow ? wishScale_ : 1.0f);
        DrawScaledPicture(foodPicture_, at, targetGlow ? wishScale_ : 1.0f);
    }
}

void CDrive::DrawMood() {
    const Point2D at(carPos_.x + Tuning.drive.offsetMood.x, carPos_.y + Tuning.drive.offsetMood.y);
    // Moods 9 to 3 are frames 0 to 6 of the sheet; moods 2 and 1 use their own pulsing pictures.
    if (mood_ >= 3) {
        DrawAnimationFrame(kMoodSheet, peopleAnimations().mood, 9 - mood_, at);
        return;
    }
    if (mood_ >= 1) DrawScaledPicture(kLowMoodPictures[mood_ - 1], at, moodScale_);
}

Point2D CDrive::GetMarkerOffset() { return Tuning.drive.offsetFlag; }

Point2D CDrive::SpriteSize() const {
    return hovered || targetGlow ? FrameSize(Anims.driveWindowActive) : PictureSize(windowPicture_);
}

void CDrive::FoldState(StateTrace& trace) const {
    // Adds the car's phase, mood, position and patience to the trace in a fixed order.
    trace.foldValue(carPhase_);
    trace.foldValue(mood_);
    trace.foldReal(carPos_.x);
    trace.foldReal(carPos_.y);
    trace.foldReal(patience_);
}
