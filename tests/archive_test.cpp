/*
 * Checks the archive format and the archive set. Archives are built in memory with buildArchive,
 * inspected byte by byte, and reopened with ResourceArchive::openMemory, then looked up through
 * find and read. Several tests truncate or overwrite built bytes to confirm that opening keeps
 * only entries that read back whole. The fixture tests point the data directory at a fresh
 * temporary folder and call resetArchives around each test. This way readFileBlock and
 * readFromArchives see only that folder's .vrk files and loose files.
 */
#include "resources/archive.h"
#include "platform/files.h"
#include "resources/file_block.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

namespace fs = std::filesystem;

namespace {
// Each char becomes one byte with no terminator, so the vector's size equals text.size().
std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Index i holds (i + 1) mod 256 because the values are uint8_t. For example, counting(1000)[255]
// wraps to 0.
std::vector<uint8_t> counting(size_t size) {
    std::vector<uint8_t> data(size);
    std::iota(data.begin(), data.end(), uint8_t(1));
    return data;
}

// EXPECT rather than ASSERT, so the possibly empty result still reaches the caller, whose own
// checks then fail.
std::vector<uint8_t> build(const std::vector<ArchiveSource>& files, uint32_t nameKey = 0xA1B2C3D4) {
    std::string error;
    auto bytes = buildArchive(files, nameKey, error);
    EXPECT_EQ(error, "");
    return bytes;
}

// Little-endian with no bounds check, so at + 4 must not exceed bytes.size(). For example,
// 0x7FFFFFF0 written at 12 gives F0 FF FF 7F in bytes 12..15.
void putLe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(value >> (8 * k));
}

std::string readAll(const ResourceArchive& archive, const std::string& name) {
    std::vector<uint8_t> out;
    int index = archive.find(name);
    if (index < 0 || !archive.read(index, out)) return "<none>";
    return std::string(out.begin(), out.end());
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    // An ASSERT in a void helper only returns from this helper; the calling test goes on.
    ASSERT_TRUE(writeFileAtomically(path, std::string(bytes.begin(), bytes.end())));
}

// A data folder of its own; the archive set is reopened for every test.
struct ArchiveSetFixture : ::testing::Test {
    std::string dir;
    void SetUp() override {
        // The folder is named after the test so tests never share one, and remove_all drops
        // leftovers from an earlier run.
        dir = ::testing::TempDir() + "/tw_archives_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir + "/data");
        setDataDirectory(dir);
        // Resetting after the directory changes makes the next lookup open the archives in this
        // folder.
        resetArchives();
    }
    void TearDown() override {
        // Restores the default directory and resets again so later tests do not see this folder's
        // archives.
        setDataDirectory(".");
        resetArchives();
    }
    std::string lookup(const std::string& name) {
        auto block = readFileBlock(name);
        return block ? std::string(block->data.begin(), block->data.end()) : "<none>";
    }
};
}  // namespace

TEST(Archive, ScramblesNamesByWordAndOnlyTheHeadOfTheData) {
    const uint32_t nameKey = 0x11223344;
    auto bytes = build({{"ab/Cd!", counting(7)}, {"x", counting(1000)}}, nameKey);
    // A 6-byte name: the first word is XORed with the key, the last 2 bytes are stored plain.
    ASSERT_EQ(bytes[16], 6);
    // The key is applied little-endian to the first whole 4-byte word (0x44 to the first byte).
    // The 2 bytes after the last whole word stay plain.
    const uint8_t expectedName[] = {'a' ^ 0x44, 'b' ^ 0x33, '/' ^ 0x22, 'C' ^ 0x11, 'd', '!'};
    EXPECT_TRUE(std::equal(std::begin(expectedName), std::end(expectedName), bytes.begin() + 17));

    // The 16-byte header, then one length byte plus 6 name bytes, then one length byte plus the
    // 1-byte "x". The entry table starts at 25.
    const size_t table = 16 + 7 + 2;
    ASSERT_EQ(bytes[12], table);
    auto entry = [&](size_t i, size_t field) {
        size_t at = table + 16 * i + field;
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    };
    // 7 bytes: all of them scrambled. 1000 bytes: 0..19 scrambled, the rest stored as they are.
    uint8_t key0 = bytes[table + 12], key1 = bytes[table + 16 + 12];
    // Field 4 of an entry is its data offset, and byte 12 of the entry is its per-entry key byte.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(bytes[entry(0, 4) + i], uint8_t((i + 1) ^ key0));
    auto original = counting(1000);
    for (size_t i = 0; i < 1000; ++i)
        EXPECT_EQ(bytes[entry(1, 4) + i], i < 20 ? uint8_t(original[i] ^ key1) : original[i]) << i;

    ResourceArchive archive;
    ASSERT_TRUE(archive.openMemory(bytes, "test"));
    ASSERT_EQ(archive.entries().size(), 2u);
    EXPECT_EQ(archive.entries()[0].name, "ab/Cd!");
    std::vector<uint8_t> out;
    ASSERT_TRUE(archive.read(archive.find("x"), out));
    EXPECT_EQ(out, original);
    // Case and slash kind differ from the stored "ab/Cd!" yet find still matches entry 0.
    ASSERT_TRUE(archive.read(archive.find("AB\\cd!"), out));
    EXPECT_EQ(out, counting(7));
}

TEST(Archive, NameComparisonIgnoresCaseAndSlashKindButNotLength) {
    struct Case {
        std::string stored, requested;
        bool equal;
    };
    const Case cases[] = {
        {"data\\Config\\Menu.XML", "data/config/menu.xml", true},
        {"data/config/menu.xml", "DATA\\CONFIG\\MENU.XML", true},
        {"data/config/menu.xml", "data/config/menu.xm", false},
        {"data/config/menu.xm", "data/config/menu.xml", false},
        {"data/config/menu.xml", "data/config/menu.xml ", false},
        {"data/x", "dataXx", false},
        {"\xC9t\xE9", "\xE9T\xE9", false},  // only ASCII letters fold
    };
    for (const Case& c : cases) {
        // The free function and ResourceArchive::find must agree on every case.
        EXPECT_EQ(archiveNamesEqual(c.stored, c.requested), c.equal) << c.stored << " | " << c.requested;
        ResourceArchive archive;
        ASSERT_TRUE(archive.openMemory(build({{c.stored, bytesOf("hit")}}), "test"));
        EXPECT_EQ(archive.find(c.requested) >= 0, c.equal) << c.stored << " | " << c.requested;
    }
}

TEST(Archive, FirstMatchInDirectoryOrderWins) {
    ResourceArchive archive;
    ASSERT_TRUE(archive.openMemory(build({{"A/b.txt", bytesOf("first")}, {"a\\B.TXT", bytesOf("second")}}), "test"));
    // Both names fold to the same key, so the entry earlier in the directory is the one returned.
    EXPECT_EQ(readAll(archive, "a/b.txt"), "first");
}

TEST(Archive, WrongMagicOrTooShortIsNoArchive) {
    auto good = build({{"a", bytesOf("x")}});
    auto wrong = good;
    // Changes one byte of the magic at the start of the file.
    wrong[2] = 1;
    for (const auto& bytes :
         {wrong, std::vector<uint8_t>{'V', 'R'}, std::vector<uint8_t>{}, bytesOf("hello world, no archive")}) {
        ResourceArchive archive;
        EXPECT_FALSE(archive.openMemory(bytes, "test"));
        // A failed open leaves no entries, so find reports -1.
        EXPECT_EQ(archive.find("a"), -1);
    }
}

// Every prefix of an archive opens without a fault and keeps only entries that read back intact.
TEST(Archive, TruncatedArchiveKeepsOnlyWhatIsComplete) {
    std::vector<ArchiveSource> files = {
        {"one", counting(30)}, {"two/Second.bin", counting(5)}, {"three", counting(300)}};
    auto full = build(files);
    // Every length from 0 to the full size, including the empty buffer. The openMemory result is
    // ignored because partial opens are expected.
    for (size_t length = 0; length <= full.size(); ++length) {
        ResourceArchive archive;
        archive.openMemory(std::vector<uint8_t>(full.begin(), full.begin() + length), "test");
        for (const ArchiveSource& file : files) {
            std::string got = readAll(archive, file.name);
            if (got != "<none>") {
                EXPECT_EQ(got, std::string(file.data.begin(), file.data.end())) << length;
            }
        }
        // All three entries survive only when no byte is cut.
        EXPECT_EQ(archive.entries().size() == files.size(), length == full.size()) << length;
    }
}

TEST(Archive, LyingHeaderAndEntriesAreLeftOut) {
    std::vector<ArchiveSource> files = {{"good", bytesOf("fine")}, {"bad", bytesOf("liar")}};
    const auto base = build(files);
    // A single byte is enough here because this small archive's table offset is below 256.
    const size_t table = base[12];
    // The second entry, "bad", starts one 16-byte slot after the table.
    const size_t badEntry = table + 16;
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        std::vector<std::string> kept;
    };
    // Offset 4 holds the entry count and offset 12 the table offset. A count too large still keeps
    // the entries whose slots fit, while a bad table offset drops them all.
    const Case cases[] = {
        {"huge entry count", 4, 0xFFFFFFFF, {"good", "bad"}},
        {"entry count one too many", 4, 3, {"good", "bad"}},
        {"table past the end", 12, 0x7FFFFFF0, {}},
        {"table inside the header", 12, 4, {}},
        {"data offset past the end", badEntry + 4, 0xFFFFFFF0, {"good"}},
        {"data size past the end", badEntry + 8, 0xFFFFFFFF, {"good"}},
        {"data reaching one byte too far", badEntry + 8, 5, {"good"}},
    };
    for (const Case& c : cases) {
        auto bytes = base;
        putLe32(bytes, c.at, c.value);
        ResourceArchive archive;
        archive.openMemory(bytes, "test");
        std::vector<std::string> kept;
        for (const ArchiveEntry& entry : archive.entries()) kept.push_back(entry.name);
        EXPECT_EQ(kept, c.kept) << c.what;
        if (!kept.empty()) {
            EXPECT_EQ(readAll(archive, "good"), "fine") << c.what;
        }
    }

    // A name length that runs past the directory into the entry table.
    auto bytes = base;
    // Byte 21 is the length byte of the second name, because "good" fills bytes 17..20 after its
    // length at 16.
    bytes[16 + 5] = 200;
    ResourceArchive archive;
    archive.openMemory(bytes, "test");
    ASSERT_EQ(archive.entries().size(), 1u);
    EXPECT_EQ(readAll(archive, "good"), "fine");
}

TEST(Archive, BuildRefusesNamesItCannotStore) {
    // The name length is stored in one byte (bytes[16] above), so 256 characters cannot fit. An
    // empty name is refused too, with an empty result and a non-empty error.
    for (const std::string& name : {std::string(), std::string(256, 'a')}) {
        std::string error;
        EXPECT_TRUE(buildArchive({{name, bytesOf("x")}}, 1, error).empty());
        EXPECT_NE(error, "");
    }
}

TEST_F(ArchiveSetFixture, EarlierArchivesHideLaterOnesAndLooseFiles) {
    writeFile(dir + "/data/addon3.vrk",
              build({{"data/both.txt", bytesOf("addon3")}, {"data/only3.txt", bytesOf("3")}}));
    writeFile(dir + "/data/data.vrk",
              build({{"data/Both.txt", bytesOf("data")}, {"data/hidden.txt", bytesOf("archived")}}));
    writeFile(dir + "/data/customdata.vrk", bytesOf("not an archive at all"));
    writeFile(dir + "/data/hidden.txt", bytesOf("loose"));
    writeFile(dir + "/data/loose.txt", bytesOf("on disk"));
    writeFile(dir + "/data/empty.txt", {});

    // data.vrk's "data/Both.txt" wins over addon3.vrk's "data/both.txt", and a name that is not an
    // archive is skipped without breaking the others.
    EXPECT_EQ(lookup("data/both.txt"), "data");
    EXPECT_EQ(lookup("data\\only3.txt"), "3");
    // The archived copy hides the loose file of the same name.
    EXPECT_EQ(lookup("data/hidden.txt"), "archived");
    EXPECT_EQ(lookup("data/loose.txt"), "on disk");
    EXPECT_EQ(lookup("data\\loose.txt"), "on disk");
    // A zero-length loose file gives no block at all rather than an empty one.
    EXPECT_EQ(lookup("data/empty.txt"), "<none>");
    EXPECT_EQ(lookup("data/missing.txt"), "<none>");

    uint32_t size = 12345;
    // readFromArchives ignores loose files and leaves size unchanged (still 12345) when nothing
    // matches.
    EXPECT_EQ(readFromArchives("data/loose.txt", size), nullptr);
    EXPECT_EQ(size, 12345u);
    auto buffer = readFromArchives("DATA/ONLY3.TXT", size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 1u);
    EXPECT_EQ(buffer[0], '3');
}

TEST_F(ArchiveSetFixture, LooseFilesNeverLeaveTheDataFolder) {
    writeFile(dir + "/secret.txt", bytesOf("secret"));
    writeFile(dir + "/data/a..b.txt", bytesOf("dots"));
    // Parent segments in either slash kind, absolute paths and the empty name all give nothing.
    for (const char* name :
         {"data/../secret.txt", "../tw/secret.txt", "data\\..\\secret.txt", "..", "/etc/passwd", "\\etc\\passwd", ""})
        EXPECT_EQ(lookup(name), "<none>") << name;
    // Names are relative to the data directory itself, and "a..b" is not a parent segment, so both
    // are readable.
    EXPECT_EQ(lookup("secret.txt"), "secret");
    EXPECT_EQ(lookup("data/a..b.txt"), "dots");
}
