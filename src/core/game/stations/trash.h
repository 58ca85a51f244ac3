#pragma once
// The trash bin for the dirty plates.
#include "game/data/init_game.h"
#include "game/data/tuning_anims.h"
#include "game/day/service_effects.h"
#include "game/model/object.h"

#include <string>

class CTrash : public cObject {
public:
    CTrash() {
        SetCell(Tuning.trash.pnt);
        SetPosition(Tuning.trash.pos);
        SetState(5);
    }
    ~CTrash() override = default;
    int GetType() override { return kTypeTrash; }
    int Load() override { return 0; }
    // Ready for the next load whenever the waiter has thrown something in. The day also starts
    // the bin at 5, which readies it without a throw.
    void Update() override {
        if (state != 5) return;
        if (readied_) {
            serviceEffects().playSound("waiter_throw");
            shot_.busy = true;
        }
        readied_ = true;
        SetState(kTakesRubbish);
        SetTableNumber(0);
        SetCount(1);
    }
    void Draw() override { DrawStation(*this, picture_, Anims.trash.base, activePicture_, Anims.trash.active, shot_); }
    Point2D GetMarkerOffset() override { return Tuning.trash.offsetFlag; }
    Point2D SpriteSize() const { return StationSpriteSize(*this, Anims.trash.base, Anims.trash.active, shot_); }
    OneShot& Action() { return shot_; }

private:
    static constexpr int kTakesRubbish = 6;
    std::string picture_ = WorldPicture("trash/trash.dds");
    std::string activePicture_ = WorldPicture("trash/trash_active.dds");
    OneShot shot_;
    bool readied_ = false;
};
