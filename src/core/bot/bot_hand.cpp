/*
 * Runs a gesture as a state machine that Step advances once per frame. Click or Drag sets the
 * targets and starts Travel. Settle waits at least kSettleFrames on the target, until the eyes
 * report it under the pointer, then presses. Hold keeps the button down; for a drag it waits until
 * the group shows as taken, then Carry and Drop move to the second target and release over it.
 * Finish and GiveUp both return the hand to Idle with a rest.
 */
#include "bot/bot_hand.h"

#include <cmath>
#include <cstdlib>

void BotHand::Click(const BotTarget& target) {
    first_ = target;
    dragging_ = false;
    phase_ = Phase::Travel;
    frames_ = 0;
}

void BotHand::Drag(const BotTarget& from, const BotTarget& to) {
    first_ = from;
    second_ = to;
    dragging_ = true;
    phase_ = Phase::Travel;
    frames_ = 0;
}

// One frame of travel toward where the target is now; true once the pointer is on it.
bool BotHand::TravelTo(const BotTarget& target, BotEyes& eyes) {
    int tx = 0, ty = 0;
    if (!eyes.Locate(target, tx, ty)) {
        GiveUp();
        return false;
    }
    const int dx = tx - x_, dy = ty - y_;
    const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
    if (distance <= kTravelPerFrame) {
        x_ = tx;
        y_ = ty;
        return true;
    }
    // Each frame moves kTravelPerFrame pixels along the straight line: from (0,0) toward (240,70),
    // a distance of 250, the step is (23,7).
    x_ += static_cast<int>(std::lround(dx * kTravelPerFrame / distance));
    y_ += static_cast<int>(std::lround(dy * kTravelPerFrame / distance));
    return false;
}

void BotHand::Step(BotEyes& eyes) {
    switch (phase_) {
        case Phase::Idle:
            // rest_ counts down only while idle, so Busy stays true for kRestFrames frames after
            // each gesture ends.
            if (rest_ > 0) --rest_;
            return;
        case Phase::Travel:
            if (TravelTo(first_, eyes)) {
                phase_ = Phase::Settle;
                frames_ = 0;
            }
            return;
        case Phase::Settle:
            // The target may walk on (a queuing group): the pointer keeps on it.
            if (!TravelTo(first_, eyes) && phase_ == Phase::Idle) return;
            if (++frames_ >= kSettleFrames && eyes.UnderPointer(first_, false)) {
                pressed_ = true;
                phase_ = Phase::Hold;
                frames_ = 0;
            } else if (frames_ > kPatienceFrames) {
                GiveUp();
            }
            return;
        case Phase::Hold:
            ++frames_;
            if (!dragging_) {
                if (frames_ >= kHoldFrames) {
                    pressed_ = false;
                    Finish();
                }
            } else if (frames_ >= kHoldFrames && eyes.UnderPointer(first_, true)) {
                phase_ = Phase::Carry;
                frames_ = 0;
            } else if (frames_ > kPatienceFrames) {
                GiveUp();
            }
            return;
        case Phase::Carry:
            if (TravelTo(second_, eyes)) {
                phase_ = Phase::Drop;
                frames_ = 0;
            }
            return;
        case Phase::Drop:
            if (!TravelTo(second_, eyes) && phase_ == Phase::Idle) return;
            if (++frames_ >= kSettleFrames && eyes.UnderPointer(second_, true)) {
                pressed_ = false;
                Finish();
            } else if (frames_ > kPatienceFrames) {
                GiveUp();
            }
            return;
    }
}

void BotHand::GiveUp() {
    pressed_ = false;
    phase_ = Phase::Idle;
    rest_ = kRestFrames;
    ++givenUp_;
}

void BotHand::Finish() {
    phase_ = Phase::Idle;
    rest_ = kRestFrames;
    ++completed_;
}
