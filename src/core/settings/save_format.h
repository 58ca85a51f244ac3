#pragma once
// The byte layout of "data.ssp", little-endian without padding:
//   magic 21331, currentProfile, soundVolume, musicVolume      4 x 4 bytes
//   table 0 then 1, entry 0 to 9: name (100 bytes), score      20 x 104 bytes
//   profile count N                                            4 bytes
//   N profile records: name (100 bytes), reachedDay, hasSavedDay, savedDay, savedScore,
//   savedStars                                                 N x 120 bytes
// and, only when a player has seen a story or finished a career day, the progress block:
//   mark kExtrasMark, count N                                  2 x 4 bytes
//   N records: storiesSeen, then for days 0 to 59 bestScore and medal
//                                                              N x 484 bytes
// A save without the block is read as players who have seen nothing and finished no day.
#include "settings/save_data.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr int32_t kSaveMagic = 21331;
inline constexpr size_t kProfileRecordBytes = 120;
inline constexpr size_t kHighScoreEntryBytes = 104;
inline constexpr int32_t kExtrasMark = 0x31585754;  // the bytes "TWX1"
inline constexpr size_t kExtrasRecordBytes = 4 + kCareerDays * 2 * 4;
// Everything before the first profile record.
inline constexpr size_t kSaveFixedBytes = 4 * 4 + kHighScoreTables * kHighScoreEntries * kHighScoreEntryBytes + 4;

std::string encodeSave(const SaveData& data);

struct SaveReading {
    // False when the bytes are not a save at all (too short, another magic); reason says why.
    bool readable = false;
    std::string reason;
    // The values as stored; only complete profile records are kept.
    SaveData data;
    // Faults of the layout that could be read around (a profile count that does not match the
    // records, bytes after the last record).
    std::vector<std::string> problems;
};

SaveReading readSave(std::string_view bytes);

// Brings every value into its range (names terminated, days, stars, volumes, the current
// profile); one line per value that had to change.
std::vector<std::string> sanitizeSave(SaveData& data);
