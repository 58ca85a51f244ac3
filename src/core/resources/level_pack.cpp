/*
 * Cuts a level pack's bytes into fixed-size records after its header, keeping only records that
 * fit whole and logging when the header's count disagrees with the bytes.
 */
#include "resources/level_pack.h"

#include "base/log.h"

#include <algorithm>

namespace {
uint32_t le32(std::string_view bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}
}  // namespace

std::vector<std::vector<uint8_t>> SplitLevelPack(const std::string& label, std::string_view bytes) {
    std::vector<std::vector<uint8_t>> records;
    if (bytes.size() < kLevelPackHeaderSize || le32(bytes, 0) != kLevelPackMagic) {
        logWrite("Level pack '%s' is not a level pack\n", label.c_str());
        return records;
    }
    // Read as signed, so a count with its top bit set shows as negative and keeps no records.
    const int32_t count = static_cast<int32_t>(le32(bytes, 8));
    // Example: a header followed by two and a half records' bytes gives whole 2; a count of 3 then
    // keeps 2 records and logs.
    const size_t whole = (bytes.size() - kLevelPackHeaderSize) / kLevelRecordSize;
    const size_t wanted = count < 0 ? 0 : static_cast<size_t>(count);
    if (count < 0) logWrite("Level pack '%s' has a negative record count (%d)\n", label.c_str(), count);
    if (wanted > whole) logWrite("Level pack '%s' holds %zu of its %d records\n", label.c_str(), whole, count);
    const size_t kept = std::min(wanted, whole);
    records.reserve(kept);
    for (size_t i = 0; i < kept; ++i) {
        const char* start = bytes.data() + kLevelPackHeaderSize + i * kLevelRecordSize;
        records.emplace_back(start, start + kLevelRecordSize);
    }
    return records;
}
