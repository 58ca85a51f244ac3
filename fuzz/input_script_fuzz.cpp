// Any text as recorded input (--input): reading must not fault, a refused text keeps no events,
// and the events read write back as lines that read again into the same events.
#include "platform/input_script.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
void require(bool condition) {
    if (!condition) __builtin_trap();
}

bool sameEvent(const ScriptEvent& a, const ScriptEvent& b) {
    return a.frame == b.frame && a.kind == b.kind && a.a == b.a && a.b == b.b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ParsedScript script = parseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!script.error.empty()) {
        require(script.events.empty());
        return 0;
    }
    std::string written;
    for (const ScriptEvent& e : script.events) written += formatScriptEvent(e) + "\n";
    const ParsedScript again = parseInputScript(written);
    require(again.error.empty() && again.events.size() == script.events.size());
    for (size_t i = 0; i < again.events.size(); ++i) require(sameEvent(again.events[i], script.events[i]));
    return 0;
}
