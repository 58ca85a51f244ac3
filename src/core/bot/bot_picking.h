#pragma once
// Where the automatic player must put the pointer so that the restaurant picks what it means:
// the level's hover pass, read without touching anything (the same boxes in the same order,
// the first one under the pointer wins).
#include "game/day/level.h"

// A picking box: a rectangle in the sprite's own pixels, the sprite centred on (cx, cy).
struct PickBox {
    double cx = 0, cy = 0;
    PickRect rect;
    Point2D size;
    bool Contains(int x, int y) const;
};

// The box of a station, a table or a counter place as the hover pass tests it; false when the
// hover pass would not test it now (locked, no car at the window, an empty place).
bool PickBoxOf(CLevel& level, cObject& object, PickBox& box);
// The object a press at (x, y) would queue for the waiter; null for none.
cObject* PickedObject(CLevel& level, int x, int y, bool dragging);
// A point on the screen that picks the object; false when none does.
bool PointPicking(CLevel& level, cObject& object, int& x, int& y);
// A point that grabs the figure of a queuing group (and picks nothing else).
bool PointOnFigure(CLevel& level, const CPeople& group, int figure, int& x, int& y);
// A point over the table where a dragged group shows the grabbed figure on the seat.
bool PointOnSeat(CLevel& level, CTable& table, int seat, int& x, int& y);
