/*
 * Drives cSettings against a real temporary folder. Each test builds one or more cSettings for the
 * folder, acts on profiles, high scores and volumes, and inspects data.ssp with readSave, file
 * modes, side files and the start report. A cSettings given a FaultyStorage meets injected read,
 * create or write faults instead of the real file system. The tests pin down when the save is
 * written, and how damaged, unreadable, linked or locked saves are kept aside or left alone. They
 * also fix which folders are refused and how the home folder and user configuration are found.
 */
#include "settings/settings.h"
#include "base/log.h"
#include "platform/files.h"
#include "settings/app_folder.h"
#include "settings/save_format.h"

#include "faulty_storage.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Joins report lines one per line, so a failed expectation prints the whole report.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

struct Settings : ::testing::Test {
    std::string dir;

    // The folder name joins the process id and the test name so that separate tests and parallel
    // runs use separate folders. Any leftover with the same name is removed, so each test starts
    // without a save.
    void SetUp() override {
        dir = ::testing::TempDir() + "/tw_settings_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string& name) const { return dir + "/" + name; }
    // A missing or unreadable save reads as the empty string, which is not a valid save.
    std::string savedBytes() const { return readWholeFile(file("data.ssp")).value_or(""); }
    // An ASSERT inside a void helper ends only the helper, not the calling test.
    void writeSave(const std::string& bytes) {
        fs::create_directories(dir);
        ASSERT_TRUE(writeFileAtomically(file("data.ssp"), bytes));
    }
};

TEST_F(Settings, FirstRunWritesAFreshPrivateSave) {
    {
        cSettings settings(dir);
        EXPECT_TRUE(settings.startReport().empty());
        EXPECT_TRUE(settings.playerNotice().empty());
        EXPECT_EQ(settings.ProfileCount(), 0);
        EXPECT_EQ(settings.CurrentProfile(), nullptr);
        EXPECT_EQ(settings.SoundVolume(), -1);
        EXPECT_EQ(settings.MusicVolume(), -1);
        EXPECT_EQ(settings.HighScoreName(1, 9), u"---");
    }
    // Once the settings are gone the file holds exactly the 2100 bytes encodeSave gives for
    // freshSaveData, private to the user: file 0600, folder 0700.
    EXPECT_EQ(savedBytes(), encodeSave(freshSaveData()));
    struct stat st {};
    ASSERT_EQ(::stat(file("data.ssp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The first run changes things only through its calls, and a second cSettings on the same folder
// must see all of it. RecordCareerDay stores day, score and stars on the current profile and
// raises its reachedDay.
TEST_F(Settings, WhatOneRunSavesTheNextLoads) {
    {
        cSettings settings(dir);
        settings.AddProfile(u"Ada");
        settings.AddProfile(u"B\u00e9a");
        settings.SetCurrentProfile(1);
        settings.RecordCareerDay(23, 15200, 3);
        settings.InsertHighScore(0, u"B\u00e9a", 15200);
        settings.InsertHighScore(1, u"Ada", 880);
        settings.SetVolumes(35, 80);
        // This write goes round the setters, so it reaches the file only through the save made
        // when the settings are destroyed.
        settings.GetProfile(0)->reachedDay = 4;  // changed in place, saved at the end
    }
    cSettings settings(dir);
    EXPECT_TRUE(settings.startReport().empty()) << joined(settings.startReport());
    ASSERT_EQ(settings.ProfileCount(), 2);
    EXPECT_EQ(settings.CurrentProfileIndex(), 1);
    const ProfileRecord* bea = settings.CurrentProfile();
    EXPECT_EQ(nameText(bea->name), u"B\u00e9a");
    EXPECT_EQ(bea->reachedDay, 23);
    EXPECT_EQ(bea->hasSavedDay, 1);
    EXPECT_EQ(bea->savedDay, 23);
    EXPECT_EQ(bea->savedScore, 15200);
    EXPECT_EQ(bea->savedStars, 3);
    EXPECT_EQ(settings.GetProfile(0)->reachedDay, 4);
    EXPECT_EQ(settings.HighScoreName(0, 0), u"B\u00e9a");
    EXPECT_EQ(settings.HighScore(0, 0), 15200);
    EXPECT_EQ(settings.HighScoreName(1, 0), u"Ada");
    EXPECT_EQ(settings.HighScore(1, 0), 880);
    EXPECT_EQ(settings.SoundVolume(), 35);
    EXPECT_EQ(settings.MusicVolume(), 80);
}

TEST_F(Settings, ChangesThatMatterAreSavedAtOnce) {
    cSettings settings(dir);
    // Re-reads and decodes data.ssp after each call, showing that each call wrote the file at once
    // without a new cSettings.
    auto profilesOnDisk = [&] { return readSave(savedBytes()).data.profiles.size(); };
    settings.AddProfile(u"Ada");
    EXPECT_EQ(profilesOnDisk(), 1u);
    settings.AddProfile(u"Bo");
    settings.RemoveProfile(0);
    EXPECT_EQ(profilesOnDisk(), 1u);
    settings.InsertHighScore(1, u"Bo", 50);
    EXPECT_EQ(readSave(savedBytes()).data.highScores[1][0].score, 50);
    settings.SetVolumes(10, 20);
    EXPECT_EQ(readSave(savedBytes()).data.musicVolume, 20);
    settings.RecordCareerDay(5, 700, 1);
    EXPECT_EQ(readSave(savedBytes()).data.profiles[0].savedDay, 5);
}

// Indexes outside 0..ProfileCount()-1 give nullptr or false. With no profile, RecordCareerDay
// changes nothing.
TEST_F(Settings, ProfilesStayWithinTheirBounds) {
    cSettings settings(dir);
    EXPECT_EQ(settings.GetProfile(0), nullptr);
    EXPECT_FALSE(settings.RemoveProfile(0));
    settings.RecordCareerDay(3, 100, 2);  // no player: nothing to record
    EXPECT_EQ(settings.AddProfile(std::u16string(60, u'n')), 0);
    EXPECT_EQ(nameText(settings.GetProfile(0)->name), std::u16string(49, u'n'));
    settings.AddProfile(u"Bo");
    settings.AddProfile(u"Cy");
    EXPECT_EQ(settings.FindProfile(u"Bo"), 1);
    // FindProfile matches whole names only, so "B" does not find "Bo".
    EXPECT_EQ(settings.FindProfile(u"B"), -1);
    EXPECT_EQ(settings.GetProfile(3), nullptr);
    EXPECT_EQ(settings.GetProfile(-1), nullptr);

    settings.SetCurrentProfile(2);
    // The current index 2 moves down to 1 when profile 0 goes, so the same player stays current.
    settings.RemoveProfile(0);  // a profile before the current one: it still names Cy
    EXPECT_EQ(nameText(settings.CurrentProfile()->name), u"Cy");
    // Removing the current profile when it is last puts the index at 0 rather than past the list.
    settings.RemoveProfile(1);  // the current one, last in the list
    EXPECT_EQ(settings.CurrentProfileIndex(), 0);
    settings.RemoveProfile(0);
    EXPECT_EQ(settings.CurrentProfile(), nullptr);
    // With no profiles the requested 5 falls back to 0, the value sanitizeSave accepts for an
    // empty list.
    settings.SetCurrentProfile(5);
    EXPECT_EQ(settings.CurrentProfileIndex(), 0);
}

// reachedDay only grows, so 12 stays after day 4, while the saved day, score and stars take the
// latest call's values.
TEST_F(Settings, CareerDayKeepsTheHighestDayReached) {
    cSettings settings(dir);
    settings.AddProfile(u"Ada");
    settings.RecordCareerDay(12, 900, 2);
    settings.RecordCareerDay(4, 300, 1);
    const ProfileRecord* p = settings.CurrentProfile();
    EXPECT_EQ(p->reachedDay, 12);
    EXPECT_EQ(p->savedDay, 4);
    EXPECT_EQ(p->savedScore, 300);
    EXPECT_EQ(p->savedStars, 1);
}

// Entries stay in descending order and a new score goes below every equal one. 800 into 900, 800,
// 800, 700 lands at index 3, pushing Old to 4 and the last 0 off the end.
TEST_F(Settings, HighScoresTakeNewEntriesBelowEqualOnes) {
    cSettings settings(dir);
    const int scores[] = {900, 800, 800, 700, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) settings.HighScoreAt(0, i)->score = scores[i];
    settings.SetHighScoreName(0, 3, u"Old");

    EXPECT_EQ(settings.InsertHighScore(0, u"New", 800), 3);
    const int expected[] = {900, 800, 800, 800, 700, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(settings.HighScore(0, i), expected[i]) << i;
    EXPECT_EQ(settings.HighScoreName(0, 3), u"New");
    EXPECT_EQ(settings.HighScoreName(0, 4), u"Old");
    EXPECT_EQ(settings.HighScore(1, 0), 0);  // the other table is untouched

    // A 0 is refused although the bottom entries hold 0: it would go below them, at index 10.
    EXPECT_EQ(settings.InsertHighScore(0, u"Zero", 0), -1);
    for (int i = 0; i < 10; ++i) settings.HighScoreAt(1, i)->score = 1000 - i;
    // 1000 down to 991 are ten scores at or above 991, so a new 991 would also land at index 10.
    EXPECT_EQ(settings.InsertHighScore(1, u"Low", 991), -1);  // ten better or equal scores
    EXPECT_EQ(settings.InsertHighScore(1, u"Top", 5000), 0);
    // 5000 goes in at 0 and the rest shift down one, so 991 drops out and 992 is last.
    EXPECT_EQ(settings.HighScore(1, 9), 992);  // the last entry fell off
    // Only tables 0 and 1 and entries 0..9 exist.
    EXPECT_EQ(settings.HighScoreAt(2, 0), nullptr);
    EXPECT_EQ(settings.HighScoreAt(0, 10), nullptr);
    EXPECT_EQ(settings.InsertHighScore(2, u"X", 10), -1);
}

// SaveSettings sanitizes the settings themselves, not only what is written. savedStars -1 reads 0
// in memory afterwards, and reachedDay 60 is written as 59.
TEST_F(Settings, ValuesChangedInPlaceAreBroughtIntoRangeBeforeSaving) {
    cSettings settings(dir);
    settings.AddProfile(u"Ada");
    settings.GetProfile(0)->savedStars = -1;
    settings.GetProfile(0)->reachedDay = 60;
    EXPECT_TRUE(settings.SaveSettings(false));
    EXPECT_EQ(settings.GetProfile(0)->savedStars, 0);
    SaveReading reading = readSave(savedBytes());
    SaveData stored = reading.data;
    EXPECT_TRUE(sanitizeSave(stored).empty());
    EXPECT_EQ(stored.profiles[0].reachedDay, 59);
}

// SaveSettings(true) returns the header and the high-score names to their fresh values (current
// profile 0, volume -1, names "---") but keeps the scores and both profiles.
TEST_F(Settings, ResetRestoresTheHeaderAndNamesButKeepsProfilesAndScores) {
    cSettings settings(dir);
    settings.AddProfile(u"Ada");
    settings.AddProfile(u"Bo");
    settings.SetCurrentProfile(1);
    settings.SetVolumes(20, 30);
    settings.InsertHighScore(0, u"Ada", 500);
    EXPECT_TRUE(settings.SaveSettings(true));
    EXPECT_EQ(settings.CurrentProfileIndex(), 0);
    EXPECT_EQ(settings.SoundVolume(), -1);
    EXPECT_EQ(settings.HighScoreName(0, 0), u"---");
    EXPECT_EQ(settings.HighScore(0, 0), 500);
    EXPECT_EQ(readSave(savedBytes()).data.profiles.size(), 2u);
}

TEST_F(Settings, DestructorLogsAroundItsSave) {
    fs::create_directories(dir);
    cLog log;
    ASSERT_TRUE(log.openLog(file("test.log")));
    // Log is a global pointer the destructor writes through. It is cleared before the local cLog
    // goes away, and the destructor's lines must appear in this order, with its save between the
    // heading and the last line.
    Log = &log;
    { cSettings settings(dir); }
    Log = nullptr;
    log.closeLog();
    std::string text = readWholeFile(file("test.log")).value_or("");
    EXPECT_NE(text.find("\n--- ~cSettings() ---\nbegin SaveSettings\nend SaveSettings\nend destructor\n"),
              std::string::npos)
        << text;
}

// A save made by hand (one profile "Ann"), damaged in each way a file can be damaged.
std::string oneProfileSave() {
    // Sound volume 70 marks data that was at least partly read; a damaged file that was not
    // replaced by a fresh save must keep it.
    SaveData data = freshSaveData();
    data.soundVolume = 70;
    data.highScores[0][0].score = 4000;
    ProfileRecord ann;
    setName(ann.name, u"Ann");
    ann.reachedDay = 9;
    data.profiles.push_back(ann);
    return encodeSave(data);
}

// The same little-endian write as in the format test; the conversion to char keeps the low 8 bits,
// so no mask is needed.
void put32(std::string& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

// Overwrites one field of the good save at an offset from the layout: 4 currentProfile, 12
// musicVolume, 2096 profile count, 2200 reachedDay, 2208 savedDay.
std::string damaged(size_t offset, uint32_t value) {
    std::string bytes = oneProfileSave();
    put32(bytes, offset, value);
    return bytes;
}

struct DamageCase {
    const char* what;
    std::string bytes;
    const char* logged;  // part of the report
    bool startedFresh;   // a fresh save replaced it (not a save at all)
    int profiles;        // the profiles this run keeps
};

TEST_F(Settings, DamagedSavesAreKeptLoggedAndReplaced) {
    std::string unterminated = oneProfileSave();
    // Writes 'z' into the low byte of each of profile 0's 50 name units (2100 to 2198), so the
    // name has no zero unit left.
    for (size_t i = 2100; i < 2200; i += 2) unterminated[i] = 'z';
    const DamageCase cases[] = {
        {"empty", "", "not a save file: the file is empty", true, 0},
        {"short", oneProfileSave().substr(0, 40), "has 40 bytes", true, 0},
        {"wrong magic", damaged(0, 0x4D5A), "instead of the save mark", true, 0},
        {"count too large", damaged(2096, 9), "count is 9 but the file holds 1", false, 1},
        {"truncated record", oneProfileSave().substr(0, 2150), "count is 1 but the file holds 0", false, 0},
        {"name without terminator", unterminated, "profile 0: name without terminator", false, 1},
        {"current profile out of range", damaged(4, 3), "currentProfile 3", false, 1},
        {"day out of range", damaged(2200, 200), "reachedDay 200 outside 0..59", false, 1},
        {"saved day out of range", damaged(2208, 0x80000000u), "the saved day is dropped", false, 1},
        {"volume out of range", damaged(12, 101), "musicVolume 101", false, 1},
    };
    // For each damage the folder is cleared and the file rewritten. The run must copy it unchanged
    // to data.ssp.bad, report it, give the player that path and keep saving. The repaired save it
    // writes must load in the next run without a report.
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        writeSave(c.bytes);
        {
            cSettings settings(dir);
            std::string report = joined(settings.startReport());
            EXPECT_NE(report.find(c.logged), std::string::npos) << report;
            EXPECT_NE(report.find("data.ssp.bad"), std::string::npos) << report;
            EXPECT_TRUE(settings.savesEnabled());
            // The player learns once where the old file is.
            EXPECT_NE(settings.playerNotice().find(file("data.ssp.bad")), std::string::npos) << settings.playerNotice();
            EXPECT_EQ(settings.ProfileCount(), c.profiles);
            // Only a file readSave could read keeps its volume of 70; a file that was no save at
            // all leaves the fresh value.
            if (!c.startedFresh) {
                EXPECT_EQ(settings.SoundVolume(), 70);
            }
        }
        EXPECT_EQ(readWholeFile(file("data.ssp.bad")), c.bytes);
        // What replaced it is sound: the next start has nothing to say.
        cSettings again(dir);
        EXPECT_TRUE(again.startReport().empty()) << joined(again.startReport());
        EXPECT_EQ(again.ProfileCount(), c.profiles);
    }
}

// A file far larger than any save is not read whole nor copied: it is moved aside by name.
TEST_F(Settings, OversizedSaveIsMovedAsideUnread) {
    fs::create_directories(dir);
    // Taking data.ssp.bad beforehand makes the oversized file go to the next free name,
    // data.ssp.bad.2. The same inode and size afterwards show it was renamed, not copied or cut,
    // and a fresh save took its place.
    ASSERT_TRUE(writeFileAtomically(file("data.ssp.bad"), "older"));
    ASSERT_TRUE(writeFileAtomically(file("data.ssp"), oneProfileSave()));
    const uint64_t size = uint64_t(1) << 30;
    fs::resize_file(file("data.ssp"), size);  // sparse: no gigabyte is written
    struct stat before {};
    ASSERT_EQ(::stat(file("data.ssp").c_str(), &before), 0);
    {
        cSettings settings(dir);
        const std::string report = joined(settings.startReport());
        EXPECT_NE(report.find("larger than"), std::string::npos) << report;
        EXPECT_NE(report.find("data.ssp.bad.2"), std::string::npos) << report;
        EXPECT_NE(settings.playerNotice().find(file("data.ssp.bad.2")), std::string::npos);
        EXPECT_EQ(settings.ProfileCount(), 0);
        EXPECT_TRUE(settings.savesEnabled());
    }
    struct stat after {};
    ASSERT_EQ(::stat(file("data.ssp.bad.2").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, renamed
    EXPECT_EQ(static_cast<uint64_t>(after.st_size), size);
    EXPECT_EQ(readWholeFile(file("data.ssp.bad")), "older");
    EXPECT_EQ(savedBytes(), encodeSave(freshSaveData()));
}

// Side copies are not overwritten: with .bad and .bad.2 taken, the junk goes to .bad.3.
TEST_F(Settings, DamagedCopiesAreNumberedAndNeverReplaced) {
    writeSave("junk");
    ASSERT_TRUE(writeFileAtomically(file("data.ssp.bad"), "older"));
    ASSERT_TRUE(writeFileAtomically(file("data.ssp.bad.2"), "oldest"));
    { cSettings settings(dir); }
    EXPECT_EQ(readWholeFile(file("data.ssp.bad")), "older");
    EXPECT_EQ(readWholeFile(file("data.ssp.bad.2")), "oldest");
    EXPECT_EQ(readWholeFile(file("data.ssp.bad.3")), "junk");
}

TEST_F(Settings, DamagedSaveThatCannotBeKeptIsNotOverwritten) {
    const std::string bytes = damaged(2096, 9);
    writeSave(bytes);
    // The storage's fullDiskAt fault, set at 0, leaves the damaged file unable to be copied aside,
    // so saving is off for the run. The profile it could read is used in memory, New is not
    // written, data.ssp keeps its bytes, and no data.ssp.bad appears.
    FaultyStorage storage;
    storage.faults.fullDiskAt = 0;
    {
        cSettings settings(dir, storage);
        EXPECT_FALSE(settings.savesEnabled());
        EXPECT_FALSE(settings.playerNotice().empty());
        EXPECT_NE(joined(settings.startReport()).find("cannot be kept"), std::string::npos);
        EXPECT_EQ(settings.ProfileCount(), 1);  // the player still plays with what could be read
        settings.AddProfile(u"New");
    }
    EXPECT_EQ(savedBytes(), bytes);
    EXPECT_FALSE(fs::exists(file("data.ssp.bad")));
}

TEST_F(Settings, UnreadableSaveIsNeitherReplacedNorTreatedAsAFirstRun) {
    const std::string bytes = oneProfileSave();
    writeSave(bytes);
    // A read error is not a missing file. For each errno the run starts empty with saving off and
    // a notice, and even SaveSettings(true) is refused. The file keeps its bytes, instead of the
    // progress being replaced by a fresh save.
    for (int error : {EACCES, EMFILE, EIO}) {
        SCOPED_TRACE(error);
        FaultyStorage storage;
        storage.faults.readError = error;
        {
            cSettings settings(dir, storage);
            EXPECT_FALSE(settings.savesEnabled());
            EXPECT_EQ(settings.ProfileCount(), 0);
            EXPECT_NE(joined(settings.startReport()).find("cannot be read"), std::string::npos);
            EXPECT_FALSE(settings.playerNotice().empty());
            settings.AddProfile(u"Ghost");
            EXPECT_FALSE(settings.SaveSettings(true));
        }
        EXPECT_EQ(savedBytes(), bytes);
    }
}

// Links are not followed for the player's files: the save behind one is neither read nor
// replaced, and the log says so plainly.
TEST_F(Settings, ASaveThatIsALinkIsLeftAloneAndSaidPlainly) {
    fs::create_directories(dir);
    const std::string target = file("elsewhere.ssp");
    ASSERT_TRUE(writeFileAtomically(target, oneProfileSave()));
    fs::create_symlink(target, file("data.ssp"));
    {
        cSettings settings(dir);
        EXPECT_FALSE(settings.savesEnabled());
        const std::string report = joined(settings.startReport());
        EXPECT_NE(report.find("data.ssp cannot be read (it is a symbolic link, and links are not followed"),
                  std::string::npos)
            << report;
        settings.AddProfile(u"Bo");
    }
    // Both the link and its target's bytes are unchanged after a run that added a profile.
    EXPECT_TRUE(fs::is_symlink(file("data.ssp")));
    EXPECT_EQ(readWholeFile(target), oneProfileSave());
}

TEST_F(Settings, SecondCopyOnTheFolderRunsWithoutSaving) {
    // The folder lock lasts as long as a cSettings. A second one on the same folder reads the save
    // but does not write it, and its report shows no save attempt. The first keeps saving, and
    // once it is destroyed a new one gets the lock.
    auto first = std::make_unique<cSettings>(dir);
    first->AddProfile(u"Ada");
    const std::string firstSave = savedBytes();
    {
        cSettings second(dir);
        EXPECT_TRUE(second.folderInUse());
        EXPECT_FALSE(second.savesEnabled());
        EXPECT_NE(second.playerNotice().find("already running"), std::string::npos);
        EXPECT_EQ(second.ProfileCount(), 1);  // it sees the progress, but does not write it
        second.AddProfile(u"Intruder");
        EXPECT_FALSE(second.SaveSettings(false));
        std::string report = joined(second.startReport());
        EXPECT_EQ(report.find("SaveSettings"), std::string::npos) << report;  // nothing tried yet
    }
    EXPECT_EQ(savedBytes(), firstSave);
    EXPECT_TRUE(first->folderInUse() == false && first->savesEnabled());
    first.reset();
    cSettings third(dir);  // the lock went with the first copy
    EXPECT_FALSE(third.folderInUse());
    EXPECT_EQ(third.ProfileCount(), 1);
}

TEST_F(Settings, FolderThatCannotBeCreatedLeavesTheGameRunningWithoutSaving) {
    fs::create_directories(dir);
    // A regular file where a parent folder should be means the folder cannot be created; the run
    // goes on in memory.
    ASSERT_TRUE(writeFileAtomically(file("blocker"), "a file where a folder should be"));
    cSettings settings(file("blocker") + "/user");
    EXPECT_FALSE(settings.folderReady());
    EXPECT_FALSE(settings.savesEnabled());
    EXPECT_FALSE(settings.playerNotice().empty());
    EXPECT_NE(joined(settings.startReport()).find("cannot be created"), std::string::npos);
    EXPECT_EQ(settings.AddProfile(u"Ada"), 0);  // the run goes on in memory
}

// A folder someone else made or can write could lose the save to them: it is refused, neither
// read nor written, and the player is told which folder and why.
TEST_F(Settings, FoldersOthersControlAreRefused) {
    // owner 0 in a case stands for the running user. Giving a folder to another uid needs root, so
    // those cases are skipped for other users; the world-writable case runs for anyone.
    struct Case {
        const char* name;
        const char* player;  // the player folder, below dir
        const char* made;    // the folder prepared below dir
        uid_t owner;
        mode_t mode;
        const char* said;
    } cases[] = {
        {"the player folder is another user's", "user", "user", 65534, 0700, "belongs to another user"},
        {"a folder above is another user's", "share/user", "share", 65534, 0755, "belongs to another user"},
        {"a folder above is open to writes", "share/user", "share", 0, 0777, "can be written by other users"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(file(c.made));
        ASSERT_EQ(::chmod(file(c.made).c_str(), c.mode), 0);
        const uid_t owner = c.owner == 0 ? ::geteuid() : c.owner;
        if (c.owner != 0 && ::geteuid() != 0) continue;  // only the system can give a folder away
        ASSERT_EQ(::chown(file(c.made).c_str(), owner, static_cast<gid_t>(-1)), 0);
        {
            cSettings settings(file(c.player));
            EXPECT_TRUE(settings.folderRefused()) << c.name;
            EXPECT_FALSE(settings.savesEnabled()) << c.name;
            EXPECT_TRUE(settings.configPath().empty()) << c.name;
            EXPECT_NE(settings.playerNotice().find(c.said), std::string::npos) << c.name << settings.playerNotice();
            settings.AddProfile(u"Ada");
        }
        // No save appears in the refused folder, even after AddProfile and the destructor.
        EXPECT_FALSE(fs::exists(file(c.player) + "/data.ssp")) << c.name;
    }
}

TEST_F(Settings, WithoutHomeThePasswordDatabaseNamesTheHome) {
    // Both variables are unset, so resolveAppFolder and homeFolder must fall back to the password
    // database. They are restored before any assertion, because a failing ASSERT returns at once
    // and would leave them unset for later tests.
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    const std::string folder = resolveAppFolder("", file("no-shipped.ini"));
    const std::string known = homeFolder();
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
    if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    struct passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(known, entry->pw_dir);
    EXPECT_EQ(folder, std::string(entry->pw_dir) + "/.local/share/Tumblewick/");
}

// A folder that takes no new file still holds the player's progress: it is loaded, only saving
// is off.
TEST_F(Settings, ReadOnlyFolderLoadsTheSaveAndOnlySavingIsOff) {
    {
        cSettings settings(dir);
        settings.AddProfile(u"Ada");
    }
    const std::string before = savedBytes();
    // EROFS on create makes the folder take no new file. Unlike a refused folder it is still read,
    // so the profile loads; only saving is off and Bo is not written.
    FaultyStorage storage;
    storage.faults.createError = EROFS;
    {
        cSettings settings(dir, storage);
        EXPECT_FALSE(settings.folderReady());
        EXPECT_FALSE(settings.folderRefused());
        EXPECT_EQ(settings.ProfileCount(), 1);
        EXPECT_FALSE(settings.savesEnabled());
        EXPECT_NE(settings.playerNotice().find("will not save"), std::string::npos);
        settings.AddProfile(u"Bo");
    }
    EXPECT_EQ(savedBytes(), before);
}

TEST_F(Settings, LeftoverTemporaryFileIsIgnoredAndReplaced) {
    {
        cSettings settings(dir);
        settings.AddProfile(u"Ada");
    }
    ASSERT_TRUE(writeFileAtomically(file("data.ssp.tmp"), "half a save"));
    cSettings settings(dir);
    // The leftover data.ssp.tmp is not read and raises no report.
    EXPECT_TRUE(settings.startReport().empty());
    EXPECT_EQ(settings.ProfileCount(), 1);
    settings.AddProfile(u"Bo");
    // The save that AddProfile triggers leaves no data.ssp.tmp behind and writes both profiles.
    EXPECT_FALSE(fs::exists(file("data.ssp.tmp")));
    EXPECT_EQ(readSave(savedBytes()).data.profiles.size(), 2u);
}

TEST_F(Settings, UserConfigIsSeededOnceAndOnlyWhole) {
    fs::create_directories(dir);
    const std::string shipped = file("shipped.ini");
    const std::string user = file("config.ini");
    // seedUserConfig copies only when the shipped file exists and the user has none. A missing
    // source leaves no file, the copy is whole and 0600, an edited user file is left alone, and no
    // config.ini.* temporary stays in the folder.
    EXPECT_FALSE(seedUserConfig(user, shipped));  // nothing to copy: no empty file is left
    EXPECT_FALSE(fs::exists(user));
    ASSERT_TRUE(writeFileAtomically(shipped, "[CONFIG]\nFullScreen=1\n"));
    EXPECT_TRUE(seedUserConfig(user, shipped));
    EXPECT_EQ(readWholeFile(user), "[CONFIG]\nFullScreen=1\n");
    struct stat st {};
    ASSERT_EQ(::stat(user.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(writeFileAtomically(user, "[CONFIG]\nFullScreen=0\n"));
    EXPECT_FALSE(seedUserConfig(user, shipped));  // an edited configuration survives
    EXPECT_EQ(readWholeFile(user), "[CONFIG]\nFullScreen=0\n");
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("config.ini."), std::string::npos) << entry.path();
}

}  // namespace
