#pragma once
// The mouse events that the input poll produces and the receiver it hands them to.

enum class MouseEvent : int { RightDown = 0, RightUp = 1, LeftDown = 2, LeftUp = 3, WheelBack = 6, WheelForward = 7 };

class MouseEventSink {
public:
    virtual void deliver(MouseEvent event) = 0;

protected:
    ~MouseEventSink() = default;
};
