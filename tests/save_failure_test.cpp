// The save file survives every failure of a save: a full disk at any byte, a process killed at
// any byte, and each step of the replacement failing on its own.
#include "platform/files.h"
#include "settings/save_format.h"
#include "settings/settings.h"

#include "faulty_storage.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct SaveFailures : ::testing::Test {
    std::string dir;
    std::string previous;  // the save on disk before the failing save
    FaultyStorage storage;

    void SetUp() override {
        dir = ::testing::TempDir() + "/tw_save_fail_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        storage.durable = false;
        {
            cSettings settings(dir, storage);
            settings.AddProfile(u"Mara");
            settings.AddProfile(u"Ode");
            settings.RecordCareerDay(7, 4100, 2);
            settings.InsertHighScore(0, u"Mara", 4100);
            settings.SetVolumes(40, 60);
        }
        previous = savedBytes();
        ASSERT_EQ(previous.size(), 2100u + 2 * 120u);
    }

    void TearDown() override { fs::remove_all(dir); }

    std::string savedBytes() const { return readWholeFile(dir + "/data.ssp").value_or(""); }
    std::string tempPath() const { return dir + "/data.ssp.tmp"; }

    // A run loads the folder, adds a third player (which saves) with the faults armed, and ends.
    void failingRun(const StorageFaults& faults) {
        storage.faults = {};
        cSettings settings(dir, storage);
        ASSERT_TRUE(settings.startReport().empty());
        storage.faults = faults;
        settings.AddProfile(u"Pim");
    }

    // The previous save is on disk byte for byte and a new run loads it without complaint.
    void expectPreviousSaveLoads() {
        ASSERT_EQ(savedBytes(), previous);
        storage.faults = {};
        cSettings settings(dir, storage);
        EXPECT_TRUE(settings.startReport().empty());
        ASSERT_EQ(settings.ProfileCount(), 2);
        EXPECT_EQ(nameText(settings.GetProfile(1)->name), u"Ode");
        EXPECT_EQ(settings.GetProfile(0)->savedScore, 4100);
        EXPECT_EQ(settings.HighScore(0, 0), 4100);
        EXPECT_EQ(settings.MusicVolume(), 60);
    }
};

TEST_F(SaveFailures, FullDiskAtEveryByteKeepsThePreviousSave) {
    const long newSize = static_cast<long>(previous.size() + 120);
    for (long at = 0; at < newSize; ++at) {
        SCOPED_TRACE(at);
        StorageFaults faults;
        faults.fullDiskAt = at;
        failingRun(faults);
        EXPECT_FALSE(fs::exists(tempPath()));
        expectPreviousSaveLoads();
        if (HasFailure()) return;
    }
}

TEST_F(SaveFailures, KillAtEveryByteKeepsThePreviousSave) {
    const long newSize = static_cast<long>(previous.size() + 120);
    for (long at = 0; at <= newSize; ++at) {
        SCOPED_TRACE(at);
        StorageFaults faults;
        faults.killAt = at;
        failingRun(faults);
        // The dead run left its partial file behind; the next run ignores it and replaces it.
        EXPECT_EQ(fs::file_size(tempPath()), static_cast<uintmax_t>(at));
        expectPreviousSaveLoads();
        EXPECT_FALSE(fs::exists(tempPath()));
        if (HasFailure()) return;
    }
}

TEST_F(SaveFailures, EachFailingStepKeepsThePreviousSave) {
    struct Step {
        const char* what;
        void (*arm)(StorageFaults&);
    };
    const Step steps[] = {
        {"sync", [](StorageFaults& f) { f.failSync = true; }},
        {"close", [](StorageFaults& f) { f.failClose = true; }},
        {"rename", [](StorageFaults& f) { f.failRename = true; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        StorageFaults faults;
        step.arm(faults);
        failingRun(faults);
        EXPECT_FALSE(fs::exists(tempPath()));
        expectPreviousSaveLoads();
    }
}

TEST_F(SaveFailures, FailedSaveIsReportedAndTheNextOneSucceeds) {
    storage.faults = {};
    cSettings settings(dir, storage);
    storage.faults.fullDiskAt = 100;
    settings.GetProfile(0)->reachedDay = 30;
    EXPECT_FALSE(settings.SaveSettings(false));
    EXPECT_EQ(savedBytes(), previous);
    EXPECT_EQ(settings.GetProfile(0)->reachedDay, 30);  // the game goes on with its state

    storage.faults = {};
    EXPECT_TRUE(settings.SaveSettings(false));
    SaveReading reading = readSave(savedBytes());
    ASSERT_EQ(reading.data.profiles.size(), 2u);
    EXPECT_EQ(reading.data.profiles[0].reachedDay, 30);
}

// A full disk mid-game is told on screen once: the player learns the progress since the last
// save is not kept.
TEST_F(SaveFailures, AFailedSaveIsToldOnScreenOnce) {
    storage.faults = {};
    cSettings settings(dir, storage);
    std::vector<std::string> told;
    settings.SetNoticeSink([&](const std::string& text) { told.push_back(text); });
    storage.faults.fullDiskAt = 100;
    EXPECT_FALSE(settings.SaveSettings(false));
    EXPECT_FALSE(settings.SaveSettings(false));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("No space left on device"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("previous save is kept"), std::string::npos) << told[0];
    storage.faults = {};
}

TEST_F(SaveFailures, FolderSyncFailureIsReportedAfterTheRename) {
    storage.faults = {};
    cSettings settings(dir, storage);
    storage.faults.failFolderSync = true;
    EXPECT_FALSE(settings.SaveSettings(false));
    // The new save is in place; only its durability is in doubt.
    EXPECT_TRUE(readSave(savedBytes()).readable);
    storage.faults = {};
}

}  // namespace
