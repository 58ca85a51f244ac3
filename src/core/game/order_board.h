#pragma once
// The order board, where the waiter hands in the orders.
#include "game/object.h"
#include "game/tuning.h"

class COrder : public cObject {
public:
    COrder() {
        SetCell(Tuning.order.pnt);
        SetPosition(Tuning.order.pos);
    }
    ~COrder() override = default;
    int GetType() override { return kTypeOrder; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    Point2D GetMarkerOffset() override { return Tuning.order.offsetFlag; }
};
