/*
 * Keeps the views that receive mouse events in creation order and lets handlers add or remove
 * views while deliver walks them. A walk nulls leaving entries and parks new ones in entering_,
 * and compact merges them only when the outermost walk ends. A view added by a handler therefore
 * gets no event until the next one.
 */
#include "ui/input_list.h"

#include "ui/view.h"

#include <algorithm>

void InputList::add(iView* view) {
    if (!view || view->inInputList_) return;
    view->inInputList_ = true;
    if (walkDepth_ > 0)
        entering_.push_back(view);
    else
        insertSorted(view);
}

void InputList::insertSorted(iView* view) {
    auto at = std::upper_bound(views_.begin(), views_.end(), view, [](const iView* v, const iView* entry) {
        return v->CreationNumber() < entry->CreationNumber();
    });
    views_.insert(at, view);
}

void InputList::remove(iView* view) {
    if (!view || !view->inInputList_) return;
    view->inInputList_ = false;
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

bool InputList::contains(const iView* view) const { return view && view->inInputList_; }

size_t InputList::size() const {
    return entering_.size() +
           static_cast<size_t>(std::count_if(views_.begin(), views_.end(), [](const iView* v) { return v; }));
}

void InputList::deliver(MouseEvent event) {
    ++walkDepth_;
    // The count is taken once, so only entries present when the event began are visited.
    const size_t walked = views_.size();
    for (size_t i = 0; i < walked; ++i) {
        iView* view = views_[i];
        if (!view) continue;
        if (view->isActive()) {
            view->OnMouseEvent(event);
        } else {
            // The flag is cleared here too, so a later add can put the view back.
            view->inInputList_ = false;
            views_[i] = nullptr;
        }
    }
    if (--walkDepth_ == 0) compact();
}

void InputList::compact() {
    views_.erase(std::remove(views_.begin(), views_.end(), nullptr), views_.end());
    for (iView* view : entering_) insertSorted(view);
    entering_.clear();
}

InputList& inputList() {
    static InputList list;
    return list;
}
