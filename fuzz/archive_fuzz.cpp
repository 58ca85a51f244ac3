// Any bytes as an archive: opening, looking names up and reading every entry must stay inside
// the bytes and allocate no more than they hold.
#include "resources/archive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResourceArchive archive;
    if (!archive.openMemory(std::vector<uint8_t>(data, data + size), "fuzz")) return 0;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < archive.entries().size(); ++i) {
        const ArchiveEntry& entry = archive.entries()[i];
        int found = archive.find(entry.name);
        if (found < 0 || static_cast<size_t>(found) > i) std::abort();  // an entry is always found, first match first
        if (!archive.read(static_cast<int>(i), bytes) || bytes.size() != entry.dataSize || bytes.size() > size)
            std::abort();
    }
    archive.find(std::string(reinterpret_cast<const char*>(data), size < 300 ? size : 300));
    return 0;
}
