// The restaurant drawn through a recording device: what is drawn, in which order, in which
// pass; picking by picture size; the game pictures loaded and released with their log lines.
#include "app/globals.h"
#include "base/app_state.h"
#include "base/log.h"
#include "engine/engine_error.h"
#include "engine/input.h"
#include "game/data/level_record.h"
#include "game/data/tuning_anims.h"
#include "game/day/level.h"
#include "game/model/counters.h"
#include "platform/files.h"
#include "recording_device.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Writes a station's ini: a fixed box (10, 20, 40, 44), the given position and point lines, then
// two sheet entries of 3 frames, 4 per row, 48 x 48, at the given speed.
std::string stationIni(const char* pos, const char* pnt, const char* base, const char* active, const char* speed) {
    std::string s =
        std::string("[OFFSET]\nrect_left=10\nrect_top=20\nrect_right=40\nrect_bottom=44\n") + pos + pnt + "[ANIM]\n";
    for (const char* prefix : {base, active})
        s += std::string(prefix) + "_NumFrames=3\n" + prefix + "_FramesInLine=4\n" + prefix + "_Frame=0\n" + prefix +
             "_FrameWidth=48\n" + prefix + "_FrameHeight=48\n" + prefix + "_AnimSpeed=" + speed + "\n";
    return s;
}

// One quad as drawn: the picture it samples and its centre on the screen.
struct DrawnQuad {
    // Empty when the quad's texture did not come from one of the fixture's loaders.
    std::string path;
    double x, y;
    // Taken from the quad's first vertex.
    uint32_t colour;
};

// Each test gets its own temporary data folder, named after the test, and its own Globals.
// Pictures are made in memory by the fixture's loaders, and each load is counted in loads.
struct DrawFixture : ::testing::Test {
    std::string root;
    std::unique_ptr<Globals> globals;
    RecordingDevice device;
    std::map<TextureId, std::string> textureNames;
    std::map<std::string, int> loads;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = ::testing::TempDir() + "/tw_draw_" + info->name();
        // Removes whatever an earlier run of the same test left behind.
        fs::remove_all(root);
        fs::create_directories(root + "/data/config");
        fs::create_directories(root + "/packs/1");
        const std::string config = root + "/data/config/";
        // Level_1 adds an old background and a drink station to introduce, which the fade-in test
        // relies on; the EndLess world gives the endless mode a level.
        writeFileAtomically(config + "levels.xml",
                            utf16File("<Levels><World_0><Level_0 background=\"data/bg.dds\" bar=\"data/bar.dds\"/>"
                                      "<Level_1 background=\"data/bg.dds\" bar=\"data/bar.dds\" "
                                      "prev_background=\"data/bg_old.dds\" adding_object=\"DRINK\"/></World_0>"
                                      "<EndLess><World_0 background=\"data/bg.dds\" bar=\"data/bar.dds\"/></EndLess>"
                                      "</Levels>"));
        // The trash stands at (200, 120) and the order desk at (150, 100), so the order desk is
        // drawn first when objects are sorted down the screen.
        writeFileAtomically(config + "trash.ini", stationIni("pos_x=200\npos_y=120\n", "pnt_x=12\npnt_y=9\n", "TRASH",
                                                             "ACTIVE_TRASH", "0.5"));
        writeFileAtomically(config + "order.ini",
                            stationIni("pos_x=150\npos_y=100\n", "pnt_x=9\npnt_y=9\n", "ORDER", "ORDER_ACTIVE", "0.5"));
        writeFileAtomically(config + "drink_station.ini", stationIni("pos_x=700\npos_y=280\n", "pnt_x=40\npnt_y=18\n",
                                                                     "DRINK", "DRINK_ACTIVE", "0.25"));
        writeFileAtomically(config + "kitchen.ini", "[OFFSET]\nbar_pos_x=400\nbar_pos_y=60\n");
        writeFileAtomically(config + "common.ini", "[OFFSET]\npos_closed_x=64\npos_closed_y=64\n");
        // Day 0 has no drink station and day 1 has one; the endless pack holds a single day.
        writeFileAtomically(root + "/packs/1/0.qlp", BuildLevelPack({day(false), day(true)}));
        writeFileAtomically(root + "/packs/1/endless.qlp", BuildLevelPack({day(false)}));
        setDataDirectory(root);
        ResetGameCounters();
        resetAppState();
        // Engine errors are swallowed during the test; TearDown removes the sink.
        setEngineErrorSink([](const std::string&) {});
        globals = std::make_unique<Globals>(root + "/user");
        // G points at this test's Globals until TearDown resets both.
        G = globals.get();
        G->render.useDevice(&device);
        G->render.setOneByOne(true);
        // Replacing the loaders means no picture file is read: every picture is white and made on
        // the spot.
        G->resources.setLoaders(
            PictureLoaders{[this](Bitmap& out, const std::string& path) { return makePicture(out, path); },
                           [this](AnimBitmap& out, const std::string& path) { return makeSheet(out, path); }});
        G->initGame.LoadTuning();
    }
    void TearDown() override {
        globals.reset();
        G = nullptr;
        setEngineErrorSink(nullptr);
    }

    // Tables 0 and 1 share row 15 at x 10 and x 20, which lets the draw-order test check ties.
    static DayRecord day(bool withDrink) {
        DayRecord r;
        r.worldSkin = 1;
        r.pace = 10;
        r.daySeconds = 60;
        r.goal = 100;
        r.tableCount = 3;
        r.tables[0] = TableRecord{1, 1, 2, {}, 10, 15};
        r.tables[1] = TableRecord{1, 1, 2, {}, 20, 15};  // the same row as table 1
        r.tables[2] = TableRecord{1, 1, 4, {}, 15, 25};
        r.hasDrinkStation = withDrink ? 1 : 0;
        return r;
    }

    // Pictures of 64 x 40, sheets of four 48 x 48 frames; "missing" in a name fails.
    int makePicture(Bitmap& out, const std::string& path) {
        // Counted even when it fails; any path containing "missing" fails.
        ++loads[path];
        if (path.find("missing") != std::string::npos) return kLoadFailed;
        std::vector<uint8_t> rgba(64 * 40 * 4, 255);
        if (!makeBitmap(out, device, rgba.data(), 64, 40)) return kLoadFailed;
        // Lets renderFrame turn a quad's texture back into the path it came from.
        textureNames[out.texture] = path;
        return kLoadOk;
    }
    // 192 x 48 holds four 48 x 48 frames in one row, which matches the stations' FramesInLine=4;
    // every page maps to the same path.
    int makeSheet(AnimBitmap& out, const std::string& path) {
        ++loads[path];
        std::vector<uint8_t> rgba(192 * 48 * 4, 255);
        if (!makeAnimBitmap(out, device, rgba.data(), 192, 48)) return kLoadFailed;
        for (TextureId page : out.pages) textureNames[page] = path;
        return kLoadOk;
    }

    // The quads of one render pass of the game.
    std::vector<DrawnQuad> renderFrame() {
        // Clears the device, draws one scene and flushes. Corners 0 and 2 average to the quad's
        // centre; adding 400 to x and taking y from 300 gives screen coordinates, so the
        // background is expected at (400, 300).
        device.calls.clear();
        G->render.beginScene();
        G->gameLoop.Draw();
        G->render.flush();
        std::vector<DrawnQuad> quads;
        for (const RecordedCall& call : device.calls) {
            // The q + 3 bound skips a trailing partial quad.
            for (size_t q = 0; q + 3 < call.vertices.size(); q += 4) {
                const SpriteVertex* v = &call.vertices[q];
                const double x = (v[0].x + v[2].x) / 2 + 400, y = 300 - (v[0].y + v[2].y) / 2;
                auto name = textureNames.find(call.state.texture);
                quads.push_back({name == textureNames.end() ? "" : name->second, x, y, v[0].colour});
            }
        }
        return quads;
    }

    // Returns the first quad with the path and, when x is non-negative, a centre within half a
    // pixel of x; returns -1 if none matches.
    static int indexOf(const std::vector<DrawnQuad>& quads, const std::string& path, double x = -1) {
        for (size_t i = 0; i < quads.size(); ++i)
            if (quads[i].path == path && (x < 0 || std::abs(quads[i].x - x) < 0.5)) return static_cast<int>(i);
        return -1;
    }

    void startCareerDay(int day) {
        // AppMode 1 with PlayMode 0 starts a career day; the endless case elsewhere uses PlayMode
        // 1.
        AppMode = 1;
        PlayMode = 0;
        SelectedDay = day;
        G->gameLoop.Load();
        ASSERT_TRUE(G->gameLoop.Level()->Built());
    }
};

TEST_F(DrawFixture, DrawsBackgroundCounterThenObjectsDownTheScreen) {
    startCareerDay(0);
    CLevel& level = *G->gameLoop.Level();
    const auto quads = renderFrame();
    ASSERT_GE(quads.size(), 4u);
    EXPECT_EQ(quads[0].path, "data/bg.dds");
    EXPECT_EQ(quads[1].path, "data/bar.dds");
    EXPECT_DOUBLE_EQ(quads[0].x, 400);
    EXPECT_DOUBLE_EQ(quads[0].y, 300);

    const std::string table2 = "data/game/worlds/1/tables/table2.dds";
    const double x1 = level.tables[0]->position.x, x2 = level.tables[1]->position.x;
    const int order = indexOf(quads, "data/game/worlds/1/order/order.dds");
    const int trash = indexOf(quads, "data/game/worlds/1/trash/trash.dds");
    // The two table2 quads share a path and are told apart by their table's x.
    const int firstTable = indexOf(quads, table2, x1), secondTable = indexOf(quads, table2, x2);
    const int table4 = indexOf(quads, "data/game/worlds/1/tables/table4.dds");
    ASSERT_TRUE(order > 1 && trash > 1 && firstTable > 1 && secondTable > 1 && table4 > 1);
    EXPECT_LT(order, trash);             // y 100 before y 120
    EXPECT_LT(trash, secondTable);       // the tables stand lower
    EXPECT_LT(secondTable, firstTable);  // one row: the later-made table first, in every frame
    EXPECT_LT(firstTable, table4);
    EXPECT_EQ(indexOf(quads, "data/game/common/closed.dds"), -1);

    // A second frame must give the same count and keep the tie between the row-mates in the same
    // order.
    const auto again = renderFrame();
    EXPECT_LT(indexOf(again, table2, x2), indexOf(again, table2, x1));
    EXPECT_EQ(again.size(), quads.size());
}

TEST_F(DrawFixture, AnimationPassAdvancesWithoutDrawingAndRenderPassStandsStill) {
    startCareerDay(1);  // with a drink station, which brews with a looping animation
    CLevel& level = *G->gameLoop.Level();
    // Intro flags are cleared so that only the animation's own step is measured.
    level.drinkStation->state = 0;
    level.introBackground = level.introBar = level.introObject = false;
    const double before = Anims.drink.base.frame;
    device.calls.clear();
    G->render.beginScene();
    // With RenderPass false, Draw steps animations and draws nothing; one step at SimStep 1 moves
    // the drink sheet by its AnimSpeed of 0.25.
    RenderPass = false;
    SimStep = 1;
    level.Draw();
    G->render.flush();
    EXPECT_TRUE(device.calls.empty());
    EXPECT_DOUBLE_EQ(Anims.drink.base.frame, before + 0.25);
    renderFrame();
    EXPECT_DOUBLE_EQ(Anims.drink.base.frame, before + 0.25);
    EXPECT_FALSE(device.calls.empty());
}

TEST_F(DrawFixture, ClosedSignOnlyWhenTheCareerDayIsOver) {
    struct Case {
        int playMode;
        double clock;
        bool closed;
    };
    // Cases: a career day with time left shows no sign, a career day at clock 0 does, and the
    // endless mode at clock 0 does not.
    for (const Case& c : {Case{0, 100, false}, Case{0, 0, true}, Case{1, 0, false}}) {
        AppMode = 1;
        PlayMode = c.playMode;
        SelectedDay = 0;
        WorldIndex = 0;
        G->gameLoop.Load();
        ASSERT_TRUE(G->gameLoop.Level()->Built());
        LevelClock = c.clock;
        const auto quads = renderFrame();
        const int sign = indexOf(quads, "data/game/common/closed.dds");
        EXPECT_EQ(sign >= 0, c.closed) << c.playMode << " " << c.clock;
        if (sign >= 0) {
            // 64 is pos_closed_x from common.ini.
            EXPECT_EQ(quads[sign].x, 64);
        }
        // Unloading lets the next case's Load build the level afresh.
        G->gameLoop.Unload();
    }
}

TEST_F(DrawFixture, NewBackgroundFadesInOverTheOldOne) {
    startCareerDay(1);
    CLevel& level = *G->gameLoop.Level();
    ASSERT_TRUE(level.introBackground && level.introObject);
    // An alpha of 100 is 0x64, so the new background and the introduced drink station are expected
    // with colour 0x64FFFFFF over the old background drawn at full.
    level.introAlpha = 100;
    level.drinkStation->alpha = 100;
    auto quads = renderFrame();
    ASSERT_GE(quads.size(), 2u);
    EXPECT_EQ(quads[0].path, "data/bg_old.dds");
    EXPECT_EQ(quads[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(quads[1].path, "data/bg.dds");
    EXPECT_EQ(quads[1].colour, 0x64FFFFFFu);
    const int drink = indexOf(quads, "data/game/worlds/1/drink_station/drink_station.dds");
    ASSERT_GE(drink, 0);
    EXPECT_EQ(quads[drink].colour, 0x64FFFFFFu);

    // Four blinks end the introduction; the old background is released.
    SimStep = 1;
    // Up to 2000 simulation steps are allowed for the introduction to finish.
    for (int i = 0; i < 2000 && level.introBackground; ++i) level.Update();
    EXPECT_FALSE(level.introBackground);
    quads = renderFrame();
    EXPECT_EQ(quads[0].path, "data/bg.dds");
    // Once released, the old background is no longer cached, so asking for it loads it again.
    const int loadsBefore = loads["data/bg_old.dds"];
    G->resources.getBitmap("data/bg_old.dds");
    EXPECT_EQ(loads["data/bg_old.dds"], loadsBefore + 1);
}

TEST_F(DrawFixture, HoverPicksByTheSpriteBox) {
    startCareerDay(0);
    CLevel& level = *G->gameLoop.Level();
    // Trash at (200, 120), frames of 48 x 48, box (10, 20, 40, 44): x 186..216, y 116..140.
    struct Case {
        int x, y;
        bool inside;
    };
    SimStep = 0;
    for (const Case& c : {Case{186, 120, true}, Case{185, 120, false}, Case{216, 120, true}, Case{217, 120, false},
                          Case{200, 116, true}, Case{200, 115, false}, Case{200, 140, true}, Case{200, 141, false}}) {
        Input.mouseX = c.x;
        Input.mouseY = c.y;
        level.Update();
        EXPECT_EQ(level.trash->hovered, c.inside) << c.x << "," << c.y;
        EXPECT_EQ(level.hoveredObject == level.trash.get(), c.inside) << c.x << "," << c.y;
    }
    Input.mouseX = 200;
    Input.mouseY = 120;
    // A locked object is not picked even with the pointer inside its box.
    level.trash->locked = true;
    level.Update();
    EXPECT_FALSE(level.trash->hovered);
    EXPECT_EQ(level.hoveredObject, nullptr);
    // Hovered, the trash shows its highlight sheet once the throw it plays at the start is over.
    SimStep = 1;
    for (int i = 0; i < 20 && level.trash->Busy(); ++i) level.Update();
    ASSERT_FALSE(level.trash->Busy());
    level.trash->locked = false;
    level.Update();
    EXPECT_GE(indexOf(renderFrame(), "data/game/worlds/1/trash/trash_active.dds"), 0);
}

std::string readText(const std::string& path) {
    // Read in binary so the log's line ends are compared exactly.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each line appears after the one before it.
bool inOrder(const std::string& text, std::initializer_list<const char*> lines) {
    // Each search starts after the end of the previous match, so repeated lines must occur again
    // later in the text.
    size_t at = 0;
    for (const char* line : lines) {
        at = text.find(line, at);
        if (at == std::string::npos) return false;
        at += std::string(line).size();
    }
    return true;
}

TEST_F(DrawFixture, GameAssetsAreLoadedAndReleasedWithTheirLogLines) {
    cLog log;
    const std::string logPath = root + "/assets.log";
    ASSERT_TRUE(log.openLog(logPath));
    // The global Log receives the asset messages until it is reset before closeLog.
    Log = &log;
    const std::string closed = "data/game/common/closed.dds";
    const std::string waiter = "data/game/characters/waiter/waiter_stand.dds";
    G->initGame.AcquireGameAssets();
    G->initGame.LoadWorldSkin(1);
    EXPECT_EQ(loads[closed], 1);
    EXPECT_EQ(loads[waiter], 1);
    EXPECT_EQ(loads["data/game/worlds/1/trash/trash.dds"], 1);
    // While the assets are held, asking again reuses the cached picture.
    G->resources.getBitmap(closed);  // cached: no second load
    EXPECT_EQ(loads[closed], 1);
    G->initGame.ReleaseGameAssets();
    // After the release, each getter loads its picture again, which raises each count to 2.
    G->resources.getBitmap(closed);
    G->resources.getAnimBitmap(waiter);
    G->resources.getAnimBitmap("data/game/worlds/1/trash/trash.dds");
    EXPECT_EQ(loads[closed], 2);
    EXPECT_EQ(loads[waiter], 2);
    EXPECT_EQ(loads["data/game/worlds/1/trash/trash.dds"], 2);
    { CInitGame other; }
    Log = nullptr;
    log.closeLog();
    const std::string text = readText(logPath);
    EXPECT_TRUE(
        inOrder(text, {"Load game assets\n", "Game assets: ", " pictures, 0 missing\n", "Release game assets\n",
                       "release objects\n", "release particles\n", "release common\n", "\n--- ~CInitGame() ---\n",
                       "release common\n", "release objects\n", "release particles\n", "end destructor\n"}))
        << text;
}

}  // namespace
