#pragma once
// The arrival queue: groups wait for their time, queue at the entrance in seven places and are
// dragged to tables; booked groups wait for the phone. In endless mode it makes its own groups.
#include "game/customers/people.h"
#include "game/model/base.h"
#include "game/model/counters.h"
#include "game/model/draw_list.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

class CTable;

inline constexpr int kQueuePlaces = 7;

// The endless mode's pools: sixteen entries drawn at random without repeats. The used marks
// live for the whole run (a new day or difficulty keeps them).
struct EndlessPoolMarks {
    bool sizes[kEndlessPool] = {};
    bool intervals[kEndlessPool] = {};
};
EndlessPoolMarks& endlessPoolMarks();
// Draws an index of a pool: a random start, walking forward past used entries; after 14 steps
// every mark is cleared and the entry reached is taken.
int PickFromPool(bool used[kEndlessPool]);

class CPeopleList : public CBase {
public:
    CPeopleList();
    virtual ~CPeopleList();
    int GetType() override { return kTypePeopleList; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;

    void SetStartMood(int mood) { startMood_ = mood; }
    void SetTables(std::vector<std::unique_ptr<CTable>>* tables);
    void AddGroup(std::unique_ptr<CPeople> group, double arrivalTicks);
    void AddBookedGroup(int size, int tableNumber, bool withSnack);
    void ConfirmBooking();
    void DropBooking();
    void SetOpen(bool open) { open_ = open; }
    void AddColour() {
        if (colourCount_ < 5) ++colourCount_;
    }
    // The crowd reaction of the podium's song (+) and of the debug keys (silent).
    void ChangeMood(int delta, bool silent);
    // The seated groups (no VIP, none leaving) gain the mood too; those sitting idle cheer.
    void CheerSeated(int delta);
    bool IsEmpty() const;
    int CountGroups() const;
    void FreePlace(int index);
    void InsertIntoDrawList(DrawList& list);
    void RemoveFromDrawList(DrawList& list);
    // Folds the queue and its groups into the run's trace.
    void FoldState(StateTrace& trace) const;

    // The group being dragged to a table, the group previewed on a table in this step, and the
    // table under the mouse (the level's hover pass, for this step).
    CPeople* DraggedGroup() const { return drag_.dragged; }
    CPeople* DroppingGroup() const { return drag_.dropping; }
    void SetDropTarget(CTable* table) { drag_.dropTarget = table; }
    void SetTableUnderMouse(CTable* table) { drag_.tableUnderMouse = table; }
    // The table a group was let go on in this step and could not take it, once; else null.
    CTable* TakeRefusal() { return std::exchange(drag_.refusedAt, nullptr); }
    DragState& Drag() { return drag_; }

    int PickGroupSize();
    double PickInterval();

    int StartMood() const { return startMood_; }
    bool Open() const { return open_; }
    bool ArrivalDue() const { return arrivalDue_; }
    int ColourCount() const { return colourCount_; }
    int HighestType() const { return highestType_; }
    CPeople* Place(int index) const { return index >= 0 && index < kQueuePlaces ? places_[index].get() : nullptr; }
    const std::vector<std::unique_ptr<CPeople>>& PendingGroups() const { return pendingGroups_; }
    const std::vector<double>& ArrivalTimes() const { return arrivalTimes_; }
    const std::deque<std::unique_ptr<CPeople>>& BookedWaiting() const { return bookedWaiting_; }
    const std::deque<std::unique_ptr<CPeople>>& BookedConfirmed() const { return bookedConfirmed_; }

private:
    void TickArrivals();
    void RefillEndless();
    void FillPlaces();
    void UpdatePlaces(bool& draggedMet);
    bool HoverPass(bool draggedMet);
    void CloseGap();
    void Take(int place, std::unique_ptr<CPeople> group);
    void HandOver(int place);
    void ShareDragState();

    int startMood_ = 5;
    bool open_ = true;
    bool arrivalDue_ = false;
    int highestType_ = 3;
    int colourCount_ = 2;
    std::vector<std::unique_ptr<CTable>>* tables_ = nullptr;
    DragState drag_;
    std::vector<std::unique_ptr<CPeople>> pendingGroups_;
    std::vector<double> arrivalTimes_;
    std::deque<std::unique_ptr<CPeople>> bookedWaiting_;
    std::deque<std::unique_ptr<CPeople>> bookedConfirmed_;
    std::unique_ptr<CPeople> places_[kQueuePlaces];
};
