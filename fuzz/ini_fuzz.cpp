// Any text as an INI file: parsing and every query of the sections and keys it names must not
// fault, and a key written into the text reads back as written.
#include "platform/ini.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
void require(bool condition) {
    if (!condition) __builtin_trap();
}

// Asks the file for what each of its first lines looks like: a [section] or a key.
void queryNamedThings(const IniFile& ini, std::string_view text) {
    std::string section = "CONFIG";
    size_t start = 0;
    for (int line = 0; line < 64 && start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view content = text.substr(start, end - start);
        start = end + 1;
        if (!content.empty() && content.front() == '[') {
            section = std::string(content.substr(1, content.find(']') - 1));
            ini.hasSection(section);
            continue;
        }
        const std::string key(content.substr(0, content.find('=')));
        ini.find(section, key);
        ini.getInt(section, key, -1);
        ini.getString(section, key, "fallback");
        parseLeadingInt(content);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const IniFile ini = IniFile::parse(text);
    queryNamedThings(ini, text);
    const std::string written = iniSetValue(text, "Fuzz", "written_key", "the value");
    require(IniFile::parse(written).getString("fuzz", "WRITTEN_KEY", "") == "the value");
    return 0;
}
