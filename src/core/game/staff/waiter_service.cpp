// What the waiter does on reaching the object of a visit: the service its state asks for, the
// phone call, the song on the podium, and the points a service earns.
#include "game/calls/drive.h"
#include "game/customers/people.h"
#include "game/data/tuning.h"
#include "game/day/service_effects.h"
#include "game/kitchen/kitchen.h"
#include "game/model/counters.h"
#include "game/staff/waiter.h"
#include "game/stations/podium.h"
#include "game/tables/table.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr double kComboTextLift = 20.0;

enum StreakEntry : int { kStreakOrder = 0, kStreakFood = 1, kStreakPay = 2, kStreakClean = 3 };

}  // namespace

// Runs once per step while the waiter stands still; nothing happens without a target.
void CWaiter::Arrive() {
    if (!target_) return;
    target_->queuedVisits = 0;
    switch (target_->GetType()) {
        case kTypeSnackStation:
            if (snackRuns_ > 0) --snackRuns_;
            break;
        case kTypePodium: ArriveAtPodium(); return;
        case kTypePhone: ArriveAtPhone(); return;
        default: break;
    }
    ServeTarget();
    ReleaseTarget();
    SetAnimation(kWaiterStand);
}

// The podium stays the target until another task calls the waiter away: resting, the waiter
// stands; ready, it sings the song of the podium's upgrade level.
void CWaiter::ArriveAtPodium() {
    CPodium* podium = static_cast<CPodium*>(target_);
    if (podium->GetState() == kServeNothing) {
        if (Standing()) return;
        SetAnimation(kWaiterStand);
        StopSongs();
    } else if (podium->GetState() == kServeSing) {
        podium->SingTick();
        if (animation_ == kWaiterEntertain) return;
        static const char* const kSongs[3] = {"waiter_sing1", "waiter_sing2", "waiter_sing3"};
        const int level = podium->GetUpgradeLevel();
        if (level >= 0 && level < 3) serviceEffects().playSound(kSongs[level]);
        SetAnimation(kWaiterEntertain);
    }
}

// A ringing phone is answered and talked on for time_speak ticks; a phone at rest was a wasted
// visit.
void CWaiter::ArriveAtPhone() {
    cObject* phone = target_;
    if (phone->GetState() != kServeAnswer) {
        CancelTasks();
        ReleaseTarget();
        SetAnimation(kWaiterStand);
        return;
    }
    if (speakTime_ == 0) {
        if (animation_ != kWaiterSpeak) {
            SetAnimation(kWaiterSpeak);
            serviceEffects().playSound("waiter_speak");
        }
        phone->SetTableNumber(0);
        phone->SetCount(0);
        phone->SetState(kServeAnswer);
    }
    if (speakTime_ < Tuning.waiter.timeSpeak) speakTime_ += SimStep;
    if (speakTime_ < Tuning.waiter.timeSpeak) return;
    serviceEffects().stopSound("waiter_speak");
    speakTime_ = 0;
    phone->SetTableNumber(0);
    phone->SetCount(0);
    phone->SetState(kServeNothing);
    ReleaseTarget();
    SetAnimation(kWaiterStand);
}

void CWaiter::ServeTarget() {
    const int code = target_->GetState();
    switch (code) {
        case kServeTakeDrink:
            // One drink at a time.
            if (Holds(kItemDrink) || !Exchange(code)) CancelTasks();
            break;
        case kServeTakeOrder:
        case kServeFood:
        case kServeSnack:
            if (Exchange(code)) break;
            // The table cannot be served this: a drink in hand cheers its guests up instead.
            if (target_->GetType() == kTypeTable && target_->GetTableNumber() < kFirstDriveTable && Holds(kItemDrink))
                GiveDrinkInstead();
            else
                CancelTasks();
            break;
        case kServeNothing: CancelTasks(); break;
        case kServeThrowAway:
            ReorderThrownFood();
            if (!Exchange(code)) CancelTasks();
            break;
        case kServeHandInOrders:
            OrderHeldFood();
            if (!Exchange(code)) CancelTasks();
            break;
        default:
            if (!Exchange(code)) CancelTasks();
            break;
    }
}

// The hands' part of a service, its points, and the object set back to rest.
bool CWaiter::Exchange(int code) {
    if (!SetState(code)) return false;
    if (code == kServePayment) {
        const CTable* table = target_->GetType() == kTypeTable ? static_cast<CTable*>(target_) : nullptr;
        ScoreAction(code, table && table->Group() ? table->Group()->Mood() : 0);
    } else if (code != kServeThrowAway && code != kServeHandInOrders) {
        ScoreAction(code, target_->GetCount());
    }
    target_->SetTableNumber(0);
    target_->SetCount(0);
    target_->SetState(kServeNothing);
    return true;
}

void CWaiter::GiveDrinkInstead() {
    const int hand = hands_[0].item == kItemDrink ? 0 : 1;
    EmptyHand(hand);
    CompactHands();
    static_cast<CTable*>(target_)->GiveDrink();
}

// A dish thrown away is cooked again for its table.
void CWaiter::ReorderThrownFood() {
    for (const WaiterHand& hand : hands_) {
        if (hand.item != kItemFood) continue;
        if (hand.table < kFirstDriveTable) {
            if (CTable* table = FindTable(hand.table)) table->targetGlow = false;
        } else if (drive_) {
            drive_->targetGlow = false;
        }
        if (kitchen_) kitchen_->OrderFood(hand.table);
        LowerFoodRuns();
    }
}

void CWaiter::OrderHeldFood() {
    for (const WaiterHand& hand : hands_)
        if (hand.item == kItemOrder && kitchen_) kitchen_->OrderFood(hand.table);
}

// Points of a service. Repeating a service of the same kind raises the combo; fetching food
// does not break a run of servings. The scored services also count toward their action streak.
void CWaiter::ScoreAction(int code, int value) {
    auto combo = [this](int action) {
        comboCount_ = lastAction_ == action ? comboCount_ + 1 : 1;
        lastAction_ = action;
    };
    const FlyScoreTexts& texts = Tuning.flyScore;
    int points = 0;
    int streak = -1;
    const std::u16string* category = nullptr;
    switch (code) {
        case kServeTakeFood:
            if (lastAction_ != kServeFood) {
                comboCount_ = 1;
                lastAction_ = kServeTakeFood;
            }
            return;
        case kServeTakePlates:
            combo(code);
            points = 50 * comboCount_;
            streak = kStreakClean;
            category = &texts.dirtyPlate;
            break;
        case kServeTakeOrder:
            combo(code);
            points = 20 * comboCount_;
            streak = kStreakOrder;
            category = &texts.order;
            break;
        case kServeFood:
            combo(code);
            points = 30 * comboCount_;
            streak = kStreakFood;
            category = &texts.food;
            break;
        case kServeSnack:
            comboCount_ = 1;
            lastAction_ = code;
            points = 100;
            break;
        case kServePayment: {
            const int mood = value < 0 ? 0 : (value > 9 ? 9 : value);
            combo(code);
            points = 120 - 10 * (9 - mood) + 50 * comboCount_;
            streak = kStreakPay;
            category = &texts.pay;
            break;
        }
        default: return;
    }
    Score += points;
    if (streak >= 0)
        for (int i = 0; i < 4; ++i) ActionStreak[i] = i == streak ? ActionStreak[i] + 1 : 0;
    if (points > 0) ShowPoints(points, category);
}

// The points rise above the waiter's head; from the second service of a combo they are lifted
// and the combo's name and length shows beneath them.
void CWaiter::ShowPoints(int points, const std::u16string* category) {
    const Point2D head(position.x, position.y - height_);
    if (comboCount_ < 2 || !category) {
        serviceEffects().flyScore(DecimalText(points), head, kWhite);
        return;
    }
    serviceEffects().flyScore(DecimalText(points), Point2D(head.x, head.y - kComboTextLift), kWhite);
    serviceEffects().flyScore(*category + DecimalText(comboCount_), head, kWhite);
}
