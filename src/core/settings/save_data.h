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

inline constexpr int kStories = 4;

// The best a player has done on one career day.
enum DayMedal : int32_t { kDayNotPassed = 0, kDayPassed = 1, kDayExpert = 2 };
struct DayResult {
    int32_t bestScore = 0;  // the best score of the day, passed or not (0: not played to its end)
    int32_t medal = kDayNotPassed;
    bool operator==(const DayResult&) const = default;
};

struct ProfileRecord {
    char16_t name[kNameUnits] = {};
    int32_t reachedDay = 0;   // highest career day index reached (world * 20 + day in world)
    int32_t hasSavedDay = 0;  // 1 when a career day can be continued
    int32_t savedDay = 0;     // day index to continue
    int32_t savedScore = 0;   // score carried into the continued day
    int32_t savedStars = 0;   // stars carried into the continued day
    // Kept in a block after the records, which saves of earlier versions do not have (their
    // players then have seen no story and no day result).
    int32_t storiesSeen = 0;  // bit n - 1 set: story n has been shown to this player
    DayResult days[kCareerDays] = {};

    // Whether the block after the records has anything to keep for this player.
    bool HasExtras() const;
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
