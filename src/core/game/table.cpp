/*
 * Builds a table at its planned cell with chairs placed from the seat tuning looked up by seat
 * count. It keeps one seat flag for each customer who sits down. With no tuning for the count, the
 * offsets, the marker and both pick rectangles fall back to defaults.
 */
#include "game/table.h"

CTable::CTable(const PlannedTable& record, int world)
    : number_(record.number), seats_(record.seats), style_(record.style), world_(world) {
    SetCell(record.cell);
    const TableTuning* tuning = TableTuningFor(seats_);
    Point2D centre = CellToPixel(record.cell);
    // The tuned offsetPoint is subtracted, so the position is the cell's pixel moved back by it.
    if (tuning) centre = Point2D(centre.x - tuning->offsetPoint.x, centre.y - tuning->offsetPoint.y);
    position = centre;
    const int pairs = seats_ / 2;
    for (int half = 0; half < 2; ++half) {
        for (int k = 0; k < pairs; ++k) {
            // Chair k of each half takes tuned offset k, so both halves run in the same order.
            // Without tuning, every chair sits at the table position.
            Point2D offset = tuning ? tuning->offsetChair[k] : Point2D();
            if (half == 1) offset.x = -offset.x;  // the second half mirrored
            chairs_.push_back(
                std::make_unique<CChair>(world_, Point2D(position.x + offset.x, position.y + offset.y), half == 1, this));
        }
    }
    SetState(5);
    SetTableNumber(0);
    SetCount(0);
}

Point2D CTable::GetMarkerOffset() {
    const TableTuning* tuning = TableTuningFor(seats_);
    return tuning ? tuning->offsetFlag : Point2D();
}

bool CTable::SetState(int value) {
    state = value;
    return true;
}

bool CTable::SeatCustomer(int seat, int colour) {
    if (seat < 0 || seat >= seats_) return false;
    seatTaken_[seat] = true;
    return chairs_[seat]->SitColour(colour);
}

void CTable::MarkSnack(bool value) {
    // Without a group the call is ignored, and the mark keeps its old value.
    if (group_) snackMarked_ = value;
}

PickRect CTable::RectFree() const {
    const TableTuning* tuning = TableTuningFor(seats_);
    return tuning ? tuning->rectFree : PickRect();
}

PickRect CTable::RectBusy() const {
    const TableTuning* tuning = TableTuningFor(seats_);
    return tuning ? tuning->rectBusy : PickRect();
}
