#pragma once
// The mouse, polled once a frame: the cursor in game pixels, button and wheel changes turned
// into mouse events for the views, and the history of typed keys for the typed codes.
#include "engine/mouse_event.h"
#include "platform/platform.h"

#include <cstdint>
#include <string>

inline constexpr size_t kTypedBufferLength = 30;

struct InputState {
    MouseReading mouseState;
    MouseReading previousMouseState;
    int32_t mouseX = 0, mouseY = 0;
    int32_t mouseLimitX = 800, mouseLimitY = 600;
    bool leftHeld = false, rightHeld = false;
    bool created = false, acquired = false;
    std::string typedBuffer = std::string(kTypedBufferLength, '0');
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

    void recordTypedChar(char c);
    bool matchTypedCode(const std::string& code);
    void resetTypedBuffer();
};
