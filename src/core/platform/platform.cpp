/*
 * Keeps the installed Platform behind platform(), setPlatform and hasPlatform, and gives hosts
 * without sound one shared silent device. It also implements the button latch and the key-press
 * translation declared with the interface. setPlatform must come before the first platform() call,
 * as the assert expects.
 */
#include "platform/platform.h"

#include "platform/audio.h"

#include <cassert>

namespace {
Platform* currentPlatform = nullptr;
NullAudioDevice silence;
}  // namespace

AudioDevice& Platform::audio() { return silence; }

Platform& platform() {
    assert(currentPlatform && "no platform installed");
    return *currentPlatform;
}

void setPlatform(Platform* p) { currentPlatform = p; }

bool hasPlatform() { return currentPlatform != nullptr; }

void ButtonLatch::press(int button) {
    if (button < 0 || button >= 8) return;
    held_[button] = true;
    pressedSinceRead_[button] = true;
}

void ButtonLatch::release(int button) {
    if (button >= 0 && button < 8) held_[button] = false;
}

void ButtonLatch::read(uint8_t (&buttons)[8]) {
    for (int b = 0; b < 8; ++b) {
        // Example: a press and its release between two reads leave held_ false but
        // pressedSinceRead_ true, so this read gives 0x80 and the next gives 0.
        buttons[b] = held_[b] || pressedSinceRead_[b] ? 0x80 : 0;
        pressedSinceRead_[b] = false;
    }
}

bool ButtonLatch::anyHeld() const {
    for (bool held : held_)
        if (held) return true;
    return false;
}

int keyDownMessages(uint32_t virtualKey, bool repeat, bool alt, Message (&out)[2]) {
    auto message = [](MessageKind kind, uint32_t code) {
        Message m;
        m.kind = kind;
        m.code = code;
        return m;
    };
    if (virtualKey == 0) return 0;
    // Example: a repeated 'A' gives no message, while a repeated Backspace gives one Char 8.
    if (repeat) {
        if (virtualKey != kKeyBackspace) return 0;
        out[0] = message(MessageKind::Char, kKeyBackspace);
        return 1;
    }
    if (virtualKey == kKeyReturn && alt) {
        out[0] = message(MessageKind::SysKeyDown, virtualKey);
        return 1;
    }
    out[0] = message(MessageKind::KeyDown, virtualKey);
    // Text input carries no Backspace or Return; the name entry needs them as characters.
    if (virtualKey != kKeyBackspace && virtualKey != kKeyReturn) return 1;
    out[1] = message(MessageKind::Char, virtualKey);
    return 2;
}
