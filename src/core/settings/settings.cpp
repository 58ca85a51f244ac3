/*
 * Keeps the game's save data in the player folder. The constructor resolves and checks the folder,
 * takes its lock and loads the save, and every problem goes through blockSaves, report and
 * playerNotice_. A damaged or oversized save is kept under another name before a fresh or repaired
 * save replaces it. Only the first block reason is stored and nothing clears it, so a blocked run
 * stays blocked. Every later change goes through saveNow, which sanitizes data_ and replaces the
 * file durably; lines reported while starting_ is true collect in startReport_, and later ones go
 * straight to the log.
 */
#include "settings/settings.h"

#include "base/log.h"
#include "platform/files.h"
#include "settings/app_folder.h"
#include "settings/durable_write.h"
#include "settings/save_format.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {
// True only for a table in 0..kHighScoreTables-1 and an entry in 0..kHighScoreEntries-1; the
// high-score accessors build on it, so they return null or defaults instead of indexing outside
// data_.highScores.
bool validTable(int table, int entry) {
    return table >= 0 && table < kHighScoreTables && entry >= 0 && entry < kHighScoreEntries;
}
}  // namespace

cSettings::cSettings(const std::string& userDirOverride, SaveStorage& storage) : storage_(storage) {
    std::string shipped = dataPath("data/config/config.ini");
    appFolder_ = resolveAppFolder(userDirOverride, shipped);
    std::string why;
    if (!prepareAppFolder(appFolder_, shipped, &why)) {
        // A folder that is not the player's is not read either: its files may be anyone's.
        folderRefused_ = errno == EPERM;
        refuseFolder(why);
    } else if (!folderTakesFiles(storage_, appFolder_, why)) {
        refuseFolder(why);
        // Saves are already blocked at this point, so load may read the save but can never write
        // the fresh or repaired save it would otherwise start.
        load();  // the progress kept there is still the player's, only saving is off
    } else {
        folderReady_ = true;
        // The lock is taken before load, so a second running copy has its saves blocked before
        // load could write a first-run or repaired save.
        takeFolderLock();
        load();
    }
    // From here on report writes to the log directly instead of collecting lines for startReport.
    starting_ = false;
}

void cSettings::refuseFolder(const std::string& why) {
    // The three messages share one state word; for a refused folder the log line reads "Settings:
    // The player folder <folder> cannot be used safely: <why>; this run does not write the save".
    // Unlike tellKept, this overwrites any earlier playerNotice_.
    const std::string folder =
        appFolder_.empty() ? std::string("The player folder") : "The player folder " + appFolder_;
    const std::string state = folderRefused_ ? " cannot be used safely" : " cannot be created or written";
    blockSaves("the player folder" + state + " (" + why + ")");
    report("Settings: " + folder + state + ": " + why + "; this run does not write the save");
    playerNotice_ = folder + state + ":\n" + why + ".\nThis run will not save any progress.";
}

// A folder that is there but takes no new file (read-only, a full disk) keeps no save either.
bool cSettings::folderTakesFiles(SaveStorage& storage, const std::string& folder, std::string& why) {
    // The probe name carries the process id, so two copies testing the same folder at once do not
    // touch each other's file. A stale probe is removed before the create. The folder is expected
    // to end with its separator, because every path here is built by plain concatenation.
    const std::string probe = folder + ".write-test." + std::to_string(::getpid());
    storage.removeFile(probe);
    std::unique_ptr<WritableFile> file = storage.createFile(probe);
    if (!file) {
        // The message takes errno as the failed createFile left it.
        why = folder + " cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    file->close();
    storage.removeFile(probe);
    return true;
}

cSettings::~cSettings() {
    // This is the final write, without reset. When saves are blocked, saveNow only logs the
    // blocked reason, and only if it was not logged earlier in the run.
    logWrite("\n--- ~cSettings() ---\n");
    logWrite("begin SaveSettings\n");
    SaveSettings(false);
    logWrite("end SaveSettings\n");
    logWrite("end destructor\n");
}

void cSettings::takeFolderLock() {
    // Only InUse blocks saves. Unavailable leaves saves enabled, so a folder without a lock file
    // still gets saved to, and any real failure shows at the first write.
    switch (lock_.acquire(appFolder_ + kLockFileName)) {
        case FolderLock::State::Held: break;
        case FolderLock::State::InUse:
            folderInUse_ = true;
            blockSaves("another copy of the game is using " + appFolder_);
            report("Settings: another copy of the game is using " + appFolder_ + "; this copy does not write the save");
            playerNotice_ = "Tumblewick is already running with the player folder " + appFolder_ +
                            ".\nThis copy will not save any progress.";
            break;
        case FolderLock::State::Unavailable:
            // Without a lock file the folder is most likely read-only; the saves will tell.
            report(std::string("Settings: no lock on the player folder (") + std::strerror(errno) + ")");
            break;
    }
}

void cSettings::load() {
    std::string bytes;
    // Each read outcome ends differently: Missing writes a first-run save at once, Failed blocks
    // saves for the run, TooLarge moves the file aside, and Ok decodes the bytes.
    switch (storage_.readFile(appFolder_ + kSaveFileName, bytes)) {
        // A missing file means the first run. data_ still holds freshSaveData, and
        // SaveSettings(true) resets the header and high-score names on it before writing.
        case SaveStorage::Read::Missing: SaveSettings(true); return;
        case SaveStorage::Read::Failed: {
            // O_NOFOLLOW says ELOOP for a link: the player's files are never read through one.
            std::string why = errno == ELOOP
                                  ? "it is a symbolic link, and links are not followed for the player's files"
                                  : std::strerror(errno);
            blockSaves(std::string(kSaveFileName) + " cannot be read (" + why + ")");
            report(std::string("Settings: ") + kSaveFileName + " cannot be read (" + why +
                   "); this run starts without profiles and does not write the save");
            // An earlier notice, such as the one set when the folder is in use, is not
            // overwritten.
            if (playerNotice_.empty())
                playerNotice_ = std::string("The saved progress in ") + appFolder_ + kSaveFileName +
                                " cannot be read (" + why + ").\nThis run will not save any progress.";
            return;
        }
        case SaveStorage::Read::TooLarge: moveOversizedAside(); return;
        case SaveStorage::Read::Ok: loadBytes(bytes); return;
    }
}

// No save the game writes comes near the bound: the file is not read (it may be gigabytes) and
// keeps its bytes under another name, moved rather than copied.
void cSettings::moveOversizedAside() {
    report(std::string("Settings: ") + kSaveFileName + " is larger than " + std::to_string(kMaxSaveBytes) +
           " bytes; it is not a save file");
    // When saves are already blocked, the oversized file is only logged and left where it is; no
    // fresh save could be written anyway.
    if (!savesEnabled()) return;
    std::string error;
    const std::string keptAs = moveDamagedAside(storage_, appFolder_, kSaveFileName, error);
    // An empty name means the move failed, and error then holds why.
    if (keptAs.empty()) {
        report("Settings: the oversized file cannot be moved aside (" + error + "); this run does not write the save");
        blockSaves("the oversized save could not be moved aside");
        playerNotice_ = std::string("The file ") + appFolder_ + kSaveFileName +
                        " is far too large to be a save and could not be moved aside.\nThis run will not save any "
                        "progress.";
        return;
    }
    report("Settings: the file is kept as " + keptAs + "; a fresh save is started");
    tellKept("was not a save file", keptAs);
    // data_ is still freshSaveData here, so the reset save starts the player over while the kept
    // file sits beside it.
    SaveSettings(true);
}

void cSettings::tellKept(const std::string& what, const std::string& keptAs) {
    // Only the first notice of the run survives. For example, what "was damaged and is repaired"
    // gives "The saved progress in <folder>data.ssp was damaged and is repaired." followed by the
    // kept name on the next line.
    if (!playerNotice_.empty()) return;
    playerNotice_ = std::string("The saved progress in ") + appFolder_ + kSaveFileName + " " + what +
                    ".\nThe old file is kept as " + appFolder_ + keptAs + ".";
}

void cSettings::loadBytes(const std::string& bytes) {
    SaveReading reading = readSave(bytes);
    // Unreadable bytes leave data_ fresh, and a fresh save is written only after a copy of the
    // original exists. If keepOriginal fails, it has already blocked saves, so the damaged file
    // stays in place.
    if (!reading.readable) {
        report(std::string("Settings: ") + kSaveFileName + " is not a save file: " + reading.reason);
        std::string keptAs;
        if (keepOriginal(bytes, keptAs)) {
            report("Settings: the file is kept as " + keptAs + "; a fresh save is started");
            tellKept("was damaged and a fresh save is started", keptAs);
            SaveSettings(true);
        }
        return;
    }
    std::vector<std::string> problems = reading.problems;
    // sanitizeSave returns one line per change it made to reading.data. Those lines join the
    // reading problems, so a save that only needed sanitizing is also copied aside and rewritten.
    for (std::string& line : sanitizeSave(reading.data)) problems.push_back(std::move(line));
    data_ = std::move(reading.data);
    if (problems.empty()) return;
    for (const std::string& line : problems) report(std::string("Settings: ") + kSaveFileName + ": " + line);
    std::string keptAs;
    if (keepOriginal(bytes, keptAs)) {
        report("Settings: the save is repaired; the original is kept as " + keptAs);
        tellKept("was damaged and is repaired", keptAs);
        // No reset here, because a reset would wipe the current profile, volumes and high-score
        // names that were just read.
        SaveSettings(false);
    }
}

// Writes a copy of a damaged save before anything replaces it. A copy that cannot be written
// stops this run from saving, so the original stays for a later run or for support.
bool cSettings::keepOriginal(const std::string& bytes, std::string& keptAs) {
    // With saves blocked, nothing will replace the damaged file, so no copy is made and the caller
    // starts no new save.
    if (!savesEnabled()) return false;
    std::string error;
    keptAs = keepDamagedCopy(storage_, appFolder_, kSaveFileName, bytes, error);
    if (!keptAs.empty()) return true;
    report("Settings: the damaged save cannot be kept (" + error + "); this run does not write the save");
    blockSaves("the damaged save could not be kept");
    playerNotice_ = std::string("The saved progress in ") + appFolder_ + kSaveFileName +
                    " is damaged and no copy of it could be kept.\nThis run will not save any progress.";
    return false;
}

void cSettings::blockSaves(const std::string& reason) {
    // Only the first reason is kept, and nothing clears it, so savesEnabled stays false for the
    // rest of the run and later reasons are dropped.
    if (saveBlockedReason_.empty()) saveBlockedReason_ = reason;
}

void cSettings::report(const std::string& line) {
    // While the constructor runs, lines are held for startReport; afterwards each one goes to
    // logWrite with a newline.
    if (starting_) {
        startReport_.push_back(line);
    } else {
        logWrite("%s\n", line.c_str());
    }
}

bool cSettings::SaveSettings(bool reset) {
    // Reset leaves the profiles and the high-score numbers alone. Only the current profile, both
    // volumes and every high-score name (set to three dashes) change.
    if (reset) {
        data_.currentProfile = 0;
        data_.soundVolume = kVolumeNotSet;
        data_.musicVolume = kVolumeNotSet;
        for (auto& table : data_.highScores)
            for (HighScoreEntry& entry : table) setName(entry.name, u"---");
    }
    return saveNow();
}

bool cSettings::saveNow() {
    if (!savesEnabled()) {
        // The blocked reason is logged on the first refused write only; every later call returns
        // false silently.
        if (!blockedSaveReported_) report("SaveSettings: not written, " + saveBlockedReason_);
        blockedSaveReported_ = true;
        return false;
    }
    // The game's own changes in place (days, stars) never make a save that the next start
    // would have to call damaged.
    for (const std::string& line : sanitizeSave(data_)) report("SaveSettings: " + line + "; fixed before saving");
    std::string error;
    // On failure error is filled and data_ stays in memory unchanged, so a later call can still
    // write everything played so far.
    if (replaceFileDurably(storage_, appFolder_, kSaveFileName, encodeSave(data_), error)) return true;
    report("SaveSettings FAILED (" + error + "); the game goes on, the previous save is kept");
    // The player is told through the sink at most once per run, and not at all before
    // SetNoticeSink is called; each failure is still logged.
    if (noticeSink_ && !failedSaveTold_) {
        failedSaveTold_ = true;
        noticeSink_("Your progress could not be saved in " + appFolder_ + kSaveFileName + "\n(" + error +
                    ").\nThe previous save is kept: what was played since it is not.");
    }
    return false;
}

ProfileRecord* cSettings::GetProfile(int index) {
    // Bounds-checked against the profile vector, so the -1 from FindProfile yields null.
    if (index < 0 || index >= ProfileCount()) return nullptr;
    return &data_.profiles[static_cast<size_t>(index)];
}

const ProfileRecord* cSettings::GetProfile(int index) const {
    if (index < 0 || index >= ProfileCount()) return nullptr;
    return &data_.profiles[static_cast<size_t>(index)];
}

int cSettings::FindProfile(std::u16string_view name) const {
    // Compares the whole stored name as nameText returns it, so case and length must match; among
    // duplicates the lowest index wins.
    for (int i = 0; i < ProfileCount(); ++i)
        if (nameText(data_.profiles[static_cast<size_t>(i)].name) == name) return i;
    return -1;
}

int cSettings::AddProfile(std::u16string_view name) {
    // There is no duplicate check, so an existing name is added again and FindProfile finds only
    // the first one. The index is returned even when saveNow fails, because the profile stays in
    // memory.
    ProfileRecord& profile = data_.profiles.emplace_back();
    setName(profile.name, name);
    saveNow();
    return ProfileCount() - 1;
}

bool cSettings::RemoveProfile(int index) {
    if (!GetProfile(index)) return false;
    data_.profiles.erase(data_.profiles.begin() + index);
    // Removing a profile before the current one shifts the index down so it still names the same
    // player; for example, current 3 with profile 1 removed gives 2.
    if (index < data_.currentProfile) --data_.currentProfile;
    // Removing the current last profile (current 2 of 3) leaves 2 out of range, and the clamp
    // pulls it to 1. With no profiles left it becomes 0, which CurrentProfile maps to null.
    data_.currentProfile = std::clamp(data_.currentProfile, 0, std::max(ProfileCount() - 1, 0));
    saveNow();
    return true;
}

void cSettings::SetCurrentProfile(int index) {
    // For example, 7 with three profiles selects 2, and any index with no profiles gives 0.
    // Nothing is written when the clamped index is already current.
    index = std::clamp(index, 0, std::max(ProfileCount() - 1, 0));
    if (index == data_.currentProfile) return;
    data_.currentProfile = index;
    saveNow();
}

void cSettings::RecordCareerDay(int day, int totalScore, int stars) {
    ProfileRecord* profile = CurrentProfile();
    if (!profile) return;
    // An out-of-range day is clamped rather than refused. reachedDay only rises, while savedDay is
    // overwritten even by an earlier day.
    day = std::clamp(day, 0, kCareerDays - 1);
    profile->reachedDay = std::max(profile->reachedDay, day);
    profile->hasSavedDay = 1;
    profile->savedDay = day;
    profile->savedScore = totalScore;
    profile->savedStars = std::clamp(stars, 0, kMaxStars);
    saveNow();
}

void cSettings::RecordDayResult(int day, int score, bool passed, bool expert) {
    ProfileRecord* profile = CurrentProfile();
    if (!profile || day < 0 || day >= kCareerDays) return;
    DayResult& result = profile->days[day];
    // The score is clamped before the comparison, and best score and medal each keep their own
    // maximum, so a weaker score with a better medal still raises the medal.
    result.bestScore = std::max(result.bestScore, std::clamp(score, 0, kMaxCareerScore));
    // expert counts only together with passed; expert without passed gives kDayNotPassed.
    const int32_t medal = expert && passed ? kDayExpert : (passed ? kDayPassed : kDayNotPassed);
    result.medal = std::max(result.medal, medal);
}

bool cSettings::StorySeen(int story) const {
    const ProfileRecord* profile = GetProfile(data_.currentProfile);
    // Story n is bit n-1 of storiesSeen, so story 3 tests mask 4; numbers outside 1..kStories give
    // false.
    return profile && story >= 1 && story <= kStories && (profile->storiesSeen & (1 << (story - 1))) != 0;
}

void cSettings::MarkStorySeen(int story) {
    ProfileRecord* profile = CurrentProfile();
    // A story already marked writes nothing.
    if (!profile || story < 1 || story > kStories || StorySeen(story)) return;
    profile->storiesSeen |= 1 << (story - 1);
    saveNow();
}

HighScoreEntry* cSettings::HighScoreAt(int table, int entry) {
    return validTable(table, entry) ? &data_.highScores[table][entry] : nullptr;
}

const HighScoreEntry* cSettings::HighScoreAt(int table, int entry) const {
    return validTable(table, entry) ? &data_.highScores[table][entry] : nullptr;
}

std::u16string cSettings::HighScoreName(int table, int entry) const {
    const HighScoreEntry* e = HighScoreAt(table, entry);
    return e ? nameText(e->name) : std::u16string();
}

int cSettings::HighScore(int table, int entry) const {
    const HighScoreEntry* e = HighScoreAt(table, entry);
    return e ? e->score : 0;
}

void cSettings::SetHighScoreName(int table, int entry, std::u16string_view name) {
    if (HighScoreEntry* e = HighScoreAt(table, entry)) setName(e->name, name);
}

int cSettings::InsertHighScore(int table, std::u16string_view name, int score) {
    // Checking entry 0 validates the table index on its own before data_.highScores[table] is
    // used.
    if (score < 1 || !HighScoreAt(table, 0)) return -1;
    HighScoreEntry* entries = data_.highScores[table];
    int at = 0;
    while (at < kHighScoreEntries && entries[at].score >= score) ++at;
    if (at == kHighScoreEntries) return -1;
    // Entries that are not worse than the new score stay where they are, even in a table that
    // is out of order.
    for (int a = kHighScoreEntries - 1; a > at; --a)
        if (entries[a].score < score) entries[a] = entries[a - 1];
    setName(entries[at].name, name);
    entries[at].score = score;
    saveNow();
    return at;
}

void cSettings::SetVolumes(int soundVolume, int musicVolume) {
    // Values below kVolumeNotSet become kVolumeNotSet rather than 0, and values above kMaxVolume
    // become kMaxVolume.
    data_.soundVolume = std::clamp(soundVolume, kVolumeNotSet, kMaxVolume);
    data_.musicVolume = std::clamp(musicVolume, kVolumeNotSet, kMaxVolume);
    saveNow();
}
