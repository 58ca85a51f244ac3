// Any text as the player's config.ini: the settings the game takes from it lie in the ranges it
// accepts, and the window size and display mode it writes back read again as written.
#include "app/config.h"
#include "platform/ini.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
void require(bool condition) {
    if (!condition) __builtin_trap();
}

void checkRanges(const AppConfig& c) {
    require(c.windowWidth >= kMinWindowWidth && c.windowWidth <= kMaxWindowSide);
    require(c.windowHeight >= kMinWindowHeight && c.windowHeight <= kMaxWindowSide);
    require(c.frameCap >= 0 && c.frameCap <= 1000);
    require(c.runStr.size() <= 1023);
    require(c.colourBits() == 16 || c.colourBits() == 32);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRanges(appConfigFromIni(IniFile::parse(text)));
    std::string written = iniSetValue(text, "CONFIG", "FullScreen", "1");
    written = iniSetValue(written, "CONFIG", "WindowWidth", "1024");
    written = iniSetValue(written, "CONFIG", "WindowHeight", "768");
    const AppConfig again = appConfigFromIni(IniFile::parse(written));
    checkRanges(again);
    require(again.fullScreen == 1 && again.windowWidth == 1024 && again.windowHeight == 768);
    return 0;
}
