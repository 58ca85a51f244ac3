/*
 * Places the trash bin on its tuned cell and re-arms it whenever its state is 5. Update then plays
 * the throw sound, starts the one-shot action, and moves to state 6, taking rubbish.
 */
#include "game/stations/trash.h"

#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/day/service_effects.h"

namespace {
constexpr int kTakesRubbish = 6;
}

CTrash::CTrash() : picture_(WorldPicture("trash/trash.dds")), activePicture_(WorldPicture("trash/trash_active.dds")) {
    SetCell(Tuning.trash.pnt);
    SetPosition(Tuning.trash.pos);
    // Starting at 5 makes the first Update play the sound and action once.
    state = 5;
}

// Ready for the next load whenever the waiter has thrown something in (and at the start).
void CTrash::Update() {
    // Any state other than 5, including 6, leaves the bin untouched.
    if (state != 5) return;
    serviceEffects().playSound("waiter_throw");
    shot_.busy = true;
    state = kTakesRubbish;
    tableNumber = 0;
    count = 1;
}

void CTrash::Draw() { DrawStation(*this, picture_, Anims.trash.base, activePicture_, Anims.trash.active, shot_); }

Point2D CTrash::GetMarkerOffset() { return Tuning.trash.offsetFlag; }

Point2D CTrash::SpriteSize() const { return StationSpriteSize(*this, Anims.trash.base, Anims.trash.active, shot_); }
