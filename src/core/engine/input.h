#pragma once
// The mouse, polled once a frame: the cursor in game pixels, button and wheel changes turned
// into mouse events for the views, and the history of typed keys for the typed codes.
#include "engine/mouse_event.h"
#include "platform/platform.h"

#include <climits>
#include <cstdint>
#include <string>

inline constexpr size_t kTypedBufferLength = 30;

// A game controller as the game reads it: its buttons, the left stick, and how long the cursor
// has been moved by it (the cursor speeds up while the stick or the d-pad is held).
struct PadState {
    bool connected = false;
    bool held[kPadButtons] = {};
    int32_t stickX = 0, stickY = 0;
    ButtonLatch click;                // A, as button 0: a press and release in one frame still click
    double movingTicks = 0;           // how long the cursor has been moving without a stop
    double cursorX = 0, cursorY = 0;  // the cursor with its fractions, while the pad moves it
    bool ownsCursor = false;          // the pad moved the cursor last (the mouse takes it back by moving)
};

// The cursor's speed under the pad, in game pixels per tick: from the slowest (fine aiming) to
// the fastest after kPadAccelerationTicks of moving.
inline constexpr double kPadSlowestSpeed = 1.5;
inline constexpr double kPadFastestSpeed = 7.0;
inline constexpr double kPadAccelerationTicks = 60.0;
// Stick readings nearer the centre than this are a resting stick.
inline constexpr int32_t kPadDeadZone = 8000;

struct InputState {
    MouseReading mouseState;
    MouseReading previousMouseState;
    int32_t mouseX = 0, mouseY = 0;
    int32_t mouseLimitX = 800, mouseLimitY = 600;
    bool leftHeld = false, rightHeld = false;
    bool created = false, acquired = false;
    std::string typedBuffer = std::string(kTypedBufferLength, '0');
    PadState pad;
    int32_t lastReadX = INT32_MIN, lastReadY = INT32_MIN;  // the mouse's position at the last reading
};

extern InputState Input;

class GE_Input {
public:
    int createInput();
    void acquireInput(int flag);
    void releaseInput();
    // fullScreen selects relative motion (x 1.5, clamped) over the absolute cursor position.
    // Button and wheel changes since the last poll go to the sink.
    void pollInput(bool fullScreen, MouseEventSink& sink);

    // A game controller's message (a button, the stick, connected or gone).
    void padMessage(const Message& message);
    // The pad puts the cursor on a point (a shoulder button's jump); the mouse takes it back by
    // moving.
    void placePadCursor(int x, int y);

    void recordTypedChar(char c);
    bool matchTypedCode(const std::string& code);
    void resetTypedBuffer();
};
