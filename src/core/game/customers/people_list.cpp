/*
 * Runs the arrival queue in each step: pending groups count down to their arrival, empty places
 * are filled (confirmed bookings first, then at most one due group), each queued group is updated,
 * and groups that went away are freed while seated ones are handed to their table. Booked groups
 * pass from the waiting list to the confirmed list before they can queue. In endless mode
 * (PlayMode 1) the pending list is refilled from size and interval pools drawn without repeats.
 * The one DragState is owned here and shared by pointer with every table and every queued group.
 */
#include "game/customers/people_list.h"

#include "base/app_state.h"
#include "engine/timer.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "game/model/random.h"
#include "game/tables/table.h"
#include "ui/cursor.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kFadeInDelay = 400.0;
constexpr double kFirstEndlessArrival = kTicksPerSecond;  // one second

EndlessPoolMarks poolMarks;

const char* appearSound(int type) {
    switch (type) {
        case 0:
        case 2: return "people_appear_f";
        case 1:
        case 3: return "people_appear_m";
        default: return nullptr;
    }
}

}  // namespace

EndlessPoolMarks& endlessPoolMarks() { return poolMarks; }

// Walks forward with wrap-around from a random start; the marks are cleared once tries reaches
// kEndlessPool - 1, which makes the current entry free, so the loop always ends and that entry is
// taken and marked as the first of a fresh round.
int PickFromPool(bool used[kEndlessPool]) {
    int index = RandomInRange(0, kEndlessPool - 1);
    int tries = 1;
    while (used[index]) {
        index = (index + 1) % kEndlessPool;
        if (++tries >= kEndlessPool - 1)
            for (int i = 0; i < kEndlessPool; ++i) used[i] = false;
    }
    used[index] = true;
    return index;
}

CPeopleList::CPeopleList() { LoadPeopleAnimations(); }

CPeopleList::~CPeopleList() = default;

void CPeopleList::SetTables(std::vector<std::unique_ptr<CTable>>* tables) {
    tables_ = tables;
    ShareDragState();
}

void CPeopleList::ShareDragState() {
    if (!tables_) return;
    for (auto& table : *tables_) table->SetDragState(&drag_);
}

// pendingGroups_ and arrivalTimes_ are parallel: index k of one belongs to index k of the other,
// and every erase must touch both.
void CPeopleList::AddGroup(std::unique_ptr<CPeople> group, double arrivalTicks) {
    pendingGroups_.push_back(std::move(group));
    arrivalTimes_.push_back(arrivalTicks);
}

void CPeopleList::AddBookedGroup(int size, int tableNumber, bool withSnack) {
    PlannedGroup record;
    // The size is clamped to 1..kGroupPeople, and each figure gets type 1 and the VIP colour.
    record.people = size < 1 ? 1 : (size > kGroupPeople ? kGroupPeople : size);
    for (int i = 0; i < record.people; ++i) {
        record.types[i] = 1;
        record.colours[i] = kColourVip;
    }
    if (withSnack) {
        // A snack booking gets exactly one of the two wishes, chosen by coin, with 170 to 425
        // seconds.
        const bool menuWish = RandomNumber() % 2 == 0;
        const int seconds = RandomInRange(170, 425);
        (menuWish ? record.wish1 : record.wish2) = true;
        (menuWish ? record.wish1Seconds : record.wish2Seconds) = seconds;
    }
    auto group = std::make_unique<CPeople>(record);
    group->SetBookedTable(tableNumber);
    bookedWaiting_.push_back(std::move(group));
}

void CPeopleList::ConfirmBooking() {
    if (bookedWaiting_.empty()) return;
    // The oldest waiting booking is confirmed; if no table has its number (or no tables are set),
    // it is still confirmed, only without a reserved table.
    std::unique_ptr<CPeople> group = std::move(bookedWaiting_.front());
    bookedWaiting_.pop_front();
    if (tables_) {
        for (auto& table : *tables_) {
            if (table->Number() != group->BookedTable()) continue;
            group->SetReservedTable(table.get());
            table->SetVip(true);
            break;
        }
    }
    bookedConfirmed_.push_back(std::move(group));
}

void CPeopleList::DropBooking() {
    if (!bookedWaiting_.empty()) bookedWaiting_.pop_front();
}

bool CPeopleList::IsEmpty() const { return CountGroups() == 0; }

int CPeopleList::CountGroups() const {
    int n = 0;
    for (const auto& p : places_) n += p != nullptr;
    return n;
}

void CPeopleList::FreePlace(int index) {
    if (index < 0 || index >= kQueuePlaces) return;
    places_[index].reset();
    CloseGap();
}

// Moves each later group into the first empty place and lets it walk there; the moved-from slot
// becomes null, so later passes fill it in turn.
void CPeopleList::CloseGap() {
    for (int i = 0; i < kQueuePlaces - 1; ++i) {
        if (places_[i]) continue;
        for (int j = i + 1; j < kQueuePlaces; ++j) {
            if (!places_[j]) continue;
            places_[i] = std::move(places_[j]);
            places_[i]->MoveTo(Tuning.queuePoints[i]);
            break;
        }
    }
    // The last place is still occupied only when no earlier place was empty; that group is snapped
    // to its point instead of walking.
    if (places_[kQueuePlaces - 1]) places_[kQueuePlaces - 1]->PlaceAt(Tuning.queuePoints[kQueuePlaces - 1]);
}

void CPeopleList::InsertIntoDrawList(DrawList& list) {
    for (int i = kQueuePlaces - 1; i >= 0; --i) {
        CPeople* group = places_[i].get();
        // Places are pushed from the back to the front; the dragged and the previewed group are
        // left out.
        if (group && group != drag_.dragged && group != drag_.dropping) list.push_back(group);
    }
}

void CPeopleList::RemoveFromDrawList(DrawList& list) {
    // Removes every object of the people type from the list, not only the queue's.
    std::erase_if(list, [](cObject* o) { return o->GetType() == kTypePeople; });
}

void CPeopleList::Draw() {
    for (int i = kQueuePlaces - 1; i >= 0; --i) {
        CPeople* group = places_[i].get();
        if (group && group != drag_.dragged && group != drag_.dropping) group->Draw();
    }
}

// ---- the step ------------------------------------------------------------------------------

void CPeopleList::Update() {
    // Arrivals tick before FillPlaces, so a group that becomes due in this step is placed in this
    // same step; with open_ false the timers stay frozen.
    if (open_) TickArrivals();
    if (PlayMode == 1) RefillEndless();
    FillPlaces();
    ShareDragState();
    bool draggedMet = false;
    UpdatePlaces(draggedMet);
    // The general hover pass runs only when no dragged group was met, so a drag keeps the mouse to
    // itself.
    const bool hovered = HoverPass(draggedMet);
    if (hovered && Services) Services->cursor.SetObjectHovered(true);
    // The level's hover pass names the table under the mouse afresh in every step.
    drag_.dropTarget = nullptr;
}

void CPeopleList::TickArrivals() {
    if (pendingGroups_.empty()) return;
    // Every pending timer counts down together, scaled by PaceFactor, and stops at 0; a group left
    // at 0 sets arrivalDue_ again in the next step, so due groups enter one per step.
    arrivalDue_ = false;
    for (double& left : arrivalTimes_) {
        left -= SimStep * PaceFactor;
        if (left <= 0) {
            left = 0;
            arrivalDue_ = true;
        }
    }
}

void CPeopleList::FillPlaces() {
    for (int i = 0; i < kQueuePlaces; ++i) {
        if (places_[i]) continue;
        std::unique_ptr<CPeople> group;
        // Confirmed bookings always go before regular arrivals, even if a regular group is already
        // due.
        if (!bookedConfirmed_.empty()) {
            group = std::move(bookedConfirmed_.front());
            bookedConfirmed_.pop_front();
        } else if (arrivalDue_ && open_ && !pendingGroups_.empty()) {
            group = std::move(pendingGroups_.front());
            pendingGroups_.erase(pendingGroups_.begin());
            arrivalTimes_.erase(arrivalTimes_.begin());
            // Clearing the flag limits regular arrivals to one per step, even when several places
            // are empty.
            arrivalDue_ = false;
        } else {
            continue;
        }
        Take(i, std::move(group));
    }
}

void CPeopleList::Take(int place, std::unique_ptr<CPeople> group) {
    CPeople& g = *group;
    places_[place] = std::move(group);
    g.SetDragState(&drag_);
    g.PlaceAt(Tuning.queuePoints[place]);
    g.SetMood(startMood_);
    // The initial state is applied at once, so the figures do not queue poses behind an older one.
    g.Event(0, true);
    for (int i = 0; i < g.FigureCount(); ++i) g.Figure(i).startDelay = kFadeInDelay;
    // Customer types 0 and 2 share one appear sound, 1 and 3 the other, and any other type is
    // silent.
    if (const char* sound = appearSound(g.Figure(0).CustomerType())) serviceEffects().playSound(sound);
}

void CPeopleList::HandOver(int place) {
    CPeople* group = places_[place].get();
    CTable* table = group->Table();
    // Detaching the drag state first stops the group from writing the queue's drag state once a
    // table owns it.
    group->SetDragState(nullptr);
    // After the move the slot is null, so FreePlace only closes the gap; without a table,
    // FreePlace destroys the group.
    if (table) table->AdoptGroup(std::move(places_[place]));
    FreePlace(place);
}

void CPeopleList::UpdatePlaces(bool& draggedMet) {
    for (int i = 0; i < kQueuePlaces; ++i) {
        CPeople* group = places_[i].get();
        if (!group) continue;
        group->Update();
        if (group->GetState() == kAway) {
            FreePlace(i);
        } else if (group->Seated()) {
            HandOver(i);
        } else if (!draggedMet && group->Dragged()) {
            group->HoverTest(true);
            draggedMet = true;
        }
    }
}

bool CPeopleList::HoverPass(bool draggedMet) {
    if (draggedMet) return false;
    bool permitted = !locked;
    bool found = false;
    for (int i = 0; i < kQueuePlaces; ++i) {
        CPeople* group = places_[i].get();
        if (!group) continue;
        // Every group is still tested, but only the first hit, the lowest place, is tested with
        // permission; the later ones get false.
        if (group->HoverTest(permitted)) {
            permitted = false;
            found = true;
        }
    }
    return found;
}

// ---- endless -------------------------------------------------------------------------------

int CPeopleList::PickGroupSize() { return Tuning.endless.groupSizes[PickFromPool(poolMarks.sizes)]; }

double CPeopleList::PickInterval() { return Tuning.endless.groupIntervals[PickFromPool(poolMarks.intervals)]; }

void CPeopleList::RefillEndless() {
    // Refills only when fewer than two groups are pending, and then always appends four.
    if (pendingGroups_.size() >= 2) return;
    const bool wasEmpty = pendingGroups_.empty();
    // Stored times are ticks left from now, so chaining from the last one keeps the spacing.
    // Example: with an empty list the times become 1 s, then 1 s + a, + b, + c for drawn intervals
    // a, b, c, each truncated to whole ticks.
    double t = wasEmpty ? 0 : arrivalTimes_.back();
    for (int k = 0; k < 4; ++k) {
        const int size = PickGroupSize();
        if (wasEmpty && k == 0)
            t = kFirstEndlessArrival;
        else
            t += PickInterval();
        PlannedGroup record;
        record.people = size < 1 ? 1 : (size > kGroupPeople ? kGroupPeople : size);
        // Every figure of a group shares one type from 0..highestType_, while each figure's colour
        // is drawn separately from 1..colourCount_.
        const int type = RandomInRange(0, highestType_);
        for (int i = 0; i < record.people; ++i) {
            record.types[i] = type;
            record.colours[i] = RandomInRange(1, colourCount_);
        }
        AddGroup(std::make_unique<CPeople>(record), std::trunc(t));
    }
}

// ---- crowd reaction ------------------------------------------------------------------------

void CPeopleList::CheerSeated(int delta) {
    if (!tables_) return;
    for (auto& table : *tables_) {
        CPeople* group = table->Group();
        // VIP groups and groups at or past kLeaveAngry are left unchanged; SetMood clamps the sum
        // to 0..9.
        if (!group || group->Vip() || group->GetState() >= kLeaveAngry) continue;
        group->SetMood(group->Mood() + delta);
        if (group->GetState() != kSit) continue;
        // Only idle sitters show the reaction, which is applied at once and then followed by a
        // return to kSit.
        group->Event(kSitToHappy, true);
        group->Event(kSit);
    }
}

void CPeopleList::ChangeMood(int delta, bool silent) {
    int counted = 0;
    for (auto& place : places_) {
        CPeople* group = place.get();
        if (!group || group->Vip()) continue;
        ++counted;
        group->SetMood(group->Mood() + delta);
        const int s = group->GetState();
        // Only queued, non-VIP groups are counted; standing groups queue the reaction and then
        // state 0, and sitting ones play it at once and return to kSit.
        if (delta > 0) {
            group->muteNextHappySound = !silent;
            if (s >= kStand && s <= kStandHello) {
                group->Event(kStandToHappy);
                group->Event(0);
            } else if (s == kSit) {
                group->Event(kSitToHappy, true);
                group->Event(kSit);
            }
        } else if (delta < 0) {
            if (s >= kStand && s <= kStandHello) {
                group->muteNextHappySound = false;
                group->Event(kStandToAngry);
                group->Event(0);
            } else if (s == kSit) {
                group->muteNextHappySound = false;
                group->Event(kSitToAngry, true);
                group->Event(kSit);
            }
        }
    }
    if (silent) return;
    // More than three groups affected gives the big applause, one to three the small one, none (or
    // silent) no sound.
    if (counted > 3)
        serviceEffects().playSound("people_applause2");
    else if (counted > 0)
        serviceEffects().playSound("people_applause1");
}

void CPeopleList::FoldState(StateTrace& trace) const {
    trace.foldValue(static_cast<int64_t>(pendingGroups_.size()));
    trace.foldValue(static_cast<int64_t>(bookedWaiting_.size() + bookedConfirmed_.size()));
    for (const auto& place : places_) {
        if (!place) {
            // An empty place folds -1, so the trace tells which places are occupied, not just how
            // many.
            trace.foldValue(-1);
            continue;
        }
        trace.foldValue(place->GetState());
        trace.foldValue(place->Mood());
        trace.foldValue(place->phase);
        trace.foldReal(place->phaseTimer);
        // Only the first figure's position is folded.
        trace.foldReal(place->Figure(0).position.x);
        trace.foldReal(place->Figure(0).position.y);
    }
    if (!tables_) return;
    for (const auto& table : *tables_) {
        const CPeople* group = table->Group();
        // A table without a group folds -1 and nothing more; one with a group folds its state and
        // its mood.
        trace.foldValue(group ? group->state : -1);
        if (group) trace.foldValue(group->Mood());
    }
}
