// The desktop comforts: the frame cap, the letterboxed picture under the cursor, Alt+Enter,
// --windowed/--fullscreen, the remembered window size and the screenshot names.
#include "app/application.h"
#include "app/config.h"
#include "app/desktop_comforts.h"
#include "app/options.h"
#include "base/app_state.h"
#include "engine/frame_pacer.h"
#include "engine/letterbox.h"
#include "engine/png_image.h"
#include "headless/headless_platform.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Feeds the pacer frames that each take `workMs` and sleeps as told; returns the frame starts.
std::vector<double> runPaced(FramePacer& pacer, double workMs, int frames, double startMs = 5000) {
    // Each pass records the frame's start, adds the frame's work, then adds whatever wait the
    // pacer returns for the moment the work ended, so the next start is where the pacer's schedule
    // put it.
    std::vector<double> starts;
    double now = startMs;
    for (int i = 0; i < frames; ++i) {
        starts.push_back(now);
        now += workMs;
        now += pacer.afterFrame(now);
    }
    return starts;
}

// A cap of 120 with the second argument false caps from the first frame, so capping() is already
// true before any frame has run.
TEST(FramePacer, HoldsFastFramesToTheCapWithoutDrift) {
    FramePacer pacer;
    pacer.configure(120, false, 60);
    ASSERT_TRUE(pacer.capping());
    // 241 starts are measured from the second one, leaving the first interval out of the check:
    // 239 periods of 1000/120 ms is about 1991.67 ms, and it must come out exact whether each
    // frame's work took 1 ms or more.
    const std::vector<double> starts = runPaced(pacer, 1.0, 241);
    // 240 frame periods of 1000/120 ms: two seconds, whatever the work per frame.
    EXPECT_NEAR(starts.back() - starts[1], 239 * 1000.0 / 120, 1e-6);
}

TEST(FramePacer, NeverWaitsForSlowFramesOrMoreThanAPeriod) {
    struct Case {
        const char* what;
        double workMs;
    } cases[] = {{"slower than the cap", 20.0}, {"exactly the cap", 1000.0 / 120}};
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.configure(120, false, 60);
        double now = 0;
        for (int i = 0; i < 50; ++i) {
            now += c.workMs;
            const double wait = pacer.afterFrame(now);
            // The wait may only fill what is left of the 8.33 ms period. For 20 ms of work that is
            // 0, and for work of exactly one period it is also 0. The 1e-9 allows for
            // floating-point rounding.
            EXPECT_LE(wait, std::max(0.0, 1000.0 / 120 - c.workMs) + 1e-9) << c.what;
            now += wait;
        }
    }
    // A stall (or a clock that wrapped back) restarts the schedule instead of a long wait.
    FramePacer pacer;
    // A cap of 100 gives a 10 ms period, so no single wait may exceed 10 ms.
    pacer.configure(100, false, 60);
    pacer.afterFrame(10000);
    // 50 seconds have passed since the last frame; the pacer must not try to catch up on the
    // missed periods.
    EXPECT_LE(pacer.afterFrame(60000), 10.0);
    // The clock now reads earlier than before, which must not produce a wait either.
    EXPECT_LE(pacer.afterFrame(3), 10.0);
}

TEST(FramePacer, TrustsVsyncOnlyWhenTheDisplayHoldsTheFrames) {
    struct Case {
        const char* what;
        int displayHz;
        double frameMs;  // interval of the unpaced frames while measuring
        bool capping;
    } cases[] = {
        {"60 Hz display honouring vsync", 60, 16.7, false}, {"144 Hz display honouring vsync", 144, 6.9, false},
        {"virtual display ignoring vsync", 60, 1.5, true},  {"unknown rate, frames far too fast", 0, 2.0, true},
        {"unknown rate, frames at 60 Hz", 0, 16.6, false},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        // With the second argument true, the pacer starts by measuring and does not cap until it
        // has watched kProbeFrames + 1 frames.
        pacer.configure(120, true, c.displayHz);
        EXPECT_FALSE(pacer.capping()) << c.what;
        double now = 100;
        // While measuring, every frame must get a wait of 0.
        for (int i = 0; i <= FramePacer::kProbeFrames; ++i) {
            // One slow frame among them (a picture loading) does not change the verdict.
            now += i == 5 ? 400 : c.frameMs;
            EXPECT_EQ(pacer.afterFrame(now), 0.0) << c.what;
        }
        // Frames near the display's period (16.7 ms at 60 Hz, 6.9 ms at 144 Hz) show that vsync is
        // holding them, so no cap is needed. Frames at 1.5 ms on a 60 Hz display, or at 2 ms with
        // the rate unknown (0), are faster than vsync allows, so the 120 cap takes over.
        EXPECT_EQ(pacer.capping(), c.capping) << c.what;
        pacer.restart();  // a display change measures again
        EXPECT_FALSE(pacer.capping()) << c.what;
    }
    FramePacer off;
    // A cap of 0 turns pacing off: nothing is capped and afterFrame returns 0.
    off.configure(0, false, 60);
    EXPECT_FALSE(off.capping());
    EXPECT_EQ(off.afterFrame(1), 0.0);
}

TEST(Letterbox, TellsThePictureFromTheBars) {
    struct Case {
        int w, h, x, y;
        bool onPicture;
    } cases[] = {
        {1920, 1080, 240, 540, true}, {1920, 1080, 239, 540, false}, {1920, 1080, 1679, 0, true},
        {1920, 1080, 1680, 0, false}, {800, 1000, 400, 199, false},  {800, 1000, 400, 200, true},
        {800, 1000, 400, 799, true},  {800, 1000, 400, 800, false},  {800, 600, 0, 0, true},
        {800, 600, 800, 599, false},  {800, 600, -1, 10, false},
    };
    // For 1920x1080, the 4:3 picture is 1440x1080 with 240-pixel bars on each side, so x 240..1679
    // is picture. For 800x1000, it is 800x600 with 200-pixel bars above and below, so y 200..799
    // is picture. For 800x600, the picture fills the window, and x 800 or x -1 falls outside it.
    for (const Case& c : cases)
        EXPECT_EQ(onPicture(letterbox(c.w, c.h), c.x, c.y), c.onPicture)
            << c.w << "x" << c.h << " " << c.x << "," << c.y;
    // Window sizes of odd aspects keep 4:3 inside the window.
    for (auto [w, h] : {std::pair{1366, 768}, {1024, 1000}, {401, 300}, {3840, 1600}}) {
        const Viewport v = letterbox(w, h);
        EXPECT_LE(v.width, w);
        EXPECT_LE(v.height, h);
        // One side of the picture always fills the window; the other side is shrunk to keep 4:3.
        // For example, 401x300 gives a picture 400x300 tall, and the 0.01 tolerance absorbs the
        // rounding.
        EXPECT_TRUE(v.width == w || v.height == h);
        EXPECT_NEAR(double(v.width) / v.height, 4.0 / 3.0, 0.01) << w << "x" << h;
    }
}

TEST(Letterbox, RememberedWindowSizesFitTheDesktop) {
    struct Case {
        int width, height, desktopWidth, desktopHeight, fittedWidth, fittedHeight;
        bool changed;
    } cases[] = {
        {99999, 600, 1920, 1080, 1920, 600, true},
        {16384, 16384, 1366, 768, 1366, 768, true},
        {1024, 768, 1920, 1080, 1024, 768, false},
        {800, 600, 0, 0, 800, 600, false},  // desktop unknown
    };
    for (const Case& c : cases) {
        int width = c.width, height = c.height;
        // Each side is clamped to the desktop on its own, so 99999x600 becomes 1920x600 and the
        // aspect is not kept. The function returns true only if a side was changed, and a 0x0
        // desktop (unknown) leaves the size as it was.
        EXPECT_EQ(fitWindowInDesktop(width, height, c.desktopWidth, c.desktopHeight), c.changed) << c.width;
        EXPECT_EQ(width, c.fittedWidth);
        EXPECT_EQ(height, c.fittedHeight);
    }
}

TEST(Options, WindowedAndFullScreenForThisRun) {
    // With neither flag given, fullScreen stays unset for the run. Giving both flags is an error.
    EXPECT_FALSE(parseOptions({}).options.fullScreen.has_value());
    EXPECT_EQ(parseOptions({"--windowed"}).options.fullScreen, false);
    EXPECT_EQ(parseOptions({"--fullscreen"}).options.fullScreen, true);
    EXPECT_NE(parseOptions({"--windowed", "--fullscreen"}).error, "");
}

TEST(InputScript, AltKeysRoundTrip) {
    // A script line is read as time, kind and code. Code 13 is the key that Alt+Enter sends in the
    // tests below. Formatting the parsed event must give back the same text.
    ParsedScript s = parseInputScript("4 syskey 13\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].kind, ScriptKind::SysKey);
    EXPECT_EQ(formatScriptEvent(s.events[0]), "4 syskey 13");
    // A code of 256 is refused.
    EXPECT_NE(parseInputScript("4 syskey 256").error, "");
}

TEST(ScreenshotName, SortsByTimeAndTellsSameSecondApart) {
    // The arguments are year, month, day, hour, minute, second and an index. The date and time are
    // zero-padded so the names sort by time; index 1 adds nothing, and index 2 adds "-2" before
    // ".png".
    EXPECT_EQ(screenshotFileName(2026, 12, 3, 9, 5, 7, 1), "tumblewick-2026-12-03-090507.png");
    EXPECT_EQ(screenshotFileName(2026, 12, 3, 9, 5, 7, 2), "tumblewick-2026-12-03-090507-2.png");
}

std::string freshFolder(const std::string& name) {
    // Anything left in the folder from an earlier run is removed first, so tests that count files
    // see only their own.
    std::string dir = ::testing::TempDir() + "/tw_desktop_" + name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

ScreenPicture smallPicture(uint8_t shade, std::time_t takenAt) {
    ScreenPicture picture;
    picture.width = 8;
    picture.height = 6;
    // 8 x 6 pixels at 4 bytes each is 192 bytes, all of the same shade.
    picture.rgba.assign(8 * 6 * 4, shade);
    picture.takenAt = takenAt;
    return picture;
}

// The game may close right after F12: every picture handed to the writer is on disk, whole,
// under its own name, once the writer is gone; each outcome is told once.
TEST(ScreenshotWriter, WritesEveryPictureBeforeItGoes) {
    const std::string folder = freshFolder("writer") + "/";
    std::vector<std::string> told;
    {
        ScreenshotWriter writer;
        // All three pictures share one takenAt second, so the writer has to tell their names
        // apart.
        for (uint8_t shade : {10, 20, 30}) writer.write(smallPicture(shade, 1765000000), folder);
        // Waiting until idle lets all three outcomes exist before they are collected.
        writer.waitUntilIdle();
        ScreenshotWriter::Outcome outcome;
        while (writer.takeOutcome(outcome)) told.push_back(outcome.path);
        // This fourth picture is handed over just before the writer is destroyed, and its outcome
        // is never collected. The file count below shows that it still reached the disk.
        writer.write(smallPicture(40, 1765000000), folder);
    }
    ASSERT_EQ(told.size(), 3u);
    std::set<std::string> names(told.begin(), told.end());
    EXPECT_EQ(names.size(), 3u) << "two screenshots of one second share a file";
    std::vector<std::string> files;
    // The writer puts pictures in a "screenshots" folder inside the folder it is given.
    for (const auto& entry : fs::directory_iterator(folder + "screenshots")) files.push_back(entry.path().string());
    ASSERT_EQ(files.size(), 4u);
    for (const std::string& file : files) {
        const std::string bytes = readWholeFile(file).value_or("");
        DecodedPicture decoded;
        std::string error;
        // Decoding every file as PNG and checking its 8x6 size shows that no file was left partly
        // written.
        ASSERT_TRUE(decodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), decoded, error))
            << file << ": " << error;
        EXPECT_EQ(decoded.width, 8);
        EXPECT_EQ(decoded.height, 6);
    }
}

TEST(ScreenshotWriter, AFolderThatCannotBeMadeIsToldNotWritten) {
    const std::string blocked = freshFolder("writer_blocked") + "/";
    { std::ofstream(blocked + "screenshots") << "a file where the folder would go"; }
    ScreenshotWriter writer;
    writer.write(smallPicture(10, 1765000000), blocked);
    writer.waitUntilIdle();
    ScreenshotWriter::Outcome outcome;
    ASSERT_TRUE(writer.takeOutcome(outcome));
    // A failure is reported as a single outcome with an empty path and a non-empty problem.
    EXPECT_EQ(outcome.path, "");
    EXPECT_NE(outcome.problem, "");
    EXPECT_FALSE(writer.takeOutcome(outcome));
}

// A headless host whose window the player resized.
struct ResizedHost : HeadlessPlatform {
    using HeadlessPlatform::HeadlessPlatform;
    // The host reports 1024x700 as its windowed size and records the size the application asks
    // for, so the test can check both directions.
    bool windowedSize(int& w, int& h) const override {
        w = width;
        h = height;
        return true;
    }
    void setWindowedSize(int w, int h) override { askedWidth = w, askedHeight = h; }
    int width = 1024, height = 700;
    int askedWidth = 0, askedHeight = 0;
};

struct DesktopApp : ::testing::Test {
    std::string dataDir, userDir;
    Options options;
    // Each test gets its own data and user folders named after the test. The data folder holds a
    // config that starts windowed without the logo or FPS display, and each run is headless and
    // lasts two frames.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = freshFolder(std::string(info->name()) + "_data");
        userDir = freshFolder(std::string(info->name()) + "_user");
        fs::create_directories(dataDir + "/data/config");
        writeFileAtomically(dataDir + "/data/config/config.ini",
                            "[CONFIG]\nAppFolder=Tumblewick\nFullScreen=0\nShowLogo=0\nShowFPS=0\n");
        setDataDirectory(dataDir);
        options.headless = true;
        options.userDir = userDir;
        options.frames = 2;
    }
    // Pointing the data directory back at "." keeps later tests from reading this test's temporary
    // folder.
    void TearDown() override { setDataDirectory("."); }
    std::string configPath() const { return userDir + "/config.ini"; }
};

// A config.ini the game cannot read (here: larger than any configuration) keeps every byte when
// Alt+Enter and the window size would be remembered; the log says once that they are not kept.
TEST_F(DesktopApp, AConfigThatCannotBeReadIsNeverWrittenOver) {
    writeFileAtomically(configPath(), "[CONFIG]\nFullScreen=0\nShowLogo=0\n; the player's own notes\n");
    // resize_file pads the file with zero bytes up to one byte past kMaxIniBytes, which is enough
    // to make the game unable to read it.
    fs::resize_file(configPath(), kMaxIniBytes + 1);
    const auto before = fs::file_size(configPath());
    {
        // Two Alt+Enter presses, which would each try to save the mode, plus the host's resized
        // window, which would also be saved.
        ResizedHost host(options.frameMs, {{0, ScriptKind::SysKey, 13, 0}, {1, ScriptKind::SysKey, 13, 0}});
        Application app(options, host);
        ASSERT_EQ(app.run(), 0);
    }
    EXPECT_EQ(fs::file_size(configPath()), before);
    // The file is read back with a limit one byte larger than usual. Its first 21 characters
    // ("[CONFIG]\n" is 9, "FullScreen=0" is 12) must be unchanged.
    EXPECT_EQ(readWholeFile(configPath(), nullptr, kMaxIniBytes + 1).value_or("").substr(0, 21),
              "[CONFIG]\nFullScreen=0");
    const std::string log = readWholeFile(userDir + "/Varnoc.log").value_or("");
    size_t told = 0;
    // Every occurrence of the warning is counted, so a repeated warning fails the test just as a
    // missing one does.
    for (size_t at = log.find("will not be kept"); at != std::string::npos; at = log.find("will not be kept", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << log;
    // FullScreen is a global; setting it back to 0 leaves later tests starting windowed.
    FullScreen = 0;
}

TEST_F(DesktopApp, AltEnterTogglesFullScreenWithoutCheatsAndRemembersIt) {
    // DebugCheats=0 shows that Alt+Enter does not depend on cheats being on.
    writeFileAtomically(configPath(), "[CONFIG]\nFullScreen=0\nDebugCheats=0\nShowLogo=0\n");
    {
        HeadlessPlatform host(options.frameMs, {{0, ScriptKind::SysKey, 13, 0}});
        Application app(options, host);
        ASSERT_EQ(app.run(), 0);
        EXPECT_EQ(FullScreen, 1);
        // The toggle is saved to the user's config as well as applied to the global.
        EXPECT_EQ(readAppConfig(configPath()).fullScreen, 1);
    }
    // Other Alt keys do nothing.
    HeadlessPlatform other(options.frameMs, {{0, ScriptKind::SysKey, 65, 0}});
    Application again(options, other);
    ASSERT_EQ(again.run(), 0);
    EXPECT_EQ(FullScreen, 1);
}

TEST_F(DesktopApp, CommandLineChoosesTheModeWithoutChangingTheSavedChoice) {
    writeFileAtomically(configPath(), "[CONFIG]\nFullScreen=1\nShowLogo=0\n");
    // This is the --windowed choice, overriding the saved FullScreen=1 for this run only.
    options.fullScreen = false;
    HeadlessPlatform host(options.frameMs);
    Application app(options, host);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(FullScreen, 0);
    // The saved setting still says full screen.
    EXPECT_EQ(readAppConfig(configPath()).fullScreen, 1);
}

TEST_F(DesktopApp, WindowSizeComesFromConfigAndIsKeptForTheNextRun) {
    writeFileAtomically(configPath(), "[CONFIG]\nFullScreen=0\nShowLogo=0\nWindowWidth=900\nWindowHeight=50\n");
    ResizedHost host(options.frameMs);
    Application app(options, host);
    ASSERT_EQ(app.run(), 0);
    // A height below the smallest window is raised to it.
    EXPECT_EQ(host.askedWidth, 900);
    // The requested width of 900 is kept, but a height of 50 is raised to kMinWindowHeight.
    EXPECT_EQ(host.askedHeight, kMinWindowHeight);
    const AppConfig saved = readAppConfig(configPath());
    // What gets saved is the size the host reports at the end (1024x700), not the size that was
    // asked for. With no FrameCap key in the file, 120 is written.
    EXPECT_EQ(saved.windowWidth, 1024);
    EXPECT_EQ(saved.windowHeight, 700);
    EXPECT_EQ(saved.frameCap, 120);
}

// The relaxed pace and the larger cursor come from config.ini at start; Options' choice goes
// back to it beside the player's other keys.
TEST_F(DesktopApp, ComfortsRoundTripThroughConfig) {
    struct Case {
        bool relaxed, large;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        writeFileAtomically(configPath(), "[CONFIG]\nFullScreen=0\nShowLogo=0\nFrameCap=90\n");
        // writeComforts adds both keys to a file that already has FrameCap=90, which must survive
        // both this write and the save at the end of the run.
        ASSERT_TRUE(writeComforts(configPath(), c.relaxed, c.large));
        {
            HeadlessPlatform host(options.frameMs);
            Application app(options, host);
            ASSERT_EQ(app.run(), 0);
            // The app loads the keys into the RelaxedPace and LargeCursor globals when it starts.
            EXPECT_EQ(RelaxedPace, c.relaxed);
            EXPECT_EQ(LargeCursor, c.large);
        }
        const AppConfig saved = readAppConfig(configPath());
        EXPECT_EQ(saved.relaxedPace, c.relaxed);
        EXPECT_EQ(saved.largeCursor, c.large);
        EXPECT_EQ(saved.frameCap, 90);
    }
    // A config file that does not exist gives both comforts off.
    const AppConfig defaults = readAppConfig(userDir + "/none.ini");
    EXPECT_FALSE(defaults.relaxedPace || defaults.largeCursor);
}

}  // namespace
