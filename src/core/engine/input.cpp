/*
 * Keeps the single InputState Input that the rest of the engine reads. pollInput runs once a
 * frame. It saves the last mouse reading and reads the platform's mouse, then moves the cursor by
 * the mouse (relative in full screen, absolute in a window) and then by the pad. It merges the
 * pad's A button into the left button and sends wheel and button edges to the sink. padMessage
 * records pad buttons, stick and connection between polls. The typed-key buffer is a fixed window
 * of the newest characters that codes are matched against.
 */
#include "engine/input.h"

#include "engine/timer.h"

#include <algorithm>
#include <cmath>

InputState Input;

namespace {
// The full-screen cursor moves by one and a half times the mouse's motion and stays on screen;
// clamped before the conversion, so no delta can overflow it.
int32_t movedWithin(int32_t position, int32_t delta, int32_t limit) {
    // Example: position 400 and delta -300 give trunc(400 - 450) = -50, clamped to 0.
    const double moved = std::trunc(position + 1.5 * delta);
    return static_cast<int32_t>(std::clamp(moved, 0.0, static_cast<double>(std::max(limit, 0))));
}

// A button counts as pressed when the high bit of its byte is set.
bool pressed(const MouseReading& m, int button) { return (m.buttons[button] & 0x80) != 0; }

// The stick's lean past its dead zone, 0..1 on each axis, with its sign.
double stickLean(int32_t value) {
    const double magnitude = std::abs(static_cast<double>(value));
    if (magnitude <= kPadDeadZone) return 0;
    // Example: 20383.5 lies halfway between the dead zone 8000 and 32767 and gives 0.5; readings
    // past 32767 are held at 1.
    const double lean = std::min(1.0, (magnitude - kPadDeadZone) / (32767.0 - kPadDeadZone));
    return value < 0 ? -lean : lean;
}

// Moves the cursor by the stick and the d-pad for `ticks` of the interface clock; true when
// it moved.
bool movePadCursor(PadState& pad, double ticks) {
    double dx = stickLean(pad.stickX), dy = stickLean(pad.stickY);
    // The d-pad overrides the stick on its axis, at full lean.
    if (pad.held[kPadLeft]) dx = -1;
    if (pad.held[kPadRight]) dx = 1;
    if (pad.held[kPadUp]) dy = -1;
    if (pad.held[kPadDown]) dy = 1;
    if (dx == 0 && dy == 0) {
        // Any stop resets the acceleration, so the next move starts at the slowest speed.
        pad.movingTicks = 0;
        return false;
    }
    if (!pad.ownsCursor) {
        // The pad picks up from wherever the mouse left the cursor.
        pad.cursorX = Input.mouseX;
        pad.cursorY = Input.mouseY;
    }
    pad.movingTicks += ticks;
    const double speedUp = std::min(1.0, pad.movingTicks / kPadAccelerationTicks);
    // Example: after 30 ticks of moving, the speed is 1.5 + 5.5 * 0.5 = 4.25 pixels per tick.
    const double speed = kPadSlowestSpeed + (kPadFastestSpeed - kPadSlowestSpeed) * speedUp;
    pad.cursorX = std::clamp(pad.cursorX + dx * speed * ticks, 0.0, static_cast<double>(Input.mouseLimitX - 1));
    pad.cursorY = std::clamp(pad.cursorY + dy * speed * ticks, 0.0, static_cast<double>(Input.mouseLimitY - 1));
    // The fractions stay in cursorX and cursorY, so movement below one pixel per tick still adds
    // up.
    Input.mouseX = static_cast<int32_t>(pad.cursorX);
    Input.mouseY = static_cast<int32_t>(pad.cursorY);
    pad.ownsCursor = true;
    return true;
}

void deliverButtonEdge(MouseEventSink& sink, int button, bool& held, MouseEvent down, MouseEvent up) {
    bool now = pressed(Input.mouseState, button);
    bool before = pressed(Input.previousMouseState, button);
    // held follows the edges rather than the current state, and each edge is delivered once.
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
    // Saved before reading, so the edges compare this poll with the last one.
    Input.previousMouseState = Input.mouseState;
    MouseReading reading;
    MouseReadResult result = platform().readMouse(reading);
    if (result == MouseReadResult::NotAcquired) {
        // Re-acquire and keep the previous buttons, so that a release is not lost.
        acquireInput(1);
        // Returning here also skips the pad and the events: the saved and current readings are
        // equal, so nothing is delivered this frame.
        return;
    }
    // Any other failed read counts as no buttons held, so held buttons send their release.
    Input.mouseState = result == MouseReadResult::Ok ? reading : MouseReading{};

    // The mouse has the cursor unless the pad moved it since the mouse last moved.
    const bool mouseMoved =
        result == MouseReadResult::Ok &&
        (reading.dx != 0 || reading.dy != 0 || reading.gameX != Input.lastReadX || reading.gameY != Input.lastReadY);
    if (result == MouseReadResult::Ok) {
        Input.lastReadX = reading.gameX;
        Input.lastReadY = reading.gameY;
    }
    if (mouseMoved) Input.pad.ownsCursor = false;
    if (fullScreen) {
        // In full screen only the relative motion counts; after a failed read the deltas are zero.
        Input.mouseX = movedWithin(Input.mouseX, Input.mouseState.dx, Input.mouseLimitX);
        Input.mouseY = movedWithin(Input.mouseY, Input.mouseState.dy, Input.mouseLimitY);
    } else if (result == MouseReadResult::Ok && !Input.pad.ownsCursor) {
        Input.mouseX = reading.gameX;
        Input.mouseY = reading.gameY;
    }
    // The pad moves after the mouse, so when both act in one poll the pad's position is the one
    // kept.
    movePadCursor(Input.pad, InterfaceStep);
    // A clicks as the left button does.
    uint8_t padButtons[8] = {};
    Input.pad.click.read(padButtons);
    // OR-ing the pad's byte into button 0 makes the left button read pressed while either the
    // mouse or A holds it.
    Input.mouseState.buttons[0] |= padButtons[0];

    // One wheel event per poll, whatever the wheel's amount.
    if (Input.mouseState.wheel > 0)
        sink.deliver(MouseEvent::WheelForward);
    else if (Input.mouseState.wheel < 0)
        sink.deliver(MouseEvent::WheelBack);
    deliverButtonEdge(sink, 0, Input.leftHeld, MouseEvent::LeftDown, MouseEvent::LeftUp);
    deliverButtonEdge(sink, 1, Input.rightHeld, MouseEvent::RightDown, MouseEvent::RightUp);
}

void GE_Input::padMessage(const Message& message) {
    PadState& pad = Input.pad;
    switch (message.kind) {
        case MessageKind::PadButton:
            // Codes outside the held array are ignored.
            if (message.code >= kPadButtons) return;
            pad.held[message.code] = message.active;
            if (message.code == kPadA) {
                if (message.active)
                    pad.click.press(0);
                else
                    pad.click.release(0);
            }
            break;
        case MessageKind::PadAxis:
            // Only axes 0 and 1 are kept; other axes are dropped.
            if (message.code == 0) pad.stickX = message.value;
            if (message.code == 1) pad.stickY = message.value;
            break;
        case MessageKind::PadConnected:
            pad.connected = message.active;
            if (!pad.connected) {
                // A pad pulled out mid-drag lets go, as a released button would.
                const bool connected = pad.connected;
                // Resetting the whole PadState clears held buttons, stick, latch and cursor
                // ownership, and keeps only the connected flag.
                pad = PadState{};
                pad.connected = connected;
            }
            break;
        default: break;
    }
}

void GE_Input::placePadCursor(int x, int y) {
    Input.mouseX = x;
    Input.mouseY = y;
    Input.pad.cursorX = x;
    Input.pad.cursorY = y;
    Input.pad.ownsCursor = true;
}

void GE_Input::recordTypedChar(char c) {
    // Dropping the first character and appending one keeps the buffer at kTypedBufferLength, with
    // the newest character last.
    Input.typedBuffer.erase(0, 1);
    Input.typedBuffer.push_back(c);
}

bool GE_Input::matchTypedCode(const std::string& code) {
    if (code.size() > kTypedBufferLength) return false;
    // The code must end the buffer: "abc" compares the last three characters. A match refills the
    // buffer, so the same code cannot match again on the next character.
    if (Input.typedBuffer.compare(kTypedBufferLength - code.size(), code.size(), code) != 0) return false;
    resetTypedBuffer();
    return true;
}

void GE_Input::resetTypedBuffer() { Input.typedBuffer.assign(kTypedBufferLength, '0'); }
