#include "ui/input_list.h"

#include <algorithm>

void InputList::add(iInputView* view) {
    if (view && !contains(view)) views_.push_back(view);
}

void InputList::remove(iInputView* view) {
    auto it = std::find(views_.begin(), views_.end(), view);
    if (it == views_.end()) return;
    if (walkDepth_ > 0)
        *it = nullptr;
    else
        views_.erase(it);
}

bool InputList::contains(const iInputView* view) const {
    return view && std::find(views_.begin(), views_.end(), view) != views_.end();
}

size_t InputList::size() const {
    return static_cast<size_t>(std::count_if(views_.begin(), views_.end(), [](auto* v) { return v != nullptr; }));
}

void InputList::deliver(MouseEvent event) {
    ++walkDepth_;
    for (size_t i = 0; i < views_.size(); ++i) {
        iInputView* view = views_[i];
        if (!view) continue;
        if (view->isActive())
            view->OnMouseEvent(event);
        else
            views_[i] = nullptr;
    }
    if (--walkDepth_ == 0) compact();
}

void InputList::compact() { views_.erase(std::remove(views_.begin(), views_.end(), nullptr), views_.end()); }

InputList& inputList() {
    static InputList list;
    return list;
}
