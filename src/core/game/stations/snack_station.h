#pragma once
// The snack station: the waiter fetches snacks for the tables that wish one.
#include "game/data/init_game.h"
#include "game/data/tuning_anims.h"
#include "game/model/object.h"

#include <string>

class CSnackStation : public cObject {
public:
    CSnackStation() {
        SetCell(Tuning.snack.pnt);
        SetPosition(Tuning.snack.pos);
        SetState(2);
    }
    ~CSnackStation() override = default;
    int GetType() override { return kTypeSnackStation; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override { DrawStation(*this, picture_, Anims.snack.base, activePicture_, Anims.snack.active, shot_); }
    Point2D SpriteSize() const { return StationSpriteSize(*this, Anims.snack.base, Anims.snack.active, shot_); }
    Point2D GetMarkerOffset() override { return Tuning.snack.offsetFlag; }
    // Whatever the value: the one-shot animation starts and the station waits in state 2.
    bool SetState(int) override {
        shot_.busy = true;
        tableNumber = 0;
        count = 1;
        state = 2;
        return true;
    }
    bool Busy() const { return shot_.busy; }

private:
    std::string picture_ = WorldPicture("snack_station/snack_station.dds");
    std::string activePicture_ = WorldPicture("snack_station/snack_active.dds");
    OneShot shot_;
};
