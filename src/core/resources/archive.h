#pragma once
// Resource archives (.vrk): a header, a directory of scrambled names, a table of 16-byte entries
// and the files' bytes, the first 20 bytes of each scrambled with its own key. Every loader asks
// the archive set first and falls back to the loose file only when no archive holds the name.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

constexpr uint32_t kArchiveMagic = 'V' | ('R' << 8);
constexpr size_t kArchiveHeaderSize = 16;
constexpr size_t kArchiveEntrySize = 16;
constexpr uint32_t kArchiveMaxEntries = 65534;
constexpr size_t kArchiveMaxName = 255;
constexpr size_t kArchiveScrambledHead = 20;

struct ArchiveEntry {
    std::string name;  // unscrambled, as stored
    uint32_t dataOffset = 0;
    uint32_t dataSize = 0;
    uint8_t dataKey = 0;
};

// XORs the name's whole little-endian 32-bit words with the key; trailing bytes stay as they are.
void scrambleArchiveName(std::string& name, uint32_t nameKey);
// XORs the first min(20, size) bytes with the key.
void scrambleArchiveData(uint8_t* data, size_t size, uint8_t dataKey);

// Letter case is ignored (ASCII), and '\' and '/' match each other.
bool archiveNamesEqual(const std::string& stored, const std::string& requested);
// The index key of a name: lower-cased, every '\' turned into '/'.
std::string archiveNameKey(const std::string& name);

// One archive file, read through its own descriptor. Nothing in the file is trusted: entries
// whose name or bytes lie outside the file are left out, with one line in the log.
class ResourceArchive {
public:
    ResourceArchive() = default;
    ~ResourceArchive();
    ResourceArchive(const ResourceArchive&) = delete;
    ResourceArchive& operator=(const ResourceArchive&) = delete;

    // False when the file is missing or is no archive (wrong magic, too short for a header).
    bool open(const std::string& path);
    // Reads the archive from memory instead of a file (the fuzz target and tests use it).
    bool openMemory(std::vector<uint8_t> bytes, const std::string& label);
    void close();
    bool isOpen() const { return fd_ >= 0 || memoryOpen_; }

    // The valid entries in directory order.
    const std::vector<ArchiveEntry>& entries() const { return entries_; }
    // Index of the first entry whose name matches, or -1.
    int find(const std::string& name) const;
    // The entry's unscrambled bytes; false when they cannot be read.
    bool read(int index, std::vector<uint8_t>& out) const;

private:
    bool readAt(uint64_t offset, void* buffer, size_t size) const;
    bool load(const std::string& label);

    int fd_ = -1;
    bool memoryOpen_ = false;
    std::vector<uint8_t> memory_;
    uint64_t fileSize_ = 0;
    std::vector<ArchiveEntry> entries_;
    std::unordered_map<std::string, int> index_;
};

// Building an archive (the tool and the tests): the header, the directory, the entry table, then
// every file's bytes in the given order. Each file's data key comes from a generator seeded with
// the name key, so equal input gives equal bytes. Empty with a message in `error` when a name is
// empty or longer than 255 bytes, there are too many files, or the archive would pass 4 GiB.
struct ArchiveSource {
    std::string name;
    std::vector<uint8_t> data;
};
std::vector<uint8_t> buildArchive(const std::vector<ArchiveSource>& files, uint32_t nameKey, std::string& error);

// The archive set: data/data.vrk, data/customdata.vrk, data/addon1.vrk ... data/addon5.vrk under
// the data folder, opened at the first lookup and searched in that order.
const std::vector<std::string>& archiveSetNames();

// The file's unscrambled bytes from the first archive that holds the name, or null (outSize
// untouched) when none does.
std::unique_ptr<uint8_t[]> readFromArchives(const std::string& name, uint32_t& outSize);
bool readFromArchives(const std::string& name, std::vector<uint8_t>& out);
// True when an archive of the set holds the name (nothing is read).
bool archivesHold(const std::string& name);

// Closes the set; the next lookup opens it again (tests, or after the data folder changed).
void resetArchives();
