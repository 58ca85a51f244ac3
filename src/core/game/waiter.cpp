/*
 * A waiter that holds up to two items, walks a grid of cells and keeps a queue of objects to
 * visit. Walk flags start all open until SetWalkable copies in a grid where a zero byte marks an
 * open cell, and Walkable checks the grid bounds before reading a flag.
 */
#include "game/waiter.h"

#include "game/counters.h"
#include "game/tuning.h"

CWaiter::CWaiter(Point2D start, bool noRepeatClicks) : noRepeatClicks_(noRepeatClicks), speed_(Tuning.waiter.speed) {
    SetPosition(start);
    SetCell(PixelToCell(start));
    for (bool& w : walkable_) w = true;
    for (int& streak : ActionStreak) streak = 0;
}

bool CWaiter::SetState(int item) {
    // Fills the first empty hand, left before right; with both hands full the item is refused and
    // false returned.
    for (int hand = 0; hand < 2; ++hand) {
        if (handItem_[hand] != kItemNone) continue;
        handItem_[hand] = item;
        return true;
    }
    return false;
}

void CWaiter::Upgrade() {
    // Speed rises by 1 only while upgradeLevel, read before cObject::Upgrade is called, is below
    // 3.
    if (upgradeLevel < 3) speed_ += 1.0;
    cObject::Upgrade();
}

void CWaiter::SetWalkable(const uint8_t* walkGrid) {
    for (int i = 0; i < kGridColumns * kGridRows; ++i) walkable_[i] = walkGrid[i] == 0;
}

void CWaiter::SetLink(int index, GridCell cell) {
    if (index >= 0 && index < 4) links_[index] = cell;
}

bool CWaiter::Walkable(GridCell cell) const {
    return CellInsideGrid(cell) && walkable_[cell.row * kGridColumns + cell.column];
}

void CWaiter::AddTask(cObject* object) {
    // With noRepeatClicks_ set, only a repeat of the most recently queued object is dropped; an
    // earlier duplicate still queues.
    if (noRepeatClicks_ && !tasks_.empty() && tasks_.back() == object) return;
    tasks_.push_back(object);
    // The count stops at 3, but the task is queued regardless.
    if (object->queuedVisits < 3) ++object->queuedVisits;
}
