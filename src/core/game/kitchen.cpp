/*
 * Sets up the kitchen's four places at their tuned cells with state 5. OrderFood queues a job with
 * the tuned completion time for a table, plays the kitchen sound and starts the cook's round.
 * AllPlacesEmpty is false as soon as any place has state 0.
 */
#include "game/kitchen.h"

#include "app/globals.h"
#include "game/tuning.h"

CKitchen::CKitchen() {
    for (int i = 0; i < 4; ++i) {
        places_[i].SetCell(Tuning.kitchen.pnt[i]);
        places_[i].SetPosition(Tuning.kitchen.pos[i]);
        places_[i].SetState(5);
        places_[i].SetTableNumber(0);
        places_[i].SetCount(0);
    }
}

void CKitchen::OrderFood(int tableNumber) {
    jobs_.push_back({Tuning.kitchen.timeComplete, tableNumber});
    G->sound.play("kitchen");
    cook_.StartJob();
}

void CKitchen::AddSpeakers() {
    // The level never rises past 2.
    if (speakersLevel_ < 2) ++speakersLevel_;
    if (speakersLevel_ == 0) showSpeakers_ = true;
}

bool CKitchen::AllPlacesEmpty() const {
    for (const cPlace& p : places_)
        if (p.state == 0) return false;
    return true;
}

cPlace* CKitchen::PickPlace(bool) {
    // Clears the hover flag of all four places and picks none.
    for (int i = 3; i >= 0; --i) places_[i].hovered = false;
    return nullptr;
}
