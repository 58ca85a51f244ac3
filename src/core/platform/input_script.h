#pragma once
// Recorded input, one event per line: "FRAME KIND VALUES". The kinds:
//   move X Y      cursor at game pixel (X, Y)
//   down B, up B  mouse button B pressed / released (0 left, 1 right)
//   wheel N       wheel turned by N (positive: forward)
//   key VK        key pressed (virtual-key code), keyup VK released
//   syskey VK     key pressed with Alt held (syskey 13 is Alt+Enter)
//   char U        one typed UTF-16 unit
//   activate A M  window activation: A active, M minimised (0 or 1)
//   close         the window's close button
//   pad B P       game controller button B (0 A, 1 B, 6 Start, 9/10 shoulders, 11-14 d-pad)
//                 pressed (P 1) or released (P 0)
//   axis A V      the left stick's axis A (0 x, 1 y) at V (-32768..32767)
//   padconnect C  a game controller connected (C 1) or the last one gone (C 0)
// Messages (key, keyup, char, activate, close, pad, axis, padconnect) are handled before frame FRAME runs; mouse
// events change the state that frame FRAME polls.
// Lines starting with '#' and blank lines are ignored. Frames never decrease.
#include "platform/forwarding_platform.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ScriptKind { Move, Down, Up, Wheel, Key, KeyUp, Char, Activate, Close, SysKey, Pad, Axis, PadConnect };

struct ScriptEvent {
    uint64_t frame = 0;
    ScriptKind kind = ScriptKind::Move;
    int32_t a = 0, b = 0;
};

// The message a scripted event other than the mouse's stands for.
Message scriptedMessage(const ScriptEvent& e);

struct ParsedScript {
    std::vector<ScriptEvent> events;
    std::string error;  // "line N: ..." when the text is not a valid script
};

ParsedScript parseInputScript(std::string_view text);
std::string formatScriptEvent(const ScriptEvent& e);

// Passes everything through to the real platform and writes the input it sees to a file.
class RecordingPlatform : public ForwardingPlatform {
public:
    RecordingPlatform(Platform& inner, const std::string& path);
    ~RecordingPlatform() override;
    bool ok() const { return file_ != nullptr; }
    // Flushes and closes the recording; false, with the reason, when any write or the close
    // failed (a full disk): the recording is then cut and must not be trusted.
    bool finish(std::string& error);

    bool peekMessage(Message& out) override;
    void waitMessage(Message& out) override;
    void beginFrame(uint64_t frameIndex) override;
    MouseReadResult readMouse(MouseReading& out) override;

private:
    void record(ScriptKind kind, int32_t a = 0, int32_t b = 0);
    void recordMessage(const Message& m);

    FILE* file_ = nullptr;
    int writeError_ = 0;  // the first failed write's errno
    uint64_t framesBegun_ = 0;
    int32_t lastX_ = -1, lastY_ = -1;
    uint8_t lastButtons_[2] = {};
};
