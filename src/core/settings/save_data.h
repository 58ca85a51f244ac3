#pragma once
// What the save file "data.ssp" holds: the player profiles, two high-score tables of ten and
// the two volumes. The records keep the stored layout: 50 UTF-16 units of name, zero-padded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kNameUnits = 50;       // 49 characters and the terminating 0
inline constexpr int kHighScoreTables = 2;  // 0 career, 1 endless
inline constexpr int kHighScoreEntries = 10;
inline constexpr int kCareerDays = 60;  // three worlds of twenty days
inline constexpr int kMaxStars = 3;
inline constexpr int kMaxVolume = 100;
inline constexpr int kVolumeNotSet = -1;
// A career's score stays far below this: sixty days whose goals are a few thousand points each.
// A saved score above it was not made by play, and sums of scores stay well within an int.
inline constexpr int32_t kMaxCareerScore = 10'000'000;
// The largest save the game writes is far smaller (the fixed part and 120 bytes per profile);
// a larger file is not read.
inline constexpr uint64_t kMaxSaveBytes = 4u << 20;

struct ProfileRecord {
    char16_t name[kNameUnits] = {};
    int32_t reachedDay = 0;   // highest career day index reached (world * 20 + day in world)
    int32_t hasSavedDay = 0;  // 1 when a career day can be continued
    int32_t savedDay = 0;     // day index to continue
    int32_t savedScore = 0;   // score carried into the continued day
    int32_t savedStars = 0;   // stars carried into the continued day
};

struct HighScoreEntry {
    char16_t name[kNameUnits] = {};
    int32_t score = 0;
};

struct SaveData {
    int32_t currentProfile = 0;
    int32_t soundVolume = kVolumeNotSet;
    int32_t musicVolume = kVolumeNotSet;
    HighScoreEntry highScores[kHighScoreTables][kHighScoreEntries];
    std::vector<ProfileRecord> profiles;
};

// The state of a first run: no profiles, volumes not set, every high-score name "---".
SaveData freshSaveData();

// Stores a name, cut to 49 units and zero-padded.
void setName(char16_t (&target)[kNameUnits], std::u16string_view name);
// The name up to its terminator.
std::u16string nameText(const char16_t (&name)[kNameUnits]);
