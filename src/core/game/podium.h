/*
 * Places the podium at its tuned cell and position and keeps the queue pointer it is given,
 * without owning it.
 */
#pragma once
// The podium where the waiter sings to raise the guests' mood.
#include "game/object.h"
#include "game/tuning.h"

class CPeopleList;

class CPodium : public cObject {
public:
    CPodium() {
        SetCell(Tuning.podium.pnt);
        SetPosition(Tuning.podium.pos);
        // State 5 is also cObject's default state.
        SetState(5);
        SetTableNumber(0);
        SetCount(1);
    }
    ~CPodium() override = default;
    int GetType() override { return kTypePodium; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    Point2D GetMarkerOffset() override { return Tuning.podium.offsetFlag; }
    // Uses the base rule, which raises the level by one and stops at 3.
    void Upgrade() override { cObject::Upgrade(); }
    void SetQueue(CPeopleList* queue) { queue_ = queue; }
    CPeopleList* Queue() const { return queue_; }
    void SingTick() {}
    void StopSong() {}

private:
    CPeopleList* queue_ = nullptr;
};
