#pragma once
// The views that receive mouse events, walked in their order for every event. A view may add
// or remove views while it handles an event; removed entries are skipped and dropped after.
#include "engine/mouse_event.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class iInputView {
public:
    virtual ~iInputView() = default;
    virtual bool isActive() const = 0;
    virtual void OnMouseEvent(MouseEvent event) = 0;
};

class InputList final : public MouseEventSink {
public:
    void add(iInputView* view);
    void remove(iInputView* view);
    bool contains(const iInputView* view) const;
    size_t size() const;
    // Delivers the event to every active view; inactive views leave the list.
    void deliver(MouseEvent event) override;

private:
    void compact();
    std::vector<iInputView*> views_;
    int walkDepth_ = 0;
};

InputList& inputList();
