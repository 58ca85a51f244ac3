#pragma once
// The cook, who prepares the orders handed in at the order board.
#include "game/data/init_game.h"
#include "game/data/tuning_anims.h"
#include "game/model/object.h"

#include <string>

class CCook : public cObject {
public:
    CCook() { SetPosition(Tuning.cook.pntIdleStand); }
    ~CCook() override = default;
    int GetType() override { return kTypeCook; }
    int Load() override { return 0; }
    void Update() override {}
    // The refrigerator door, then the cook standing at the stove.
    void Draw() override {
        DrawAnimation(doorPicture_, Anims.cook[kCookRefrigerator], Tuning.cook.posDoorRefrigerator, kOpaqueWhite, false,
                      0);
        DrawAnimation(kStandPicture, Anims.cook[kCookStand], position, kOpaqueWhite, false, 0);
    }
    void StartJob() { jobStarted_ = true; }
    bool JobStarted() const { return jobStarted_; }

private:
    static constexpr const char* kStandPicture = "data/game/characters/cook/stand.dds";
    std::string doorPicture_ = WorldPicture("kitchen/refr_door.dds");
    bool jobStarted_ = false;
};
