/*
 * Owns the pending groups with their arrival times and the booked groups before and after
 * confirmation. It also holds a pointer to the level's table list and seven entrance places. The
 * level sets the tables, the opening state and the start mood. Bookings enter through
 * AddBookedGroup and leave through ConfirmBooking or DropBooking, and each of those takes the
 * oldest waiting booking.
 */
#pragma once
// The arrival queue: groups wait for their time, queue at the entrance in seven places and are
// dragged to tables; booked groups wait for the phone.
#include "game/base.h"
#include "game/draw_list.h"
#include "game/people.h"

#include <deque>
#include <memory>
#include <vector>

class CTable;

class CPeopleList : public CBase {
public:
    CPeopleList() = default;
    virtual ~CPeopleList() = default;
    int GetType() override { return kTypePeopleList; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}

    void SetStartMood(int mood) { startMood_ = mood; }
    // Kept as a pointer to the level's vector, so ConfirmBooking sees tables added later; the
    // vector must outlive the confirmations that read it.
    void SetTables(std::vector<std::unique_ptr<CTable>>* tables) { tables_ = tables; }
    void AddGroup(std::unique_ptr<CPeople> group, double arrivalTicks);
    void AddBookedGroup(int size, int tableNumber, bool withSnack);
    void ConfirmBooking();
    void DropBooking();
    void SetOpen(bool open) { open_ = open; }
    // The colour count starts at 1 and stops at 5.
    void AddColour() {
        if (colourCount_ < 5) ++colourCount_;
    }
    void ChangeMood(int, bool) {}
    bool IsEmpty() const;
    int CountGroups() const;
    void FreePlace(int index);
    void InsertIntoDrawList(DrawList&) {}
    void RemoveFromDrawList(DrawList& list);

    // The group being dragged to a table, and the table under it (the level's hover pass).
    CPeople* DraggedGroup() const { return nullptr; }
    CPeople* DroppingGroup() const { return nullptr; }
    void SetDropTarget(CTable* table) { dropTarget_ = table; }

    int StartMood() const { return startMood_; }
    bool Open() const { return open_; }
    int ColourCount() const { return colourCount_; }
    const std::vector<std::unique_ptr<CPeople>>& PendingGroups() const { return pendingGroups_; }
    // Runs parallel to PendingGroups: entry i is the arrival time, in ticks, of group i.
    const std::vector<double>& ArrivalTimes() const { return arrivalTimes_; }
    const std::deque<std::unique_ptr<CPeople>>& BookedWaiting() const { return bookedWaiting_; }
    const std::vector<std::unique_ptr<CPeople>>& BookedConfirmed() const { return bookedConfirmed_; }

private:
    // Starts at 5, inside the 0..9 range that CPeople clamps mood to.
    int startMood_ = 5;
    bool open_ = true;
    int colourCount_ = 1;
    std::vector<std::unique_ptr<CTable>>* tables_ = nullptr;
    CTable* dropTarget_ = nullptr;
    std::vector<std::unique_ptr<CPeople>> pendingGroups_;
    std::vector<double> arrivalTimes_;
    std::deque<std::unique_ptr<CPeople>> bookedWaiting_;
    std::vector<std::unique_ptr<CPeople>> bookedConfirmed_;
    // Entrance places 0..6; an empty place holds null, and CountGroups counts the others.
    CPeople* places_[7] = {};
};
