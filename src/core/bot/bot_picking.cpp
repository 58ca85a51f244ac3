/*
 * Answers, without changing the level, what a press at a point would pick and where to press to
 * pick a given object, figure or seat. PickBoxOf gives an object's box, and PickedObject tests
 * tables first and then the rest in a fixed order. Bounds and FirstPoint search a box's screen
 * rectangle for a point that the full pick test accepts, so a point that an earlier object also
 * covers is never chosen.
 */
#include "bot/bot_picking.h"

#include "game/data/tuning.h"

#include <algorithm>

namespace {

// FirstPoint keeps points one pixel inside these edges: x 1..798, y 1..598.
constexpr int kScreenRight = 799, kScreenBottom = 599;

// The figures' own test: standing groups that can be taken, the first figure under the pointer.
bool FigureCanBeTaken(const CPeople& group) {
    const int s = group.state;
    // The sitting states form the range kSit..kSitToHappy. A group in that range, a leaving group,
    // an empty group, or one whose first figure still has a startDelay cannot be taken.
    const bool sitting = s >= kSit && s <= kSitToHappy;
    return !sitting && !group.Leaving() && group.FigureCount() > 0 && group.figures[0].startDelay <= 0;
}

PickBox FigureBox(const CHuman& figure) {
    const AnimDesc& stand = peopleAnimations().pose[kStand];
    PickBox box;
    box.cx = figure.position.x;
    box.cy = figure.position.y;
    box.rect = Tuning.people.rect;
    box.size = Point2D(stand.frameWidth, stand.frameHeight);
    return box;
}

// The screen rectangle of a box: [x0, x1] x [y0, y1].
void Bounds(const PickBox& b, int& x0, int& y0, int& x1, int& y1) {
    // With a width of 64, rect.left 10, rect.right 50 and cx 100: x0 = 100 - (32 - 10) = 78 and x1
    // = 100 + (50 - 32) = 118.
    x0 = static_cast<int>(b.cx - static_cast<int>(b.size.x / 2 - b.rect.left));
    x1 = static_cast<int>(b.cx + static_cast<int>(b.rect.right - b.size.x / 2));
    y0 = static_cast<int>(b.cy - static_cast<int>(b.size.y / 2 - b.rect.top));
    y1 = static_cast<int>(b.cy + static_cast<int>(b.rect.bottom - b.size.y / 2));
}

// Tries the middle of the rectangle first, then points spread over it; the first one that the
// test accepts is taken.
template <class Accept>
bool FirstPoint(int x0, int y0, int x1, int y1, Accept accept, int& x, int& y) {
    x0 = std::max(x0, 1);
    y0 = std::max(y0, 1);
    x1 = std::min(x1, kScreenRight - 1);
    y1 = std::min(y1, kScreenBottom - 1);
    if (x0 > x1 || y0 > y1) return false;
    // The middle is tried first, then a 5 by 5 grid at sixths of the rectangle, row by row. For x
    // 78..118 the columns are 84, 91, 98, 104 and 111.
    const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    if (accept(mx, my)) {
        x = mx;
        y = my;
        return true;
    }
    constexpr int kSteps = 6;
    for (int j = 1; j < kSteps; ++j) {
        for (int i = 1; i < kSteps; ++i) {
            const int px = x0 + (x1 - x0) * i / kSteps, py = y0 + (y1 - y0) * j / kSteps;
            if (!accept(px, py)) continue;
            x = px;
            y = py;
            return true;
        }
    }
    return false;
}

PickBox StationBox(const cObject& object, const PickRect& rect, Point2D size) {
    PickBox box;
    box.cx = object.position.x;
    box.cy = object.position.y;
    box.rect = rect;
    box.size = size;
    return box;
}

bool Hit(cObject* object, int x, int y, CLevel& level) {
    PickBox box;
    return object && PickBoxOf(level, *object, box) && box.Contains(x, y);
}

}  // namespace

bool PickBox::Contains(int x, int y) const {
    return PointInSpriteBox(x, y, cx, cy, rect.left, rect.top, rect.right, rect.bottom, size.x, size.y);
}

bool PickBoxOf(CLevel& level, cObject& object, PickBox& box) {
    if (object.locked) return false;
    switch (object.GetType()) {
        case kTypeTable: {
            CTable& t = static_cast<CTable&>(object);
            // A table's box uses its free or busy rectangle, depending on whether it is free.
            box = StationBox(t, t.IsFree() ? t.RectFree() : t.RectBusy(), CBase::PictureSize(t.texture));
            return true;
        }
        case kTypeSnackStation:
            box = StationBox(object, Tuning.snack.rect, level.snackStation->SpriteSize());
            return true;
        case kTypeTrash: box = StationBox(object, Tuning.trash.rect, level.trash->SpriteSize()); return true;
        case kTypeOrder: box = StationBox(object, Tuning.order.rect, level.orderBoard->SpriteSize()); return true;
        case kTypePodium: box = StationBox(object, Tuning.podium.rect, level.podium->SpriteSize()); return true;
        case kTypePhone: box = StationBox(object, Tuning.phone.rect, level.phone->SpriteSize()); return true;
        case kTypePlace:
            if (object.state == 5) return false;
            box = StationBox(object, Tuning.kitchen.rect, level.kitchen->DishSize());
            return true;
        case kTypeDrinkStation:
            box = StationBox(object, Tuning.drink.rect, level.drinkStation->SpriteSize());
            return true;
        case kTypeDrive:
            if (!level.drive->CarAtWindow()) return false;
            box = StationBox(object, Tuning.drive.rect, level.drive->SpriteSize());
            return true;
        default: return false;
    }
}

cObject* PickedObject(CLevel& level, int x, int y, bool dragging) {
    for (auto& t : level.tables)
        if (Hit(t.get(), x, y, level)) return t.get();
    // While dragging, only tables can be picked.
    if (dragging) return nullptr;
    cObject* inOrder[] = {level.snackStation.get(), level.trash.get(), level.orderBoard.get(), level.podium.get(),
                          level.phone.get()};
    for (cObject* o : inOrder)
        if (Hit(o, x, y, level)) return o;
    // Counter places are tested from the last to the first, so where two overlap the higher index
    // is picked.
    for (int i = CKitchen::kPlaces - 1; i >= 0; --i)
        if (Hit(&level.kitchen->Place(i), x, y, level)) return &level.kitchen->Place(i);
    if (Hit(level.drinkStation.get(), x, y, level)) return level.drinkStation.get();
    if (Hit(level.drive.get(), x, y, level)) return level.drive.get();
    return nullptr;
}

bool PointPicking(CLevel& level, cObject& object, int& x, int& y) {
    PickBox box;
    if (!PickBoxOf(level, object, box)) return false;
    int x0, y0, x1, y1;
    Bounds(box, x0, y0, x1, y1);
    return FirstPoint(
        x0, y0, x1, y1, [&](int px, int py) { return PickedObject(level, px, py, false) == &object; }, x, y);
}

bool PointOnFigure(CLevel& level, const CPeople& group, int figure, int& x, int& y) {
    if (!FigureCanBeTaken(group) || figure < 0 || figure >= group.FigureCount()) return false;
    int x0, y0, x1, y1;
    Bounds(FigureBox(group.figures[figure]), x0, y0, x1, y1);
    auto grabsFigure = [&](int px, int py) {
        // The point must pick no object. Then the first figure box that holds it, scanning queue
        // places and each group's figures in order, must be the wanted figure.
        if (PickedObject(level, px, py, false)) return false;
        for (int p = 0; p < kQueuePlaces; ++p) {
            const CPeople* other = level.peopleList->Place(p);
            if (!other || !FigureCanBeTaken(*other)) continue;
            for (int i = 0; i < other->FigureCount(); ++i) {
                if (!FigureBox(other->figures[i]).Contains(px, py)) continue;
                return other == &group && i == figure;
            }
        }
        return false;
    };
    return FirstPoint(x0, y0, x1, y1, grabsFigure, x, y);
}

bool PointOnSeat(CLevel& level, CTable& table, int seat, int& x, int& y) {
    // Seats 0..rows-1 run down the left column and the rest come back up the right: with 4 seats,
    // seat 2 is right row 1 and seat 3 is right row 0.
    const int rows = table.Seats() / 2;
    if (rows <= 0 || seat < 0 || seat >= table.Seats()) return false;
    // The seat boxes tile the free rectangle, centred on the table (as the table finds them).
    const int boxWidth = (table.rectFree.right - table.rectFree.left) / 2;
    const int boxHeight = (table.rectFree.bottom - table.rectFree.top) / rows;
    const int column = seat < rows ? 0 : 1;
    const int row = seat < rows ? seat : table.Seats() - 1 - seat;
    const double cx = table.position.x + (column == 0 ? -boxWidth / 2.0 : boxWidth / 2.0);
    // With boxHeight 30, 2 rows and a table at y 200, the row centres are 185 and 215.
    const double cy = table.position.y - boxHeight * rows / 2.0 + boxHeight * (row + 0.5);
    const int x0 = static_cast<int>(cx - boxWidth / 2.0), x1 = static_cast<int>(cx + boxWidth / 2.0);
    const int y0 = static_cast<int>(cy - boxHeight / 2.0), y1 = static_cast<int>(cy + boxHeight / 2.0);
    auto showsSeat = [&](int px, int py) {
        if (PickedObject(level, px, py, true) != &table) return false;
        // The last seat box that holds the point is the one the table takes.
        int found = -1;
        for (int s = 0; s < table.Seats(); ++s) {
            const int c = s < rows ? 0 : 1;
            const int r = s < rows ? s : table.Seats() - 1 - s;
            const double sx = table.position.x + (c == 0 ? -boxWidth / 2.0 : boxWidth / 2.0);
            const double sy = table.position.y - boxHeight * rows / 2.0 + boxHeight * (r + 0.5);
            // Later seats overwrite found, so the last box that holds the point decides.
            if (PointInBox(px, py, sx, sy, boxWidth, boxHeight)) found = s;
        }
        return found == seat;
    };
    return FirstPoint(x0, y0, x1, y1, showsSeat, x, y);
}
