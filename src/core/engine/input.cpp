#include "engine/input.h"

#include <algorithm>
#include <cmath>

InputState Input;

namespace {
// The full-screen cursor moves by one and a half times the mouse's motion and stays on screen;
// clamped before the conversion, so no delta can overflow it.
int32_t movedWithin(int32_t position, int32_t delta, int32_t limit) {
    const double moved = std::trunc(position + 1.5 * delta);
    return static_cast<int32_t>(std::clamp(moved, 0.0, static_cast<double>(std::max(limit, 0))));
}

bool pressed(const MouseReading& m, int button) { return (m.buttons[button] & 0x80) != 0; }

void deliverButtonEdge(MouseEventSink& sink, int button, bool& held, MouseEvent down, MouseEvent up) {
    bool now = pressed(Input.mouseState, button);
    bool before = pressed(Input.previousMouseState, button);
    if (now && !before) {
        held = true;
        sink.deliver(down);
    } else if (!now && before) {
        held = false;
        sink.deliver(up);
    }
}
}  // namespace

int GE_Input::createInput() {
    Input.created = true;
    return 0;
}

void GE_Input::acquireInput(int flag) {
    if (!Input.created) return;
    Input.acquired = flag != 0;
    platform().acquireMouse(Input.acquired);
}

void GE_Input::releaseInput() {
    if (!Input.created) return;
    acquireInput(0);
    Input.created = false;
}

void GE_Input::pollInput(bool fullScreen, MouseEventSink& sink) {
    Input.previousMouseState = Input.mouseState;
    MouseReading reading;
    MouseReadResult result = platform().readMouse(reading);
    if (result == MouseReadResult::NotAcquired) {
        // Re-acquire and keep the previous buttons, so that a release is not lost.
        acquireInput(1);
        return;
    }
    Input.mouseState = result == MouseReadResult::Ok ? reading : MouseReading{};

    if (fullScreen) {
        Input.mouseX = movedWithin(Input.mouseX, Input.mouseState.dx, Input.mouseLimitX);
        Input.mouseY = movedWithin(Input.mouseY, Input.mouseState.dy, Input.mouseLimitY);
    } else if (result == MouseReadResult::Ok) {
        Input.mouseX = reading.gameX;
        Input.mouseY = reading.gameY;
    }

    if (Input.mouseState.wheel > 0)
        sink.deliver(MouseEvent::WheelForward);
    else if (Input.mouseState.wheel < 0)
        sink.deliver(MouseEvent::WheelBack);
    deliverButtonEdge(sink, 0, Input.leftHeld, MouseEvent::LeftDown, MouseEvent::LeftUp);
    deliverButtonEdge(sink, 1, Input.rightHeld, MouseEvent::RightDown, MouseEvent::RightUp);
}

void GE_Input::recordTypedChar(char c) {
    Input.typedBuffer.erase(0, 1);
    Input.typedBuffer.push_back(c);
}

bool GE_Input::matchTypedCode(const std::string& code) {
    if (code.size() > kTypedBufferLength) return false;
    if (Input.typedBuffer.compare(kTypedBufferLength - code.size(), code.size(), code) != 0) return false;
    resetTypedBuffer();
    return true;
}

void GE_Input::resetTypedBuffer() { Input.typedBuffer.assign(kTypedBufferLength, '0'); }
