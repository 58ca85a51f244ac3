/*
 * Tests that drive the whole application on the headless host, plus the helpers it leans on:
 * command-line options, the app folder's name, the letterbox, input scripts and the run summary.
 * AppFixture builds a throwaway data folder holding only a shipped config.ini and an empty user
 * folder, then points the global data directory at it. Each whole-application test builds a
 * HeadlessPlatform, hands it to an Application and calls run(); scripted events and overridden
 * host or audio hooks inject input and record what happened. Several checks read process-wide
 * globals after the run, so tests that change them reset them.
 */
#include "app/application.h"
#include "app/config.h"
#include "app/globals.h"
#include "app/options.h"
#include "app/summary.h"
#include "audio/sound_catalogue.h"
#include "base/app_state.h"
#include "engine/letterbox.h"
#include "game/model/counters.h"
#include "headless/headless_platform.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "settings/app_folder.h"
#include "settings/settings.h"

#include "recording_audio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Removes whatever an earlier run left under the same name, so every test starts from an empty
// folder.
std::string freshFolder(const std::string& name) {
    std::string dir = ::testing::TempDir() + "/tw_" + name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A data folder with a shipped config.ini, and a user folder, for whole-application runs.
struct AppFixture : ::testing::Test {
    std::string dataDir, userDir;
    Options options;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Folders are named after the running test, so no two tests share files.
        dataDir = freshFolder(std::string(info->name()) + "_data");
        userDir = freshFolder(std::string(info->name()) + "_user");
        fs::create_directories(dataDir + "/data/config");
        // ShowLogo=0 keeps the logo screens out of runs that do not ask for them; the logo tests
        // write their own user config.ini.
        writeFileAtomically(dataDir + "/data/config/config.ini",
                            "[CONFIG]\nAppFolder=Tumblewick\nFullScreen=0\nShowLogo=0\nShowFPS=0\n");
        // The data directory is global, and TearDown puts it back to "." for tests that do not use
        // this fixture.
        setDataDirectory(dataDir);
        options.headless = true;
        options.userDir = userDir;
    }
    void TearDown() override { setDataDirectory("."); }

    // A missing log reads as an empty string, so a test fails on its expectations instead of on an
    // empty optional.
    std::string logText() { return readWholeFile(userDir + "/Varnoc.log").value_or(""); }
};

TEST_F(AppFixture, StartAndQuitWritesTheWholeLog) {
    options.frames = 3;
    {
        HeadlessPlatform host(options.frameMs);
        Application app(options, host);
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(app.framesRun(), 3u);
    }

    std::string log = logText();
    std::string banner(52, '=');
    // The log must be exactly: a start line with time, date and version, the title between two
    // 52-character rules, any sound loading lines, the load result, then the release steps and
    // destructor sections in this order, and a finish line.
    std::regex shape("^Started: \\d\\d:\\d\\d:\\d\\d, \\d\\d/\\d\\d/\\d{4}, tumblewick " TW_VERSION "\n\n" + banner +
                     "\nTumblewick\n" + banner +
                     "\n\n((Sound |data/config/sounds)[^\n]*\n)*Music & Sounds Loading   OK\n\n[^]*\n releaseAll "
                     "\n[^]*Release Levels\n\n[^]*"
                     "\n--- ~CGameLoop\\(\\) ---\nrelease\nend destructor\n"
                     "\n--- ~cUInterface\\(\\) ---\nreleaseMenu\\(\\)\ndelete all objects\nend destructor\n"
                     "\nFinished: \\d\\d:\\d\\d:\\d\\d, \\d\\d/\\d\\d/\\d{4}\n$");
    EXPECT_TRUE(std::regex_match(log, shape)) << log;
    // Every line ends in a bare newline, with no carriage returns on any platform.
    EXPECT_EQ(log.find('\r'), std::string::npos);
}

// The music's volume when each track starts.
struct VolumeAtEachTrack : RecordingAudioDevice {
    // One entry per playMusic call, in call order.
    std::vector<int> volumes;
    void playMusic(MusicHandle music, bool loop) override {
        // Records the volume before forwarding, so the entry is the volume the track starts at,
        // not any value set after it.
        volumes.push_back(musicVolume);
        RecordingAudioDevice::playMusic(music, loop);
    }
};

// A player who muted the music never hears it, not even at the start; before any volume is
// stored the first track starts silent.
TEST_F(AppFixture, TheFirstTrackStartsAtTheStoredVolume) {
    for (const char* track : kMusicTracks) {
        // Each music track needs a file in the data folder, even a tiny one, for any track to be
        // played.
        fs::create_directories(fs::path(dataDir + "/" + track).parent_path());
        ASSERT_TRUE(writeFileAtomically(dataDir + "/" + track, "music"));
    }
    struct Case {
        const char* name;
        int musicVolume;  // stored; -1: none
    } cases[] = {{"muted", 0}, {"none stored", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case, so a volume stored by the previous case cannot leak
        // into the "none stored" case.
        fs::remove_all(userDir);
        {
            // The settings object is closed before the application opens the same folder.
            cSettings settings(userDir);
            if (c.musicVolume >= 0) settings.SetVolumes(0, c.musicVolume);
        }
        auto audio = std::make_unique<VolumeAtEachTrack>();
        // A raw pointer is kept because the device itself is moved into the host.
        VolumeAtEachTrack* device = audio.get();
        options.frames = 20;
        HeadlessPlatform host(options.frameMs, {}, nullptr, std::move(audio));
        Application app(options, host);
        EXPECT_EQ(app.run(), 0);
        ASSERT_FALSE(device->volumes.empty());
        EXPECT_EQ(device->volumes.front(), 0);
    }
}

TEST_F(AppFixture, UnopenableLogLeavesTheGameRunningSilently) {
    // A folder at the log's path makes opening it as a file fail; the run must still return 0 and
    // run all of its frames.
    fs::create_directories(userDir + "/Varnoc.log");  // a folder where the log should be
    options.frames = 5;
    HeadlessPlatform host(options.frameMs);
    Application app(options, host);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.framesRun(), 5u);
}

TEST_F(AppFixture, SeedsUserConfigOnceAndReadsDefaults) {
    options.frames = 1;
    {
        HeadlessPlatform host(options.frameMs);
        Application app(options, host);
        ASSERT_EQ(app.run(), 0);
    }
    std::string userConfig = userDir + "/config.ini";
    // The first run copied the shipped config.ini, with its ShowLogo=0, into the user folder.
    ASSERT_TRUE(fileExists(userConfig));
    EXPECT_EQ(readAppConfig(userConfig).showLogo, 0);
    // An existing user configuration is never replaced.
    writeFileAtomically(userConfig, "[CONFIG]\nShowFPS=1\n");
    {
        HeadlessPlatform host(options.frameMs);
        Application app(options, host);
        ASSERT_EQ(app.run(), 0);
        // The second run read the hand-written file, so ShowFPS=1 reached the global.
        EXPECT_EQ(ShowFps, 1);
    }
    // Reading a file that does not exist gives the defaults: 3 for the display, log, FPS and logo
    // settings, 0 for cheats and an empty RunStr.
    AppConfig defaults = readAppConfig(userDir + "/none.ini");
    EXPECT_EQ(defaults.fullScreen, 3);
    EXPECT_EQ(defaults.loadingLog, 3);
    EXPECT_EQ(defaults.showFps, 3);
    EXPECT_EQ(defaults.showLogo, 3);
    EXPECT_EQ(defaults.debugCheats, 0);
    EXPECT_EQ(defaults.runStr, "");
    EXPECT_EQ(defaults.colourBits(), 32);  // the default 3 is no depth: 32 bits
    EXPECT_TRUE(defaults.vsyncOn());
}

TEST_F(AppFixture, RunStrStartsInTheGameAndLoadingTakesThreeSeconds) {
    // The spaces around 1_5 test that RunStr is trimmed before use.
    writeFileAtomically(userDir + "/config.ini", "[CONFIG]\nRunStr=  1_5  \nShowLogo=1\nFullScreen=0\n");
    options.frames = 1;
    HeadlessPlatform host(options.frameMs);
    Application app(options, host);
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(QuickStart);
    EXPECT_EQ(AppMode, 1);
    EXPECT_EQ(PlayMode, 0);
    EXPECT_EQ(RunStr, "1_5");
    EXPECT_EQ(Stars, 3) << "a quick start begins with the stars every new game has";
    // Start-up waited on the virtual clock: 1000 start + 3000 minimum + one frame.
    EXPECT_EQ(host.clockTime(), msToClockUnits(1000 + kMinimumLoadingMs + kMsPerTick));
}

// Notes, at one frame of a run, which of the named pictures are loaded.
class PictureWatchingHost : public HeadlessPlatform {
public:
    PictureWatchingHost(double frameMs, uint64_t frame, std::vector<std::string> paths)
        : HeadlessPlatform(frameMs), frame_(frame), paths_(std::move(paths)) {}
    // Calls the base first so the headless frame work still happens, then samples the named
    // pictures only at the chosen frame.
    void beginFrame(uint64_t frameIndex) override {
        HeadlessPlatform::beginFrame(frameIndex);
        if (frameIndex != frame_) return;
        for (const std::string& path : paths_) held[path] = G->resources.holdsPicture(path);
    }
    // Filled only at the watched frame; an entry is true when the resources hold that picture
    // then.
    std::map<std::string, bool> held;

private:
    uint64_t frame_;
    std::vector<std::string> paths_;
};

// What start-up shows once is given back: the logos when their sequence ends, the start-up
// backdrop once a day or the menus are up. The loading screen's frame stays for the next mode
// switch, and a guided day holds the hint pictures of its own tutorial and no other's.
TEST(StartUpPictures, AreGivenBackOnceShown) {
    const std::string build = TW_BUILD_DIR;
    // Runs against real content in the build folder and is skipped when no content pack is there.
    if (!fs::exists(build + "/packs/1/0.qlp")) GTEST_SKIP() << "no content pack in " << build;
    const std::string backdrop = "data/menu/surfaces/background1.dds";
    const std::string frame = "data/menu/surfaces/loading.dds";
    const std::string logo = "data/logo/studio.dds";
    const std::string dayHint = "data/interface/game/hints/hint2_0.dds";    // career day 17's tutorial
    const std::string otherHint = "data/interface/game/hints/hint1_0.dds";  // the first day's
    struct Case {
        const char* name;
        // A zero-based day: 16 is the career day 17 in the case name.
        int day;  // -1: the menus, after the logos
        std::vector<std::pair<std::string, bool>> held;
    };
    const Case cases[] = {
        {"career day 17 from the command line",
         16,
         {{backdrop, false}, {logo, false}, {frame, true}, {dayHint, true}, {otherHint, false}}},
        {"the menus after the logos", -1, {{backdrop, false}, {logo, false}, {frame, true}, {dayHint, false}}},
    };
    setDataDirectory(build);
    for (const Case& c : cases) {
        // Each case gets its own user folder, named after its kind.
        const std::string user = freshFolder(std::string("start_up_pictures_") + (c.day < 0 ? "menus" : "day"));
        writeFileAtomically(user + "/config.ini", "[CONFIG]\nFullScreen=0\nShowLogo=1\nShowFPS=0\n");
        Options options;
        options.headless = true;
        options.userDir = user;
        options.day = c.day;
        options.seed = 1;
        options.frames = 4;
        std::vector<std::string> paths;
        for (const auto& [path, held] : c.held) paths.push_back(path);
        // Frame 3 is the last of the four frames run, so the sample shows what start-up still
        // holds after it ends.
        PictureWatchingHost host(options.frameMs, 3, paths);
        {
            Application app(options, host);
            ASSERT_EQ(app.run(), 0) << c.name;
        }
        // host.held uses operator[], so a path that was never sampled reads as false.
        for (const auto& [path, held] : c.held) EXPECT_EQ(host.held[path], held) << c.name << ": " << path;
    }
    setDataDirectory(".");
}

// Start-up with the logos switched on reaches the menus whatever logo.ini holds: a missing file
// shows no logo, fades without speed are instant, and a key skips only the screen it falls in.
TEST_F(AppFixture, LogosPlayAtStartUpAndAlwaysLeadToTheMenus) {
    const std::string twoScreens =
        "[COMMON]\ncentered=1\nLogoSpeedAppear=SPEED\nLogoSpeedDisappear=SPEED\n"
        "[Logo_1]\npath=logo/a.dds\nsleep_sec=2\nscreen=0\n[Logo_2]\npath=logo/b.dds\nsleep_sec=1\nscreen=1\n";
    auto withSpeed = [&](const std::string& speed) {
        // The same value replaces both fade speeds.
        return std::regex_replace(twoScreens, std::regex("SPEED"), speed);
    };
    struct Case {
        const char* name;
        std::string logoIni;  // empty: no file
        bool keyAtStart;
        int screens;
    } cases[] = {
        {"missing", "", false, 0},
        {"zero speeds", withSpeed("0"), false, 2},
        {"negative speeds", withSpeed("-3"), false, 2},
        {"tiny speeds", withSpeed("0.0001"), false, 2},  // each fade ends within five seconds
        {"normal", withSpeed("4"), false, 2},
        {"key during the first", withSpeed("4"), true, 2},
    };
    uint64_t normalClock = 0, skippedClock = 0;
    for (const Case& c : cases) {
        // The logo.ini is removed first, so the "missing" case really has no file and later cases
        // never see an earlier one's.
        fs::remove(dataDir + "/data/config/logo.ini");
        if (!c.logoIni.empty()) writeFileAtomically(dataDir + "/data/config/logo.ini", c.logoIni);
        writeFileAtomically(userDir + "/config.ini", "[CONFIG]\nFullScreen=0\nShowLogo=1\nShowFPS=0\n");
        std::vector<ScriptEvent> script;
        // One key event at frame 0, inside the first logo screen.
        if (c.keyAtStart) script.push_back({0, ScriptKind::Key, 32, 0});
        HeadlessPlatform host(options.frameMs, script);
        options.frames = 3;
        Application app(options, host);
        ASSERT_EQ(app.run(), 0) << c.name;
        EXPECT_EQ(app.framesRun(), 3u) << c.name;
        // Every case, even the one without logo.ini, must end in mode 0 after three frames.
        EXPECT_EQ(AppMode, 0) << c.name;
        EXPECT_EQ(G->loading.LogoScreensShown(), c.screens) << c.name;
        EXPECT_NE(logText().find("Logos: " + std::to_string(c.screens) + " screens shown"), std::string::npos)
            << c.name;
        // Only the "normal" and the key cases set these clocks; the skip comparison below needs
        // both.
        if (std::string(c.name) == "normal") normalClock = host.clockTime();
        if (c.keyAtStart) skippedClock = host.clockTime();
    }
    // The key cut the first screen short (its fades and its two seconds), not the second one.
    EXPECT_LT(skippedClock + msToClockUnits(2000), normalClock);
    // The saving is bounded on both sides: more than two seconds shows the first screen was cut
    // short, and less than four shows the second screen still played its second and fades.
    EXPECT_GT(skippedClock + msToClockUnits(4000), normalClock);
}

TEST_F(AppFixture, ClosingTheWindowDuringTheLogosQuitsBeforeAnyFrame) {
    writeFileAtomically(dataDir + "/data/config/logo.ini",
                        "[COMMON]\nLogoSpeedAppear=1\nLogoSpeedDisappear=1\n[Logo_1]\npath=logo/a.dds\nsleep_sec=9\n");
    writeFileAtomically(userDir + "/config.ini", "[CONFIG]\nFullScreen=0\nShowLogo=1\n");
    HeadlessPlatform host(options.frameMs, {{0, ScriptKind::Close, 0, 0}});
    Application app(options, host);
    ASSERT_EQ(app.run(), 0);
    // options.frames is left at its default; the close alone ends the run, before a single frame.
    EXPECT_EQ(app.framesRun(), 0u);
}

TEST_F(AppFixture, DebugKeysOnlyWithCheats) {
    writeFileAtomically(userDir + "/config.ini", "[CONFIG]\nFullScreen=0\nDebugCheats=0\n");
    struct Case {
        int cheats;
        bool expectChange;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        writeFileAtomically(userDir + "/config.ini",
                            "[CONFIG]\nFullScreen=0\nDebugCheats=" + std::to_string(c.cheats) + "\n");
        // Four debug keys all at frame 0; without cheats none of them may change anything.
        std::vector<ScriptEvent> script = {{0, ScriptKind::Key, 19, 0},
                                           {0, ScriptKind::Key, 36, 0},
                                           {0, ScriptKind::Key, 45, 0},
                                           {0, ScriptKind::Key, 113, 0}};
        HeadlessPlatform host(options.frameMs, script);
        options.frames = 2;
        Application app(options, host);
        // The flags are process-wide, so they are cleared just before the run and again after it,
        // keeping each case and later tests independent.
        GamePaused = GameSlowMotion = UiSlowMotion = false;
        ASSERT_EQ(app.run(), 0);
        EXPECT_EQ(GamePaused, c.expectChange);
        EXPECT_EQ(GameSlowMotion, c.expectChange);
        EXPECT_EQ(UiSlowMotion, c.expectChange);
        // F2 toggled the display mode and wrote it back.
        EXPECT_EQ(FullScreen, c.expectChange ? 1 : 0);
        // The toggle is also written back to the user config.ini, not only to the global.
        EXPECT_EQ(readAppConfig(userDir + "/config.ini").fullScreen, c.expectChange ? 1 : 0);
        GamePaused = GameSlowMotion = UiSlowMotion = false;
    }
}

TEST_F(AppFixture, ClosingWhileMinimisedQuitsWithoutAnotherFrame) {
    // An Activate event at frame 2 and a close at frame 5.
    std::vector<ScriptEvent> script = {{2, ScriptKind::Activate, 0, 1}, {5, ScriptKind::Close, 0, 0}};
    HeadlessPlatform host(options.frameMs, script);
    Application app(options, host);
    ASSERT_EQ(app.run(), 0);
    // Only two frames ran: none ran between the deactivation at frame 2 and the close at frame 5.
    EXPECT_EQ(app.framesRun(), 2u);
    // The application is left inactive by the scripted deactivation.
    EXPECT_FALSE(AppActive);
}

TEST(Options, ParsesTheCommandLine) {
    ParseResult r = parseOptions(
        {"--headless", "--frames", "100", "--seed", "7", "--user-dir", "/tmp/x", "--frame-ms", "5.5", "--summary"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 100);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.userDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(r.options.frameMs, 5.5);
    EXPECT_TRUE(r.options.summary);
    // With no arguments the frame length defaults to one tick.
    EXPECT_DOUBLE_EQ(parseOptions({}).options.frameMs, kMsPerTick);
}

TEST(Options, RejectsBadInput) {
    const std::vector<std::vector<std::string>> bad = {
        {"--nope"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "12x"},
        {"--frame-ms", "0"},
        {"--seed", "4294967296"},
        {"--day", "60"},
        {"--endless", "3"},
        {"--days", "2"},
        {"--screenshot", "a.png"},
        {"--screenshot", "a.png", "--at-frame", "1", "--at-startup", "2"},
        {"--user-dir", ""},
        {"--user-dir", "--summary"},  // a forgotten value does not swallow the next option
        {"--record", "--headless"}};
    // Every entry must give a non-empty error; the first argument names the failing entry.
    for (const auto& args : bad) EXPECT_NE(parseOptions(args).error, "") << args[0];
}

TEST(AppFolder, StaysBelowTheUserDataFolder) {
    struct Case {
        const char* configured;
        const char* used;
    } cases[] = {{"Tumblewick", "Tumblewick"}, {"Studio\\Tumblewick", "Studio/Tumblewick"},
                 {"", "Tumblewick"},           {"/etc", "Tumblewick"},
                 {"../../x", "Tumblewick"},    {"a/../b", "Tumblewick"}};
    // Backslashes become slashes; empty, absolute and dot-dot names fall back to Tumblewick.
    for (const Case& c : cases) EXPECT_EQ(sanitizeAppFolder(c.configured), c.used) << c.configured;
    // An explicit folder is used as given when the ini cannot be read, with a trailing slash
    // added.
    EXPECT_EQ(resolveAppFolder("/tmp/given", "/nonexistent.ini"), "/tmp/given/");
    // On Linux a backslash is a character of the name, not a separator.
    EXPECT_EQ(resolveAppFolder("/tmp/a\\b", "/nonexistent.ini"), "/tmp/a\\b/");
}

TEST(Letterbox, KeepsTheAspectAndMapsBack) {
    struct Case {
        int w, h;
        Viewport v;
    } cases[] = {{800, 600, {0, 0, 800, 600}}, {1920, 1080, {240, 0, 1440, 1080}}, {800, 1000, {0, 200, 800, 600}}};
    for (const Case& c : cases) {
        Viewport v = letterbox(c.w, c.h);
        EXPECT_EQ(v.x, c.v.x);
        EXPECT_EQ(v.y, c.v.y);
        EXPECT_EQ(v.width, c.v.width);
        EXPECT_EQ(v.height, c.v.height);
    }
    int gx, gy;
    // The window's centre, (960, 540), maps to (960 − 240) × 800/1440 = 400 and 540 × 600/1080 =
    // 300, the game's centre.
    windowToGame(letterbox(1920, 1080), 240 + 720, 540, gx, gy);
    EXPECT_EQ(gx, 400);
    EXPECT_EQ(gy, 300);
    windowToGame(letterbox(1920, 1080), 0, 0, gx, gy);
    EXPECT_LT(gx, 0);  // the bars lie outside the game, unclamped
}

TEST(InputScript, ParsesAndRoundTrips) {
    // Comments and blank lines are dropped, leaving five events that must format back to the same
    // text.
    ParsedScript s = parseInputScript("# comment\n\n0 move 10 20\n3 down 0\n3 key 65\n4 char 233\n9 close\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 5u);
    std::string again;
    for (const auto& e : s.events) again += formatScriptEvent(e) + "\n";
    EXPECT_EQ(again, "0 move 10 20\n3 down 0\n3 key 65\n4 char 233\n9 close\n");
    // Rejected: a non-numeric frame, an unknown kind, a missing argument, a frame going backwards,
    // button 9 and char 0.
    for (const char* bad : {"x move 1 2", "1 fly", "1 move 2", "5 key 1\n4 key 2", "1 down 9", "1 char 0"})
        EXPECT_NE(parseInputScript(bad).error, "") << bad;
}

}  // namespace

// A long run counts more than a million ticks; the summary keeps every digit.
TEST(Summary, WritesLongRunsInWholeTicks) {
    // SimulatedTicks is a global, so its value is saved here and restored after the check.
    const double saved = SimulatedTicks;
    SimulatedTicks = 1081040;
    // A double above a million must still come out as a plain whole number with all of its digits,
    // after the frame count.
    EXPECT_NE(summaryJson(1089308).find("\"frames\":1089308,\"ticks\":1081040,"), std::string::npos);
    SimulatedTicks = saved;
}
