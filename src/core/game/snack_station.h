#pragma once
// The snack station: the waiter fetches snacks for the tables that wish one.
#include "game/object.h"
#include "game/tuning.h"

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
    void Draw() override {}
    Point2D GetMarkerOffset() override { return Tuning.snack.offsetFlag; }
    // Whatever the value: the one-shot animation starts and the station waits in state 2.
    bool SetState(int) override {
        busy_ = true;
        tableNumber = 0;
        count = 1;
        state = 2;
        return true;
    }
    bool Busy() const { return busy_; }

private:
    bool busy_ = false;
};
