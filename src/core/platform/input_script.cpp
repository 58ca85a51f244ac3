/*
 * Turns recorded-input text into ScriptEvent lists and back, checking each line's frame order,
 * kind, value count and ranges. Events other than mouse events become Messages through
 * scriptedMessage. RecordingPlatform wraps a host and appends one line for each message it passes
 * on and for each change it sees in mouse readings. Each event is tagged with a frame derived from
 * the last beginFrame call, so lines come out in the order the game consumed them.
 */
#include "platform/input_script.h"

#include "platform/files.h"

#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>

namespace {

// Maps each kind's word to the kind and the number of values that follow it. Parsing looks up by
// word, and formatting scans for the kind, so each kind must appear exactly once.
const std::map<std::string_view, std::pair<ScriptKind, int>> kKinds = {
    {"move", {ScriptKind::Move, 2}},
    {"down", {ScriptKind::Down, 1}},
    {"up", {ScriptKind::Up, 1}},
    {"wheel", {ScriptKind::Wheel, 1}},
    {"key", {ScriptKind::Key, 1}},
    {"keyup", {ScriptKind::KeyUp, 1}},
    {"char", {ScriptKind::Char, 1}},
    {"activate", {ScriptKind::Activate, 2}},
    {"close", {ScriptKind::Close, 0}},
    {"syskey", {ScriptKind::SysKey, 1}},
    {"pad", {ScriptKind::Pad, 2}},
    {"axis", {ScriptKind::Axis, 2}},
    {"padconnect", {ScriptKind::PadConnect, 1}},
};

// CR counts as a separator so that CRLF scripts parse like LF ones.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word must be a number, so "12x" fails. from_chars also rejects a leading '+' and any
// value that overflows T.
template <typename T>
bool number(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Move, Wheel and Close take the default branch, so their values are not checked here.
bool valuesInRange(const ScriptEvent& e) {
    switch (e.kind) {
        case ScriptKind::Down:
        case ScriptKind::Up: return e.a >= 0 && e.a < 8;
        case ScriptKind::Key:
        case ScriptKind::SysKey:
        case ScriptKind::KeyUp: return e.a >= 0 && e.a < 256;
        case ScriptKind::Char: return e.a > 0 && e.a <= 0xFFFF;
        case ScriptKind::Activate: return (e.a == 0 || e.a == 1) && (e.b == 0 || e.b == 1);
        case ScriptKind::Pad: return e.a >= 0 && e.a < static_cast<int32_t>(kPadButtons) && (e.b == 0 || e.b == 1);
        case ScriptKind::Axis: return (e.a == 0 || e.a == 1) && e.b >= -32768 && e.b <= 32767;
        case ScriptKind::PadConnect: return e.a == 0 || e.a == 1;
        default: return true;
    }
}

}  // namespace

// code starts as the first value, which is the key, button or axis index. Activate and PadConnect
// carry their values in active and minimized instead, so their code is reset to 0.
Message scriptedMessage(const ScriptEvent& e) {
    Message out;
    out.code = static_cast<uint32_t>(e.a);
    switch (e.kind) {
        case ScriptKind::Key: out.kind = MessageKind::KeyDown; break;
        case ScriptKind::KeyUp: out.kind = MessageKind::KeyUp; break;
        case ScriptKind::SysKey: out.kind = MessageKind::SysKeyDown; break;
        case ScriptKind::Char: out.kind = MessageKind::Char; break;
        case ScriptKind::Activate:
            out.kind = MessageKind::Activate;
            out.active = e.a != 0;
            out.minimized = e.b != 0;
            out.code = 0;
            break;
        case ScriptKind::Pad:
            out.kind = MessageKind::PadButton;
            out.active = e.b != 0;
            break;
        case ScriptKind::Axis:
            out.kind = MessageKind::PadAxis;
            out.value = e.b;
            break;
        case ScriptKind::PadConnect:
            out.kind = MessageKind::PadConnected;
            out.active = e.a != 0;
            out.code = 0;
            break;
        default: out.kind = MessageKind::Close; break;
    }
    return out;
}

// start <= size lets the last line be read even without a final newline. Breaking when end reaches
// the text's size stops after it: "1 close\n" yields one event and then ends on the empty tail.
ParsedScript parseInputScript(std::string_view text) {
    ParsedScript result;
    size_t lineNumber = 0, start = 0;
    uint64_t lastFrame = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        auto w = words(line);
        // words returns only non-empty words, so w[0][0] is always in range here.
        if (w.empty() || w[0][0] == '#') {
            if (end == text.size()) break;
            continue;
        }
        // Clearing events means a script is either used whole or not at all. The line number
        // counts from 1.
        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNumber) + ": " + why;
            result.events.clear();
            return result;
        };
        ScriptEvent e;
        if (!number(w[0], e.frame)) return fail("bad frame number");
        // Equal frames are allowed, so several events can come before or during the same frame.
        if (e.frame < lastFrame) return fail("frames must not decrease");
        lastFrame = e.frame;
        if (w.size() < 2) return fail("missing event kind");
        auto kind = kKinds.find(w[1]);
        if (kind == kKinds.end()) return fail("unknown event kind '" + std::string(w[1]) + "'");
        e.kind = kind->second.first;
        int count = kind->second.second;
        // Extra words are errors, so an event line cannot carry a trailing comment.
        if (static_cast<int>(w.size()) != 2 + count) return fail("wrong number of values");
        if (count >= 1 && !number(w[2], e.a)) return fail("bad value");
        if (count >= 2 && !number(w[3], e.b)) return fail("bad value");
        if (!valuesInRange(e)) return fail("value out of range");
        result.events.push_back(e);
        if (end == text.size()) break;
    }
    return result;
}

// The exact inverse of one parsed line. A kind missing from kKinds gives an empty string.
std::string formatScriptEvent(const ScriptEvent& e) {
    for (const auto& [name, info] : kKinds) {
        if (info.first != e.kind) continue;
        std::string line = std::to_string(e.frame) + " " + std::string(name);
        if (info.second >= 1) line += " " + std::to_string(e.a);
        if (info.second >= 2) line += " " + std::to_string(e.b);
        return line;
    }
    return {};
}

// If fdopen fails, the descriptor is closed here and ok() reports false. A failed header write is
// kept as the first error.
RecordingPlatform::RecordingPlatform(Platform& inner, const std::string& path) : ForwardingPlatform(inner) {
    int fd = openPrivateFileForWriting(path, true);
    if (fd >= 0) {
        file_ = ::fdopen(fd, "w");
        if (!file_) ::close(fd);
    }
    if (file_ && std::fputs("# tumblewick input recording\n", file_) < 0) writeError_ = errno;
}

// Closes without reporting errors; finish is the way to learn whether the recording is whole.
RecordingPlatform::~RecordingPlatform() {
    if (file_) std::fclose(file_);
}

// Only the first error is kept, checked in the order flush, stream error flag, close. file_ is
// cleared so the destructor does not close it again; a second finish reports "not open".
bool RecordingPlatform::finish(std::string& error) {
    if (!file_) {
        error = "the recording is not open";
        return false;
    }
    if (std::fflush(file_) != 0 && !writeError_) writeError_ = errno;
    if (std::ferror(file_) && !writeError_) writeError_ = EIO;
    const int closed = std::fclose(file_);
    if (closed != 0 && !writeError_) writeError_ = errno;
    file_ = nullptr;
    if (writeError_) error = std::strerror(writeError_);
    return writeError_ == 0;
}

// Messages are tagged with the frame they come before; mouse readings with the frame that polls them.
void RecordingPlatform::record(ScriptKind kind, int32_t a, int32_t b) {
    // After the first failed write nothing more is written, so the file holds a clean prefix.
    if (!file_ || writeError_) return;
    bool mouse =
        kind == ScriptKind::Move || kind == ScriptKind::Down || kind == ScriptKind::Up || kind == ScriptKind::Wheel;
    // During frame 4 framesBegun_ is 5, so a key message peeked then is tagged 5 and a mouse
    // reading is tagged 4. Before any beginFrame, both are tagged 0.
    ScriptEvent e{mouse && framesBegun_ > 0 ? framesBegun_ - 1 : framesBegun_, kind, a, b};
    // A failed fprintf may leave errno at 0, so EIO stands in to keep writeError_ non-zero.
    if (std::fprintf(file_, "%s\n", formatScriptEvent(e).c_str()) < 0) writeError_ = errno ? errno : EIO;
}

// Message kinds with no script form are passed on but not recorded.
void RecordingPlatform::recordMessage(const Message& m) {
    switch (m.kind) {
        case MessageKind::KeyDown: record(ScriptKind::Key, static_cast<int32_t>(m.code)); break;
        case MessageKind::KeyUp: record(ScriptKind::KeyUp, static_cast<int32_t>(m.code)); break;
        case MessageKind::SysKeyDown: record(ScriptKind::SysKey, static_cast<int32_t>(m.code)); break;
        case MessageKind::Char: record(ScriptKind::Char, static_cast<int32_t>(m.code)); break;
        case MessageKind::Activate: record(ScriptKind::Activate, m.active, m.minimized); break;
        case MessageKind::Close: record(ScriptKind::Close); break;
        case MessageKind::PadButton: record(ScriptKind::Pad, static_cast<int32_t>(m.code), m.active); break;
        case MessageKind::PadAxis: record(ScriptKind::Axis, static_cast<int32_t>(m.code), m.value); break;
        case MessageKind::PadConnected: record(ScriptKind::PadConnect, m.active); break;
        default: break;
    }
}

bool RecordingPlatform::peekMessage(Message& out) {
    // A message is recorded only when one was actually delivered.
    if (!inner_.peekMessage(out)) return false;
    recordMessage(out);
    return true;
}

void RecordingPlatform::waitMessage(Message& out) {
    inner_.waitMessage(out);
    recordMessage(out);
}

void RecordingPlatform::beginFrame(uint64_t frameIndex) {
    // Set before forwarding, so messages read inside the inner beginFrame already carry the new
    // frame's tag.
    framesBegun_ = frameIndex + 1;
    inner_.beginFrame(frameIndex);
}

MouseReadResult RecordingPlatform::readMouse(MouseReading& out) {
    MouseReadResult r = inner_.readMouse(out);
    // Failed readings are passed on but leave the last position and button state unchanged.
    if (r != MouseReadResult::Ok) return r;
    // lastX_ and lastY_ start at -1, so the first successful reading records a move unless the
    // cursor is at (-1, -1).
    if (out.gameX != lastX_ || out.gameY != lastY_) {
        record(ScriptKind::Move, out.gameX, out.gameY);
        lastX_ = out.gameX;
        lastY_ = out.gameY;
    }
    // The wheel is a per-reading amount, so every non-zero value is written, not just changes.
    if (out.wheel != 0) record(ScriptKind::Wheel, out.wheel);
    // Only buttons 0 and 1 are tracked, and bit 0x80 means pressed. Only transitions are written:
    // a button already held at the first reading records down, because lastButtons_ starts at 0.
    for (int b = 0; b < 2; ++b) {
        uint8_t now = out.buttons[b] & 0x80;
        if (now != lastButtons_[b]) record(now ? ScriptKind::Down : ScriptKind::Up, b);
        lastButtons_[b] = now;
    }
    return r;
}
