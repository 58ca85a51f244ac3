/*
 * Places the snack station on its tuned cell and position and drives its one-shot action. Each
 * SetState call, whatever the value, restarts the action and sets the state back to 2, offering a
 * snack. Draw and SpriteSize pass the same two pictures and the shot to the shared station
 * helpers.
 */
#include "game/stations/snack_station.h"

#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"

namespace {
constexpr int kOffersSnack = 2;
}

CSnackStation::CSnackStation()
    : picture_(WorldPicture("snack_station/snack_station.dds")),
      activePicture_(WorldPicture("snack_station/snack_active.dds")) {
    SetCell(Tuning.snack.pnt);
    SetPosition(Tuning.snack.pos);
    // The constructor's call already marks the action busy, with count 1 and table number 0.
    SetState(kOffersSnack);
}

bool CSnackStation::SetState(int) {
    shot_.busy = true;
    tableNumber = 0;
    count = 1;
    state = kOffersSnack;
    return true;
}

void CSnackStation::Draw() {
    DrawStation(*this, picture_, Anims.snack.base, activePicture_, Anims.snack.active, shot_);
}

Point2D CSnackStation::GetMarkerOffset() { return Tuning.snack.offsetFlag; }

Point2D CSnackStation::SpriteSize() const {
    return StationSpriteSize(*this, Anims.snack.base, Anims.snack.active, shot_);
}
