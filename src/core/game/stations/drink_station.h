#pragma once
// The drink station: brews a drink that the waiter takes to a table.
#include "game/data/init_game.h"
#include "game/data/tuning_anims.h"
#include "game/model/object.h"

#include <string>

class CDrinkStation : public cObject {
public:
    CDrinkStation() {
        SetCell(Tuning.drink.pnt);
        SetPosition(Tuning.drink.pos);
        SetState(5);
        SetTableNumber(0);
        SetCount(1);
    }
    ~CDrinkStation() override = default;
    int GetType() override { return kTypeDrinkStation; }
    int Load() override { return 0; }
    void Update() override {}
    // A drink waiting (state 1) shows the highlight sheet, hovered at frame 1; brewing plays.
    void Draw() override {
        const uint32_t colour = FadeColour(alpha);
        if (state == 1)
            DrawAnimationFrame(activePicture_, Anims.drink.active, hovered ? 1 : 0, position, colour);
        else
            DrawAnimation(picture_, Anims.drink.base, position, colour);
    }
    Point2D GetMarkerOffset() override { return Tuning.drink.offsetFlag; }
    void Upgrade() override { cObject::Upgrade(); }
    Point2D SpriteSize() const { return FrameSize(state == 1 ? Anims.drink.active : Anims.drink.base); }

private:
    std::string picture_ = WorldPicture("drink_station/drink_station.dds");
    std::string activePicture_ = WorldPicture("drink_station/drink_active.dds");
};
