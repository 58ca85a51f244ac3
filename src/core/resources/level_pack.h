#pragma once
// The container of a level pack file (".qlp"): a 12-byte header (magic 'Q','L',0,0, a word not
// used, an int32 record count) and the fixed-size day records back to back. What the records
// mean is the game's business; this only cuts the file into them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kLevelRecordSize = 122720;
inline constexpr size_t kLevelPackHeaderSize = 12;
inline constexpr uint32_t kLevelPackMagic = 'Q' | ('L' << 8);

// The whole records of the pack: none for a wrong magic or a negative count, only those that are
// complete when the count promises more than the file holds. Each problem is logged with `label`.
std::vector<std::vector<uint8_t>> SplitLevelPack(const std::string& label, std::string_view bytes);
