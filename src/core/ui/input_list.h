#pragma once
// The views that receive mouse events, in the order they were made. Every event walks the
// views that were in the list when it began: a view that has stopped being active leaves the
// list instead of receiving it, a view deleted or added by a handler during the walk is
// skipped, and views may show, hide, enable or disable others meanwhile.
#include <cstddef>
#include <vector>

enum class MouseEvent : int { RightDown = 0, RightUp = 1, LeftDown = 2, LeftUp = 3, WheelBack = 6, WheelForward = 7 };

class iView;

class InputList {
public:
    // Enters the view; a view already in the list stays as it is.
    void add(iView* view);
    void remove(iView* view);
    bool contains(const iView* view) const;
    size_t size() const;

    // Delivers the event to every active view; inactive views leave the list.
    void deliver(MouseEvent event);

private:
    void insertSorted(iView* view);
    void compact();

    std::vector<iView*> views_;     // by creation number; null where a view left during a walk
    std::vector<iView*> entering_;  // views that entered during a walk
    int walkDepth_ = 0;
};

InputList& inputList();
