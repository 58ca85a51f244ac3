/*
 * Feeds the game from a script on a virtual clock. Two cursors read the script: mouse events are
 * applied by beginFrame at the start of their frame, and the other events become messages once
 * their frame has begun. Messages the platform makes itself (activation, quit) wait in a queue
 * that is drained before the script. Mouse state gathers in position, button latch and wheel
 * fields that readMouse reports and resets.
 */
#include "headless/headless_platform.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {
// Recorded positions lie far outside the game without overflowing anything computed from them.
constexpr int32_t kCoordinateLimit = 1 << 20;

int32_t clampCoordinate(int32_t value) { return std::clamp(value, -kCoordinateLimit, kCoordinateLimit); }

// Widened to 64 bits so the sum cannot overflow, then pinned to the int32 range: many Wheel events
// stop at INT32_MAX instead of wrapping.
int32_t saturatingSum(int32_t a, int32_t b) {
    const int64_t sum = int64_t(a) + int64_t(b);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool isMouseEvent(ScriptKind k) {
    return k == ScriptKind::Move || k == ScriptKind::Down || k == ScriptKind::Up || k == ScriptKind::Wheel;
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(double frameMs, std::vector<ScriptEvent> script,
                                   std::unique_ptr<GraphicsDevice> device, std::unique_ptr<AudioDevice> audio)
    : frameUnits_(msToClockUnits(frameMs)),
      clock_(1000 * kClockUnitsPerMs),  // the timer takes a previous time of 0 for "no frame yet"
      script_(std::move(script)),
      device_(std::move(device)),
      audio_(std::move(audio)) {
    if (!device_) device_ = std::make_unique<NullGraphicsDevice>();
}

void HeadlessPlatform::showWindow() {
    Message m;
    m.kind = MessageKind::Activate;
    m.active = true;
    queue_.push_back(m);
}

bool HeadlessPlatform::nextScriptedMessage(Message& out, bool anyFrame) {
    // Mouse events are skipped here because applyMouseEvents takes them through its own cursor.
    // With anyFrame false, an event of a frame not yet begun ends the scan and stays for later:
    // framesBegun_ is one past the last frame begun, so an event of frame 5 passes once
    // beginFrame(5) has run.
    while (nextMessage_ < script_.size()) {
        const ScriptEvent& e = script_[nextMessage_];
        if (isMouseEvent(e.kind)) {
            ++nextMessage_;
            continue;
        }
        if (!anyFrame && e.frame > framesBegun_) return false;
        ++nextMessage_;
        out = scriptedMessage(e);
        return true;
    }
    return false;
}

bool HeadlessPlatform::peekMessage(Message& out) {
    if (!queue_.empty()) {
        out = queue_.front();
        queue_.pop_front();
        return true;
    }
    return nextScriptedMessage(out, false);
}

// No frame runs while the window is inactive, so the next scripted message comes at once; with
// nothing left to come the run ends as if the window were closed.
void HeadlessPlatform::waitMessage(Message& out) {
    if (peekMessage(out) || nextScriptedMessage(out, true)) return;
    out = Message{};
    out.kind = MessageKind::Close;
}

void HeadlessPlatform::postQuit() {
    Message m;
    m.kind = MessageKind::Quit;
    queue_.push_back(m);
}

void HeadlessPlatform::sleepMs(double ms) {
    if (ms <= 0) return;
    advance(msToClockUnits(ms));
}

void HeadlessPlatform::advance(uint64_t units) {
    // After wrapping, a clock of exactly 0 is moved to 1, so clockTime never returns the timer's
    // "no frame yet" value.
    clock_ = (clock_ + units) % kClockWrapUnits;
    if (clock_ == 0) clock_ = 1;
}

void HeadlessPlatform::beginFrame(uint64_t frameIndex) {
    // Set before the mouse events are applied, so peekMessage during frame N already releases the
    // messages of frame N.
    framesBegun_ = frameIndex + 1;
    advance(frameUnits_);
    applyMouseEvents(frameIndex);
}

void HeadlessPlatform::applyMouseEvents(uint64_t frameIndex) {
    while (nextMouse_ < script_.size() && script_[nextMouse_].frame <= frameIndex) {
        const ScriptEvent& e = script_[nextMouse_++];
        switch (e.kind) {
            case ScriptKind::Move: injectMouseMove(e.a, e.b); break;
            case ScriptKind::Down: injectMouseButton(e.a, true); break;
            case ScriptKind::Up: injectMouseButton(e.a, false); break;
            case ScriptKind::Wheel: wheel_ = saturatingSum(wheel_, e.a); break;
            default: break;
        }
    }
}

void HeadlessPlatform::injectMouseMove(int x, int y) {
    x_ = clampCoordinate(x);
    y_ = clampCoordinate(y);
}

void HeadlessPlatform::injectMouseButton(int button, bool pressed) {
    if (pressed)
        buttons_.press(button);
    else
        buttons_.release(button);
}

MouseReadResult HeadlessPlatform::readMouse(MouseReading& out) {
    if (!acquired_) return MouseReadResult::NotAcquired;
    out = MouseReading{};
    // dx and dy are measured from the position at the last read or setCursorPos, and the wheel
    // total is cleared, so each movement and wheel step is reported once.
    out.dx = x_ - lastReadX_;
    out.dy = y_ - lastReadY_;
    out.wheel = wheel_;
    out.gameX = x_;
    out.gameY = y_;
    buttons_.read(out.buttons);
    lastReadX_ = x_;
    lastReadY_ = y_;
    wheel_ = 0;
    return MouseReadResult::Ok;
}

void HeadlessPlatform::setCursorPos(int x, int y) {
    // Moving the last read point along with the cursor means the move itself shows up as no
    // movement at the next read.
    x_ = lastReadX_ = clampCoordinate(x);
    y_ = lastReadY_ = clampCoordinate(y);
}

void HeadlessPlatform::showError(const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}
