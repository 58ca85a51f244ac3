#pragma once
// The phone: calls that book a table for a VIP group.
#include "game/data/init_game.h"
#include "game/data/tuning_anims.h"
#include "game/model/object.h"
#include "game/model/random.h"

#include <string>

#include <cstdlib>
#include <vector>

class CPeopleList;

class CPhone : public cObject {
public:
    CPhone() : ringSeed_(RandomNumber()) {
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
    // At rest: the phone with its handset, or its highlight when hovered.
    void Draw() override {
        const uint32_t colour = FadeColour(alpha);
        if (hovered)
            DrawPicture(activePicture_, position, colour);
        else
            DrawAnimation(restPicture_, Anims.phone[kPhoneWithHandset], position, colour);
    }
    Point2D SpriteSize() const {
        return hovered ? PictureSize(activePicture_) : FrameSize(Anims.phone[kPhoneWithHandset]);
    }
    void SetQueue(CPeopleList* queue) { queue_ = queue; }
    void SetTableCount(int count) { tableCount_ = count; }
    int TableCount() const { return tableCount_; }
    void ScheduleCall(double atTicks) { callTimes_.push_back(atTicks); }
    const std::vector<double>& CallTimes() const { return callTimes_; }

private:
    int ringSeed_;
    CPeopleList* queue_ = nullptr;
    int tableCount_ = 0;
    std::vector<double> callTimes_;
    std::string restPicture_ = WorldPicture("phone/phone_with_handset.dds");
    std::string activePicture_ = WorldPicture("phone/phone_active.dds");
};
