/*
 * Declares a trash bin placed at its tuned cell and position, starting in state 5, with no update
 * or drawing of its own.
 */
#pragma once
// The trash bin for the dirty plates.
#include "game/object.h"
#include "game/tuning.h"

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
    void Update() override {}
    void Draw() override {}
    Point2D GetMarkerOffset() override { return Tuning.trash.offsetFlag; }
};
