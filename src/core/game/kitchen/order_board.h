#pragma once
// The order board, where the waiter hands in the orders.
#include "game/data/init_game.h"
#include "game/data/tuning_anims.h"
#include "game/model/object.h"

#include <string>

class COrder : public cObject {
public:
    COrder() {
        SetCell(Tuning.order.pnt);
        SetPosition(Tuning.order.pos);
        SetState(kWaitingForOrders);
    }
    ~COrder() override = default;
    int GetType() override { return kTypeOrder; }
    int Load() override { return 0; }
    // The waiter has just handed orders in (state 5): the board shows its action and waits again.
    void Update() override {
        if (state != 5) return;
        state = kWaitingForOrders;
        shot_.busy = true;
    }
    void Draw() override { DrawStation(*this, picture_, Anims.order.base, activePicture_, Anims.order.active, shot_); }
    Point2D GetMarkerOffset() override { return Tuning.order.offsetFlag; }
    Point2D SpriteSize() const { return StationSpriteSize(*this, Anims.order.base, Anims.order.active, shot_); }
    OneShot& Action() { return shot_; }

private:
    static constexpr int kWaitingForOrders = 8;
    std::string picture_ = WorldPicture("order/order.dds");
    std::string activePicture_ = WorldPicture("order/order_active.dds");
    OneShot shot_;
};
