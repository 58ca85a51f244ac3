/*
 * Turns SaveData into the save's byte layout and back, and then pulls read values into their
 * ranges. encodeSave appends each field in layout order and adds the progress block only when some
 * profile has extras. readSave rejects bytes that are too short or carry another magic, reads the
 * fixed part through ByteReader, keeps only complete profile records and reads the progress block
 * when its mark follows; faults it can read around go to problems. sanitizeSave is meant to run on
 * the result and returns one line per value it changed.
 */
#include "settings/save_format.h"

#include <algorithm>
#include <cstdio>

namespace {

void putInt(std::string& out, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    // Least significant byte first; a negative value goes out as its bit pattern, so -1 becomes
    // four 0xFF bytes.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

void putName(std::string& out, const char16_t (&name)[kNameUnits]) {
    for (char16_t unit : name) {
        // Each UTF-16 unit is written low byte first, all 50 units including the zero padding,
        // giving 100 bytes.
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
}

// Reads from a buffer whose size the caller has checked.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    size_t remaining() const { return bytes_.size() - pos_; }

    // Checks no bounds itself; each caller in this file checks the total size or remaining()
    // before reading.
    int32_t readInt() {
        const int32_t value = peekInt();
        pos_ += 4;
        return value;
    }
    int32_t peekInt() const {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(byteAt(pos_ + i)) << (8 * i);
        return static_cast<int32_t>(bits);
    }
    // Clamped to what is left, so the position never passes the end of the buffer.
    void skip(size_t count) { pos_ += std::min(count, remaining()); }
    void readName(char16_t (&name)[kNameUnits]) {
        for (char16_t& unit : name) {
            unit = static_cast<char16_t>(byteAt(pos_) | (byteAt(pos_ + 1) << 8));
            pos_ += 2;
        }
    }

private:
    uint8_t byteAt(size_t i) const { return static_cast<uint8_t>(bytes_[i]); }

    std::string_view bytes_;
    size_t pos_ = 0;
};

// Every argument is passed as long long, so each conversion in the pattern must be %lld; unused
// arguments are ignored and the text is cut to 159 characters.
std::string format(const char* pattern, long long a, long long b = 0, long long c = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
    return buffer;
}

// True only when the stored name had no terminator; forcing the last unit to 0 cuts it to 49
// units.
bool terminate(char16_t (&name)[kNameUnits]) {
    if (name[kNameUnits - 1] == 0) return false;
    name[kNameUnits - 1] = 0;
    return true;
}

// Values outside low..high move to the nearest end, e.g. savedStars 7 becomes 3 with one problem
// line.
void clampInto(int32_t& value, int32_t low, int32_t high, const std::string& what, std::vector<std::string>& out) {
    if (value >= low && value <= high) return;
    out.push_back(what + format(" %lld outside %lld..%lld", value, low, high));
    value = std::clamp(value, low, high);
}

// Out-of-range volumes are not clamped but reset to not set, e.g. 250 becomes -1.
void sanitizeVolume(int32_t& volume, const char* what, std::vector<std::string>& out) {
    if (volume >= kVolumeNotSet && volume <= kMaxVolume) return;
    out.push_back(what + format(" %lld outside -1..100; not set", volume));
    volume = kVolumeNotSet;
}

void sanitizeProfile(ProfileRecord& profile, size_t index, std::vector<std::string>& out) {
    const std::string what = format("profile %lld", static_cast<long long>(index));
    if (terminate(profile.name)) out.push_back(what + ": name without terminator; cut to 49 characters");
    clampInto(profile.reachedDay, 0, kCareerDays - 1, what + ": reachedDay", out);
    // An invalid saved day also clears hasSavedDay, so it is never offered for continuing; this
    // runs before the flag check, which then sees 0.
    if (profile.savedDay < 0 || profile.savedDay >= kCareerDays) {
        out.push_back(what + format(": savedDay %lld outside 0..59; the saved day is dropped", profile.savedDay));
        profile.savedDay = std::clamp(profile.savedDay, 0, kCareerDays - 1);
        profile.hasSavedDay = 0;
    }
    if (profile.hasSavedDay != 0 && profile.hasSavedDay != 1) {
        out.push_back(what + format(": hasSavedDay %lld is neither 0 nor 1", profile.hasSavedDay));
        // Any other nonzero flag counts as set, e.g. 5 becomes 1.
        profile.hasSavedDay = 1;
    }
    clampInto(profile.savedStars, 0, kMaxStars, what + ": savedStars", out);
    clampInto(profile.savedScore, 0, kMaxCareerScore, what + ": savedScore", out);
    // With four stories this is 15; storiesSeen 19 (bit 4 set) keeps only 3.
    constexpr int32_t kAllStories = (1 << kStories) - 1;
    if ((profile.storiesSeen & ~kAllStories) != 0) {
        out.push_back(what + format(": storiesSeen %lld names stories that do not exist", profile.storiesSeen));
        profile.storiesSeen &= kAllStories;
    }
    for (int day = 0; day < kCareerDays; ++day) {
        const std::string dayWhat = what + format(": day %lld", day);
        clampInto(profile.days[day].bestScore, 0, kMaxCareerScore, dayWhat + " bestScore", out);
        clampInto(profile.days[day].medal, kDayNotPassed, kDayExpert, dayWhat + " medal", out);
    }
}

bool anyExtras(const SaveData& data) {
    return std::any_of(data.profiles.begin(), data.profiles.end(),
                       [](const ProfileRecord& profile) { return profile.HasExtras(); });
}

// Records follow the profile order, so readExtras pairs them with profiles by position.
void putExtras(std::string& out, const SaveData& data) {
    putInt(out, kExtrasMark);
    putInt(out, static_cast<int32_t>(data.profiles.size()));
    for (const ProfileRecord& profile : data.profiles) {
        putInt(out, profile.storiesSeen);
        for (const DayResult& day : profile.days) {
            putInt(out, day.bestScore);
            putInt(out, day.medal);
        }
    }
}

// The progress block, when the bytes after the records begin with its mark. A block that does not
// match the records is a problem and is not read: the players keep their records.
void readExtras(ByteReader& in, SaveData& data, std::vector<std::string>& problems) {
    // Fewer than 8 bytes or another first value means there is no block; readSave then reports
    // those bytes as trailing.
    if (in.remaining() < 8 || in.peekInt() != kExtrasMark) return;
    const size_t blockBytes = in.remaining();
    in.readInt();
    const int32_t count = in.readInt();
    const size_t expected = data.profiles.size() * kExtrasRecordBytes;
    // The count must equal the number of profile records kept, e.g. 3 profiles need 1452 bytes
    // after mark and count; otherwise the whole block is dropped.
    if (count != static_cast<int32_t>(data.profiles.size()) || in.remaining() < expected) {
        problems.push_back(
            format("the progress block after the records holds %lld bytes for %lld players; the "
                   "stories seen and the day results are not read",
                   static_cast<long long>(blockBytes), count));
        // Skipping the rest keeps the rejected block from being reported again as trailing bytes.
        in.skip(in.remaining());
        return;
    }
    for (ProfileRecord& profile : data.profiles) {
        profile.storiesSeen = in.readInt();
        for (DayResult& day : profile.days) {
            day.bestScore = in.readInt();
            day.medal = in.readInt();
        }
    }
}

}  // namespace

std::string encodeSave(const SaveData& data) {
    std::string out;
    // The reservation leaves out the progress block, so it only sizes the common case.
    out.reserve(kSaveFixedBytes + data.profiles.size() * kProfileRecordBytes);
    putInt(out, kSaveMagic);
    putInt(out, data.currentProfile);
    putInt(out, data.soundVolume);
    putInt(out, data.musicVolume);
    for (const auto& table : data.highScores) {
        for (const HighScoreEntry& entry : table) {
            putName(out, entry.name);
            putInt(out, entry.score);
        }
    }
    putInt(out, static_cast<int32_t>(data.profiles.size()));
    for (const ProfileRecord& profile : data.profiles) {
        putName(out, profile.name);
        putInt(out, profile.reachedDay);
        putInt(out, profile.hasSavedDay);
        putInt(out, profile.savedDay);
        putInt(out, profile.savedScore);
        putInt(out, profile.savedStars);
    }
    // A save with no progress leaves the block out entirely, and readSave treats its absence as
    // nothing seen and nothing finished.
    if (anyExtras(data)) putExtras(out, data);
    return out;
}

SaveReading readSave(std::string_view bytes) {
    SaveReading result;
    // After this check every read of the fixed part stays inside the buffer; kSaveFixedBytes is 16
    // + 2080 + 4 = 2100.
    if (bytes.size() < kSaveFixedBytes) {
        result.reason = bytes.empty() ? "the file is empty"
                                      : format("the file has %lld bytes; a save has at least %lld",
                                               static_cast<long long>(bytes.size()), kSaveFixedBytes);
        return result;
    }
    ByteReader in(bytes);
    const int32_t magic = in.readInt();
    if (magic != kSaveMagic) {
        result.reason = format("the file begins with %lld instead of the save mark %lld", magic, kSaveMagic);
        return result;
    }
    // From here the bytes count as a save; later faults only add problems.
    result.readable = true;
    SaveData& data = result.data;
    data.currentProfile = in.readInt();
    data.soundVolume = in.readInt();
    data.musicVolume = in.readInt();
    for (auto& table : data.highScores) {
        for (HighScoreEntry& entry : table) {
            in.readName(entry.name);
            entry.score = in.readInt();
        }
    }
    const int32_t count = in.readInt();
    // Partial records are never read, e.g. 250 bytes remaining gives 2 complete records and leaves
    // 10 bytes.
    const size_t complete = in.remaining() / kProfileRecordBytes;
    if (count < 0) {
        result.problems.push_back(format("the profile count %lld is negative; no profile is read", count));
    } else if (static_cast<size_t>(count) > complete) {
        result.problems.push_back(format("the profile count is %lld but the file holds %lld complete records", count,
                                         static_cast<long long>(complete)));
    }
    // A negative count keeps no profile; otherwise the smaller of count and complete, e.g. count 5
    // with 2 complete records keeps 2.
    const size_t kept = count < 0 ? 0 : std::min(static_cast<size_t>(count), complete);
    data.profiles.resize(kept);
    for (ProfileRecord& profile : data.profiles) {
        in.readName(profile.name);
        profile.reachedDay = in.readInt();
        profile.hasSavedDay = in.readInt();
        profile.savedDay = in.readInt();
        profile.savedScore = in.readInt();
        profile.savedStars = in.readInt();
    }
    // With a negative count no record was read, so neither the block nor trailing bytes are looked
    // at.
    if (count >= 0) readExtras(in, data, result.problems);
    if (count >= 0 && in.remaining() > 0)
        result.problems.push_back(
            format("%lld bytes follow the last complete profile record", static_cast<long long>(in.remaining())));
    return result;
}

std::vector<std::string> sanitizeSave(SaveData& data) {
    std::vector<std::string> out;
    for (int t = 0; t < kHighScoreTables; ++t)
        for (int e = 0; e < kHighScoreEntries; ++e)
            if (terminate(data.highScores[t][e].name))
                out.push_back(format("high-score table %lld entry %lld: name without terminator", t, e));
    for (size_t i = 0; i < data.profiles.size(); ++i) sanitizeProfile(data.profiles[i], i, out);
    const auto profiles = static_cast<int32_t>(data.profiles.size());
    // max(profiles, 1) lets 0 stand when there are no profiles; currentProfile 4 with 2 profiles
    // becomes 1.
    if (data.currentProfile < 0 || data.currentProfile >= std::max(profiles, 1)) {
        out.push_back(
            format("currentProfile %lld does not name one of the %lld profiles", data.currentProfile, profiles));
        data.currentProfile = std::clamp(data.currentProfile, 0, std::max(profiles - 1, 0));
    }
    sanitizeVolume(data.soundVolume, "soundVolume", out);
    sanitizeVolume(data.musicVolume, "musicVolume", out);
    return out;
}
