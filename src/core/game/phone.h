/*
 * Places the phone at its tuned cell and position. It records scheduled call times in ticks, the
 * table count, and the queue that bookings go to.
 */
#pragma once
// The phone: calls that book a table for a VIP group.
#include "game/object.h"
#include "game/tuning.h"

#include <cstdlib>
#include <vector>

class CPeopleList;

class CPhone : public cObject {
public:
    // Takes one std::rand value at construction, so the seed in force at that moment decides
    // ringSeed_.
    CPhone() : ringSeed_(std::rand()) {
        SetCell(Tuning.phone.pnt);
        SetPosition(Tuning.phone.pos);
        SetState(5);
        SetTableNumber(0);
        SetCount(1);
    }
    ~CPhone() override = default;
    int GetType() override { return kTypePhone; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    void SetQueue(CPeopleList* queue) { queue_ = queue; }
    void SetTableCount(int count) { tableCount_ = count; }
    int TableCount() const { return tableCount_; }
    // Times are appended in the order given; nothing sorts them.
    void ScheduleCall(double atTicks) { callTimes_.push_back(atTicks); }
    const std::vector<double>& CallTimes() const { return callTimes_; }

private:
    int ringSeed_;
    CPeopleList* queue_ = nullptr;
    int tableCount_ = 0;
    std::vector<double> callTimes_;
};
