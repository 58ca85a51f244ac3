/*
 * Checks the save file's byte layout end to end. A hand-built buffer is decoded by readSave,
 * re-encoded by encodeSave and compared byte for byte. Damaged buffers show how readSave splits
 * faults into unreadable files, explained in reason, and readable ones, listed in problems.
 * sanitizeSave is exercised on decoded SaveData: each out-of-range value must give one problem and
 * a value brought into range, and a second pass must find nothing. Further tests cover the
 * optional progress block after the profile records and the saturating addScores.
 */
#include "settings/save_format.h"
#include "base/score_math.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes a little-endian 32-bit value into the buffer at a fixed offset.
void poke32(std::string& bytes, size_t offset, uint32_t value) {
    // Byte i takes bits 8i to 8i+7, least significant first, so 0xFFFFFFFB is written as FB FF FF
    // FF and reads back as -5.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Names are stored as 16-bit units of two bytes each. Only the low byte of each unit is written,
// so this works for ASCII text in a zero-filled buffer, whose high bytes and terminator stay zero.
void pokeAscii(std::string& bytes, size_t offset, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) bytes[offset + 2 * i] = text[i];
}

// A save with one profile, laid out by hand from the file's documented offsets.
std::string handWrittenSave() {
    // 2220 bytes are the 2100-byte fixed part plus one 120-byte profile record. The zero fill
    // supplies every name terminator and every field not poked.
    std::string bytes(2220, '\0');
    bytes[0] = 0x53, bytes[1] = 0x53;              // magic 21331
    poke32(bytes, 4, 0);                           // currentProfile
    poke32(bytes, 8, 70);                          // soundVolume
    poke32(bytes, 12, 55);                         // musicVolume
    // The two tables hold 2 × 10 entries of 104 bytes (100 of name, 4 of score) from offset 16, so
    // entry 0's score sits at 16 + 100 = 116 and the tables end at 2096.
    pokeAscii(bytes, 16, "Ann");                   // career table, entry 0: name ...
    poke32(bytes, 116, 1234);                      // ... and score
    pokeAscii(bytes, 1992, "Zo");                  // endless table, entry 9 (16 + 19 * 104)
    poke32(bytes, 2092, 0xFFFFFFFB);               // -5
    poke32(bytes, 2096, 1);                        // profile count
    pokeAscii(bytes, 2100, std::string(49, 'x'));  // 49 units, unit 49 stays the terminator
    // The profile name ends at 2200, and the five 4-byte fields that follow close the record at
    // 2220.
    poke32(bytes, 2200, 12);                       // reachedDay
    poke32(bytes, 2204, 1);                        // hasSavedDay
    poke32(bytes, 2208, 11);                       // savedDay
    poke32(bytes, 2212, 65536);                    // savedScore
    poke32(bytes, 2216, 2);                        // savedStars
    return bytes;
}

TEST(SaveFormat, ReadsAndWritesTheDocumentedLayout) {
    const std::string fixture = handWrittenSave();
    SaveReading reading = readSave(fixture);
    ASSERT_TRUE(reading.readable) << reading.reason;
    EXPECT_TRUE(reading.problems.empty());
    const SaveData& data = reading.data;
    EXPECT_EQ(data.soundVolume, 70);
    EXPECT_EQ(data.musicVolume, 55);
    EXPECT_EQ(nameText(data.highScores[0][0].name), u"Ann");
    EXPECT_EQ(data.highScores[0][0].score, 1234);
    EXPECT_EQ(nameText(data.highScores[1][9].name), u"Zo");
    EXPECT_EQ(data.highScores[1][9].score, -5);
    ASSERT_EQ(data.profiles.size(), 1u);
    const ProfileRecord& p = data.profiles[0];
    EXPECT_EQ(nameText(p.name), std::u16string(49, u'x'));
    EXPECT_EQ(p.reachedDay, 12);
    EXPECT_EQ(p.hasSavedDay, 1);
    EXPECT_EQ(p.savedDay, 11);
    EXPECT_EQ(p.savedScore, 65536);
    EXPECT_EQ(p.savedStars, 2);

    // sanitizeSave changes its argument, so it runs on a copy and the encode below still sees the
    // data exactly as read.
    SaveData copy = data;
    EXPECT_TRUE(sanitizeSave(copy).empty());
    EXPECT_EQ(encodeSave(data), fixture);
}

// A fresh save has no profile records, so it is just the 2100-byte fixed part: the magic,
// currentProfile 0, both volumes -1 (not set), each name "---" in UTF-16 with a zero unit after
// it, and a profile count of 0.
TEST(SaveFormat, FreshSaveIsTheFixedPartWithDashedNames) {
    std::string bytes = encodeSave(freshSaveData());
    ASSERT_EQ(bytes.size(), 2100u);
    EXPECT_EQ(bytes.substr(0, 16), std::string("\x53\x53\0\0\0\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 16));
    EXPECT_EQ(bytes.substr(16, 8), std::string("-\0-\0-\0\0\0", 8));
    EXPECT_EQ(bytes.substr(2096), std::string(4, '\0'));
}

// setName keeps at most 49 units, so unit 49 (bytes 98 and 99 of the record) stays the zero
// terminator; here 60 units shrink to 49.
TEST(SaveFormat, LongNamesKeepTheirTerminator) {
    ProfileRecord profile;
    setName(profile.name, std::u16string(60, u'n'));
    EXPECT_EQ(nameText(profile.name), std::u16string(49, u'n'));
    SaveData data;
    data.profiles.push_back(profile);
    std::string bytes = encodeSave(data);
    ASSERT_EQ(bytes.size(), 2220u);
    EXPECT_EQ(bytes.substr(2100 + 98, 2), std::string(2, '\0'));
}

// One damaged byte layout: whether readSave can still read it, how many profile records it keeps,
// and a substring of the reason or of the first problem.
struct LayoutCase {
    const char* what;
    std::string bytes;
    bool readable;
    size_t profilesKept;
    const char* problem;  // part of the first line that names the fault
};

// Only the fixed part decides readability: fewer than 2100 bytes or a wrong magic make the file
// unreadable. A bad count or length keeps the whole records present, so count 3 over room for 1
// keeps 1, and 2219 bytes hold no whole 120-byte record, so 0 are kept.
TEST(SaveFormat, DamagedLayoutsAreNamed) {
    const std::string good = handWrittenSave();
    std::string countTooLarge = good;
    poke32(countTooLarge, 2096, 3);
    std::string negativeCount = good;
    poke32(negativeCount, 2096, 0xFFFFFFFF);
    std::string wrongMagic = good;
    wrongMagic[0] = 'P';
    const LayoutCase cases[] = {
        {"empty", "", false, 0, "empty"},
        {"short", good.substr(0, 2099), false, 0, "2099 bytes"},
        {"wrong magic", wrongMagic, false, 0, "instead of the save mark"},
        {"count too large", countTooLarge, true, 1, "count is 3 but the file holds 1"},
        {"truncated record", good.substr(0, 2219), true, 0, "count is 1 but the file holds 0"},
        {"negative count", negativeCount, true, 0, "negative"},
        {"trailing bytes", good + "zz", true, 1, "2 bytes follow"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        SaveReading reading = readSave(c.bytes);
        ASSERT_EQ(reading.readable, c.readable);
        // An unreadable file explains itself in reason, while a readable one lists its faults in
        // problems, of which the first is compared.
        std::string first = c.readable ? (reading.problems.empty() ? "" : reading.problems[0]) : reading.reason;
        EXPECT_NE(first.find(c.problem), std::string::npos) << first;
        EXPECT_EQ(reading.data.profiles.size(), c.profilesKept);
    }
}

// One value fault. damage spoils a field of data read from the good save, expect checks what
// sanitizeSave put in its place, and problem is part of the single message it must give.
struct ValueCase {
    const char* what;
    void (*damage)(SaveData&);
    void (*expect)(const SaveData&);
    const char* problem;
};

// Values are brought into range rather than rejected. Days go to 0..59, stars to at most 3, and
// scores to 0..kMaxCareerScore. A bad current profile becomes 0, and an out-of-range volume
// becomes -1 (not set) rather than the nearest bound. The unknown story bit 0x20 in 0x25 is
// cleared.
TEST(SaveFormat, ValuesOutOfRangeAreBroughtIntoRange) {
    const ValueCase cases[] = {
        {"profile name without terminator", [](SaveData& d) { d.profiles[0].name[49] = u'y'; },
         [](const SaveData& d) { EXPECT_EQ(nameText(d.profiles[0].name), std::u16string(49, u'x')); },
         "name without terminator"},
        {"high-score name without terminator",
         [](SaveData& d) { std::fill(std::begin(d.highScores[1][3].name), std::end(d.highScores[1][3].name), u'q'); },
         [](const SaveData& d) { EXPECT_EQ(nameText(d.highScores[1][3].name), std::u16string(49, u'q')); },
         "table 1 entry 3"},
        {"reached day past the last", [](SaveData& d) { d.profiles[0].reachedDay = 75; },
         [](const SaveData& d) { EXPECT_EQ(d.profiles[0].reachedDay, 59); }, "reachedDay 75"},
        {"negative reached day", [](SaveData& d) { d.profiles[0].reachedDay = -2; },
         [](const SaveData& d) { EXPECT_EQ(d.profiles[0].reachedDay, 0); }, "reachedDay -2"},
        {"saved day out of range drops it", [](SaveData& d) { d.profiles[0].savedDay = 60; },
         [](const SaveData& d) {
             // A saved day out of range turns the saved game off and is still clamped, so 60
             // becomes 59.
             EXPECT_EQ(d.profiles[0].hasSavedDay, 0);
             EXPECT_EQ(d.profiles[0].savedDay, 59);
         },
         "savedDay 60"},
        {"saved-day flag neither 0 nor 1", [](SaveData& d) { d.profiles[0].hasSavedDay = 7; },
         [](const SaveData& d) { EXPECT_EQ(d.profiles[0].hasSavedDay, 1); }, "hasSavedDay 7"},
        {"too many stars", [](SaveData& d) { d.profiles[0].savedStars = 9; },
         [](const SaveData& d) { EXPECT_EQ(d.profiles[0].savedStars, 3); }, "savedStars 9"},
        {"saved score no play can reach", [](SaveData& d) { d.profiles[0].savedScore = 2147483647; },
         [](const SaveData& d) { EXPECT_EQ(d.profiles[0].savedScore, kMaxCareerScore); }, "savedScore 2147483647"},
        {"negative saved score", [](SaveData& d) { d.profiles[0].savedScore = -40; },
         [](const SaveData& d) { EXPECT_EQ(d.profiles[0].savedScore, 0); }, "savedScore -40"},
        {"current profile past the list", [](SaveData& d) { d.currentProfile = 4; },
         [](const SaveData& d) { EXPECT_EQ(d.currentProfile, 0); }, "currentProfile 4"},
        {"negative current profile", [](SaveData& d) { d.currentProfile = -1; },
         [](const SaveData& d) { EXPECT_EQ(d.currentProfile, 0); }, "currentProfile -1"},
        {"sound volume too loud", [](SaveData& d) { d.soundVolume = 300; },
         [](const SaveData& d) { EXPECT_EQ(d.soundVolume, -1); }, "soundVolume 300"},
        {"music volume below not-set", [](SaveData& d) { d.musicVolume = -7; },
         [](const SaveData& d) { EXPECT_EQ(d.musicVolume, -1); }, "musicVolume -7"},
        {"a story that does not exist", [](SaveData& d) { d.profiles[0].storiesSeen = 0x25; },
         [](const SaveData& d) { EXPECT_EQ(d.profiles[0].storiesSeen, 0x5); }, "storiesSeen 37"},
        {"a medal above expert", [](SaveData& d) { d.profiles[0].days[7].medal = 3; },
         [](const SaveData& d) { EXPECT_EQ(d.profiles[0].days[7].medal, kDayExpert); }, "day 7 medal 3"},
        {"a negative best score", [](SaveData& d) { d.profiles[0].days[0].bestScore = -1; },
         [](const SaveData& d) { EXPECT_EQ(d.profiles[0].days[0].bestScore, 0); }, "day 0 bestScore -1"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData data = readSave(handWrittenSave()).data;
        c.damage(data);
        std::vector<std::string> problems = sanitizeSave(data);
        // Exactly one problem per damage, so a fault in one field raises nothing about another.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        c.expect(data);
        // The repaired data must pass its own check on a second run.
        EXPECT_TRUE(sanitizeSave(data).empty());
    }
}

// Run by the sanitizer build: a sum past the int's range is undefined behaviour there.
TEST(SaveFormat, ScoreSumsStopAtTheEndsOfTheirRange) {
    // addScores stops at the bounds: INT_MAX + 3220 stays INT_MAX and INT_MIN - 1 stays INT_MIN,
    // while in-range sums such as 400 + 3220 = 3620 are exact.
    struct Case {
        int a, b, sum;
    } cases[] = {{2147483647, 3220, 2147483647}, {-2147483647 - 1, -1, -2147483647 - 1}, {400, 3220, 3620}};
    for (const Case& c : cases) EXPECT_EQ(addScores(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// The stories seen and the day results follow the records in a block of their own. A save
// without it (every save of earlier versions, and one whose players have none) keeps the old
// layout byte for byte and reads as players who have seen nothing.
TEST(SaveFormat, ProgressBlockRoundTripsAndOldSavesReadWithout) {
    // The hand-written save has no progress block, so decoding gives default progress and
    // re-encoding must not add one.
    const std::string old = handWrittenSave();
    SaveData data = readSave(old).data;
    ASSERT_EQ(data.profiles.size(), 1u);
    EXPECT_EQ(data.profiles[0].storiesSeen, 0);
    EXPECT_EQ(data.profiles[0].days[3], DayResult{});
    EXPECT_EQ(encodeSave(data), old);

    // Once there is progress, the file grows by 8 bytes plus one extras record per profile, here
    // two.
    data.profiles.push_back(ProfileRecord{});
    setName(data.profiles[1].name, u"Bo");
    data.profiles[0].storiesSeen = 0b0011;
    data.profiles[0].days[0] = {1530, kDayExpert};
    data.profiles[0].days[1] = {900, kDayPassed};
    data.profiles[1].days[59] = {120, kDayNotPassed};
    const std::string bytes = encodeSave(data);
    ASSERT_EQ(bytes.size(), kSaveFixedBytes + 2 * kProfileRecordBytes + 8 + 2 * kExtrasRecordBytes);
    SaveReading reading = readSave(bytes);
    ASSERT_TRUE(reading.readable);
    EXPECT_TRUE(reading.problems.empty()) << reading.problems[0];
    ASSERT_EQ(reading.data.profiles.size(), 2u);
    EXPECT_EQ(reading.data.profiles[0].storiesSeen, 0b0011);
    EXPECT_EQ(reading.data.profiles[0].days[0], (DayResult{1530, kDayExpert}));
    EXPECT_EQ(reading.data.profiles[0].days[1], (DayResult{900, kDayPassed}));
    EXPECT_EQ(reading.data.profiles[1].days[59], (DayResult{120, kDayNotPassed}));
    EXPECT_EQ(encodeSave(reading.data), bytes);

    // A block that does not match the records is named and left out; the records stay.
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 4), bytes + "zzzz"}) {
        // Cutting 4 bytes or appending 4 makes the block disagree with the two records; both files
        // stay readable with both profiles and their names.
        SaveReading r = readSave(damaged);
        ASSERT_TRUE(r.readable);
        ASSERT_FALSE(r.problems.empty());
        ASSERT_EQ(r.data.profiles.size(), 2u);
        EXPECT_EQ(nameText(r.data.profiles[1].name), u"Bo");
        // Only the short file is checked for the dropped block: its problem names the progress
        // block and the progress falls back to nothing seen.
        if (damaged.size() < bytes.size()) {
            EXPECT_NE(r.problems[0].find("progress block"), std::string::npos) << r.problems[0];
            EXPECT_EQ(r.data.profiles[0].storiesSeen, 0);
        }
    }
}

// With no profiles, currentProfile 0 is accepted as it is, so a fresh save sanitizes without a
// problem.
TEST(SaveFormat, CurrentProfileZeroIsValidWithoutProfiles) {
    SaveData data = freshSaveData();
    EXPECT_TRUE(sanitizeSave(data).empty());
}

}  // namespace
