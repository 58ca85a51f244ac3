#include "game/calls/phone.h"

#include "base/app_state.h"
#include "game/customers/people_list.h"
#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/model/random.h"
#include "game/tables/table.h"

namespace {

constexpr int kAnswer = 13;
constexpr int kAtRestState = 5;
constexpr int kEndlessLowWater = 3;  // fewer calls than this left: more are scheduled
constexpr int kEndlessRefill = 10;
constexpr int kBookedGroupSize = 2;
constexpr float kIconPulse = 0.03f;
constexpr const char* kCloudPicture = "data/game/characters/think/cloud.dds";
constexpr const char* kPhoneIconPicture = "data/game/characters/think/phone.dds";

}  // namespace

CPhone::CPhone()
    : ringSeed_(RandomNumber()),
      restPicture_(WorldPicture("phone/phone_with_handset.dds")),
      ringPicture_(WorldPicture("phone/phone_ring.dds")),
      talkPicture_(WorldPicture("phone/phone_without_handset.dds")),
      activePicture_(WorldPicture("phone/phone_active.dds")),
      progressPicture_(WorldPicture("phone/progress.dds")) {
    SetCell(Tuning.phone.pnt);
    SetPosition(Tuning.phone.pos);
    state = kAtRestState;
    tableNumber = 0;
    count = 1;
    const AnimDesc& bar = Anims.phone[kPhoneProgress];
    progressStep_ = Tuning.phone.ringTime / (bar.numFrames + 1);
}

// The next call rings once its time has come and the phone is at rest: a call that falls due
// during another one waits, so every answer books the group that called.
void CPhone::Update() {
    if (PlayMode == 1) RefillEndless();
    const double step = SimStep * PaceFactor;
    for (double& t : schedule_)
        if (t > 0) t = t - step > 0 ? t - step : 0;
    // A call that starts rings from the next step on (its ring sound then plays at once).
    if (phase_ == kRinging)
        Ring();
    else if (phase_ == kAtRest && !schedule_.empty() && schedule_.front() <= 0)
        StartRinging();
}

void CPhone::StartRinging() {
    schedule_.erase(schedule_.begin());
    callPending_ = true;
    phase_ = kRinging;
    state = kAnswer;
    tableNumber = 0;
    count = 1;
    ringing_ = true;
    progressFrame_ = 0;
    ringTime_ = progressTime_ = 0;
    ringSounded_ = false;
    ringDelay_ = Tuning.phone.delayRing;
}

void CPhone::Ring() {
    const double step = SimStep * PaceFactor;
    iconScale_ += static_cast<float>(iconDirection_ * kIconPulse * SimStep);
    if (iconScale_ > 1.2f) iconDirection_ = -1;
    if (iconScale_ < 0.8f) iconDirection_ = 1;
    if (!ringSounded_) {
        ringDelay_ += step;
        if (ringDelay_ >= Tuning.phone.delayRing) {
            serviceEffects().playSound("phone_ring");
            ringDelay_ = 0;
            ringSounded_ = true;
        }
    }
    progressTime_ += step;
    if (progressStep_ > 0 && progressTime_ >= progressStep_) {
        progressTime_ -= progressStep_;
        ++progressFrame_;
    }
    ringTime_ += step;
    if (ringTime_ >= Tuning.phone.ringTime) MissCall();
}

// Nobody answered: the caller's group is dropped and the day loses its penalty.
void CPhone::MissCall() {
    if (queue_) queue_->DropBooking();
    callPending_ = false;
    ReturnToRest();
    Score = Score > LossPenalty ? Score - LossPenalty : 0;
    ++TablesLost;
    serviceEffects().flyScore(DecimalText(-LossPenalty), position, kOpaqueWhite);
}

void CPhone::ReturnToRest() {
    phase_ = kAtRest;
    state = kAtRestState;
    tableNumber = 0;
    count = 1;
    ringing_ = false;
}

bool CPhone::SetState(int value) {
    if (value == kAnswer && phase_ == kRinging) {
        phase_ = kTalking;
        ringing_ = false;
    } else if (value == kAtRestState && phase_ == kTalking) {
        ReturnToRest();
        if (callPending_ && queue_) queue_->ConfirmBooking();
        callPending_ = false;
    }
    state = value;
    return true;
}

// Endless days keep calls coming: ten more, each a pool interval after the one before, each
// booking a group of two for a table other than the one booked last.
void CPhone::RefillEndless() {
    if (schedule_.size() >= kEndlessLowWater || !tables_ || tables_->empty()) return;
    double last = schedule_.empty() ? 0 : schedule_.back();
    for (int i = 0; i < kEndlessRefill; ++i) {
        last += Tuning.endless.callIntervals[PickFromPool(poolUsed_)];
        schedule_.push_back(last);
        if (queue_) queue_->AddBookedGroup(kBookedGroupSize, DrawBookedTable(), false);
    }
}

int CPhone::DrawBookedTable() {
    const int tables = static_cast<int>(tables_->size());
    int index = RandomInRange(1, tables);
    if (index == lastBookedIndex_) index = index + 1 > tables ? 1 : index + 1;
    lastBookedIndex_ = index;
    return (*tables_)[index - 1]->Number();
}

// Ringing: the ringing phone, its ring-time bar and the thought cloud with the phone; at rest
// or talking, the phone with or without its handset (its highlight when hovered at rest).
void CPhone::Draw() {
    const uint32_t colour = FadeColour(alpha);
    if (phase_ == kRinging) {
        DrawAnimation(ringPicture_, Anims.phone[kPhoneRing], position, colour);
        DrawAnimationFrame(progressPicture_, Anims.phone[kPhoneProgress], progressFrame_, Tuning.phone.posProgress,
                           colour);
        DrawScaledPicture(kCloudPicture, Tuning.phone.posIcon, iconScale_, colour);
        DrawScaledPicture(kPhoneIconPicture, Tuning.phone.posIcon, iconScale_, colour);
    } else if (phase_ == kTalking) {
        DrawAnimation(talkPicture_, Anims.phone[kPhoneWithoutHandset], position, colour);
    } else if (hovered) {
        DrawPicture(activePicture_, position, colour);
    } else {
        DrawAnimation(restPicture_, Anims.phone[kPhoneWithHandset], position, colour);
    }
}

Point2D CPhone::GetMarkerOffset() { return Tuning.phone.offsetFlag; }

Point2D CPhone::SpriteSize() const {
    if (phase_ == kRinging) return FrameSize(Anims.phone[kPhoneRing]);
    if (phase_ == kTalking) return FrameSize(Anims.phone[kPhoneWithoutHandset]);
    return hovered ? PictureSize(activePicture_) : FrameSize(Anims.phone[kPhoneWithHandset]);
}

void CPhone::FoldState(StateTrace& trace) const {
    trace.foldValue(phase_);
    trace.foldReal(ringTime_);
    trace.foldValue(static_cast<int64_t>(schedule_.size()));
    if (!schedule_.empty()) trace.foldReal(schedule_.front());
}
