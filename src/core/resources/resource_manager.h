#pragma once
// The one cache of loaded resources, keyed by path: pictures, animation sheets, XML file blocks,
// fonts and level packs. The first request loads, later requests return the cached object.
//
// A record handed out stays addressable for the whole run: releasing keeps the object (without
// its texture or bytes), so a holder that missed a release draws nothing instead of touching
// freed memory, and the next request for the path loads into the same object again.
//
// Pictures shared by several owners (a font the menus and the in-game panels both draw with) are
// held: each owner's hold counts, and a release frees the picture only when its last holder lets
// go. A release of a picture nobody holds frees it at once.
#include "engine/anim_bitmap.h"
#include "engine/bitmap.h"
#include "engine/font.h"
#include "resources/file_block.h"
#include "resources/level_pack.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The picture loaders the manager calls; tests replace them.
struct PictureLoaders {
    std::function<int(Bitmap&, const std::string&)> bitmap = loadBitmap;
    std::function<int(AnimBitmap&, const std::string&)> animBitmap = loadAnimBitmap;
};

class cResourceManager {
public:
    cResourceManager() = default;
    cResourceManager(const cResourceManager&) = delete;
    cResourceManager& operator=(const cResourceManager&) = delete;
    virtual ~cResourceManager();

    Bitmap* getBitmap(std::string_view path);
    AnimBitmap* getAnimBitmap(std::string_view path);
    FileBlock* getFileBlock(std::string_view path);
    // The cached font of the picture whatever tablePath is; an uncached one needs a table.
    cFont* getFont(std::string_view picturePath, std::string_view tablePath);
    // Record `index` (kLevelRecordSize bytes) of the pack, read once from the loose file.
    const uint8_t* getLevelRecord(std::string_view packPath, int index);
    // Records of a cached pack, -1 when the pack has not been read.
    int getLevelCount(std::string_view packPath) const;
    // Whether the picture or animation sheet of the path is loaded now (never loads it).
    bool holdsPicture(std::string_view path) const;

    // getBitmap / getAnimBitmap that count the caller as one more holder of the picture.
    Bitmap* holdBitmap(std::string_view path);
    AnimBitmap* holdAnimBitmap(std::string_view path);
    // Lets go of one hold; the picture is freed when no hold is left.
    void releaseBitmap(std::string_view path);
    void releaseAnimBitmap(std::string_view path);
    // The holds on a picture now (0 when nobody holds it).
    int holders(std::string_view path) const;
    void releaseFileBlock(std::string_view path);
    void releaseAll();

    void setLoaders(PictureLoaders loaders) { loaders_ = std::move(loaders); }

    template <class T>
    struct Shelf {
        std::map<std::string, std::unique_ptr<T>, std::less<>> live;
        // Released records, kept for stale holders and reused by the next load of the path.
        std::map<std::string, std::unique_ptr<T>, std::less<>> released;
        std::map<std::string, int, std::less<>> holds;
    };

    // What a failed picture's file looked like, so that an unchanged file is not loaded (and its
    // error shown) again on every frame.
    struct FailedPicture {
        std::string source;
        bool repeatLogged = false;
    };

private:
    template <class T, class Load>
    T* fetch(Shelf<T>& shelf, std::string_view path, Load load);
    template <class T, class Load>
    T* fetchPicture(Shelf<T>& shelf, std::string_view path, Load load);

    Shelf<Bitmap> bitmaps_;
    Shelf<AnimBitmap> animBitmaps_;
    Shelf<FileBlock> fileBlocks_;
    Shelf<cFont> fonts_;
    std::map<std::string, std::vector<std::vector<uint8_t>>, std::less<>> levelPacks_;
    std::map<std::string, FailedPicture, std::less<>> failedPictures_;
    PictureLoaders loaders_;
};

// The run's resource manager, for the views that fetch their pictures and fonts by path. The
// shell installs it; it stays installed until that manager is destroyed.
cResourceManager& resourceManager();
void setResourceManager(cResourceManager* manager);
