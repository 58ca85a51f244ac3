// Damaged files, hostile folders and odd input: each is refused or corrected with a clear line,
// never a hang, a crash or a silent change of the game.
#include "app/options.h"
#include "base/log.h"
#include "engine/engine_error.h"
#include "game/data/tuning_file.h"
#include "headless/headless_platform.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/platform.h"
#include "resources/archive.h"
#include "resources/xml.h"
#include "ui/layout.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Deletes leftovers from earlier runs before creating the folder, so each test starts empty.
std::string freshFolder(const std::string& name) {
    std::string dir = ::testing::TempDir() + "/tw_bad_" + name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string currentTestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

int modeOf(const std::string& path) {
    struct stat st {};
    // Includes the setuid, setgid and sticky bits. The result is -1 when stat fails, so a
    // comparison with 0700 fails visibly.
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// The run's log, written to a file of the test's own for the duration of the test.
struct LogCapture {
    cLog log;
    // Initialized before the constructor body swaps in the capturing log, so the destructor can
    // restore the log that was active before.
    cLog* previous = Log;
    std::string path;
    LogCapture() : path(freshFolder("log_" + currentTestName()) + "/test.log") {
        EXPECT_TRUE(log.openLog(path));
        Log = &log;
    }
    ~LogCapture() { Log = previous; }
    std::string text() const { return readWholeFile(path).value_or(""); }
    size_t count(const std::string& needle) const {
        const std::string all = text();
        size_t n = 0;
        // The search restarts one byte past each hit, so overlapping occurrences are each counted.
        for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++n;
        return n;
    }
};

// ---- Files that are not regular files, or far too large ----

TEST(BadFiles, NonRegularFilesAreRefusedWithoutWaiting) {
    const std::string dir = freshFolder("fifo");
    const std::string fifo = dir + "/tables.ini";
    // Opening a FIFO for reading with no writer would block. The test expects refusal before any
    // wait.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string path;
    };
    // A FIFO, an endless device and a folder must all get the same refusal from both the raw
    // reader and the INI loader.
    for (const Case& c : {Case{"FIFO", fifo}, Case{"device", "/dev/zero"}, Case{"folder", dir}}) {
        std::string why;
        EXPECT_FALSE(readWholeFile(c.path, &why)) << c.what;
        EXPECT_EQ(why, "not a regular file") << c.what;
        std::string problem;
        IniFile::load(c.path, &problem);
        EXPECT_EQ(problem, "not a regular file") << c.what;
    }
    std::string why;
    EXPECT_FALSE(readWholeFile(dir + "/none", &why));
    // A missing file reports the system's ENOENT text.
    EXPECT_EQ(why, std::strerror(ENOENT));
}

TEST(BadFiles, FilesLargerThanTheBoundAreRefused) {
    const std::string path = freshFolder("large") + "/input.txt";
    ASSERT_TRUE(writeFileAtomically(path, std::string(1000, 'x')));
    std::string why;
    // The bound is inclusive: 1000 bytes fail at 999 and load at 1000.
    EXPECT_FALSE(readWholeFile(path, &why, 999));
    EXPECT_NE(why.find("larger than 999 bytes"), std::string::npos) << why;
    EXPECT_EQ(readWholeFile(path, nullptr, 1000).value_or("").size(), 1000u);
}

// ---- Files we write: private, never through a planted link ----

TEST(BadFiles, ExistingLogAndFolderBecomePrivate) {
    const std::string dir = freshFolder("modes") + "/user";
    fs::create_directories(dir);
    ::chmod(dir.c_str(), 0755);
    // An existing 0755 folder is tightened to 0700, not left as found.
    ASSERT_TRUE(makePrivateDirectories(dir));
    EXPECT_EQ(modeOf(dir), 0700);

    const std::string logPath = dir + "/Varnoc.log";
    ASSERT_TRUE(writeFileAtomically(logPath, "old run\n"));
    ::chmod(logPath.c_str(), 0644);
    cLog log;
    // Opening an existing log truncates the old run and sets the file to 0600.
    ASSERT_TRUE(log.openLog(logPath));
    log.closeLog();
    EXPECT_EQ(modeOf(logPath), 0600);
    EXPECT_EQ(readWholeFile(logPath).value_or("").find("old run"), std::string::npos);
}

TEST(BadFiles, PlantedLinksAndFifosAtTheLogAreRefusedAndLeftAlone) {
    const std::string dir = freshFolder("links");
    const std::string target = dir + "/someone_elses_file";
    ASSERT_TRUE(writeFileAtomically(target, "keep me\n"));
    ::chmod(target.c_str(), 0644);

    const std::string hardLink = dir + "/Varnoc.log";
    ASSERT_EQ(::link(target.c_str(), hardLink.c_str()), 0);
    cLog log;
    // A second hard link at the log path is refused. The linked file keeps its content and its
    // 0644 mode.
    EXPECT_FALSE(log.openLog(hardLink));
    const std::string symlink = dir + "/symlinked.log";
    ASSERT_EQ(::symlink(target.c_str(), symlink.c_str()), 0);
    EXPECT_FALSE(log.openLog(symlink));
    EXPECT_EQ(readWholeFile(target).value_or(""), "keep me\n");
    EXPECT_EQ(modeOf(target), 0644);

    const std::string fifo = dir + "/fifo.log";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(log.openLog(fifo));  // returns at once: no reader is waited for
}

// ---- Tuning files that cannot be read or hold no known section ----

struct TuningFixture : ::testing::Test {
    std::string dataDir;
    // Built before SetUp, so every line logged during the test goes to this test's file.
    LogCapture capture;
    void SetUp() override {
        dataDir = freshFolder("tuning_" + currentTestName());
        fs::create_directories(dataDir + "/data/config");
        setDataDirectory(dataDir);
        // Clears the memory of already-reported problems, so each test starts as a new run.
        ResetTuningReports();
    }
    void TearDown() override { setDataDirectory("."); }
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(writeFileAtomically(dataDir + "/data/config/" + name, text));
    }
};

TEST_F(TuningFixture, AFileThatCannotBeReadIsNamedOnceAndKeepsTheDefaults) {
    ASSERT_EQ(::mkfifo((dataDir + "/data/config/tables.ini").c_str(), 0600), 0);
    // New TuningFile objects on each pass: the once-only report holds across objects, not per
    // object.
    for (int day = 0; day < 3; ++day) {
        TuningFile missing("people_time.ini");
        // An unreadable file returns each key's given default.
        EXPECT_EQ(missing.integer("GIRL1", "order_food", 7), 7);
        TuningFile fifo("tables.ini");
        EXPECT_EQ(fifo.rect("TABLE2", "rect1").left, 0);
        EXPECT_DOUBLE_EQ(fifo.real("TABLE2", "offset_point_x", 2.5), 2.5);
    }
    EXPECT_EQ(capture.count("data/config/people_time.ini cannot be read (No such file or directory)"), 1u)
        << capture.text();
    EXPECT_EQ(capture.count("data/config/tables.ini cannot be read (not a regular file)"), 1u) << capture.text();
    EXPECT_EQ(capture.count("has no section"), 0u) << "an unreadable file is named once, not every section";

    ResetTuningReports();  // the next run says it again
    TuningFile("tables.ini").integer("TABLE2", "rect1_left");
    EXPECT_EQ(capture.count("tables.ini cannot be read"), 2u);
}

TEST_F(TuningFixture, SectionsThatAreNotFoundAreNamedOnceEach) {
    // "[table4 ]" answers TABLE4 with its trailing space and case ignored. "[Nonsense]" is never
    // asked for, so it draws no report.
    write("tables.ini", "; tables\n[TABLE2]\nrect1_left=-30\n[table4 ]\n[Nonsense]\nrect1_left=9\n");
    TuningFile f("tables.ini");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(f.integer("TABLE2", "rect1_left"), -30);
        EXPECT_EQ(f.integer("TABLE4", "rect1_left", 4), 4);  // present but empty: the keys' defaults
        EXPECT_EQ(f.rect("TABLE6", "rect1").top, 0);
    }
    EXPECT_EQ(capture.count("has no section"), 1u) << capture.text();
    EXPECT_EQ(capture.count("data/config/tables.ini has no section [TABLE6]"), 1u) << capture.text();
}

TEST_F(TuningFixture, NumbersAtTheEndsOfTheirRangeAreBoundedAndNamed) {
    // The bound is ±100000. The values 99999 and below pass unchanged and silently, while 1e300
    // clamps to 100000.
    write("waiter.ini", "[POINTS]\npnt1_x=2147483647\npnt1_y=-2147483648\nspeed=1e300\nnear=99999\n");
    TuningFile f("waiter.ini");
    const Point2D point = f.integerPoint("POINTS", "pnt1");
    EXPECT_EQ(point.x, 100000);
    EXPECT_EQ(point.y, -100000);
    EXPECT_EQ(f.real("POINTS", "speed"), 100000);
    EXPECT_EQ(f.integer("POINTS", "near"), 99999);
    EXPECT_EQ(capture.count("data/config/waiter.ini [POINTS] pnt1_x=2147483647 is outside"), 1u) << capture.text();
    EXPECT_EQ(capture.count("pnt1_y=-2147483648 is outside"), 1u) << capture.text();
    // Three lines: pnt1_x, pnt1_y and speed.
    EXPECT_EQ(capture.count("is outside"), 3u) << capture.text();
}

TEST(BadInput, LayoutNumbersAtTheEndsOfTheirRangeAreBoundedAndNamed) {
    LogCapture capture;
    // Same ±100000 bound as tuning files. size_between=12 is inside, so it is kept and nothing is
    // logged.
    const std::string bytes = utf16File(
        "<Layout LineSpacing=\"-2147483648\"><Caption position_X=\"2147483647\" size_between=\"12\" "
        "scale=\"1e300\"/></Layout>");
    cXmlNode root(bytes.data(), bytes.size(), "data/layouts/scores.xml");
    const cXmlNode* caption = nullptr;
    ASSERT_TRUE(root.findChild("Caption", caption));
    struct Case {
        const cXmlNode* element;
        const char16_t* key;
        int expected;
        const char* logged;  // empty: nothing is said
    } cases[] = {
        {&root, u"LineSpacing", -100000, "data/layouts/scores.xml: LineSpacing=-2147483648 is outside"},
        {caption, u"position_X", 100000, "data/layouts/scores.xml: position_X=2147483647 is outside"},
        {caption, u"size_between", 12, ""},
    };
    for (const Case& c : cases) {
        int field = 0;
        layoutInt(*c.element, c.key, field);
        EXPECT_EQ(field, c.expected);
        if (*c.logged) {
            EXPECT_EQ(capture.count(c.logged), 1u) << capture.text();
        }
    }
    double scale = 1;
    layoutDouble(*caption, u"scale", scale);
    EXPECT_EQ(scale, 100000);
    EXPECT_EQ(capture.count("is outside"), 3u) << capture.text();
}

TEST(BadInput, AnOversizedXmlDocumentIsRefusedWithItsSize) {
    LogCapture capture;
    std::string bytes = utf16File("<Layout a=\"");
    // 65 << 20 = 68157440 bytes, the size the message must name.
    bytes.resize(size_t(65) << 20, 'a');
    cXmlNode root(bytes.data(), bytes.size(), "data/layouts/huge.xml");
    EXPECT_TRUE(root.attributes().empty());
    EXPECT_EQ(capture.count("XML error in 'data/layouts/huge.xml': 68157440 bytes, more than"), 1u) << capture.text();
}

// ---- Recorded input with extreme coordinates ----

TEST(BadInput, ExtremeRecordedCoordinatesAreClampedWithoutOverflow) {
    // Each line is a tick, an event kind and its arguments. Tick 22 holds two maximal wheel steps.
    ParsedScript script = parseInputScript(
        "10 move 100 100\n20 move 2147483647 -2147483648\n21 move -2147483648 2147483647\n"
        "22 wheel 2147483647\n22 wheel 2147483647\n");
    ASSERT_EQ(script.error, "");
    HeadlessPlatform host(kMsPerTick, script.events);
    host.acquireMouse(true);
    MouseReading reading;
    for (uint64_t frame = 0; frame <= 22; ++frame) {
        host.beginFrame(frame);
        ASSERT_EQ(host.readMouse(reading), MouseReadResult::Ok);
        if (frame == 20) {
            EXPECT_GT(reading.gameX, 100000);
            EXPECT_LT(reading.gameY, -100000);
            // The delta is taken from the clamped positions. Frame 19 left the pointer at 100, so
            // dx is gameX - 100.
            EXPECT_EQ(reading.dx, reading.gameX - 100);
        }
        if (frame == 21) {
            // dx = 2 * gameX means the frame 20 position was the exact negation of this one, so
            // the clamp is symmetric and the difference does not overflow.
            EXPECT_EQ(reading.dx, 2 * reading.gameX);
            EXPECT_EQ(reading.dy, 2 * reading.gameY);
        }
    }
    // Two INT32_MAX steps saturate at INT32_MAX rather than wrapping.
    EXPECT_EQ(reading.wheel, INT32_MAX);
}

// ---- The command line ----

// The automatic player drives the mouse itself: recorded input to play back beside it is refused.
TEST(BadInput, TheAutomaticPlayerTakesNoRecordedInput) {
    // --bot alone is accepted. The refusal needs both options together, and its message names
    // both.
    EXPECT_EQ(parseOptions({"--headless", "--bot"}).error, "");
    ParseResult r = parseOptions({"--headless", "--bot", "--input", "run.input"});
    EXPECT_NE(r.error.find("--bot and --input"), std::string::npos) << r.error;
}

// ---- Archives whose entry table lies ----

TEST(BadInput, AnArchiveWithItsEntryTablePastTheEndIsLoggedAsDamaged) {
    LogCapture capture;
    std::string error;
    std::vector<uint8_t> bytes = buildArchive({{"a.txt", {'a'}}, {"b.txt", {'b'}}}, 0x1234, error);
    ASSERT_EQ(error, "");
    // One byte past the end, a large offset and the largest offset. The same bytes are reused, and
    // each pass overwrites only bytes 12..15.
    for (uint32_t tableOffset : {uint32_t(bytes.size() + 1), 0x7FFFFFF0u, 0xFFFFFFFFu}) {
        for (int k = 0; k < 4; ++k) bytes[12 + k] = static_cast<uint8_t>(tableOffset >> (8 * k));
        ResourceArchive archive;
        archive.openMemory(bytes, "past_end.vrk");
        EXPECT_TRUE(archive.entries().empty());
    }
    // One report per open, so three in all.
    EXPECT_EQ(capture.count("Archive 'past_end.vrk' is damaged (the entry table runs past the end of the file)"), 3u)
        << capture.text();
}

// ---- Error boxes ----

struct CountingPlatform : HeadlessPlatform {
    CountingPlatform() : HeadlessPlatform(kMsPerTick) {}
    // Records each box's text instead of showing it, so the test can count boxes.
    void showError(const std::string&, const std::string& text) override { boxes.push_back(text); }
    std::vector<std::string> boxes;
};

TEST(BadInput, ManyMissingPicturesOpenOneBoxThatNamesTheLog) {
    LogCapture capture;
    CountingPlatform host;
    setPlatform(&host);
    resetEngineErrorBox();
    // Each error is logged, but only the first opens a box.
    for (int i = 0; i < 150; ++i) showEngineError("Can't load - data/game/picture" + std::to_string(i) + ".dds");
    // Cleared before the checks so the global never points at this local host after the test.
    setPlatform(nullptr);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].find("Can't load - data/game/picture0.dds"), std::string::npos);
    // The box names the log path so the other 149 problems can be found.
    EXPECT_NE(host.boxes[0].find(capture.path), std::string::npos) << host.boxes[0];
    EXPECT_EQ(capture.count("Can't load - "), 150u);

    resetEngineErrorBox();  // a new run shows its first problem again
    setPlatform(&host);
    showEngineError("Can't load - again.dds");
    setPlatform(nullptr);
    EXPECT_EQ(host.boxes.size(), 2u);
}

}  // namespace
