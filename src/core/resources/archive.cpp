/*
 * Reads and writes the .vrk archive format and keeps the process-wide set of seven archives that
 * lookups search. open or openMemory sets up the byte source, then load parses the header, the
 * name directory and the entry table into entries_ and a name index. find looks a name up by its
 * normalised key, and read fetches and unscrambles its bytes. buildArchive writes the layout load
 * parses, with the same scramble functions, which undo themselves because XOR with one key twice
 * restores the input. The set functions share one mutex-guarded ArchiveSet, opened at the first
 * lookup and again after resetArchives.
 */
#include "resources/archive.h"

#include "base/log.h"
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>

namespace {
void appendLe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

uint32_t readLe32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isSlash(char c) { return c == '/' || c == '\\'; }
}  // namespace

// XOR is its own inverse, so this scrambles for buildArchive and unscrambles in load. Example: a
// 6-byte name has bytes 0..3 XORed with the key's bytes, low byte first, and bytes 4 and 5 stay.
void scrambleArchiveName(std::string& name, uint32_t nameKey) {
    for (size_t word = 0; word + 4 <= name.size(); word += 4) {
        for (size_t k = 0; k < 4; ++k)
            name[word + k] = static_cast<char>(name[word + k] ^ ((nameKey >> (8 * k)) & 0xFF));
    }
}

// Also self-inverse: read undoes, with the same key, what buildArchive applied.
void scrambleArchiveData(uint8_t* data, size_t size, uint8_t dataKey) {
    for (size_t i = 0; i < std::min(size, kArchiveScrambledHead); ++i) data[i] ^= dataKey;
}

bool archiveNamesEqual(const std::string& stored, const std::string& requested) {
    if (stored.size() != requested.size()) return false;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (isSlash(stored[i])) {
            if (!isSlash(requested[i])) return false;
        } else if (lowerAscii(stored[i]) != lowerAscii(requested[i])) {
            return false;
        }
    }
    return true;
}

// Follows archiveNamesEqual's rule, so the index finds a name in any case or slash style:
// "Maps\Lv1.DAT" and "maps/lv1.dat" give the same key.
std::string archiveNameKey(const std::string& name) {
    std::string key(name);
    for (char& c : key) c = c == '\\' ? '/' : lowerAscii(c);
    return key;
}

ResourceArchive::~ResourceArchive() { close(); }

// Resets both the descriptor and the in-memory source; open and openMemory begin here, so a
// reopened archive keeps no entries of the previous one.
void ResourceArchive::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    memoryOpen_ = false;
    memory_.clear();
    fileSize_ = 0;
    entries_.clear();
    index_.clear();
}

bool ResourceArchive::open(const std::string& path) {
    close();
    // Non-blocking, so that a FIFO planted under the archive's name cannot hang the open.
    int fd = openForReading(path);
    if (fd < 0) {
        // The addon archives are optional; one that is there but cannot be opened is worth a line.
        if (errno != ENOENT && errno != ENOTDIR)
            logWrite("Archive '%s' cannot be opened (%s); it is not used\n", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    // Only a regular file gives a size that can bound every readAt.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        logWrite("Archive '%s' is not a regular file; it is not used\n", path.c_str());
        ::close(fd);
        return false;
    }
    // fd_ and fileSize_ are set before load because load reads through readAt.
    fd_ = fd;
    fileSize_ = static_cast<uint64_t>(st.st_size);
    if (!load(path)) {
        // A file under an archive's name that is none at all is damage worth a line: the files
        // it should hold are looked for as loose files instead.
        logWrite("Archive '%s' cannot be used (%llu bytes, no archive in them)\n", path.c_str(),
                 static_cast<unsigned long long>(fileSize_));
        close();
        return false;
    }
    return true;
}

bool ResourceArchive::openMemory(std::vector<uint8_t> bytes, const std::string& label) {
    close();
    memory_ = std::move(bytes);
    // Set before load so that readAt copies from memory_ instead of a descriptor.
    memoryOpen_ = true;
    fileSize_ = memory_.size();
    if (!load(label)) {
        close();
        return false;
    }
    return true;
}

bool ResourceArchive::readAt(uint64_t offset, void* buffer, size_t size) const {
    // Written as size > fileSize_ - offset so that no sum can overflow. Example: fileSize_ 100,
    // offset 90, size 20 fails because 20 > 10.
    if (offset > fileSize_ || size > fileSize_ - offset) return false;
    if (memoryOpen_) {
        if (size > 0) std::memcpy(buffer, memory_.data() + offset, size);
        return true;
    }
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    // After a short count the loop asks again for what is left; a result of 0 or less fails the
    // read.
    while (done < size) {
        const long n = readFileAt(fd_, out + done, size - done, offset + done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads the header, the name directory and the entry table, keeping every entry whose name and
// bytes lie inside the file. Returns false for a file that is no archive at all.
bool ResourceArchive::load(const std::string& label) {
    uint8_t header[kArchiveHeaderSize];
    // Only the magic is read first, so a file that is no archive returns false before any header
    // check, and only a file with the magic but a short header gets the truncation line.
    if (!readAt(0, header, 4) || readLe32(header) != kArchiveMagic) return false;
    if (!readAt(0, header, sizeof header)) {
        logWrite("Archive '%s' is truncated: no complete header\n", label.c_str());
        return false;
    }
    uint32_t entryCount = readLe32(header + 4);
    uint32_t nameKey = readLe32(header + 8);
    uint64_t tableOffset = readLe32(header + 12);
    const char* problem = nullptr;
    if (entryCount > kArchiveMaxEntries) {
        problem = "too many entries";
        entryCount = kArchiveMaxEntries;
    }
    // Returns true: the archive stays open with no entries, so every lookup passes over it.
    if (entryCount > 0 && tableOffset < kArchiveHeaderSize) {
        logWrite("Archive '%s' is damaged: its entry table overlaps the header\n", label.c_str());
        return true;
    }

    // The directory runs from the header to the entry table (or the end of the file), and holds
    // at most one 256-byte name per entry.
    uint64_t directoryEnd = std::min(tableOffset, fileSize_);
    uint64_t directorySize = directoryEnd > kArchiveHeaderSize ? directoryEnd - kArchiveHeaderSize : 0;
    // Example: tableOffset 1000 in a 5000-byte file with 2 entries gives 984 bytes, capped at 512.
    directorySize = std::min<uint64_t>(directorySize, uint64_t(entryCount) * (kArchiveMaxName + 1));
    std::vector<uint8_t> directory(static_cast<size_t>(directorySize));
    if (!readAt(kArchiveHeaderSize, directory.data(), directory.size())) {
        logWrite("Archive '%s' is damaged: its name directory cannot be read\n", label.c_str());
        return false;
    }

    std::vector<std::string> names;
    size_t position = 0;
    while (names.size() < entryCount) {
        // Each name is a length byte and that many bytes; one that runs past the directory ends
        // parsing, and the later entries are left out.
        if (position >= directory.size() || position + 1 + directory[position] > directory.size()) {
            problem = "a name runs past the directory";
            break;
        }
        size_t length = directory[position];
        std::string name(reinterpret_cast<const char*>(directory.data() + position + 1), length);
        scrambleArchiveName(name, nameKey);
        names.push_back(std::move(name));
        position += 1 + length;
    }

    // The number of whole 16-byte records between tableOffset and the end of the file.
    uint64_t tableRoom = tableOffset <= fileSize_ ? (fileSize_ - tableOffset) / kArchiveEntrySize : 0;
    if (tableRoom < names.size()) {
        problem = "the entry table runs past the end of the file";
        names.resize(static_cast<size_t>(tableRoom));
    }
    std::vector<uint8_t> table(names.size() * kArchiveEntrySize);
    // An entry table wholly past the end leaves nothing to read: the archive stays, empty, and
    // the damage is logged below like any other.
    if (!table.empty() && !readAt(tableOffset, table.data(), table.size())) {
        logWrite("Archive '%s' is damaged: its entry table cannot be read\n", label.c_str());
        return false;
    }

    size_t leftOut = entryCount - names.size();
    for (size_t i = 0; i < names.size(); ++i) {
        const uint8_t* record = table.data() + i * kArchiveEntrySize;
        // Bytes 4..7 of a record give the offset, bytes 8..11 the size and byte 12 the data key;
        // the other bytes are not read here.
        ArchiveEntry entry{std::move(names[i]), readLe32(record + 4), readLe32(record + 8), record[12]};
        // Summed in 64 bits so that an offset near 4 GiB plus a size cannot wrap past the check.
        if (uint64_t(entry.dataOffset) + entry.dataSize > fileSize_) {
            problem = "a file's bytes lie outside the archive";
            ++leftOut;
            continue;
        }
        // An entry with an empty name is dropped without counting in leftOut.
        if (entry.name.empty()) continue;
        // emplace keeps the first entry for a key, so find returns the earliest of duplicate
        // names.
        index_.emplace(archiveNameKey(entry.name), static_cast<int>(entries_.size()));
        entries_.push_back(std::move(entry));
    }
    if (problem)
        logWrite("Archive '%s' is damaged (%s): %zu of its entries left out\n", label.c_str(), problem, leftOut);
    // A damaged archive still returns true and serves the entries that passed.
    return true;
}

int ResourceArchive::find(const std::string& name) const {
    // A name longer than 255 bytes cannot be stored, because its length is one byte.
    if (name.empty() || name.size() > kArchiveMaxName) return -1;
    auto found = index_.find(archiveNameKey(name));
    return found == index_.end() ? -1 : found->second;
}

bool ResourceArchive::read(int index, std::vector<uint8_t>& out) const {
    if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return false;
    const ArchiveEntry& entry = entries_[static_cast<size_t>(index)];
    out.resize(entry.dataSize);
    // On failure out is emptied rather than left half filled.
    if (!readAt(entry.dataOffset, out.data(), out.size())) {
        out.clear();
        return false;
    }
    scrambleArchiveData(out.data(), out.size(), entry.dataKey);
    return true;
}

std::vector<uint8_t> buildArchive(const std::vector<ArchiveSource>& files, uint32_t nameKey, std::string& error) {
    if (files.size() > kArchiveMaxEntries) {
        error = "too many files (at most " + std::to_string(kArchiveMaxEntries) + ")";
        return {};
    }
    uint64_t directorySize = 0, dataSize = 0;
    for (const ArchiveSource& file : files) {
        if (file.name.empty() || file.name.size() > kArchiveMaxName) {
            error = "name must have 1 to 255 bytes: '" + file.name + "'";
            return {};
        }
        directorySize += 1 + file.name.size();
        dataSize += file.data.size();
    }
    // Example: files "a.txt" (10 bytes) and "b" (3 bytes) give a directory of 6 + 2 = 8, the table
    // at 24, the data at 24 + 32 = 56, and 69 bytes in all.
    uint64_t tableOffset = kArchiveHeaderSize + directorySize;
    uint64_t dataOffset = tableOffset + kArchiveEntrySize * files.size();
    // Every offset is written as 32 bits, so the whole archive must fit below that limit.
    if (dataOffset + dataSize > UINT32_MAX) {
        error = "the archive would pass 4 GiB";
        return {};
    }

    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(dataOffset + dataSize));
    appendLe32(out, kArchiveMagic);
    appendLe32(out, static_cast<uint32_t>(files.size()));
    appendLe32(out, nameKey);
    appendLe32(out, static_cast<uint32_t>(tableOffset));
    for (const ArchiveSource& file : files) {
        std::string name(file.name);
        scrambleArchiveName(name, nameKey);
        out.push_back(static_cast<uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
    }
    // Seeded with the name key, so equal input gives equal data keys.
    std::mt19937 keys(nameKey);
    // The keys are kept so that the data pass scrambles each file with the key written in its
    // record.
    std::vector<uint8_t> dataKeys;
    for (const ArchiveSource& file : files) {
        dataKeys.push_back(static_cast<uint8_t>(keys() & 0xFF));
        appendLe32(out, 0);
        appendLe32(out, static_cast<uint32_t>(dataOffset));
        appendLe32(out, static_cast<uint32_t>(file.data.size()));
        // The key fills byte 12, and three zero bytes pad the record to 16.
        out.insert(out.end(), {dataKeys.back(), 0, 0, 0});
        dataOffset += file.data.size();
    }
    for (size_t i = 0; i < files.size(); ++i) {
        size_t start = out.size();
        out.insert(out.end(), files[i].data.begin(), files[i].data.end());
        scrambleArchiveData(out.data() + start, files[i].data.size(), dataKeys[i]);
    }
    return out;
}

// ---- The archive set ----

namespace {
// The seven archives line up with the seven names of archiveSetNames; the mutex guards opened and
// every archive.
struct ArchiveSet {
    std::mutex lock;
    bool opened = false;
    std::array<ResourceArchive, 7> archives;
};

ArchiveSet& archiveSet() {
    static ArchiveSet set;
    return set;
}

void openArchiveSet(ArchiveSet& set) {
    const std::vector<std::string>& names = archiveSetNames();
    // An archive that fails to open stays closed with no entries, so find gives -1 for it.
    for (size_t i = 0; i < set.archives.size(); ++i) set.archives[i].open(dataPath(names[i]));
    set.opened = true;
}
}  // namespace

const std::vector<std::string>& archiveSetNames() {
    static const std::vector<std::string> names = {"data/data.vrk",   "data/customdata.vrk", "data/addon1.vrk",
                                                   "data/addon2.vrk", "data/addon3.vrk",     "data/addon4.vrk",
                                                   "data/addon5.vrk"};
    return names;
}

bool readFromArchives(const std::string& name, std::vector<uint8_t>& out) {
    ArchiveSet& set = archiveSet();
    std::lock_guard<std::mutex> guard(set.lock);
    if (!set.opened) openArchiveSet(set);
    for (size_t i = 0; i < set.archives.size(); ++i) {
        int index = set.archives[i].find(name);
        if (index < 0) continue;
        // Only the first archive that holds the name is tried; if its read fails, the later ones
        // are not searched and false comes back after the log line.
        if (set.archives[i].read(index, out)) return true;
        logWrite("Can't read '%s' from archive '%s'\n", name.c_str(), archiveSetNames()[i].c_str());
        return false;
    }
    return false;
}

bool archivesHold(const std::string& name) {
    ArchiveSet& set = archiveSet();
    std::lock_guard<std::mutex> guard(set.lock);
    if (!set.opened) openArchiveSet(set);
    return std::any_of(set.archives.begin(), set.archives.end(),
                       [&](const ResourceArchive& archive) { return archive.find(name) >= 0; });
}

std::unique_ptr<uint8_t[]> readFromArchives(const std::string& name, uint32_t& outSize) {
    std::vector<uint8_t> bytes;
    if (!readFromArchives(name, bytes)) return nullptr;
    // Left uninitialised: every byte is copied in (the browser build's library lacks make_unique_for_overwrite).
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[bytes.size()]);
    if (!bytes.empty()) std::memcpy(buffer.get(), bytes.data(), bytes.size());
    // Set only here, so a failed lookup leaves outSize as it was.
    outSize = static_cast<uint32_t>(bytes.size());
    return buffer;
}

void resetArchives() {
    ArchiveSet& set = archiveSet();
    std::lock_guard<std::mutex> guard(set.lock);
    for (ResourceArchive& archive : set.archives) archive.close();
    set.opened = false;
}
