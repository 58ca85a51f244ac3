/*
 * Builds a temporary data folder for each test and points the data directory and the global G at
 * it. The folder holds a UTF-16 levels.xml, a few ini files and a career pack of four identical
 * days. The tests then drive CLevel and the game loop through loading, relaxed pacing, day
 * endings, saves and moving between days. PlayMode, Score, Stars, Goal and the other globals are
 * shared by all tests, so each test sets the ones it reads before the call under test. The
 * expected times are the records' seconds times 85: a 100-second day gives 8500.
 */
#include "app/globals.h"
#include "base/app_state.h"
#include "base/log.h"
#include "engine/engine_error.h"
#include "game/data/level_record.h"
#include "game/data/tuning_file.h"
#include "game/day/game_loop.h"
#include "game/day/level.h"
#include "game/model/counters.h"
#include "menus/level_end_panel.h"
#include "platform/files.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

// A data folder with one career pack and levels.xml, and the run's global objects over it.
struct GameFixture : ::testing::Test {
    std::string root;
    std::unique_ptr<Globals> globals;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Each test gets its own folder named after it, so files written by one test never reach
        // another, and remove_all clears whatever an earlier run left there.
        root = ::testing::TempDir() + "/tw_game_" + info->name();
        fs::remove_all(root);
        fs::create_directories(root + "/data/config");
        fs::create_directories(root + "/packs/1");
        fs::create_directories(root + "/user");
        writeFileAtomically(
            root + "/data/config/levels.xml",
            utf16File("<Levels><World_0><Level_3 background=\"data/game/bg3.dds\" bar=\"data/game/bar3.dds\" "
                      "cat=\"1\" catTimeComeIn=\"2\" countComes=\"2\"/></World_0></Levels>"));
        writeFileAtomically(root + "/data/config/common.ini",
                            "[ENDLESS_EASY]\ndelay_speed_up=10\ndGoal_0=100\ndGoal_1=200\n");
        writeFileAtomically(root + "/data/config/people_time.ini", "[MAN1]\ndec_mood_stand=1.5\n");
        // Four copies of the same day make the first world four days long, which the missing-day
        // and world-length tests rely on.
        writeFileAtomically(root + "/packs/1/0.qlp", BuildLevelPack(std::vector<DayRecord>(4, *day())));
        setDataDirectory(root);
        // Counters and app state are globals shared across tests, so resetting them keeps one
        // test's score, stars or mode from leaking into the next.
        ResetGameCounters();
        resetAppState();
        globals = std::make_unique<Globals>(root + "/user");
        G = globals.get();
        // The fixture has no pictures: their errors are not shown.
        setEngineErrorSink([](const std::string&) {});
    }
    void TearDown() override {
        // G is cleared only after the object it pointed to is destroyed, so later tests cannot
        // reach a destroyed Globals through it.
        globals.reset();
        G = nullptr;
        setEngineErrorSink(nullptr);
    }

    // Every day of the pack uses this one record: pace 12, a 100-second day, goal 500 and expert
    // goal 800, three table records with the second held back, two guest groups, three phone calls
    // and two cars.
    static std::unique_ptr<DayRecord> day() {
        auto r = std::make_unique<DayRecord>();
        r->pace = 12;
        r->daySeconds = 100;
        r->goal = 500;
        r->expertGoal = 800;
        r->lossPenalty = 25;
        r->tableCount = 3;
        r->tables[0] = TableRecord{1, 1, 4, {}, 10, 10};
        r->tables[1] = TableRecord{1, 0, 2, {}, 20, 10};
        r->tables[2] = TableRecord{1, 1, 6, {}, 30, 10};
        r->startMood = 6;
        r->groupCount = 2;
        r->groups[0].people = 2;
        r->groups[0].arrival = 5;
        r->groups[1].people = 4;
        r->groups[1].arrival = 40;
        r->hasSnackStation = 1;
        r->hasPhone = 1;
        r->calls[0] = CallRecord{30, 2, 1};
        r->calls[1] = CallRecord{10, 2, 2};  // the reserve table does not stand: skipped
        r->calls[2] = CallRecord{20, 4, 3};
        r->hasDrive = 1;
        // cars[1] stays zero, and the drive keeps only the two cars that are set, at 50 and 70
        // seconds.
        r->cars[0].seconds = 50;
        r->cars[2].seconds = 70;
        return r;
    }
};

TEST_F(GameFixture, BuildsTheDayOfTheRecord) {
    PlayMode = 0;
    WorldIndex = 0;
    LevelIndex = 3;
    // These flags start out true so the test can see that Load clears them.
    RestartRequest = ContinueRequest = Paused = true;
    CLevel level;
    const std::string logPath = ::testing::TempDir() + "/tw_level_calls_" + std::to_string(::getpid()) + ".log";
    cLog log;
    ASSERT_TRUE(log.openLog(logPath));
    // The global Log points at the local log only while Load runs, and it is cleared before the
    // local log goes away. The log is closed before its file is read back.
    Log = &log;
    level.Load();
    Log = nullptr;
    log.closeLog();
    // The call for the table that does not stand is left out with a line saying so.
    EXPECT_NE(readWholeFile(logPath).value_or("").find("a call books table 2, which the day does not have"),
              std::string::npos);
    std::remove(logPath.c_str());
    ASSERT_TRUE(level.Built());
    // Pace 12 becomes a factor of 1.2, and the 100-second day becomes 8500 on both the running
    // clock and the duration.
    EXPECT_DOUBLE_EQ(PaceFactor, 1.2);
    EXPECT_DOUBLE_EQ(LevelClock, 8500);
    EXPECT_DOUBLE_EQ(LevelDuration, 8500);
    EXPECT_EQ(Goal, 500);
    EXPECT_EQ(ExpertGoal, 800);
    EXPECT_EQ(LossPenalty, 25);
    EXPECT_FALSE(RestartRequest || ContinueRequest || Paused);
    // Of the three records, the second becomes the one reserve, and the standing tables are the
    // first and the third (number 3, six chairs).
    ASSERT_EQ(level.tables.size(), 2u);
    EXPECT_EQ(level.tables[1]->Number(), 3);
    EXPECT_EQ(level.tables[1]->Chairs().size(), 6u);
    ASSERT_EQ(level.reserveTables.size(), 1u);
    EXPECT_EQ(level.peopleList->StartMood(), 6);
    // Group arrivals at 5 and 40 seconds become 425 and 3400.
    EXPECT_EQ(level.peopleList->ArrivalTimes(), (std::vector<double>{425, 3400}));
    EXPECT_EQ(level.phone->CallTimes(), (std::vector<double>{2550, 4250}));
    EXPECT_EQ(level.peopleList->BookedWaiting().size(), 2u);
    // Cars at 50 and 70 seconds become 4250 and 5950.
    EXPECT_EQ(level.drive->CarTimes(), (std::vector<double>{4250, 5950}));
    EXPECT_TRUE(level.drive->Enabled());
    EXPECT_TRUE(level.snackStation && !level.drinkStation && !level.podium);
    EXPECT_EQ(level.backgroundPath, "data/game/bg3.dds");
    EXPECT_EQ(level.kitchen->BarPicture(), "data/game/bar3.dds");
    EXPECT_TRUE(level.cat->TakesPart());
    // catTimeComeIn=2 from levels.xml becomes 170.
    EXPECT_DOUBLE_EQ(level.cat->ComeIn(), 170);
    EXPECT_EQ(level.drawList.size(), 8u);  // two tables, trash, board, snack, phone, cat, waiter
    EXPECT_TRUE(level.IsEmpty());

    // The upgrade stands the reserve table, and the phone then counts three tables. A second
    // upgrade finds no reserve left and leaves the count at three.
    level.ApplyUpgrade(kUpgradeTable);
    EXPECT_EQ(level.tables.size(), 3u);
    EXPECT_EQ(level.phone->TableCount(), 3);
    level.ApplyUpgrade(kUpgradeTable);  // no reserve left: nothing changes
    EXPECT_EQ(level.tables.size(), 3u);
}

// The relaxed pace lengthens every wait that wears a guest's or a car's patience by half, and
// nothing else; the running total then holds a relaxed day.
TEST_F(GameFixture, ARelaxedDayGivesGuestsAndCarsHalfAgainTheirPatience) {
    // All five guest types get the same times, so each tuned value read below is nonzero before it
    // is scaled.
    std::string people;
    for (const char* type : {"GIRL1", "MAN1", "GIRL2", "MAN2", "VIP1"})
        people += std::string("[") + type +
                  "]\ndec_mood_stand=4\ndec_mood_sit=6\norder_food=3\neat_food=5\norder_snack=8\n"
                  "inc_mood_order=2\ninc_mood_snack=2\ninc_mood_food=2\ninc_mood_pay=2\n";
    writeFileAtomically(root + "/data/config/people_time.ini", people);
    writeFileAtomically(root + "/data/config/drive.ini", "[OFFSET]\ntime_wait_order=10\ntime_wait_food=20\n");
    struct Timing {
        const char* name;
        std::function<double()> ticks;
        double relaxedFactor;
    };
    // Each entry reads one tuned value after a load and gives the factor the relaxed pace must
    // apply: kRelaxedPatience for waits that wear patience, and 1.0 for menu reading, eating and
    // the quick-service window.
    const std::vector<Timing> timings = {
        {"queue wait (dec_mood_stand)", [] { return Tuning.customers[1].decMoodStand; }, kRelaxedPatience},
        {"seated wait (dec_mood_sit)", [] { return Tuning.customers[0].decMoodSit; }, kRelaxedPatience},
        {"snack wish (order_snack)", [] { return Tuning.customers[3].orderSnack; }, kRelaxedPatience},
        {"VIP queue wait", [] { return Tuning.customers[4].decMoodStand; }, kRelaxedPatience},
        {"car waits to order", [] { return Tuning.drive.timeWaitOrder; }, kRelaxedPatience},
        {"car waits for food", [] { return Tuning.drive.timeWaitFood; }, kRelaxedPatience},
        {"menu reading (order_food)", [] { return Tuning.customers[1].orderFood; }, 1.0},
        {"eating (eat_food)", [] { return Tuning.customers[1].eatFood; }, 1.0},
        {"quick-service window", [] { return Tuning.customers[1].incMoodFood; }, 1.0},
    };
    PlayMode = 0;
    LevelIndex = 3;
    std::vector<double> normal, relaxed;
    // The same day loads twice, first normal and then relaxed. RelaxedInScore is cleared before
    // each load, so the check shows that only the relaxed load sets it.
    for (const bool relaxedPace : {false, true}) {
        RelaxedPace = relaxedPace;
        RelaxedInScore = false;
        CLevel level;
        level.Load();
        ASSERT_TRUE(level.Built());
        EXPECT_EQ(RelaxedInScore, relaxedPace);
        for (const Timing& t : timings) (relaxedPace ? relaxed : normal).push_back(t.ticks());
    }
    for (size_t i = 0; i < timings.size(); ++i) {
        // The greater-than-zero check stops a value of zero from passing the factor check
        // trivially.
        EXPECT_GT(normal[i], 0) << timings[i].name;
        EXPECT_DOUBLE_EQ(relaxed[i], normal[i] * timings[i].relaxedFactor) << timings[i].name;
    }
}

TEST_F(GameFixture, MissingDayBuildsNothingAndTheGameReturnsToTheMenus) {
    AppMode = 1;
    SelectedDay = 10;  // the pack holds four days
    // Day 10 has no record in a four-day pack, so the level is left unbuilt.
    G->gameLoop.Load();
    EXPECT_FALSE(G->gameLoop.Level()->Built());
    // ModeSwitchPending is cleared first, so the later check shows that Update set it.
    ModeSwitchPending = false;
    G->gameLoop.Update();  // the frame that loaded ends in the game
    EXPECT_EQ(AppMode, 1);
    // The second frame after the failed load returns to the menus (AppMode 0).
    G->gameLoop.Update();
    EXPECT_EQ(AppMode, 0);
    EXPECT_TRUE(ModeSwitchPending);
}

TEST_F(GameFixture, TuningConvertsSecondsAndFillsEndlessSteps) {
    // people_time.ini gives MAN1 a dec_mood_stand of 1.5 seconds, which reads back as 127.5, that
    // is 1.5 times 85.
    G->initGame.LoadCustomerTimings();
    EXPECT_DOUBLE_EQ(Tuning.customers[1].decMoodStand, 127.5);
    // LoadEndlessTuning appends rather than replaces. The 7 stays at index 0 and the missing
    // section adds sixteen zeros, then ENDLESS_EASY puts dGoal_0 and dGoal_1 at indices 17 and 18.
    EndlessGoalSteps = {7};
    G->initGame.LoadEndlessTuning(1);  // no such section: sixteen zeros
    ASSERT_EQ(EndlessGoalSteps.size(), 17u);
    EXPECT_EQ(EndlessGoalSteps[16], 0);
    G->initGame.LoadEndlessTuning(0);
    EXPECT_EQ(EndlessGoalSteps[17], 100);
    EXPECT_EQ(EndlessGoalSteps[18], 200);
    // A delay_speed_up of 10 seconds becomes 850, and parseLeadingReal reads only the number
    // before the trailing letter.
    EXPECT_DOUBLE_EQ(Tuning.endless.delaySpeedUp, 850);
    EXPECT_EQ(parseLeadingReal("1.5s"), 1.5);
}

TEST_F(GameFixture, StepsAreCutIntoTicks) {
    struct Case {
        double frame;
        std::vector<double> steps;
    };
    // A frame is cut into steps of at most one. So 2.5 gives 1, 1 and 0.5, a whole 2.0 leaves no
    // zero remainder, and a zero frame still gives one zero step.
    for (const Case& c : {Case{2.5, {1, 1, 0.5}}, Case{2.0, {1, 1}}, Case{0, {0}}, Case{0.3, {0.3}}}) {
        double steps[16];
        int n = CGameLoop::CutSteps(c.frame, steps, 16);
        EXPECT_EQ(std::vector<double>(steps, steps + n), c.steps) << c.frame;
    }
}

TEST_F(GameFixture, CareerDayEndsWithResults) {
    struct Case {
        int score, startStars;
        int stars;
        bool passed, gameOver;
    };
    // Against goal 500 and expert goal 800, reaching the goal keeps the stars and falling one
    // short loses one. Losing from zero stars ends the game at -1. Expert play adds a star up to
    // three, so 1 becomes 2 and 3 stays 3.
    for (const Case& c : {Case{500, 2, 2, true, false}, Case{499, 2, 1, false, false}, Case{100, 0, -1, false, true},
                          Case{800, 3, 3, true, false}, Case{800, 1, 2, true, false}}) {
        AppMode = 1;
        PlayMode = 0;
        SelectedDay = 3;
        G->gameLoop.Load();
        Stars = c.startStars;
        Score = c.score;
        // With the clock at zero the day is over. CareerEndCheck is called frame by frame, up to
        // 60 times, until it pauses the game for the results panel.
        LevelClock = 0;
        FrameStep = 6;
        for (int i = 0; i < 60 && !Paused; ++i) G->gameLoop.CareerEndCheck();
        cLCPanel& panel = G->gameInterface.LevelEndPanel();
        EXPECT_TRUE(Paused) << c.score;
        EXPECT_EQ(Stars, c.stars) << c.score;
        EXPECT_EQ(panel.ElementShown("ButtonContinue"), c.passed) << c.score;
        EXPECT_EQ(panel.ElementShown("Logo_GO"), c.gameOver) << c.score;
        // Only a passed day adds its score to the running total.
        EXPECT_EQ(TotalScore, c.passed ? c.score : 0) << c.score;
        EXPECT_EQ(G->gameLoop.Particles()->SpawnedCount(2), c.score >= 500 ? 1 : 0);  // the goal effect once
        // Unloading, closing the panel and zeroing TotalScore reset things before the next case
        // reuses the same Globals.
        G->gameLoop.Unload();
        panel.Close();
        TotalScore = 0;
    }
}

// Each finished day keeps the player's best result for the day chooser, in the save: a worse
// result later keeps the better one.
TEST_F(GameFixture, ADaysBestResultIsReadBackFromTheSave) {
    globals->settings.AddProfile(u"Ada");
    struct Case {
        int score;
        DayResult kept;
    } cases[] = {{499, {499, kDayNotPassed}}, {820, {820, kDayExpert}}, {600, {820, kDayExpert}}};
    // Day 3 is played three times. The 499 is kept as not passed, the 820 reaches the expert goal
    // of 800, and the later 600 leaves the earlier 820 in place.
    for (const Case& c : cases) {
        AppMode = 1;
        PlayMode = 0;
        SelectedDay = 3;
        G->gameLoop.Load();
        Stars = 3;
        Score = c.score;
        LevelClock = 0;
        FrameStep = 6;
        for (int i = 0; i < 60 && !Paused; ++i) G->gameLoop.CareerEndCheck();
        G->gameLoop.Unload();  // leaving the day writes the save
        G->gameInterface.LevelEndPanel().Close();
        TotalScore = 0;
        // A fresh cSettings reads the save from disk, so the checks see what was written rather
        // than the in-memory profile. Day 2, never played, keeps the default result.
        cSettings reread(root + "/user");
        ASSERT_EQ(reread.ProfileCount(), 1);
        EXPECT_EQ(reread.GetProfile(0)->days[3], c.kept) << c.score;
        EXPECT_EQ(reread.GetProfile(0)->days[2], DayResult{}) << c.score;
    }
}

TEST_F(GameFixture, LeavingACareerDayWritesThePlayersProgress) {
    cSettings& settings = globals->settings;
    settings.AddProfile(u"Ada");
    // The endless mode runs first, so its check sees a profile that no career day has written to
    // yet.
    for (int mode : {1, 0}) {
        PlayMode = mode;
        WorldIndex = 0;
        LevelIndex = 3;
        TotalScore = 1234;
        Stars = -1;  // a lost career: no negative stars are kept
        CLevel level;
        level.Load();
        level.Unload();
        const ProfileRecord* profile = settings.CurrentProfile();
        if (mode == 1) {
            EXPECT_EQ(profile->hasSavedDay, 0);  // an endless day leaves the career alone
            continue;
        }
        // The career save records day 3 as reached and keeps the running total, with the stars
        // raised from -1 to 0.
        EXPECT_EQ(profile->reachedDay, 3);
        EXPECT_EQ(profile->hasSavedDay, 1);
        EXPECT_EQ(profile->savedDay, 3);
        EXPECT_EQ(profile->savedScore, 1234);
        EXPECT_EQ(profile->savedStars, 0);
    }
}

TEST_F(GameFixture, EndlessGoalsRiseByTheSteps) {
    AppMode = 1;
    PlayMode = 1;
    EndlessGoalSteps = {100, 200};
    Goal = 0;
    Stars = 3;
    std::vector<int> goals;
    for (int i = 0; i < 4; ++i) {
        // Score is set to the goal each round, so every check counts the goal as reached. The goal
        // rises by 100, then by 200 three times, because the last step stays in the list and is
        // used again.
        Score = Goal;
        G->gameLoop.EndlessCheck();
        goals.push_back(Goal);
    }
    EXPECT_EQ(goals, (std::vector<int>{100, 300, 500, 700}));
    EXPECT_EQ(EndlessGoalSteps, std::vector<int>{200});
    // With two tables lost, the check takes the stars from 3 down to 1.
    TablesLost = 2;
    Score = 0;
    G->gameLoop.EndlessCheck();
    EXPECT_EQ(Stars, 1);
}

// The fixture's first world has four days: after its last day comes the next world's first, and
// back again, whatever number of days another world has.
TEST_F(GameFixture, AWorldHasTheDaysOfItsPack) {
    AppMode = 1;
    PlayMode = 0;
    SelectedDay = 3;
    G->gameLoop.Load();
    ASSERT_EQ(LevelIndex, 3);
    EXPECT_EQ(CareerWorldDays(0), 4);
    // NextDay from day 3, the last of world 0's four days, moves to world 1 day 0. PreviousDay
    // from there goes back to day 3, as found from the pack's day count.
    G->gameLoop.NextDay();
    EXPECT_EQ(WorldIndex, 1);
    EXPECT_EQ(LevelIndex, 0);
    G->gameLoop.PreviousDay();
    EXPECT_EQ(WorldIndex, 0);
    EXPECT_EQ(LevelIndex, 3);
    G->gameLoop.Unload();
}

TEST_F(GameFixture, NextDayPastTheLastWorldReturnsToTheMenus) {
    AppMode = 1;
    WorldIndex = 2;
    LevelIndex = 19;
    // From world 2 day 19, NextDay has no day to go to, so it returns to the menus and resets both
    // indices to 0.
    G->gameLoop.NextDay();
    EXPECT_EQ(AppMode, 0);
    EXPECT_TRUE(ModeSwitchPending);
    EXPECT_EQ(WorldIndex, 0);
    EXPECT_EQ(LevelIndex, 0);
}

}  // namespace
