// The drawn art set: every group of pictures adds itself to one list; this file writes them
// with the sizes and frame grids of the asset table, so a picture always matches what the game
// expects of it.
#include "content_art.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content_art_draw.h"
#include "content_assets.h"
#include "content_commands.h"
#include "content_dds.h"
#include "content_files.h"
#include "content_layout.h"

namespace content {

art::ArtList art::artSet(const art::ArtContext& context) {
    art::ArtList list;
    art::addRoomArt(list, context);
    art::addBistroRoomArt(list, context);
    art::addSeaRoomArt(list, context);
    art::addFurnitureArt(list, context);
    art::addFixtureArt(list, context);
    art::addStageArt(list, context);
    art::addCallArt(list, context);
    art::addItemArt(list, context);
    art::addBadgeArt(list, context);
    art::addEffectArt(list, context);
    art::addCustomerArt(list, context);
    art::addMoodArt(list, context);
    art::addWaiterArt(list, context);
    art::addKitchenStaffArt(list, context);
    return list;
}

namespace {
using art::artSet;

// A picture of world 1's set that worlds 2 and 3 do not draw in their own look (the kitchen's
// fixtures, the stations, the items) is written into their sets too, the same picture.
std::vector<std::pair<std::string, DdsStyle>> outputs(const art::ArtPicture& picture,
                                                      const std::set<std::string>& drawn) {
    const std::string world1 = "data/game/worlds/1/";
    const DdsStyle style = picture.compressed ? DdsStyle::kCompressed : DdsStyle::kPlain;
    std::vector<std::pair<std::string, DdsStyle>> out{{picture.path, style}};
    if (picture.path.compare(0, world1.size(), world1) == 0 && picture.path.find("/back/") == std::string::npos)
        for (const char* world : {"2", "3"}) {
            const std::string twin =
                "data/game/worlds/" + std::string(world) + "/" + picture.path.substr(world1.size());
            if (!drawn.count(twin)) out.push_back({twin, style});
        }
    return out;
}

std::set<std::string> drawnPaths(const art::ArtList& list) {
    std::set<std::string> paths;
    for (const art::ArtPicture& p : list) paths.insert(p.path);
    return paths;
}

// Draws every frame of the picture into a surface of the asset's size: frames left to right,
// framesInLine to a row, each clipped to its cell.
cairo_surface_t* drawPicture(const art::ArtPicture& picture, const Asset& asset) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, asset.width, asset.height);
    cairo_t* cr = cairo_create(s);
    const int frames = asset.isSheet() ? asset.frames : 1;
    const int fw = asset.isSheet() ? asset.frameWidth : asset.width;
    const int fh = asset.isSheet() ? asset.frameHeight : asset.height;
    const int perLine = asset.isSheet() ? asset.framesInLine : 1;
    for (int f = 0; f < frames; ++f) {
        cairo_save(cr);
        cairo_translate(cr, f % perLine * fw, f / perLine * fh);
        cairo_rectangle(cr, 0, 0, fw, fh);
        cairo_clip(cr);
        picture.draw(cr, {double(fw), double(fh), f, frames});
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return s;
}

}  // namespace

std::set<std::string> artPaths() {
    const art::ArtList list = artSet({});
    const std::set<std::string> drawn = drawnPaths(list);
    std::set<std::string> paths;
    for (const art::ArtPicture& p : list)
        for (const auto& [path, style] : outputs(p, drawn)) paths.insert(path);
    return paths;
}

// content art LAYOUT CONFIG_DIR OUT_ROOT STAMP WORLD2_LAYOUT WORLD3_LAYOUT: draws the art set in
// the sizes and frame grids of the asset table (and so of the descriptors); LAYOUT is world 1's.
int runArt(const std::vector<std::string>& a) {
    if (a.size() != 6)
        return std::fprintf(stderr,
                            "usage: tumblewick-tool content art LAYOUT CONFIG_DIR OUT_ROOT STAMP WORLD2_LAYOUT "
                            "WORLD3_LAYOUT\n"),
               2;
    std::string error;
    auto layout = readLayout(a[0], error);
    auto world2 = layout ? readLayout(a[4], error) : std::nullopt;
    auto world3 = world2 ? readLayout(a[5], error) : std::nullopt;
    if (!world3) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    std::map<std::string, Asset> assets;
    for (const Asset& asset : allAssets(a[1], error)) assets[asset.path] = asset;
    if (!error.empty()) return std::fprintf(stderr, "%s", error.c_str()), 1;
    art::ArtContext context;
    context.layout = &*layout;
    context.worlds = {&*layout, &*world2, &*world3};
    context.configDir = a[1];
    context.colours = art::customerColours(a[1]);
    std::string list;
    const art::ArtList pictures = artSet(context);
    const std::set<std::string> drawn = drawnPaths(pictures);
    for (const art::ArtPicture& p : pictures) {
        const auto asset = assets.find(p.path);
        if (asset == assets.end())
            return std::fprintf(stderr, "%s: drawn, but the game names no such picture\n", p.path.c_str()), 1;
        cairo_surface_t* s = drawPicture(p, asset->second);
        bool ok = true;
        for (const auto& [path, style] : outputs(p, drawn)) {
            ok = ok && writeDds(s, a[2] + "/" + path, style);
            list += path + "\n";
        }
        cairo_surface_destroy(s);
        if (!ok) return 1;
    }
    return writeText(a[3], list) ? 0 : 1;
}

// content placeholders DIR: the pictures under DIR (a built data/ folder) that are still
// labelled placeholders, one per line, relative to DIR and sorted.
int runPlaceholders(const std::vector<std::string>& a) {
    if (a.size() != 1) return std::fprintf(stderr, "usage: tumblewick-tool content placeholders DIR\n"), 2;
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(a[0], ec)) return std::fprintf(stderr, "%s: not a folder\n", a[0].c_str()), 1;
    std::set<std::string> found;
    for (auto it = fs::recursive_directory_iterator(a[0], ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".dds") continue;
        if (isPlaceholderDds(it->path().string())) found.insert(it->path().lexically_relative(a[0]).generic_string());
    }
    if (ec) return std::fprintf(stderr, "%s: %s\n", a[0].c_str(), ec.message().c_str()), 1;
    for (const std::string& path : found) std::printf("%s\n", path.c_str());
    return 0;
}

}  // namespace content
