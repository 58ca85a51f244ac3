/*
 * Tests cResourceManager against a temporary data directory whose files each test writes itself.
 * The fixture installs loaders that succeed whenever the file can be read and count every call per
 * path. Pictures, animation sheets, file blocks, fonts and level packs are fetched by path and
 * cached, so the tests check load counts, that repeated gets return the same record, and what each
 * release and releaseAll leaves behind. Failed loads are remembered, level packs count only whole
 * records, and holdBitmap and holdAnimBitmap keep holder counts that releases take down. SetUp
 * points the data directory at the temporary one and TearDown points it back at ".", resetting
 * archives both times.
 */
#include "resources/resource_manager.h"
#include "base/log.h"
#include "platform/files.h"
#include "resources/archive.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Loaders that succeed when the file can be read and count their calls; every failing call
// stands for one error box of the real loaders.
struct ManagerFixture : ::testing::Test {
    // Named after the running test, so each test gets its own directory under the gtest temp dir.
    std::string dir;
    NullGraphicsDevice device;  // outlives the manager, as the game's device does
    cResourceManager manager;
    // Loader calls and failed loader calls, counted per path.
    std::map<std::string, int> loads, failures;

    void SetUp() override {
        // remove_all runs first, so files left by an earlier run of the same test are gone.
        dir = ::testing::TempDir() + "/tw_resources_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir + "/data");
        // Relative paths such as data/p.png then resolve under dir, where write puts the files.
        setDataDirectory(dir);
        // Drops archive state from earlier tests before any lookup.
        resetArchives();
        PictureLoaders loaders;
        loaders.bitmap = [this](Bitmap& out, const std::string& path) {
            ++loads[path];
            // The comma expression counts the failure and returns kLoadFailed, so one failing call
            // adds one to both loads and failures.
            if (!readFileBlock(path)) return ++failures[path], kLoadFailed;
            out.texture = device.createTexture(2, 2, nullptr);
            out.device = &device;
            return kLoadOk;
        };
        loaders.animBitmap = [this](AnimBitmap& out, const std::string& path) {
            ++loads[path];
            if (!readFileBlock(path)) return ++failures[path], kLoadFailed;
            // Two pages, so releasing a sheet can be seen to empty more than one.
            out.pages = {device.createTexture(2, 2, nullptr), device.createTexture(2, 2, nullptr)};
            out.device = &device;
            return kLoadOk;
        };
        manager.setLoaders(loaders);
    }
    void TearDown() override {
        // Restores the default directory and archive state, so later tests are not left on this
        // test's directory.
        setDataDirectory(".");
        resetArchives();
    }
    // A failed ASSERT inside this helper returns only from the helper, and the calling test goes
    // on.
    void write(const std::string& name, const std::string& bytes) {
        fs::create_directories(fs::path(dir + "/" + name).parent_path());
        ASSERT_TRUE(writeFileAtomically(dir + "/" + name, bytes));
    }
};

// Builds a pack: a 12-byte header with the magic in bytes 0..3 and the count in bytes 8..11, both
// little-endian, and bytes 4..7 zero. Then come records of kLevelRecordSize bytes, record r filled
// with 'a' + r. A count of -3 is written as its two's complement bits.
std::string levelPack(uint32_t magic, int32_t count, int records) {
    std::string bytes(12, '\0');
    for (int k = 0; k < 4; ++k) {
        bytes[k] = static_cast<char>(magic >> (8 * k));
        bytes[8 + k] = static_cast<char>(static_cast<uint32_t>(count) >> (8 * k));
    }
    for (int r = 0; r < records; ++r) bytes += std::string(kLevelRecordSize, static_cast<char>('a' + r));
    return bytes;
}
}  // namespace

TEST_F(ManagerFixture, PictureIsLoadedOnceAndAgainAfterReleaseAll) {
    write("data/p.png", "picture");
    Bitmap* first = manager.getBitmap("data/p.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager.getBitmap("data/p.png"), first);
    EXPECT_EQ(loads["data/p.png"], 1);
    EXPECT_EQ(manager.getBitmap("data/P.png"), nullptr) << "paths are compared exactly";

    // releaseAll frees the texture, but the record that first points to survives.
    manager.releaseAll();
    EXPECT_EQ(first->texture, 0u) << "a stale holder keeps a record without a texture";
    Bitmap* again = manager.getBitmap("data/p.png");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->texture, 0u);
    // The next get loads again, the second call of the loader.
    EXPECT_EQ(loads["data/p.png"], 2);

    manager.releaseBitmap("data/p.png");
    // Releasing a path never loaded is expected to change nothing.
    manager.releaseBitmap("data/never.png");
    EXPECT_EQ(again->texture, 0u);
    // A picture fetched only with getBitmap loses its texture at the first release, and the next
    // get is the third load.
    EXPECT_NE(manager.getBitmap("data/p.png"), nullptr);
    EXPECT_EQ(loads["data/p.png"], 3);
}

TEST_F(ManagerFixture, AnimationSheetReleasesEveryPage) {
    write("data/a.dds", "sheet");
    AnimBitmap* anim = manager.getAnimBitmap("data/a.dds");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->pages.size(), 2u);
    EXPECT_EQ(manager.getAnimBitmap("data/a.dds"), anim);
    manager.releaseAnimBitmap("data/a.dds");
    EXPECT_TRUE(anim->pages.empty());
    // The same record comes back, refilled by a second load.
    EXPECT_EQ(manager.getAnimBitmap("data/a.dds"), anim);
    EXPECT_EQ(loads["data/a.dds"], 2);
}

TEST_F(ManagerFixture, FailedPictureShowsItsErrorOnceAndLoadsWhenItAppears) {
    // Three failing gets run the loader only once for the path, because the failure is remembered.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager.getBitmap("data/late.png"), nullptr);
    EXPECT_EQ(failures["data/late.png"], 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager.getAnimBitmap("data/late_anim.dds"), nullptr);
    EXPECT_EQ(failures["data/late_anim.dds"], 1);

    write("data/late.png", "now here");
    EXPECT_NE(manager.getBitmap("data/late.png"), nullptr);
    // Once the file exists, the next get loads it: one failed load plus one good one make 2.
    EXPECT_EQ(loads["data/late.png"], 2);
}

TEST_F(ManagerFixture, FileBlocksAreCachedAndFailuresTriedAgain) {
    EXPECT_EQ(manager.getFileBlock("data/config/menu.xml"), nullptr);
    write("data/config/menu.xml", "<xml/>");
    FileBlock* block = manager.getFileBlock("data/config/menu.xml");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->size(), 6u);
    write("data/config/menu.xml", "changed");
    // Rewriting the file does not reach the cached block.
    EXPECT_EQ(manager.getFileBlock("data/config/menu.xml"), block);
    EXPECT_EQ(block->size(), 6u) << "served from the cache";

    // The release empties the block but keeps its record; the next get refills that same block
    // with the 7 bytes of the new contents.
    manager.releaseFileBlock("data/config/menu.xml");
    EXPECT_EQ(block->size(), 0u);
    ASSERT_EQ(manager.getFileBlock("data/config/menu.xml"), block);
    EXPECT_EQ(block->size(), 7u);
}

TEST_F(ManagerFixture, FontNeedsATableOnlyWhenNotCached) {
    write("data/fonts/f.png", "font picture");
    // With no font cached, an empty table path fails even though the picture exists.
    EXPECT_EQ(manager.getFont("data/fonts/f.png", ""), nullptr);
    EXPECT_EQ(manager.getFont("data/fonts/missing.png", "data/fonts/f.ufpt"), nullptr);
    cFont* font = manager.getFont("data/fonts/f.png", "data/fonts/f.ufpt");
    ASSERT_NE(font, nullptr);
    // Once the font is cached, the table argument is ignored, whether it is empty or different.
    EXPECT_EQ(manager.getFont("data/fonts/f.png", ""), font);
    EXPECT_EQ(manager.getFont("data/fonts/f.png", "other.ufpt"), font);
    manager.releaseAll();
    // releaseAll drops fonts, so an empty table path fails again.
    EXPECT_EQ(manager.getFont("data/fonts/f.png", ""), nullptr);
}

TEST_F(ManagerFixture, LevelPacksComeFromLooseFilesWithWholeRecordsOnly) {
    write("packs/1/0.qlp", levelPack(kLevelPackMagic, 2, 2));
    write("packs/2/0.qlp", levelPack(kLevelPackMagic, 5, 2));   // count larger than the file
    write("packs/3/0.qlp", levelPack(kLevelPackMagic, -3, 1));  // negative count
    write("packs/4/0.qlp", levelPack('Q' | 'X' << 8, 1, 1));    // wrong magic
    // The header plus one record plus 100 bytes of the second: only the whole first record counts.
    write("packs/5/0.qlp", levelPack(kLevelPackMagic, 2, 2).substr(0, 12 + kLevelRecordSize + 100));
    write("packs/6/0.qlp", "QL");  // shorter than the header
    write("data/data.vrk", "");
    std::string error;
    // The archive holds packs/7 only, and the cases expect it to read as -1, like packs/8, which
    // does not exist at all.
    auto archive = buildArchive({{"packs/7/0.qlp", {}}}, 1, error);
    write("data/data.vrk", std::string(archive.begin(), archive.end()));
    // Archive state is reset after the archive file is written, so that file is the one looked up.
    resetArchives();
    ASSERT_EQ(::chmod((dir + "/packs/1/0.qlp").c_str(), 0444), 0) << "a read-only pack still counts";

    struct Case {
        const char* pack;
        int count;
    };
    // A count larger than the file is cut to the 2 records present; a negative count, a wrong
    // magic or a short header give 0; the cut file gives 1.
    const Case cases[] = {{"packs/1/0.qlp", 2}, {"packs/2/0.qlp", 2}, {"packs/3/0.qlp", 0},  {"packs/4/0.qlp", 0},
                          {"packs/5/0.qlp", 1}, {"packs/6/0.qlp", 0}, {"packs/7/0.qlp", -1}, {"packs/8/0.qlp", -1}};
    for (const Case& c : cases) {
        // Before any record is asked for, the count reads -1; the first getLevelRecord reads the
        // pack.
        EXPECT_EQ(manager.getLevelCount(c.pack), -1) << c.pack << " never read";
        EXPECT_EQ(manager.getLevelRecord(c.pack, 0) != nullptr, c.count > 0) << c.pack;
        EXPECT_EQ(manager.getLevelCount(c.pack), c.count) << c.pack;
        // For the -1 cases std::max asks for index 0 instead.
        EXPECT_EQ(manager.getLevelRecord(c.pack, std::max(c.count, 0)), nullptr) << c.pack << " index == count";
        EXPECT_EQ(manager.getLevelRecord(c.pack, -1), nullptr) << c.pack;
    }
    const uint8_t* second = manager.getLevelRecord("packs/1/0.qlp", 1);
    ASSERT_NE(second, nullptr);
    // Record 1 is filled with 'b', and both its first and last byte are checked, so the second
    // record starts at 12 + kLevelRecordSize.
    EXPECT_EQ(second[0], 'b');
    EXPECT_EQ(second[kLevelRecordSize - 1], 'b');

    manager.releaseAll();
    // releaseAll forgets the packs, so the count is back to -1.
    EXPECT_EQ(manager.getLevelCount("packs/1/0.qlp"), -1);
}

TEST_F(ManagerFixture, ReleaseAllLogsItsLinesInOrder) {
    cLog log;
    std::string path = dir + "/test.log";
    ASSERT_TRUE(log.openLog(path));
    cLog* previous = Log;
    // The global Log is swapped for a file log around releaseAll and restored before closing, so
    // the stack object is not left installed.
    Log = &log;
    manager.releaseAll();
    Log = previous;
    log.closeLog();
    std::string text = readWholeFile(path).value_or("");
    // The expected text fixes the order: animation sheets, pictures, XML, fonts, then levels.
    EXPECT_NE(
        text.find(
            "\n releaseAll \nRelease AnimBitmap\nRelease MyBitmap\nRelease XML\nRelease Fonts\nRelease Levels\n\n"),
        std::string::npos)
        << text;
}

// A font picture that the menus and the in-game panels both hold stays loaded while one of them
// still holds it; the last release frees it, and a release of an unheld picture frees at once.
TEST_F(ManagerFixture, SharedPictureIsFreedByItsLastHolder) {
    write("data/font.png", "font");
    write("data/sheet.dds", "sheet");
    // holdBitmap loads once and counts holders; each releaseBitmap of a held picture takes one
    // away, and only the last frees the texture.
    Bitmap* font = manager.holdBitmap("data/font.png");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(manager.holdBitmap("data/font.png"), font);
    EXPECT_EQ(manager.holders("data/font.png"), 2);

    manager.releaseBitmap("data/font.png");
    EXPECT_NE(font->texture, 0u) << "the second holder still draws with it";
    EXPECT_EQ(manager.holders("data/font.png"), 1);
    manager.releaseBitmap("data/font.png");
    EXPECT_EQ(font->texture, 0u);
    EXPECT_EQ(manager.holders("data/font.png"), 0);
    // Both holds share the single load.
    EXPECT_EQ(loads["data/font.png"], 1);

    AnimBitmap* sheet = manager.holdAnimBitmap("data/sheet.dds");
    manager.holdAnimBitmap("data/sheet.dds");
    manager.releaseAnimBitmap("data/sheet.dds");
    EXPECT_FALSE(sheet->pages.empty());
    // releaseAll frees the held sheet whatever its holder count and resets its holders to 0.
    manager.releaseAll();
    EXPECT_TRUE(sheet->pages.empty()) << "shutdown frees whatever is still held";
    EXPECT_EQ(manager.holders("data/sheet.dds"), 0);
}
