// Every career day of the built content, loaded as the game loads it: it builds, takes the
// pictures of its world, plays without a tutorial unless it is one of the first world's guided
// days, and then leaves every object of the restaurant free to click (only a tutorial locks
// them) while its first minute runs.
#include "app/globals.h"
#include "base/app_state.h"
#include "engine/engine_error.h"
#include "game/data/init_game.h"
#include "game/day/level.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "platform/files.h"
#include "resources/archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Runs the twenty career days of each of the three worlds, one world per test parameter, and gives
// each world a fresh Globals built in SetUp. For each day the level is picked through globals and
// loaded, and its world folder and kitchen picture are checked. Its tutorialDay flag must be set
// exactly for the days in kGuidedDays of world 0. Each other day is then updated for a simulated
// minute, and lockedObjects must report nothing. TearDown undoes SetUp's globals in reverse order,
// so the next parameter starts from a clean state.
const std::string kBuild = TW_BUILD_DIR;
// Zero-based day indices of world 0 that must be tutorials; no day of worlds 1 or 2 may be guided.
constexpr int kGuidedDays[] = {0, 9, 11, 12, 16};

struct CareerDays : ::testing::TestWithParam<int> {
    std::unique_ptr<Globals> globals;
    std::string user;

    void SetUp() override {
        // Skips rather than fails when the built content is absent; TearDown still runs, and the
        // still empty user string keeps it from deleting anything.
        if (!std::filesystem::exists(kBuild + "/packs/3/0.qlp")) GTEST_SKIP() << "no content pack in " << kBuild;
        // Each world parameter gets its own user directory, wiped first so saved state from an
        // earlier run cannot leak into this one.
        user = ::testing::TempDir() + "/tw_career_days_" + std::to_string(GetParam());
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        setDataDirectory(kBuild);
        resetArchives();
        ResetGameCounters();
        resetAppState();
        // Globals is built only after archives, counters and app state are reset; G is set to it
        // here and cleared in TearDown before the error sink and archives.
        globals = std::make_unique<Globals>(user);
        G = globals.get();
        setEngineErrorSink([](const std::string&) {});
    }
    void TearDown() override {
        globals.reset();
        G = nullptr;
        setEngineErrorSink(nullptr);
        resetArchives();
        if (!user.empty()) std::filesystem::remove_all(user);
    }
};

// Names the objects of the restaurant that are locked, or "".
std::string lockedObjects(const CLevel& level) {
    // Each locked object adds its name and a trailing space, so a fully unlocked restaurant yields
    // exactly the empty string the test expects.
    std::string locked;
    for (const auto& table : level.tables)
        if (table->IsLocked()) locked += "table " + std::to_string(table->Number()) + " ";
    // Optional objects are null on days without them and are skipped; every table is always
    // checked.
    const std::pair<const char*, const CBase*> objects[] = {{"trash", level.trash.get()},
                                                            {"order board", level.orderBoard.get()},
                                                            {"kitchen", level.kitchen.get()},
                                                            {"drink station", level.drinkStation.get()},
                                                            {"snack station", level.snackStation.get()},
                                                            {"podium", level.podium.get()},
                                                            {"phone", level.phone.get()},
                                                            {"drive-through", level.drive.get()}};
    for (const auto& [name, object] : objects)
        if (object && object->IsLocked()) locked += std::string(name) + " ";
    return locked;
}

TEST_P(CareerDays, WorldsDaysBuildAndOnlyGuidedDaysLockAnything) {
    const int world = GetParam();
    for (int day = 0; day < 20; ++day) {
        SCOPED_TRACE("world " + std::to_string(world + 1) + " day " + std::to_string(day));
        PlayMode = 0;
        WorldIndex = world;
        LevelIndex = day;
        SimStep = 1;
        CLevel level;
        level.Load();
        ASSERT_TRUE(level.Built());
        const std::string folder = "data/game/worlds/" + std::to_string(world + 1) + "/";
        EXPECT_EQ(Services->initGame.WorldFolder(), folder) << "the day takes its world's pictures";
        EXPECT_EQ(level.kitchen->DishPicture(), folder + "items/food.dds") << "and so does its kitchen";
        bool guided = false;
        for (int d : kGuidedDays) guided = guided || (world == 0 && d == day);
        EXPECT_EQ(level.tutorialDay, guided);
        if (guided) continue;
        // The trace counts 85 updates as one second, so 85 * 60 = 5100 updates make a minute,
        // checked at steps 0, 85, ..., 5015: sixty checks in all.
        for (int step = 0; step < 85 * 60; ++step) {
            level.Update();
            if (step % 85 == 0) {
                ASSERT_EQ(lockedObjects(level), "") << "after " << step / 85 << " s";
            }
        }
        level.Unload();
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, CareerDays, ::testing::Values(0, 1, 2));

}  // namespace
