/*
 * Keeps the drawing list ordered by screen y and removes objects from it. Positions are read fresh
 * on every sort, so objects that moved since the last frame find their new slot.
 */
#include "game/model/draw_list.h"

#include "game/model/object.h"

#include <algorithm>

namespace {
bool drawsBefore(cObject* a, cObject* b) {
    const double ay = a->GetPosition().y;
    const double by = b->GetPosition().y;
    if (ay != by) return ay < by;
    // Ties go by IdentityKey, greater first, so objects on the same row keep a fixed order from
    // frame to frame.
    return a->IdentityKey() > b->IdentityKey();
}
}  // namespace

// Insertion sort: stable, allocation-free and quick on the nearly sorted list of every frame.
void SortDrawList(DrawList& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        cObject* moving = list[i];
        size_t j = i;
        // The comparison is strict, so equal entries never pass each other. Example: ys [5, 3]
        // become [3, 5].
        while (j > 0 && drawsBefore(moving, list[j - 1])) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = moving;
    }
}

void RemoveFromDrawList(DrawList& list, const cObject* object) {
    // Drops every copy of the pointer; a list without it is left as it was.
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}
