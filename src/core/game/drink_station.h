#pragma once
// The drink station: brews a drink that the waiter takes to a table.
#include "game/object.h"
#include "game/tuning.h"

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
    void Draw() override {}
    Point2D GetMarkerOffset() override { return Tuning.drink.offsetFlag; }
    void Upgrade() override { cObject::Upgrade(); }
};
