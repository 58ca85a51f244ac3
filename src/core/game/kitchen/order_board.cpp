/*
 * Runs the station where the waiter hands in orders. The board sits in kWaitingForOrders; when its
 * state is set to 5, Update puts it back and marks the one-shot busy. Draw then plays the action
 * sheet. Drawing and the picking size both go through the shared station helpers, with the base
 * and active sheets and the one-shot.
 */
#include "game/kitchen/order_board.h"

#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"

namespace {
constexpr int kWaitingForOrders = 8;
}

COrder::COrder() : picture_(WorldPicture("order/order.dds")), activePicture_(WorldPicture("order/order_active.dds")) {
    SetCell(Tuning.order.pnt);
    SetPosition(Tuning.order.pos);
    state = kWaitingForOrders;
}

// The waiter has just handed orders in (state 5): the board shows its action and waits again.
void COrder::Update() {
    if (state != 5) return;
    state = kWaitingForOrders;
    shot_.busy = true;
}

void COrder::Draw() { DrawStation(*this, picture_, Anims.order.base, activePicture_, Anims.order.active, shot_); }

Point2D COrder::GetMarkerOffset() { return Tuning.order.offsetFlag; }

Point2D COrder::SpriteSize() const { return StationSpriteSize(*this, Anims.order.base, Anims.order.active, shot_); }
