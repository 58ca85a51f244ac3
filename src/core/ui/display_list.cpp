/*
 * Keeps the drawn views in one vector, ordered by cached depth and then by creation number, and
 * lets views enter and leave while draw is walking it. While walkDepth_ is above zero, leaving
 * entries are nulled instead of erased and new views wait in entering_, so indices never shift
 * under the walk. compact drops the nulls and sorts the waiting views in once the outermost walk
 * ends.
 */
#include "ui/display_list.h"

#include "ui/view.h"

#include <algorithm>

namespace {
// Example: with depths 2 and 1 the second view draws first; equal depths fall back to creation
// order.
bool drawsBefore(const iView* a, double depthA, const iView* b, double depthB) {
    if (depthA != depthB) return depthA < depthB;
    return a->CreationNumber() < b->CreationNumber();
}
}  // namespace

void DisplayList::add(iView* view) {
    if (!view || view->inDisplayList_) return;
    view->inDisplayList_ = true;
    // The depth is cached at entry, so later depth changes leave the vector sorted until
    // reposition reads it again.
    view->displayDepth_ = view->DrawDepth();
    if (walkDepth_ > 0)
        entering_.push_back(view);
    else
        insertSorted(view);
}

void DisplayList::insertSorted(iView* view) {
    auto at = std::upper_bound(views_.begin(), views_.end(), view, [](const iView* v, const iView* entry) {
        return drawsBefore(v, v->displayDepth_, entry, entry->displayDepth_);
    });
    views_.insert(at, view);
}

void DisplayList::remove(iView* view) {
    if (!view || !view->inDisplayList_) return;
    view->inDisplayList_ = false;
    if (auto at = std::find(entering_.begin(), entering_.end(), view); at != entering_.end()) {
        entering_.erase(at);
        return;
    }
    auto at = std::find(views_.begin(), views_.end(), view);
    if (at == views_.end()) return;
    if (walkDepth_ > 0)
        *at = nullptr;
    else
        views_.erase(at);
}

bool DisplayList::contains(const iView* view) const { return view && view->inDisplayList_; }

void DisplayList::reposition(iView* view) {
    if (!contains(view)) return;
    // During a walk the view lands in entering_ and is not drawn again until that walk ends.
    remove(view);
    add(view);
}

size_t DisplayList::size() const {
    return entering_.size() +
           static_cast<size_t>(std::count_if(views_.begin(), views_.end(), [](const iView* v) { return v; }));
}

void DisplayList::draw(GE_Render& render) {
    ++walkDepth_;
    for (size_t i = 0; i < views_.size(); ++i) {
        iView* view = views_[i];
        if (!view) continue;
        if (view->isDisplayed()) {
            view->Draw(render);
        } else {
            view->inDisplayList_ = false;
            views_[i] = nullptr;
        }
    }
    if (--walkDepth_ == 0) compact();
}

void DisplayList::compact() {
    views_.erase(std::remove(views_.begin(), views_.end(), nullptr), views_.end());
    for (iView* view : entering_) insertSorted(view);
    entering_.clear();
}

DisplayList& displayList() {
    static DisplayList list;
    return list;
}
