#pragma once
// The views that receive mouse events, in the order they were made. Every event walks the
// views that were in the list when it began: a view that has stopped being active leaves the
// list instead of receiving it, a view deleted or added by a handler during the walk is
// skipped, and views may show, hide, enable or disable others meanwhile.
#include "engine/mouse_event.h"

#include <cstddef>
#include <vector>

class iView;

class InputList final : public MouseEventSink {
public:
    // Enters the view; a view already in the list stays as it is.
    void add(iView* view);
    void remove(iView* view);
    bool contains(const iView* view) const;
    size_t size() const;

    // Delivers the event to every active view; inactive views leave the list.
    void deliver(MouseEvent event) override;

private:
    void insertSorted(iView* view);
    void compact();

    std::vector<iView*> views_;     // by creation number; null where a view left during a walk
    std::vector<iView*> entering_;  // views that entered during a walk
    int walkDepth_ = 0;
};

InputList& inputList();
