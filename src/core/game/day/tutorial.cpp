#include "game/day/tutorial.h"

#include "base/log.h"
#include "game/day/level.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"

namespace {

constexpr TutorialDay kTutorialDays[] = {{0, 0, 23}, {9, 3, 0}, {11, 5, 1}, {12, 4, 0}, {16, 1, 5}};

// The queue of the first day and of the full house stays open at closing time, so that every
// group of the day still arrives (in ticks of the day clock).
constexpr double kDay0OpenQueueAtEnd = 340;
constexpr double kDay16OpenQueueAtEnd = 510;
// How long a hint that only tells something stays before the next (ticks).
constexpr double kPauseBetweenHints = 255;
// The first day's last card goes by itself after five seconds: it only wishes good luck.
constexpr double kLastHintTicks = 425;
// The podium hint waits for the last 35 seconds of the day.
constexpr double kPodiumHintClock = 3000;

// A lock on an object the day does not have does nothing.
void setLocked(CBase* object, bool value) {
    if (object) object->locked = value;
}

void lockTables(CLevel& level, bool value) {
    for (auto& t : level.tables) t->locked = value;
}

int groupState(const CTable& table) { return table.Group() ? table.Group()->GetState() : -1; }

bool anyTableBusy(const CLevel& level) {
    for (const auto& t : level.tables)
        if (!t->IsFree()) return true;
    return false;
}

bool anyTableHasGroup(const CLevel& level) {
    for (const auto& t : level.tables)
        if (t->Group()) return true;
    return false;
}

bool queueHasGroup(const CLevel& level) { return !level.peopleList->IsEmpty(); }

bool eitherHandHolds(const CLevel& level, int item) { return level.waiter->Holds(item); }

bool bothHandsHold(const CLevel& level, int item) {
    return level.waiter->HandItem(0) == item && level.waiter->HandItem(1) == item;
}

// Every table reaches a state in its own time: a table is locked as soon as its group is there,
// and a table locked in this step counts as done from then on (its group may even leave while
// the table waits for the others). Each step that uses this starts with every table unlocked.
template <typename Reached>
bool everyTableReached(CLevel& level, Reached reached) {
    bool all = true;
    for (auto& t : level.tables) {
        if (t->locked) continue;
        if (reached(*t))
            t->locked = true;
        else
            all = false;
    }
    return all;
}

// A step of the first day that waits for the hands.
bool handsStep(CLevel& level, int step) {
    switch (step) {
        case 3:
        case 15: return eitherHandHolds(level, kItemOrder);
        case 4:
        case 7:
        case 12:
        case 19: return level.waiter->HandsEmpty();
        case 6: return eitherHandHolds(level, kItemFood);
        case 11: return eitherHandHolds(level, kItemDirtyPlate);
        case 16: return bothHandsHold(level, kItemOrder);
        case 18: return bothHandsHold(level, kItemFood);
        case 22: return bothHandsHold(level, kItemDirtyPlate);
        default: return false;
    }
}

// The first day: one guest through the whole service, then two tables at once.
void runDay0(CLevel& level) {
    CPeopleList& queue = *level.peopleList;
    if (LevelClock < kDay0OpenQueueAtEnd) queue.SetOpen(true);
    const int step = level.hintStep;
    switch (step) {
        case -1:
            if (!queueHasGroup(level)) return;
            setLocked(level.FindTable(1), true);
            queue.SetOpen(false);
            level.NextHint();
            return;
        case 0:
            if (queue.DraggedGroup()) level.NextHint();
            return;
        case 1:
            if (anyTableBusy(level))
                level.NextHint();
            else if (!queue.DraggedGroup())
                level.PreviousHint();
            return;
        case 2:
        case 8:
            for (auto& t : level.tables)
                if (groupState(*t) == kSitWave) level.NextHint();
            return;
        case 5:
        case 17:
            if (level.kitchen->AllPlacesEmpty()) return;
            if (step == 17) {
                setLocked(level.kitchen.get(), false);
                setLocked(level.trash.get(), true);
                lockTables(level, true);
            }
            level.NextHint();
            return;
        case 9:
            for (auto& t : level.tables) {
                if (groupState(*t) != kLeaveHappy) continue;
                t->locked = true;
                lockTables(level, true);
                level.hintTimer = kPauseBetweenHints;
                level.NextHint();
                return;
            }
            return;
        case 10:
            if (anyTableHasGroup(level)) return;
            level.hintTimer -= SimStep;
            if (level.hintTimer > 0) return;
            level.hintTimer = 0;
            setLocked(level.FindTable(2), false);
            level.NextHint();
            return;
        case 13:
            queue.SetOpen(true);
            if (!queueHasGroup(level)) return;
            setLocked(level.orderBoard.get(), true);
            level.NextHint();
            return;
        case 14:
            if (!everyTableReached(level, [](const CTable& t) { return t.Group() != nullptr; })) return;
            setLocked(level.FindTable(2), false);
            level.NextHint();
            return;
        case 20:
            if (!everyTableReached(level, [](const CTable& t) { return groupState(t) == kSitWave; })) return;
            lockTables(level, false);
            level.NextHint();
            return;
        case 21: {
            // Tables without a group do not count here.
            bool all = true;
            for (auto& t : level.tables) {
                if (t->locked || !t->Group()) continue;
                if (groupState(*t) == kLeaveHappy)
                    t->locked = true;
                else
                    all = false;
            }
            if (!all) return;
            lockTables(level, false);
            setLocked(level.trash.get(), true);
            level.NextHint();
            return;
        }
        case 23:
            level.hintTimer -= SimStep;
            if (level.hintTimer > 0) return;
            level.hintTimer = 0;
            level.NextHint();
            return;
        default: break;
    }
    if (!handsStep(level, step)) return;
    switch (step) {
        case 6: setLocked(level.trash.get(), true); break;
        case 7: setLocked(level.trash.get(), false); break;
        case 11: lockTables(level, true); break;
        case 12: lockTables(level, false); break;
        case 15: setLocked(level.FindTable(1), false); break;
        case 16:
            setLocked(level.kitchen.get(), true);
            setLocked(level.orderBoard.get(), false);
            break;
        case 18: lockTables(level, false); break;
        case 22:
            setLocked(level.trash.get(), false);
            level.hintTimer = kLastHintTicks;
            break;
        default: break;
    }
    level.NextHint();
}

void lockExtras(CLevel& level, bool value) {
    setLocked(level.drive.get(), value);
    setLocked(level.podium.get(), value);
    setLocked(level.snackStation.get(), value);
    setLocked(level.drinkStation.get(), value);
}

// A full house with the stations locked: every table through each stage together.
void runDay16(CLevel& level) {
    CPeopleList& queue = *level.peopleList;
    if (LevelClock < kDay16OpenQueueAtEnd) queue.SetOpen(true);
    switch (level.hintStep) {
        case -1:
            if (queue.CountGroups() != 4) return;
            lockExtras(level, true);
            queue.SetOpen(false);
            break;
        case 0:
            if (!everyTableReached(level, [](const CTable& t) { return !t.IsFree(); })) return;
            lockTables(level, false);
            setLocked(level.kitchen.get(), true);
            break;
        case 1:
            if (!everyTableReached(level, [](const CTable& t) { return groupState(t) == kSit; })) return;
            lockTables(level, false);
            setLocked(level.kitchen.get(), false);
            setLocked(level.trash.get(), true);
            break;
        case 2:
            if (!everyTableReached(level, [](const CTable& t) { return groupState(t) == kSitEat; })) return;
            lockTables(level, false);
            setLocked(level.trash.get(), false);
            break;
        case 3:
            if (!everyTableReached(level, [](const CTable& t) { return groupState(t) == kLeaveHappy; })) return;
            lockTables(level, false);
            queue.locked = true;
            break;
        case 4:
            for (const auto& t : level.tables)
                if (!t->IsFree()) return;
            level.hintTimer = kPauseBetweenHints;
            queue.SetOpen(true);
            break;
        case 5:
            level.hintTimer -= SimStep;
            if (level.hintTimer > 0) return;
            level.hintTimer = 0;
            lockExtras(level, false);
            queue.locked = false;
            break;
        default: return;
    }
    level.NextHint();
}

// The drive-through: the hint stays while the first car waits at the window.
void runDay9(CLevel& level) {
    const CDrive& drive = *level.drive;
    if (level.hintStep == -1) {
        if (drive.CarPhase() == CDrive::kAtWindow) level.NextHint();
    } else if (level.hintStep == 0) {
        if (drive.Is(kServeFood) || drive.CarPhase() == CDrive::kLeavingAngry) level.NextHint();
    }
}

// The phone: the first call, then the booked group seated at its table. The call's card stays
// until the phone is at rest again, so that an answer late in the ring still books the table
// before the next card looks at it; a lost call has no booking to seat.
void runDay11(CLevel& level) {
    if (!level.phone) return;
    // A day without table 2 has no booked table to show.
    const CTable* booked = level.FindTable(2);
    const bool bookedWaits = booked && booked->Vip() && !(booked->Group() && booked->Group()->Vip());
    switch (level.hintStep) {
        case -1:
            if (level.phone->Phase() == CPhone::kRinging) level.NextHint();
            return;
        case 0:
            if (level.phone->Phase() != CPhone::kAtRest) return;
            level.NextHint();
            if (!bookedWaits) level.hintStep = 2;
            return;
        case 1:
            if (!bookedWaits) level.NextHint();
            return;
        default: return;
    }
}

// The podium: in the last minute, when guests still queue.
void runDay12(CLevel& level) {
    if (level.hintStep == -1) {
        if (LevelClock < kPodiumHintClock && queueHasGroup(level)) level.NextHint();
    } else if (level.hintStep == 0) {
        if (level.waiter->Animation() == kWaiterEntertain || !queueHasGroup(level)) level.NextHint();
    }
}

// The current step's hint stays on the hint panel: shown again on the next step after it closed.
void showHint(const CLevel& level, const TutorialDay& day) {
    if (level.hintStep < 0 || level.hintStep > day.lastHint || RestartRequest) return;
    if (!Services->hud.HintDisplayed()) Services->hud.ShowHint(day.tutorial, level.hintStep);
}

}  // namespace

const TutorialDay* FindTutorialDay(int day) {
    for (const TutorialDay& t : kTutorialDays)
        if (t.day == day) return &t;
    return nullptr;
}

void RunTutorialStep(CLevel& level) {
    const TutorialDay* day = level.tutorialDay ? FindTutorialDay(LevelIndex) : nullptr;
    if (!day) return;
    const int before = level.hintStep;
    switch (day->day) {
        case 0: runDay0(level); break;
        case 9: runDay9(level); break;
        case 11: runDay11(level); break;
        case 12: runDay12(level); break;
        case 16: runDay16(level); break;
        default: break;
    }
    if (level.hintStep != before) logWrite("Tutorial of day %d: step %d\n", day->day, level.hintStep);
    showHint(level, *day);
}

namespace {

TutorialAsk day0Ask(int step) {
    switch (step) {
        case -1:
        case 5:
        case 9:
        case 10:
        case 17: return TutorialAsk::kWait;
        case 0:
        case 1:
        case 13:
        case 14: return TutorialAsk::kSeatGroup;
        case 4: return TutorialAsk::kHandInOrders;
        case 6:
        case 18: return TutorialAsk::kTakeDishes;
        case 12:
        case 22: return TutorialAsk::kEmptyPlates;
        case 2:
        case 3:
        case 7:
        case 8:
        case 11:
        case 15:
        case 16:
        case 19:
        case 20:
        case 21: return TutorialAsk::kServeTables;
        default: return TutorialAsk::kPlayFreely;
    }
}

}  // namespace

TutorialAsk CurrentTutorialAsk(const CLevel& level) {
    const TutorialDay* day = level.tutorialDay ? FindTutorialDay(LevelIndex) : nullptr;
    if (!day || level.hintStep > day->lastHint) return TutorialAsk::kNothing;
    const int step = level.hintStep;
    switch (day->day) {
        case 0: return day0Ask(step);
        case 9: return step == 0 ? TutorialAsk::kServeCar : TutorialAsk::kPlayFreely;
        case 11: return step == 1 ? TutorialAsk::kSeatVip : TutorialAsk::kPlayFreely;
        case 12: return step == 0 ? TutorialAsk::kSing : TutorialAsk::kPlayFreely;
        case 16:
            switch (step) {
                case 0: return TutorialAsk::kSeatGroup;
                case 4: return TutorialAsk::kEmptyPlates;
                case 5: return TutorialAsk::kPlayFreely;
                default: return TutorialAsk::kServeTables;
            }
        default: return TutorialAsk::kNothing;
    }
}
