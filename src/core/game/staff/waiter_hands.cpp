// The waiter's two hands: the item exchange of each service code, and the items given up by
// themselves when the customers they were for have gone.
#include "game/calls/drive.h"
#include "game/customers/people.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/staff/waiter.h"
#include "game/tables/table.h"

#include <utility>

namespace {

constexpr double kFadePerTick = 6.0;  // a dropped item is gone in 42.5 ticks

bool GroupGone(const CPeople* group) { return !group || group->state == kLeaveAngry || group->state == kAway; }

// Car phases in which an order for the drive-through has nobody to go to: no car, or a car
// leaving angry or driving off.
bool CarGoneForOrder(int phase) { return phase == 0 || phase == 3 || phase == 5; }
constexpr int kCarAtWindow = 6;

}  // namespace

int CWaiter::FirstFreeHand() const {
    if (hands_[0].Empty()) return 0;
    if (hands_[1].Empty()) return 1;
    return -1;
}

// Takes the target's item into the first free hand, with the target's count and, unless told
// otherwise, its table number. A promise already made for that hand stays with it.
bool CWaiter::TakeItem(int item, bool tagWithTable) {
    const int free = FirstFreeHand();
    if (free < 0) return false;
    WaiterHand& hand = hands_[free];
    hand.item = item;
    hand.count = target_ ? target_->GetCount() : 1;
    hand.table = tagWithTable && target_ ? target_->GetTableNumber() : 0;
    hand.fading = false;
    hand.alpha = 255;
    return true;
}

void CWaiter::PutInHand(int hand, int item, int table, int count) {
    if (hand < 0 || hand > 1) return;
    hands_[hand].item = item >= 0 && item < kItemNone ? item : kItemNone;
    hands_[hand].table = hands_[hand].Empty() ? 0 : table;
    hands_[hand].count = hands_[hand].Empty() ? 0 : count;
    hands_[hand].fading = false;
    hands_[hand].alpha = 255;
}

void CWaiter::EmptyHand(int hand) {
    hands_[hand].item = kItemNone;
    hands_[hand].table = 0;
    hands_[hand].count = 0;
    hands_[hand].fading = false;
    hands_[hand].alpha = 255;
}

// The left hand carries first: a lone item in the right hand moves over, with all that goes
// with it (its promise, its fading).
void CWaiter::CompactHands() {
    if (hands_[0].Empty() && !hands_[1].Empty()) std::swap(hands_[0], hands_[1]);
}

bool CWaiter::HoldsFoodFor(int table) const {
    for (const WaiterHand& hand : hands_)
        if (hand.item == kItemFood && hand.table == table) return true;
    return false;
}

bool CWaiter::HoldsFoodForDrive() const {
    for (const WaiterHand& hand : hands_)
        if (hand.item == kItemFood && hand.table >= kFirstDriveTable) return true;
    return false;
}

void CWaiter::LowerFoodRuns() {
    if (foodRuns_ > 0) --foodRuns_;
}

bool CWaiter::SetState(int code) {
    switch (code) {
        case kServeTakeFood: {
            // Dishes come only from the kitchen's counter places.
            if (!target_ || target_->GetType() != kTypePlace || !TakeItem(kItemFood, true)) return false;
            if (CTable* table = FindTable(target_->GetTableNumber())) table->targetGlow = true;
            serviceEffects().playSound("waiter_food_take");
            return true;
        }
        case kServeTakeDrink:
        case kServeTakeSnack:
        case kServeTakeOrder: {
            if (!TakeItem(code, true)) return false;
            serviceEffects().playSound(code == kServeTakeDrink   ? "waiter_drink_take"
                                       : code == kServeTakeSnack ? "waiter_snack_take"
                                                                 : "waiter_order_take");
            return true;
        }
        case kServeTakePlates: {
            if (!TakeItem(kItemDirtyPlate, false)) return false;
            serviceEffects().playSound("waiter_clear");
            return true;
        }
        case kServeThrowAway: return ThrowAway();
        case kServeHandInOrders: return HandInOrders();
        case kServeFood: return ServeFood();
        case kServeDrink: return ServeFromHands(kItemDrink);
        case kServeSnack: {
            if (!ServeFromHands(kItemSnack)) return false;
            serviceEffects().playSound("waiter_snack_bring");
            return true;
        }
        case kServePayment: return hands_[0].Empty() || hands_[1].Empty();
        default: return false;  // nothing to take or to give
    }
}

// Orders are never thrown away: with one order held only the other hand is emptied.
bool CWaiter::ThrowAway() {
    if (HandsEmpty()) return false;
    const bool order0 = hands_[0].item == kItemOrder, order1 = hands_[1].item == kItemOrder;
    if (order0 && order1) return false;
    if (order0 != order1) {
        const int other = order0 ? 1 : 0;
        if (hands_[other].Empty()) return false;
        EmptyHand(other);
        return true;
    }
    EmptyHand(0);
    EmptyHand(1);
    return true;
}

bool CWaiter::HandInOrders() {
    bool any = false;
    for (int h = 0; h < 2; ++h) {
        if (hands_[h].item != kItemOrder) continue;
        EmptyHand(h);
        any = true;
    }
    CompactHands();
    if (any) serviceEffects().playSound("waiter_order_bring");
    return any;
}

// The dish whose table number is the target's.
bool CWaiter::ServeFood() {
    const int table = target_ ? target_->GetTableNumber() : 0;
    for (int h = 0; h < 2; ++h) {
        if (hands_[h].item != kItemFood || hands_[h].table != table) continue;
        EmptyHand(h);
        CompactHands();
        if (target_) target_->targetGlow = false;
        if (table >= kFirstDriveTable) drivePromised_ = false;
        LowerFoodRuns();
        return true;
    }
    return false;
}

// A drink or a snack, from the left hand first; a served snack keeps no promise.
bool CWaiter::ServeFromHands(int item) {
    for (int h = 0; h < 2; ++h) {
        if (hands_[h].item != item) continue;
        EmptyHand(h);
        if (item == kItemSnack) hands_[h].snackPromised = false;
        CompactHands();
        return true;
    }
    return false;
}

void CWaiter::FadeHands() {
    for (int h = 0; h < 2; ++h) {
        WaiterHand& hand = hands_[h];
        if (!hand.fading || hand.alpha <= 0) continue;
        hand.alpha -= kFadePerTick * SimStep;
        if (hand.alpha > 0) continue;
        EmptyHand(h);
        // Also while walking: the running animation comes back at the next waypoint.
        SetAnimation(kWaiterStand);
    }
}

// Food for customers who have left fades out of the hand; its table no longer glows.
void CWaiter::DropOrphanFood() {
    for (WaiterHand& hand : hands_) {
        if (hand.item != kItemFood || hand.fading) continue;
        if (hand.table < kFirstDriveTable) {
            CTable* table = FindTable(hand.table);
            if (table && !GroupGone(table->Group())) continue;
            if (table) table->targetGlow = false;
        } else {
            if (!drive_ || drive_->CarPhase() == kCarAtWindow) continue;
            drive_->targetGlow = false;
            drivePromised_ = false;
        }
        hand.fading = true;
        LowerFoodRuns();
    }
    CompactHands();
}

void CWaiter::DropOrphanOrders() {
    for (WaiterHand& hand : hands_) {
        if (hand.item != kItemOrder || hand.fading) continue;
        bool gone;
        if (hand.table < kFirstDriveTable) {
            const CTable* table = FindTable(hand.table);
            gone = !table || table->IsFree() || (table->Group() && GroupGone(table->Group()));
        } else {
            gone = !drive_ || CarGoneForOrder(drive_->CarPhase());
        }
        if (gone) hand.fading = true;
    }
    CompactHands();
}

// A dish promised but not yet fetched is given up when its guests leave: the table stops
// glowing and the run is free for the next dish.
void CWaiter::DropOrphanPromises() {
    if (tables_) {
        for (const auto& table : *tables_) {
            if (!table->targetGlow || HoldsFoodFor(table->Number()) || !GroupGone(table->Group())) continue;
            table->targetGlow = false;
            LowerFoodRuns();
        }
    }
    if (drivePromised_ && !HoldsFoodForDrive() && (!drive_ || drive_->CarPhase() != kCarAtWindow)) {
        if (drive_) drive_->targetGlow = false;
        drivePromised_ = false;
        LowerFoodRuns();
    }
}

// Dishes waiting on queued counter places are promised to their tables (the tables glow) as
// long as the hands can still carry them.
void CWaiter::PromiseFood() {
    const int free = hands_[0].Empty() + hands_[1].Empty();
    if (free == 0) return;
    for (cObject* object : tasks_) {
        if (object->GetType() != kTypePlace || object->GetState() != kServeTakeFood) continue;
        if (!((free == 2 && foodRuns_ < 2) || (free == 1 && foodRuns_ < 1))) continue;
        const int number = object->GetTableNumber();
        if (CTable* table = FindTable(number)) {
            if (table->targetGlow) continue;
            table->targetGlow = true;
            ++foodRuns_;
        } else if (number >= kFirstDriveTable && drive_ && !drive_->targetGlow) {
            drive_->targetGlow = true;
            drivePromised_ = true;
            ++foodRuns_;
        }
    }
}
