#pragma once
// Everything the game remembers between runs: the player profiles with their career progress,
// two high-score tables, the current profile and the two volumes, kept in "data.ssp" in the
// player's writable folder (which also holds config.ini and the log).
//
// The save is written whenever something worth keeping changes and once more at shutdown;
// every write replaces the file in one step, so the previous save survives any failure. Only
// one running copy of the game writes a folder's save: a second one keeps its state in memory.
#include "settings/folder_lock.h"
#include "settings/save_data.h"
#include "settings/save_storage.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kSaveFileName = "data.ssp";
inline constexpr const char* kLockFileName = "data.ssp.lock";

class cSettings {
public:
    // Prepares the folder (the override from --user-dir, else the XDG data folder), takes its
    // lock and loads the save. Nothing is logged yet: see startReport().
    explicit cSettings(const std::string& userDirOverride, SaveStorage& storage = systemSaveStorage());
    // Saves once more, with its log lines.
    ~cSettings();
    cSettings(const cSettings&) = delete;
    cSettings& operator=(const cSettings&) = delete;

    const std::string& appFolder() const { return appFolder_; }
    // Empty when the folder is refused: no configuration is read from or written to it.
    std::string configPath() const { return folderRefused_ ? std::string() : appFolder_ + "config.ini"; }
    // The folder exists, is the player's and takes new files.
    bool folderReady() const { return folderReady_; }
    // The folder is not the player's (or others can write it): nothing of it is read or written.
    bool folderRefused() const { return folderRefused_; }

    // What the start found worth logging (a damaged save, a folder in use, ...), one line each;
    // the shell writes them once the log is open. Later events are logged directly.
    const std::vector<std::string>& startReport() const { return startReport_; }
    // A message for the player when this run will not write the save; empty otherwise.
    const std::string& playerNotice() const { return playerNotice_; }
    bool folderInUse() const { return folderInUse_; }
    // Where a save problem of the running game is told to the player (once per run).
    void SetNoticeSink(std::function<void(const std::string&)> sink) { noticeSink_ = std::move(sink); }
    bool savesEnabled() const { return saveBlockedReason_.empty(); }

    // Writes the save. With reset, the header (current profile, volumes) and the high-score
    // names go back to their first-run values first. False when nothing was written.
    bool SaveSettings(bool reset);

    // Profiles. GetProfile gives the record to read and change in place, null outside the list.
    int ProfileCount() const { return static_cast<int>(data_.profiles.size()); }
    ProfileRecord* GetProfile(int index);
    const ProfileRecord* GetProfile(int index) const;
    // The first profile with exactly this name, or -1.
    int FindProfile(std::u16string_view name) const;
    // Appends a profile with the name (at most 49 characters kept) and saves; its index.
    int AddProfile(std::u16string_view name);
    // Removes the profile, keeps the current profile pointing at a profile, and saves.
    bool RemoveProfile(int index);
    int CurrentProfileIndex() const { return data_.currentProfile; }
    // The active player's record, or null while no profile exists.
    ProfileRecord* CurrentProfile() { return GetProfile(data_.currentProfile); }
    // Chooses the active player (kept within the profiles) and saves when it changed.
    void SetCurrentProfile(int index);

    // A career day is left: the current profile reaches the day and keeps it to continue with
    // the score and stars carried into it; then the save is written.
    void RecordCareerDay(int day, int totalScore, int stars);
    // A career day has shown its results: the current player's best score and medal of the day
    // rise when this result is better. Kept in memory; the save follows when the day is left.
    void RecordDayResult(int day, int score, bool passed, bool expert);
    // Stories 1 to 4 the current player has been shown; marking one saves.
    bool StorySeen(int story) const;
    void MarkStorySeen(int story);

    // High scores by table (0 career, 1 endless) and entry (0 best to 9).
    HighScoreEntry* HighScoreAt(int table, int entry);
    const HighScoreEntry* HighScoreAt(int table, int entry) const;
    std::u16string HighScoreName(int table, int entry) const;
    int HighScore(int table, int entry) const;
    void SetHighScoreName(int table, int entry, std::u16string_view name);
    // Enters a score below the entries that are at least as good, the last entry falling off,
    // and saves. The index taken, or -1 when the score is below 1 or the table has ten better.
    int InsertHighScore(int table, std::u16string_view name, int score);

    // Volumes 0..100, or -1 while the options menu has not stored them yet.
    int SoundVolume() const { return data_.soundVolume; }
    int MusicVolume() const { return data_.musicVolume; }
    // Stores both volumes (kept within -1..100) and saves.
    void SetVolumes(int soundVolume, int musicVolume);

private:
    void refuseFolder(const std::string& why);
    static bool folderTakesFiles(SaveStorage& storage, const std::string& folder, std::string& why);
    void takeFolderLock();
    void load();
    void loadBytes(const std::string& bytes);
    bool keepOriginal(const std::string& bytes, std::string& keptAs);
    void moveOversizedAside();
    void tellKept(const std::string& what, const std::string& keptAs);
    void blockSaves(const std::string& reason);
    void report(const std::string& line);
    bool saveNow();

    SaveStorage& storage_;
    std::string appFolder_;
    bool folderReady_ = false;
    bool folderRefused_ = false;
    FolderLock lock_;
    bool folderInUse_ = false;
    std::string saveBlockedReason_;
    bool blockedSaveReported_ = false;
    bool starting_ = true;
    std::vector<std::string> startReport_;
    std::string playerNotice_;
    std::function<void(const std::string&)> noticeSink_;
    bool failedSaveTold_ = false;
    SaveData data_ = freshSaveData();
};
