/*
 * Implements the path-keyed resource cache. Each kind of resource has a shelf: `live` holds loaded
 * records, `released` keeps stripped records for stale pointers and for reuse, and `holds` counts
 * picture holders. Requests go through `fetch`, which returns a live record or loads into a reused
 * or new one. Pictures first pass through `fetchPicture`, which remembers a failed load together
 * with the file's current source. Level packs are read once and kept as split byte records, and
 * one manager is installed globally until it is destroyed.
 */
#include "resources/resource_manager.h"

#include "base/log.h"
#include "platform/files.h"
#include "resources/archive.h"
#include "resources/level_pack.h"

#include <sys/stat.h>
#include <algorithm>
#include <cassert>

namespace {
// Each strip empties a record but keeps the object, so pointers handed out earlier stay valid;
// swapping with an empty vector also gives back the capacity, which clear() would keep.
void strip(Bitmap& bitmap) { bitmap.release(); }
void strip(AnimBitmap& anim) { anim.release(); }
void strip(FileBlock& block) { std::vector<uint8_t>().swap(block.data); }
void strip(cFont& font) { font = cFont(); }

template <class T>
void releaseOne(cResourceManager::Shelf<T>& shelf, std::string_view path) {
    // A held path only loses one hold: with 2 holds a release leaves 1 and returns, and the next
    // one erases the entry and strips. A path with no entry is stripped at once.
    if (auto held = shelf.holds.find(path); held != shelf.holds.end()) {
        if (--held->second > 0) return;
        shelf.holds.erase(held);
    }
    auto found = shelf.live.find(path);
    if (found == shelf.live.end()) return;
    strip(*found->second);
    // The record moves to `released` under the same path instead of being destroyed, so the next
    // fetch of the path reloads into this same object.
    shelf.released[found->first] = std::move(found->second);
    shelf.live.erase(found);
}

template <class T>
void releaseEvery(cResourceManager::Shelf<T>& shelf) {
    // Dropping every hold means a later releaseOne of a formerly held path finds no count and
    // strips at once.
    shelf.holds.clear();
    for (auto& [path, record] : shelf.live) {
        strip(*record);
        shelf.released[path] = std::move(record);
    }
    shelf.live.clear();
}

// Where a picture's bytes would come from now: an archive, a loose file (with its size and
// time), or nowhere.
std::string pictureSource(const std::string& path) {
    if (archivesHold(path)) return "archive";
    auto loose = looseFilePath(path);
    struct stat st {};
    // A path that cannot be resolved or stat'ed counts as "missing"; if the file appears later the
    // source differs, so fetchPicture tries loading again.
    if (!loose || ::stat(loose->c_str(), &st) != 0) return "missing";
#ifdef _WIN32
    return "file " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtime);
#else
    // Nanoseconds are included so a rewrite within the same second still changes the source
    // string.
    return "file " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
#endif
}

}  // namespace

namespace {
cResourceManager* runManager = nullptr;
}

cResourceManager& resourceManager() {
    assert(runManager && "resource manager used outside a run");
    return *runManager;
}

void setResourceManager(cResourceManager* manager) { runManager = manager; }

cResourceManager::~cResourceManager() {
    // Clears the global only when it points at this manager, so destroying another manager leaves
    // the installed one in place.
    if (runManager == this) runManager = nullptr;
}

// Returns the cached record, or loads one (into the record released earlier for the path, if
// any) and enters it. A failed load enters nothing; the record goes back to the released ones.
template <class T, class Load>
T* cResourceManager::fetch(Shelf<T>& shelf, std::string_view path, Load load) {
    auto found = shelf.live.find(path);
    if (found != shelf.live.end()) return found->second.get();
    std::string key(path);
    std::unique_ptr<T> record;
    // Reusing the released record means a stale holder of that pointer sees the reloaded content.
    if (auto old = shelf.released.find(path); old != shelf.released.end()) {
        record = std::move(old->second);
        shelf.released.erase(old);
    } else {
        record = std::make_unique<T>();
    }
    // A failed load strips whatever the loader left behind and parks the record again, so a later
    // fetch retries with the same object.
    if (!load(*record, key)) {
        strip(*record);
        shelf.released[key] = std::move(record);
        return nullptr;
    }
    // The pointer is taken before the move, since `record` is empty afterwards.
    T* result = record.get();
    shelf.live.emplace(std::move(key), std::move(record));
    return result;
}

// A picture whose load failed shows its error once: while its file stays as it was, later
// requests fail at once with one line in the log, without loading again.
template <class T, class Load>
T* cResourceManager::fetchPicture(Shelf<T>& shelf, std::string_view path, Load load) {
    if (auto found = shelf.live.find(path); found != shelf.live.end()) return found->second.get();
    std::string key(path);
    // The source is taken before loading, so a recorded failure describes the file as it was when
    // that load failed.
    std::string source = pictureSource(key);
    auto failed = failedPictures_.find(key);
    if (failed != failedPictures_.end() && failed->second.source == source) {
        if (!failed->second.repeatLogged) logWrite("Can't load - %s (again; not shown again)\n", key.c_str());
        failed->second.repeatLogged = true;
        return nullptr;
    }
    T* result = fetch(shelf, key, load);
    if (result) {
        // Success forgets the failure, so a later failure of the same path starts a new record.
        if (failed != failedPictures_.end()) failedPictures_.erase(failed);
    } else {
        // Overwrites an older entry whose source differed, which also resets `repeatLogged`.
        failedPictures_[key] = FailedPicture{source, false};
    }
    return result;
}

Bitmap* cResourceManager::getBitmap(std::string_view path) {
    // The loaders return an int; any value of 0 or more counts as a successful load.
    return fetchPicture(bitmaps_, path,
                        [&](Bitmap& out, const std::string& key) { return loaders_.bitmap(out, key) >= 0; });
}

AnimBitmap* cResourceManager::getAnimBitmap(std::string_view path) {
    return fetchPicture(animBitmaps_, path,
                        [&](AnimBitmap& out, const std::string& key) { return loaders_.animBitmap(out, key) >= 0; });
}

FileBlock* cResourceManager::getFileBlock(std::string_view path) {
    return fetch(fileBlocks_, path, [](FileBlock& out, const std::string& key) {
        auto block = readFileBlock(key);
        if (!block) return false;
        out.data = std::move(block->data);
        return true;
    });
}

cFont* cResourceManager::getFont(std::string_view picturePath, std::string_view tablePath) {
    if (auto found = fonts_.live.find(picturePath); found != fonts_.live.end()) return found->second.get();
    // Without a table nothing is loaded, not even the picture.
    if (tablePath.empty()) return nullptr;
    // The picture comes through the picture cache and may be null after a failed load; it is
    // passed to initFont as it is.
    Bitmap* picture = getBitmap(picturePath);
    std::string table(tablePath);
    return fetch(fonts_, picturePath, [&](cFont& out, const std::string& key) {
        out = cFont();
        return out.initFont(key, picture, table) == 0;
    });
}

const uint8_t* cResourceManager::getLevelRecord(std::string_view packPath, int index) {
    auto pack = levelPacks_.find(packPath);
    if (pack == levelPacks_.end()) {
        // Level packs come from loose files only, opened for reading; a pack that cannot be read
        // is not cached, so a later request tries again.
        std::string key(packPath);
        auto loose = looseFilePath(key);
        if (!loose || !fileReadable(*loose)) return nullptr;
        auto bytes = readWholeFile(*loose);
        if (!bytes) return nullptr;
        // A readable file is cached even when SplitLevelPack finds no records, so only an
        // unreadable file is tried again.
        pack = levelPacks_.emplace(key, SplitLevelPack(key, *bytes)).first;
    }
    if (index < 0 || static_cast<size_t>(index) >= pack->second.size()) return nullptr;
    // The pointer refers into the cached pack, which releaseAll destroys outright.
    return pack->second[static_cast<size_t>(index)].data();
}

int cResourceManager::getLevelCount(std::string_view packPath) const {
    auto pack = levelPacks_.find(packPath);
    // 0 means the pack was read but holds no whole records; -1 means it was never read.
    return pack == levelPacks_.end() ? -1 : static_cast<int>(pack->second.size());
}

namespace {
// One more holder of the picture at `path`.
void addHolder(std::map<std::string, int, std::less<>>& holds, std::string_view path) {
    if (auto held = holds.find(path); held != holds.end())
        ++held->second;
    else
        holds.emplace(std::string(path), 1);
}
}  // namespace

Bitmap* cResourceManager::holdBitmap(std::string_view path) {
    Bitmap* bitmap = getBitmap(path);
    // The hold is counted even when the load failed and the result is null, so each holdBitmap
    // needs its own matching release.
    addHolder(bitmaps_.holds, path);
    return bitmap;
}

AnimBitmap* cResourceManager::holdAnimBitmap(std::string_view path) {
    AnimBitmap* sheet = getAnimBitmap(path);
    addHolder(animBitmaps_.holds, path);
    return sheet;
}

int cResourceManager::holders(std::string_view path) const {
    // Bitmap holds are looked up first; a path held both as a bitmap and as a sheet reports only
    // its bitmap count.
    auto bitmap = bitmaps_.holds.find(path);
    if (bitmap != bitmaps_.holds.end()) return bitmap->second;
    auto sheet = animBitmaps_.holds.find(path);
    return sheet != animBitmaps_.holds.end() ? sheet->second : 0;
}

bool cResourceManager::holdsPicture(std::string_view path) const {
    // Only `live` is checked: a held picture whose load failed reports false.
    return bitmaps_.live.count(path) > 0 || animBitmaps_.live.count(path) > 0;
}

void cResourceManager::releaseBitmap(std::string_view path) { releaseOne(bitmaps_, path); }
void cResourceManager::releaseAnimBitmap(std::string_view path) { releaseOne(animBitmaps_, path); }
void cResourceManager::releaseFileBlock(std::string_view path) { releaseOne(fileBlocks_, path); }

void cResourceManager::releaseAll() {
    logWrite("\n releaseAll \n");
    releaseEvery(animBitmaps_);
    logWrite("Release AnimBitmap\n");
    releaseEvery(bitmaps_);
    logWrite("Release MyBitmap\n");
    releaseEvery(fileBlocks_);
    logWrite("Release XML\n");
    releaseEvery(fonts_);
    logWrite("Release Fonts\n");
    // Level packs are destroyed rather than kept stripped, so the next request reads the file
    // again.
    levelPacks_.clear();
    logWrite("Release Levels\n\n");
}
