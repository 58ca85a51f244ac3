/*
 * Builds a throwaway data folder whose level pack holds seventeen days, loads one day into a
 * CLevel, and drives its tutorial machine with RunTutorialStep after setting tables, hands,
 * kitchen and queue by hand. The fixture owns the level, the Globals published through G and every
 * placeholder group seated at a table, and TearDown lets them go with the level first. The walk
 * helper checks each row's resulting hint step and exactly which tables, trash, order board and
 * kitchen are locked, then takes one more step to see that hint on the panel. The other tests
 * cover a closed hint shown again, the queue at closing time, the full-house day, the drive,
 * podium and phone days, and which days run a machine at all.
 */
#include "game/day/tutorial.h"
#include "app/globals.h"
#include "base/app_state.h"
#include "engine/engine_error.h"
#include "game/data/level_record.h"
#include "game/data/tuning.h"
#include "game/day/level.h"
#include "game/model/counters.h"
#include "menus/game_interface.h"
#include "menus/hint_panel.h"
#include "platform/files.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The guided days of a small first world: day 0 with tables 1 and 2 and a lone guest first,
// day 16 with four tables and four groups at once, days 9, 11 and 12 with their car, call and
// podium. The machines are driven by setting the restaurant's state by hand between steps.
struct TutorialFixture : ::testing::Test {
    // Per-test folder under the gtest temp directory, named after the test so that no two tests
    // share files.
    std::string root;
    std::unique_ptr<Globals> globals;
    std::unique_ptr<CLevel> level;
    // Owns the placeholder groups made by groupAt; tables only get raw pointers to them, so they
    // must live as long as the level that holds those tables.
    std::vector<std::unique_ptr<CPeople>> guests;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = ::testing::TempDir() + "/tw_tutorial_" + info->name();
        // Clears whatever a previous run with the same test name left behind, so the pack and user
        // folder always start fresh.
        fs::remove_all(root);
        fs::create_directories(root + "/data/config");
        fs::create_directories(root + "/packs/1");
        fs::create_directories(root + "/user");
        writeFileAtomically(root + "/data/config/levels.xml", utf16File("<Levels><World_0/></Levels>"));
        // Seventeen entries so that index 16 exists; every day starts as a plain two-table day and
        // the special days are patched below.
        std::vector<DayRecord> days(17, plainDay(2));
        days[16] = plainDay(4);
        // Day 16 has four groups all arriving at 1, so runUntilQueued(4) can see all four in the
        // queue, and a fifth arriving much later at 90.
        for (int g = 0; g < 4; ++g) days[16].groups[g].arrival = 1;
        days[16].groupCount = 5;
        days[16].groups[4].arrival = 90;
        days[16].hasDrinkStation = days[16].hasSnackStation = days[16].hasPodium = 1;
        days[16].hasDrive = 1;
        days[11].hasPhone = 1;
        days[11].calls[0] = CallRecord{5, 2, 2};
        days[12].hasPodium = 1;
        days[9].hasDrive = 1;
        days[9].cars[0].seconds = 5;
        writeFileAtomically(root + "/packs/1/0.qlp", BuildLevelPack(days));
        // The data directory, counters and app state are reset before Globals is built, so nothing
        // from an earlier test leaks into this level.
        setDataDirectory(root);
        ResetGameCounters();
        resetAppState();
        globals = std::make_unique<Globals>(root + "/user");
        // Publishes the globals through G for the game code; TearDown sets it back to null after
        // the object is destroyed.
        G = globals.get();
        // Swallows engine error reports for the test's duration; TearDown removes the sink again.
        setEngineErrorSink([](const std::string&) {});
    }
    void TearDown() override {
        // The level goes first: its tables hold pointers into guests, and it may still use G while
        // it is destroyed.
        level.reset();
        guests.clear();
        globals.reset();
        G = nullptr;
        setEngineErrorSink(nullptr);
    }

    static DayRecord plainDay(int tables) {
        DayRecord r;
        r.daySeconds = 300;
        r.goal = 100;
        r.expertGoal = 200;
        r.tableCount = tables;
        // Every table gets the same record except the fifth field, which steps by 9: 12, 21, 30,
        // 39 for t = 0 to 3.
        for (int t = 0; t < tables; ++t) r.tables[t] = TableRecord{1, 1, 4, {}, 12 + 9 * t, 20};
        r.groupCount = 2;
        r.groups[0].arrival = 1;
        r.groups[1].arrival = 2;
        return r;
    }

    // Sets the globals that Load reads (mode, world 0, the given day), builds a fresh level, and
    // asserts that it was built and is marked as a tutorial day.
    void startDay(int day) {
        PlayMode = 0;
        WorldIndex = 0;
        LevelIndex = day;
        SimStep = 1;
        level = std::make_unique<CLevel>();
        level->Load();
        ASSERT_TRUE(level->Built());
        ASSERT_TRUE(level->tutorialDay);
        // The guests wait for ever: the steps are driven by hand.
        for (int type = 0; type < kOrdinaryCustomerTypes; ++type)
            Tuning.customers[type].decMoodStand = Tuning.customers[type].decMoodSit = 268435455;
    }
    // Runs the level until the first groups stand in the queue, and the machine once more.
    void runUntilQueued(int groups) {
        // At most 2000 level updates, stopping as soon as the queue holds the wanted number of
        // groups; the assert reports when it never gets there.
        for (int i = 0; i < 2000 && level->peopleList->CountGroups() < groups; ++i) level->Update();
        ASSERT_GE(level->peopleList->CountGroups(), groups);
        step();  // the machine sees them
    }
    // One run of the tutorial machine only; the level itself is not updated here, so time and
    // guests move only when a test changes them.
    void step() { RunTutorialStep(*level); }
    // Dereferences FindTable's result, which is null for an absent number, so callers pass only
    // numbers of existing tables.
    CTable& table(int number) { return *level->FindTable(number); }
    // Seats a stand-in group at a table in the given state (-1: the group has gone).
    void groupAt(int number, int state) {
        CTable& t = table(number);
        if (state < 0) {
            t.SetGroup(nullptr);
            return;
        }
        // An occupied table keeps its group and only changes state; a new placeholder is made only
        // for an empty table, so repeated calls never pile up groups.
        if (!t.Group()) {
            guests.push_back(std::make_unique<CPeople>(PlannedGroup{}));
            t.SetGroup(guests.back().get());
        }
        t.Group()->state = state;
    }
    // Hand 0 gets the first item and hand 1 the second; the machine reads these hands to see
    // orders, dishes and plates being carried.
    void hands(int first, int second) {
        level->waiter->PutInHand(0, first, 1, 1);
        level->waiter->PutInHand(1, second, 2, 1);
    }
    // Only place 0 of the kitchen is touched; the walks use it to mark the one dish that matters
    // as ready or not.
    void dishReady(bool ready) { level->kitchen->Place(0).state = ready ? 0 : 5; }
    cHintPanel& panel() { return globals->gameInterface.HintPanel(); }
};

// One row of a walk through a machine: what changes in the restaurant, then the hint the step
// moves to and what is locked after it.
struct WalkRow {
    const char* what;
    std::function<void(TutorialFixture&)> change;
    int hintAfter;
    // Exactly the table numbers expected to be locked after the step; every other table must be
    // unlocked, and the three flags below default to unlocked.
    std::vector<int> lockedTables;
    bool trash = false, board = false, kitchen = false;
};

// Applies each row's change, steps once and checks the hint and every lock, then steps again to
// check the panel, tagging failures with the row's text.
void walk(TutorialFixture& f, const std::vector<WalkRow>& rows) {
    for (const WalkRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.change(f);
        f.step();
        EXPECT_EQ(f.level->hintStep, row.hintAfter);
        for (auto& t : f.level->tables) {
            const bool expected =
                std::find(row.lockedTables.begin(), row.lockedTables.end(), t->Number()) != row.lockedTables.end();
            EXPECT_EQ(t->locked, expected) << "table " << t->Number();
        }
        EXPECT_EQ(f.level->trash->locked, row.trash) << "trash";
        EXPECT_EQ(f.level->orderBoard->locked, row.board) << "order board";
        EXPECT_EQ(f.level->kitchen->locked, row.kitchen) << "kitchen";
        // The hint of the new step is on the panel after one more step.
        f.step();
        // The panel is only checked for the hints 0 to 23 of this machine and when it is not
        // fading out, since a fading panel may still show the previous hint.
        if (f.level->hintStep >= 0 && f.level->hintStep <= 23 && !f.panel().Disappearing()) {
            EXPECT_EQ(f.panel().ShownTutorial(), 0);
            EXPECT_EQ(f.panel().ShownHint(), f.level->hintStep);
        }
        // Resetting the panel ends any fade-out, so the next row starts with the panel idle.
        f.panel().Reset();  // the fade-out ends at once
    }
}

TEST_F(TutorialFixture, FirstDayWalksThroughEveryHint) {
    startDay(0);
    runUntilQueued(1);
    // runUntilQueued already ran the machine once, so seeing the first guest queued is enough to
    // reach hint 0.
    EXPECT_EQ(level->hintStep, 0) << "the first guest in the queue starts the tutorial";
    EXPECT_TRUE(table(1).locked);
    EXPECT_FALSE(level->peopleList->Open()) << "the others wait outside";
    CPeople* first = level->peopleList->Place(0);
    ASSERT_NE(first, nullptr);
    using F = TutorialFixture;
    const auto none = [](F&) {};
    // The lone guest from pick-up to binned plates: letting go outside a table falls back from 1
    // to 0, and rows with no change ("reading still", "still leaving") keep the hint, showing the
    // machine advances only on a change.
    walk(*this, {
                    {"the group is picked up", [&](F& f) { f.level->peopleList->Drag().dragged = first; }, 1, {1}},
                    {"let go outside a table", [](F& f) { f.level->peopleList->Drag().dragged = nullptr; }, 0, {1}},
                    {"picked up again", [&](F& f) { f.level->peopleList->Drag().dragged = first; }, 1, {1}},
                    {"seated at table 2",
                     [](F& f) {
                         f.level->peopleList->Drag().dragged = nullptr;
                         f.groupAt(2, kSitOrder);
                     },
                     2,
                     {1}},
                    {"reading still", none, 2, {1}},
                    {"waves to order", [](F& f) { f.groupAt(2, kSitWave); }, 3, {1}},
                    {"order taken", [](F& f) { f.hands(kItemOrder, kItemNone); }, 4, {1}},
                    {"order handed in", [](F& f) { f.hands(kItemNone, kItemNone); }, 5, {1}},
                    {"the dish is ready", [](F& f) { f.dishReady(true); }, 6, {1}},
                    {"the dish is taken", [](F& f) { f.hands(kItemFood, kItemNone); }, 7, {1}, true},
                    {"the dish is served",
                     [](F& f) {
                         f.hands(kItemNone, kItemNone);
                         f.dishReady(false);
                         f.groupAt(2, kSitEat);
                     },
                     8,
                     {1}},
                    {"waves to pay", [](F& f) { f.groupAt(2, kSitWave); }, 9, {1}},
                    {"paid", [](F& f) { f.groupAt(2, kLeaveHappy); }, 10, {1, 2}},
                    {"still leaving", none, 10, {1, 2}},
                    {"gone, then the pause",
                     [](F& f) {
                         f.groupAt(2, -1);
                         // Shortening the pause timer to 1 lets this very step move on to hint 11
                         // once the table is empty.
                         f.level->hintTimer = 1;
                     },
                     11,
                     {1}},
                    {"plates taken", [](F& f) { f.hands(kItemDirtyPlate, kItemNone); }, 12, {1, 2}},
                    {"plates in the bin", [](F& f) { f.hands(kItemNone, kItemNone); }, 13, {}},
                });
    // After hint 13 the queue opens, which is what lets runUntilQueued bring the next group in.
    EXPECT_TRUE(level->peopleList->Open()) << "the next guests may come in";
    runUntilQueued(1);
    // Two tables at once: whichever table reaches a stage first is locked until the other catches
    // up, e.g. table 1 waving gives {1} at hint 20 and table 2 waving then gives hint 21 with
    // nothing locked.
    walk(*this, {
                    {"a group stands in the queue", [](F&) {}, 14, {}, false, true},
                    {"table 2 taken", [](F& f) { f.groupAt(2, kSitOrder); }, 14, {2}, false, true},
                    {"table 1 taken", [](F& f) { f.groupAt(1, kSitOrder); }, 15, {1}, false, true},
                    {"order of table 2", [](F& f) { f.hands(kItemOrder, kItemNone); }, 16, {}, false, true},
                    {"order of table 1", [](F& f) { f.hands(kItemOrder, kItemOrder); }, 17, {}, false, false, true},
                    {"a dish is ready", [](F& f) { f.dishReady(true); }, 18, {1, 2}, true},
                    {"one dish taken", [](F& f) { f.hands(kItemFood, kItemNone); }, 18, {1, 2}, true},
                    {"both dishes taken", [](F& f) { f.hands(kItemFood, kItemFood); }, 19, {}, true},
                    {"both served",
                     [](F& f) {
                         f.hands(kItemNone, kItemNone);
                         f.groupAt(1, kSitEat);
                         f.groupAt(2, kSitEat);
                     },
                     20,
                     {},
                     true},
                    {"table 1 waves", [](F& f) { f.groupAt(1, kSitWave); }, 20, {1}, true},
                    {"table 2 waves", [](F& f) { f.groupAt(2, kSitWave); }, 21, {}, true},
                    {"table 2 pays", [](F& f) { f.groupAt(2, kLeaveHappy); }, 21, {2}, true},
                    {"table 2 has left", [](F& f) { f.groupAt(2, -1); }, 21, {2}, true},
                    {"table 1 pays", [](F& f) { f.groupAt(1, kLeaveHappy); }, 22, {}, true},
                    {"one plate", [](F& f) { f.hands(kItemDirtyPlate, kItemNone); }, 22, {}, true},
                    {"both plates", [](F& f) { f.hands(kItemDirtyPlate, kItemDirtyPlate); }, 23, {}},
                    {"the last hint stays", [](F& f) { f.hands(kItemNone, kItemNone); }, 23, {}},
                });
}

TEST_F(TutorialFixture, ClosedHintIsShownAgainAtOnceButNotWhileARestartIsPending) {
    startDay(0);
    runUntilQueued(1);
    // This step shows hint 0 on the panel, which the assert below relies on.
    step();
    ASSERT_TRUE(panel().IsVisible());
    panel().Reset();  // the player closed it
    step();
    EXPECT_TRUE(panel().IsVisible());
    EXPECT_EQ(panel().ShownHint(), 0);
    panel().Reset();
    // With a restart pending the same situation shows nothing, unlike the reshow just checked.
    RestartRequest = true;
    step();
    EXPECT_FALSE(panel().IsVisible());
}

TEST_F(TutorialFixture, FirstDayKeepsTheQueueOpenAtClosingTime) {
    startDay(0);
    runUntilQueued(1);
    EXPECT_FALSE(level->peopleList->Open());
    // With the clock at 100 the machine opens the queue that hint 0 kept closed.
    LevelClock = 100;
    step();
    EXPECT_TRUE(level->peopleList->Open());
}

TEST_F(TutorialFixture, FullHouseWalksThroughItsHintsWithTheStationsLocked) {
    startDay(16);
    runUntilQueued(4);
    EXPECT_EQ(level->hintStep, 0);
    EXPECT_FALSE(level->peopleList->Open());
    // On this day the drive, podium and both stations stay locked while the hints run.
    for (CBase* extra : std::initializer_list<CBase*>{level->drive.get(), level->podium.get(),
                                                      level->drinkStation.get(), level->snackStation.get()})
        EXPECT_TRUE(extra->locked);
    const auto all = [this](int state) {
        for (int n = 1; n <= 4; ++n) groupAt(n, state);
    };
    // Three tables reach each stage first; they are locked, the fourth holds the step.
    const int stages[] = {kSitOrder, kSit, kSitEat, kLeaveHappy};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        for (int n = 1; n <= 3; ++n) groupAt(n, stages[s]);
        step();
        if (s == 3) {
            // The step must stay at 3 even though table 1 is already empty, and table 2 must stay
            // locked.
            groupAt(1, -1);  // a paid group leaves while its table is still locked
            step();
        }
        EXPECT_EQ(level->hintStep, s);
        EXPECT_TRUE(table(2).locked && !table(4).locked);
        // The kitchen is locked only at the kSit stage (s == 1); the trash only once hint 2 is
        // reached.
        EXPECT_EQ(level->kitchen->locked, s == 1);
        groupAt(4, stages[s]);
        step();
        EXPECT_EQ(level->hintStep, s + 1);
        for (auto& t : level->tables) EXPECT_FALSE(t->locked);
        EXPECT_EQ(level->trash->locked, s + 1 == 2);
    }
    EXPECT_TRUE(level->peopleList->locked);
    step();
    EXPECT_EQ(level->hintStep, 4) << "plates and groups still at the tables";
    all(-1);
    // With the groups gone and every table set to state 5 the machine may leave hint 4.
    for (auto& t : level->tables) t->state = 5;
    step();
    EXPECT_EQ(level->hintStep, 5);
    EXPECT_TRUE(level->peopleList->Open());
    // Hint 5 holds for 254 further steps and gives way on the 255th, reopening the drive and
    // podium.
    for (int i = 0; i < 254; ++i) step();
    EXPECT_EQ(level->hintStep, 5);
    step();
    EXPECT_EQ(level->hintStep, 6);
    EXPECT_FALSE(level->peopleList->locked || level->drive->locked || level->podium->locked);
}

TEST_F(TutorialFixture, DriveThroughHintLastsWhileTheFirstCarWaits) {
    startDay(9);
    // Without a car at the window the machine never starts, so the hint stays -1.
    step();
    EXPECT_EQ(level->hintStep, -1) << "no car at the window yet";
    level->hintStep = 0;  // the car stands at the window (its whole drive is played end to end)
    step();
    EXPECT_EQ(level->hintStep, 0);
    EXPECT_EQ(CurrentTutorialAsk(*level), TutorialAsk::kServeCar);
    // Setting the drive to state 9 counts as the order taken: the hint moves to 1 and nothing more
    // is asked.
    level->drive->state = 9;  // the order is taken
    step();
    EXPECT_EQ(level->hintStep, 1);
    EXPECT_EQ(CurrentTutorialAsk(*level), TutorialAsk::kNothing);
}

TEST_F(TutorialFixture, PodiumHintWaitsForTheLastSecondsAndASong) {
    startDay(12);
    runUntilQueued(1);
    EXPECT_EQ(level->hintStep, -1);
    // The hint waits until the clock reaches 2999, and the second step shows it is then held at 0.
    LevelClock = 2999;
    step();
    EXPECT_EQ(level->hintStep, 0);
    EXPECT_EQ(CurrentTutorialAsk(*level), TutorialAsk::kSing);
    step();
    EXPECT_EQ(level->hintStep, 0);
}

TEST_F(TutorialFixture, PhoneDayShowsTheBookedTableOnceTheCallIsOver) {
    startDay(11);
    // The old ring time is saved here and written back at the end of the test.
    const double ringTime = Tuning.phone.ringTime;
    Tuning.phone.ringTime = 1000;  // this data folder has no phone tuning: the call rings long enough
    // At most 3000 level updates, stopping as soon as the phone starts the tutorial at hint 0.
    for (int i = 0; i < 3000 && level->hintStep < 0; ++i) level->Update();
    ASSERT_EQ(level->hintStep, 0) << "the phone rang";
    // Guests queue while the phone rings and while the call is answered: the phone's card stays.
    ASSERT_EQ(level->peopleList->CountGroups(), 2);
    step();
    EXPECT_EQ(level->hintStep, 0);
    // State 13 is the call being answered; the hint stays at 0 through it.
    level->phone->SetState(13);
    step();
    EXPECT_EQ(level->hintStep, 0);
    // The call is over and has booked table 2: the card on seating the VIP group follows.
    level->phone->SetState(5);
    ASSERT_TRUE(table(2).Vip());
    step();
    EXPECT_EQ(level->hintStep, 1);
    EXPECT_EQ(CurrentTutorialAsk(*level), TutorialAsk::kSeatVip);
    step();
    EXPECT_EQ(level->hintStep, 1);
    // Clearing the VIP mark is what the machine takes as the VIP group seated, moving on to hint
    // 2.
    table(2).SetVip(false);
    step();
    EXPECT_EQ(level->hintStep, 2);
    Tuning.phone.ringTime = ringTime;
}

TEST_F(TutorialFixture, MissedCallWithNobodyQueuingSkipsTheSecondHint) {
    startDay(11);
    for (int i = 0; i < 3000 && level->hintStep < 0; ++i) level->Update();
    ASSERT_EQ(level->hintStep, 0);
    groupAt(1, kSitOrder);
    while (level->peopleList->CountGroups() > 0) level->peopleList->FreePlace(0);
    // At most 5000 phone updates, stopping once the phone is at rest.
    for (int i = 0; i < 5000 && level->phone->Phase() != CPhone::kAtRest; ++i) level->phone->Update();
    step();
    // With the call missed and no group waiting, hint 1 about seating the VIP is skipped and the
    // step jumps from 0 to 2.
    EXPECT_EQ(level->hintStep, 2);
}

TEST_F(TutorialFixture, StepsNamingMissingObjectsDoNotWaitForThem) {
    startDay(11);
    level->hintStep = 1;
    // Erasing index 1 removes table 2, the table named by hint 1, so that hint cannot wait on it
    // and the step moves on.
    level->tables.erase(level->tables.begin() + 1);  // no table 2
    ASSERT_EQ(level->FindTable(2), nullptr);
    step();
    EXPECT_EQ(level->hintStep, 2);
}

TEST_F(TutorialFixture, OnlyGuidedDaysOfTheCareerRunAMachine) {
    // Day 1 has no machine; day 16 uses machine 1 and day 11's last hint is 1.
    EXPECT_EQ(FindTutorialDay(1), nullptr);
    ASSERT_NE(FindTutorialDay(16), nullptr);
    EXPECT_EQ(FindTutorialDay(16)->tutorial, 1);
    EXPECT_EQ(FindTutorialDay(11)->lastHint, 1);
    PlayMode = 0;
    WorldIndex = 0;
    LevelIndex = 1;
    CLevel plain;
    plain.Load();
    EXPECT_FALSE(plain.tutorialDay);
    // The same day 0 that runs the tutorial above loads with no tutorial once QuickStart is set.
    QuickStart = true;
    LevelIndex = 0;
    CLevel quick;
    quick.Load();
    EXPECT_FALSE(quick.tutorialDay) << "a quick start has no tutorial";
}

}  // namespace
