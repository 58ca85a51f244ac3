#pragma once
// The phone: at its scheduled times it rings; answered within the ring time (the waiter talks
// for its speaking time) it books the waiting VIP group's table and sends the group to the
// queue; a call nobody answers costs the day's loss penalty.
#include "game/model/object.h"

#include <memory>
#include <string>
#include <vector>

class CPeopleList;
class CTable;
class StateTrace;

class CPhone : public cObject {
public:
    enum Phase : int { kAtRest = 0, kRinging = 1, kTalking = 2 };

    CPhone();
    ~CPhone() override = default;
    int GetType() override { return kTypePhone; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;
    // 13 while ringing: the waiter picks up. 5 while talking: the call is over and books its
    // group. The value is stored in every case.
    bool SetState(int value) override;
    Point2D GetMarkerOffset() override;
    // The frame size of the picture drawn now (the picking size).
    Point2D SpriteSize() const;

    void SetQueue(CPeopleList* queue) { queue_ = queue; }
    // The tables that endless bookings are drawn from.
    void SetTables(const std::vector<std::unique_ptr<CTable>>* tables) { tables_ = tables; }
    int TableCount() const { return tables_ ? static_cast<int>(tables_->size()) : 0; }
    // A call at this many ticks from now (later calls are scheduled after earlier ones).
    void ScheduleCall(double atTicks) { schedule_.push_back(atTicks); }
    const std::vector<double>& CallTimes() const { return schedule_; }

    int Phase() const { return phase_; }
    bool Ringing() const { return ringing_; }
    double RingTime() const { return ringTime_; }
    int ProgressFrame() const { return progressFrame_; }
    float IconScale() const { return iconScale_; }
    void FoldState(StateTrace& trace) const;

private:
    void RefillEndless();
    void StartRinging();
    void Ring();
    void MissCall();
    void ReturnToRest();
    int DrawBookedTable();

    int ringSeed_;
    CPeopleList* queue_ = nullptr;
    const std::vector<std::unique_ptr<CTable>>* tables_ = nullptr;
    std::vector<double> schedule_;  // ticks until each coming call, the next one first
    int phase_ = kAtRest;
    bool callPending_ = false;  // the ringing or answered call has a group waiting for it
    bool ringing_ = false;
    bool ringSounded_ = false;
    double ringDelay_ = 0;
    double ringTime_ = 0;
    double progressStep_ = 0;
    double progressTime_ = 0;
    int progressFrame_ = 0;
    float iconScale_ = 1.0f;
    int iconDirection_ = 1;
    bool poolUsed_[16] = {};
    int lastBookedIndex_ = 0;
    std::string restPicture_, ringPicture_, talkPicture_, activePicture_, progressPicture_;
};
