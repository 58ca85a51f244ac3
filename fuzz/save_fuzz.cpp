// Any bytes as a save file: reading must not fault, and what the game makes of them (the values
// brought into range) is written back as a save that reads again without a fault.
#include "settings/save_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SaveReading reading = readSave(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reading.readable) return 0;
    sanitizeSave(reading.data);
    std::string written = encodeSave(reading.data);
    SaveReading again = readSave(written);
    if (!again.readable || !again.problems.empty() || !sanitizeSave(again.data).empty()) std::abort();
    if (encodeSave(again.data) != written) std::abort();
    return 0;
}
