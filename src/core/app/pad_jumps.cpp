#include "app/pad_jumps.h"

#include "bot/bot_picking.h"
#include "game/customers/people_list.h"
#include "game/kitchen/kitchen.h"

#include <algorithm>
#include <tuple>

namespace {
// Targets whose points lie within this height of a row's topmost one read as that row.
constexpr int kRowHeight = 40;
// A cursor this near a target is on it.
constexpr long long kOnTargetDistance = 30;

// Sorts by rows from the top (a row starts at its topmost point), each row from the left.
void sortInReadingOrder(PadJumpTarget* targets, int count) {
    std::sort(targets, targets + count,
              [](const PadJumpTarget& a, const PadJumpTarget& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    int rowStart = 0;
    while (rowStart < count) {
        int rowEnd = rowStart + 1;
        while (rowEnd < count && targets[rowEnd].y - targets[rowStart].y < kRowHeight) ++rowEnd;
        std::sort(targets + rowStart, targets + rowEnd, [](const PadJumpTarget& a, const PadJumpTarget& b) {
            return std::tie(a.x, a.y) < std::tie(b.x, b.y);
        });
        rowStart = rowEnd;
    }
}

void addObject(CLevel& level, cObject* object, PadJumpTarget (&out)[kMaxPadJumpTargets], int& count) {
    if (!object || count >= kMaxPadJumpTargets) return;
    PadJumpTarget t;
    if (PointPicking(level, *object, t.x, t.y)) out[count++] = t;
}
}  // namespace

int padJumpTargets(CLevel& level, PadJumpTarget (&out)[kMaxPadJumpTargets]) {
    int count = 0;
    for (auto& table : level.tables) addObject(level, table.get(), out, count);
    const bool dragging = level.peopleList && level.peopleList->DraggedGroup();
    if (!dragging) {
        for (cObject* o : {static_cast<cObject*>(level.orderBoard.get()), static_cast<cObject*>(level.trash.get()),
                           static_cast<cObject*>(level.snackStation.get()),
                           static_cast<cObject*>(level.drinkStation.get()), static_cast<cObject*>(level.podium.get()),
                           static_cast<cObject*>(level.phone.get()), static_cast<cObject*>(level.drive.get())})
            addObject(level, o, out, count);
        if (level.kitchen)
            for (int i = 0; i < CKitchen::kPlaces; ++i) addObject(level, &level.kitchen->Place(i), out, count);
        for (int p = 0; level.peopleList && p < kQueuePlaces && count < kMaxPadJumpTargets; ++p) {
            const CPeople* group = level.peopleList->Place(p);
            PadJumpTarget t;
            if (group && PointOnFigure(level, *group, 0, t.x, t.y)) out[count++] = t;
        }
    }
    sortInReadingOrder(out, count);
    return count;
}

// From a target the cursor is on (or near: an object's point moves when its picture changes),
// the next one in reading order; from anywhere else, the nearest one first.
bool nextPadJump(CLevel& level, int fromX, int fromY, bool forward, PadJumpTarget& to) {
    PadJumpTarget targets[kMaxPadJumpTargets];
    const int count = padJumpTargets(level, targets);
    if (count == 0) return false;
    int nearest = 0;
    long long nearestDistance = -1;
    for (int i = 0; i < count; ++i) {
        const long long dx = targets[i].x - fromX, dy = targets[i].y - fromY;
        if (nearestDistance < 0 || dx * dx + dy * dy < nearestDistance) {
            nearestDistance = dx * dx + dy * dy;
            nearest = i;
        }
    }
    if (nearestDistance > kOnTargetDistance * kOnTargetDistance) {
        to = targets[nearest];
        return true;
    }
    to = targets[(nearest + (forward ? 1 : count - 1)) % count];
    return true;
}
