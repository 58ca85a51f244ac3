// Drawing the waiter: the body's animation with its idle and tired bookkeeping, the items in the
// hands, and the markers of the queued visits.
#include "game/data/tuning.h"
#include "game/model/counters.h"
#include "game/model/random.h"
#include "game/staff/waiter.h"

namespace {

const char* const kBodySheets[kWaiterAnimations] = {
    "data/game/characters/waiter/waiter_stand.dds",          "data/game/characters/waiter/waiter_stand1.dds",
    "data/game/characters/waiter/waiter_stand2.dds",         "data/game/characters/waiter/waiter_stand_tired.dds",
    "data/game/characters/waiter/waiter_entertain.dds",      "data/game/characters/waiter/waiter_speak.dds",
    "data/game/characters/waiter/waiter_run_up.dds",         "data/game/characters/waiter/waiter_run_up1.dds",
    "data/game/characters/waiter/waiter_run_up2.dds",        "data/game/characters/waiter/waiter_run_down.dds",
    "data/game/characters/waiter/waiter_run_down1.dds",      "data/game/characters/waiter/waiter_run_down2.dds",
    "data/game/characters/waiter/waiter_run_left.dds",       "data/game/characters/waiter/waiter_run_left1.dds",
    "data/game/characters/waiter/waiter_run_left2.dds",      "data/game/characters/waiter/waiter_run_right.dds",
    "data/game/characters/waiter/waiter_run_right1.dds",     "data/game/characters/waiter/waiter_run_right2.dds",
    "data/game/characters/waiter/waiter_run_up_right.dds",   "data/game/characters/waiter/waiter_run_up_right1.dds",
    "data/game/characters/waiter/waiter_run_up_right2.dds",  "data/game/characters/waiter/waiter_run_down_left.dds",
    "data/game/characters/waiter/waiter_run_down_left1.dds", "data/game/characters/waiter/waiter_run_down_left2.dds",
};

const char* const kPlateNumbers[9] = {
    "data/game/common/plate_num1.dds", "data/game/common/plate_num2.dds", "data/game/common/plate_num3.dds",
    "data/game/common/plate_num4.dds", "data/game/common/plate_num5.dds", "data/game/common/plate_num6.dds",
    "data/game/common/plate_num7.dds", "data/game/common/plate_num8.dds", "data/game/common/plate_num9.dds"};

constexpr const char* kMarkerPicture = "data/game/common/pointer.dds";
constexpr double kStackStep = 5.0;    // pixels between stacked copies of an item
constexpr double kMarkerStep = 16.0;  // pixels between the markers of one object

bool RunningLeft(int animation) { return animation >= kWaiterRunLeft && animation < kWaiterRunLeft + 3; }
bool RunningUpRight(int animation) { return animation >= kWaiterRunUpRight && animation < kWaiterRunUpRight + 3; }

}  // namespace

// The hands are drawn in front of the body, except that the far hand goes behind it when the
// waiter runs left or up to the right. Singing and speaking free the hands of their pictures.
void CWaiter::Draw() {
    const Point2D at(position.x + Tuning.waiter.offsetCenter.x, position.y + Tuning.waiter.offsetCenter.y);
    const bool handsShown = animation_ != kWaiterEntertain && animation_ != kWaiterSpeak;
    if (RunningUpRight(animation_)) {
        if (handsShown) DrawHand(0, at);
        DrawBody(at);
        if (handsShown) DrawHand(1, at);
    } else if (RunningLeft(animation_)) {
        DrawBody(at);
        DrawHand(1, at);
        DrawHand(0, at);
    } else {
        DrawBody(at);
        if (handsShown) {
            DrawHand(0, at);
            DrawHand(1, at);
        }
    }
}

// Standing is a still first frame until the idle timer lets the idle animation play once (and
// repeat a few times); the tired animation plays once and the waiter then stands rested. The
// bookkeeping runs in the animation pass only.
void CWaiter::DrawBody(Point2D at) {
    const char* sheet = kBodySheets[animation_];
    const double step = AnimStep();
    if (animation_ == kWaiterTired) {
        DrawAnimation(sheet, bodyAnim_, at, kOpaqueWhite, false);
        if (RenderPass || bodyAnim_.frame < bodyAnim_.numFrames) return;
        if (idlePause_ < 1.0) {
            idlePause_ += step * bodyAnim_.animSpeed;
            return;
        }
        distanceWalked_ = 0;
        SetAnimation(kWaiterStand);
        return;
    }
    if (!Standing()) {
        DrawAnimation(sheet, bodyAnim_, at);
        return;
    }
    if (!idlePlaying_) {
        DrawAnimation(sheet, bodyAnim_, at, kOpaqueWhite, false, 0);
        return;
    }
    DrawAnimation(sheet, bodyAnim_, at, kOpaqueWhite, false);
    if (RenderPass || bodyAnim_.frame < bodyAnim_.numFrames) return;
    idlePause_ += step * bodyAnim_.animSpeed;
    if (idlePause_ < 1.0) return;
    bodyAnim_.frame = 0;
    idlePause_ = 0;
    if (idleRepeats_ > 0) {
        --idleRepeats_;
        return;
    }
    idlePlaying_ = false;
    idleDelay_ = RandomInRange(255, 410);
    idleRepeats_ = RandomInRange(0, 3);
}

// The copies of the item stacked upwards in the hand; a dish for a table carries its number.
void CWaiter::DrawHand(int h, Point2D at) {
    const WaiterHand& hand = hands_[h];
    if (!RenderPass || hand.Empty()) return;
    const bool forDrive = hand.item == kItemFood && hand.table >= kFirstDriveTable;
    const std::string& picture = itemPictures_[forDrive ? kItemNone : hand.item];
    const Point2D item = Tuning.itemHandOffset[hand.item];
    const uint32_t colour = FadeColour(hand.alpha);
    const bool numbered = hand.item == kItemFood && hand.table >= 1 && hand.table <= 9;
    const Point2D badge = Tuning.common.offsetNumPlate;
    for (int i = 0; i < hand.count; ++i) {
        const Point2D copy(at.x + handOffset_[h].x + item.x, at.y + handOffset_[h].y + item.y - kStackStep * i);
        DrawPicture(picture, copy, colour);
        if (numbered) DrawPicture(kPlateNumbers[hand.table - 1], Point2D(copy.x + badge.x, copy.y + badge.y), colour);
    }
}

// Each queued object once, however often it is queued, with one marker per queued visit.
void CWaiter::DrawMarkers() {
    if (!RenderPass) return;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        cObject* object = tasks_[i];
        bool drawn = false;
        for (size_t j = 0; j < i && !drawn; ++j) drawn = tasks_[j] == object;
        if (drawn) continue;
        const Point2D at = object->GetPosition();
        const Point2D offset = object->GetMarkerOffset();
        for (int visit = 0; visit < object->queuedVisits; ++visit)
            DrawPicture(kMarkerPicture, Point2D(at.x + offset.x + kMarkerStep * visit, at.y + offset.y));
    }
}
