#include "platform/ini.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const char* kSample =
    "; shipped tuning\n"
    "[CONFIG]\n"
    "  FullScreen = 1  \n"
    "Depth=16bits\n"
    "Vsync=\n"
    "Name=  \"Quoted Value\"  \n"
    "Dup=first\n"
    "dup=second\n"
    " leading_space=7\n"
    "Negative=-12\n"
    "Word=abc\n"
    "[other]\n"
    "FullScreen=9\n"
    "[config]\n"
    "Late=5\n";

TEST(Ini, ReadsLikeTheProfileFunctions) {
    IniFile ini = IniFile::parse(kSample);
    struct Case {
        const char* section;
        const char* key;
        int fallback;
        int expected;
    } cases[] = {
        {"CONFIG", "FullScreen", 3, 1},   // blanks around name and value
        {"config", "FULLSCREEN", 3, 1},   // names case-insensitive
        {"CONFIG", "Depth", 3, 16},       // leading number read as far as it goes
        {"CONFIG", "Vsync", 3, 3},        // empty value gives the default
        {"CONFIG", "Missing", 42, 42},    // missing key
        {"Nowhere", "FullScreen", 4, 4},  // missing section
        {"CONFIG", "Dup", 0, 0},          // (string) see below
        {"CONFIG", "leading_space", 0, 7},
        {"CONFIG", " leading_space", 0, 7},  // the game's files write keys with a leading space
        {"CONFIG", "Negative", 0, -12},
        {"CONFIG", "Word", 5, 0},  // no number at all reads as 0
        {"other", "FullScreen", 0, 9},
        {"CONFIG", "Late", 0, 5},  // a repeated section adds keys
    };
    for (const Case& c : cases) {
        if (std::string(c.key) == "Dup") continue;
        EXPECT_EQ(ini.getInt(c.section, c.key, c.fallback), c.expected) << c.section << "/" << c.key;
    }
    EXPECT_EQ(ini.getString("CONFIG", "Dup", ""), "first");
    EXPECT_EQ(ini.getString("CONFIG", "Name", ""), "Quoted Value");
    EXPECT_EQ(ini.getString("CONFIG", "Missing", "dflt"), "dflt");
}

TEST(Ini, LeadingIntegers) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"0", 0}, {"123", 123}, {"  45x", 45}, {"+8", 8}, {"-3", -3}, {"x1", 0}, {"1.5", 1}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(parseLeadingInt(c.text), c.value) << c.text;
}

TEST(Ini, WritingKeepsTheRestOfTheFile) {
    std::string text = "; comment\n[CONFIG]\nFullScreen=0\nDepth=32\n\n[Other]\nx=1\n";
    EXPECT_EQ(iniSetValue(text, "config", "fullscreen", "1"),
              "; comment\n[CONFIG]\nFullScreen=1\nDepth=32\n\n[Other]\nx=1\n");
    EXPECT_EQ(iniSetValue(text, "CONFIG", "Vsync", "1"),
              "; comment\n[CONFIG]\nFullScreen=0\nDepth=32\nVsync=1\n\n[Other]\nx=1\n");
    EXPECT_EQ(iniSetValue(text, "New", "k", "v"), text + "[New]\nk=v\n");
    EXPECT_EQ(iniSetValue("", "CONFIG", "FullScreen", "1"), "[CONFIG]\nFullScreen=1\n");
    // The first of duplicate keys is the one rewritten, so it stays the one read.
    std::string twice = iniSetValue("[A]\nk=1\nk=2\n", "A", "k", "3");
    EXPECT_EQ(IniFile::parse(twice).getInt("A", "k", 0), 3);
}

TEST(Ini, FileRoundTripIsPrivate) {
    std::string dir = ::testing::TempDir() + "/ini_round_trip";
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(makePrivateDirectories(dir));
    std::string path = dir + "/config.ini";
    EXPECT_EQ(iniGetInt("CONFIG", "FullScreen", 3, path), 3);  // missing file
    ASSERT_TRUE(iniWriteString("CONFIG", "FullScreen", "0", path));
    ASSERT_TRUE(iniWriteString("CONFIG", "Depth", "16", path));
    EXPECT_EQ(iniGetInt("CONFIG", "FullScreen", 3, path), 0);
    EXPECT_EQ(iniGetInt("CONFIG", "Depth", 3, path), 16);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace

namespace {

TEST(Ini, SkipsAUtf8ByteOrderMark) {
    const std::string text = "\xEF\xBB\xBF[CONFIG]\nFullScreen=0\n";
    EXPECT_EQ(IniFile::parse(text).getInt("CONFIG", "FullScreen", 3), 0);
    EXPECT_EQ(iniSetValue(text, "CONFIG", "FullScreen", "1"), "\xEF\xBB\xBF[CONFIG]\nFullScreen=1\n");
}

// Only the first mark is skipped, by the reader and the writer alike: a value written into a
// file that starts with two reads back (the writer once looked past both and set the key in a
// section the reader cannot see).
TEST(Ini, AValueWrittenAfterTwoByteOrderMarksReadsBack) {
    const std::string text = "\xEF\xBB\xBF\xEF\xBB\xBF[CONFIG]\nFullScreen=0\n";
    const std::string written = iniSetValue(text, "CONFIG", "FullScreen", "1");
    EXPECT_EQ(IniFile::parse(written).getInt("CONFIG", "FullScreen", 3), 1);
}

// A config.ini the game cannot read keeps every byte: the write is refused, not made over an
// empty file.
TEST(Ini, NeverWritesOverAFileItCannotRead) {
    const std::string dir = ::testing::TempDir() + "/ini_unreadable";
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    } cases[] = {
        {"larger than the bound",
         [](const std::string& path) {
             std::ofstream(path) << "[CONFIG]\nFullScreen=0\n";
             std::filesystem::resize_file(path, kMaxIniBytes + 1);
         }},
        {"a folder",
         [](const std::string& path) {
             std::filesystem::create_directory(path);
             std::ofstream(path + "/inside") << "x";
         }},
        {"a symbolic link",
         [](const std::string& path) {
             std::ofstream(path + ".real") << "[CONFIG]\nFullScreen=0\n";
             std::filesystem::create_symlink(path + ".real", path);
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(makePrivateDirectories(dir));
        const std::string path = dir + "/config.ini";
        c.make(path);
        const auto before = std::filesystem::symlink_status(path).type();
        const auto sizeBefore = std::filesystem::is_regular_file(path) ? std::filesystem::file_size(path) : 0;
        std::string problem;
        EXPECT_FALSE(iniWriteString("CONFIG", "FullScreen", "1", path, &problem)) << c.name;
        EXPECT_NE(problem.find(path), std::string::npos) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << c.name;
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_EQ(std::filesystem::file_size(path), sizeBefore) << c.name;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
