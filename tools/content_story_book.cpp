/*
 * ArtBook holds the game's drawn art set and asset table and draws any picture from them at a
 * chosen bottom-centre, scale, frame, mirroring and tint. load reads the layout and assets, builds
 * the art set from a context pointing at the book's own layout, and indexes each picture by path.
 * draw needs a path present in both byPath_ and assets_; it clips to one frame of a sheet and
 * paints the vector picture scaled. A tinted draw renders the picture and its "_mask" twin into
 * two offscreen surfaces, merges them pixel by pixel, then paints the result. The waiter helpers
 * place dishes at hand offsets read from waiter.ini.
 */
#include "content_story_book.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace content {

std::unique_ptr<ArtBook> ArtBook::load(const std::string& layoutPath, const std::string& configDir,
                                       std::string& error) {
    auto layout = readLayout(layoutPath, error);
    if (!layout) return nullptr;
    std::unique_ptr<ArtBook> book(new ArtBook());
    book->layout_ = std::move(*layout);
    // allAssets reports through `error`, so it is checked only after the loop; a repeated path
    // keeps the last asset.
    for (const Asset& asset : allAssets(configDir, error)) book->assets_[asset.path] = asset;
    if (!error.empty()) return nullptr;
    // The context points into this heap-held book, so it is set only after the layout has been
    // moved in.
    book->context_.layout = &book->layout_;
    book->context_.configDir = configDir;
    book->context_.colours = art::customerColours(configDir);
    book->waiterIni_ = IniFile::load(configDir + "/waiter.ini");
    book->pictures_ = art::artSet(book->context_);
    // A path listed twice in the art set keeps the index of its last picture.
    for (size_t i = 0; i < book->pictures_.size(); ++i) book->byPath_[book->pictures_[i].path] = i;
    return book;
}

std::pair<int, int> ArtBook::frameSize(const std::string& path) const {
    const auto asset = assets_.find(path);
    if (asset == assets_.end()) return {0, 0};
    const Asset& a = asset->second;
    // A sheet gives the size of one frame, any other asset its whole image.
    return a.isSheet() ? std::pair{a.frameWidth, a.frameHeight} : std::pair{a.width, a.height};
}

void ArtBook::paintFrame(cairo_t* cr, const art::ArtPicture& picture, const Asset& asset, int frame) const {
    const auto [fw, fh] = frameSize(asset.path);
    // At least one frame, so the modulo below never divides by zero; frame 5 of a 4-frame sheet
    // draws frame 1.
    const int frames = asset.isSheet() ? std::max(asset.frames, 1) : 1;
    cairo_save(cr);
    // The clip keeps the sheet's other frames from spilling past the one frame's box.
    cairo_rectangle(cr, 0, 0, fw, fh);
    cairo_clip(cr);
    picture.draw(cr, {double(fw), double(fh), frame % frames, frames});
    cairo_restore(cr);
}

namespace {
const std::string kWaiterStand = "data/game/characters/waiter/waiter_stand";
}  // namespace

std::pair<double, double> ArtBook::waiterHand(int held, int hand, const Placing& placing) const {
    const std::string n = std::to_string(held);
    // Hand offsets are measured from the stand frame's centre: a 120-high frame at scale 2 with
    // bottom 400 puts the centre at 280.
    const double centreY = placing.bottom - frameSize(kWaiterStand + n + ".dds").second * placing.scale / 2;
    // Held 2, hand 1 reads STAND2_right_x and STAND2_right_y, with 0 passed as the fallback for
    // each.
    const std::string key = "STAND" + n + (hand ? "_right" : "_left");
    return {placing.cx + waiterIni_.getInt("OFFSET", key + "_x", 0) * placing.scale,
            centreY + waiterIni_.getInt("OFFSET", key + "_y", 0) * placing.scale};
}

void ArtBook::drawWaiterCarrying(cairo_t* cr, int held, const Placing& placing) const {
    draw(cr, kWaiterStand + std::to_string(held) + ".dds", placing);
    // Hand 0 is the left, so one held dish goes on the left hand and two fill both.
    for (int h = 0; h < held; ++h) {
        const auto [x, y] = waiterHand(held, h, placing);
        Placing dish;
        // The dish's bottom sits 8 scaled pixels below the hand point.
        dish.cx = x, dish.bottom = y + 8 * placing.scale, dish.scale = placing.scale;
        draw(cr, "data/game/worlds/1/items/food.dds", dish);
    }
}

namespace {
// The picture with the tinted mask added, as the game draws a customer in its colour; both
// surfaces hold the same frame at the same size.
void addTintedMask(cairo_surface_t* picture, cairo_surface_t* mask, art::Rgb tint) {
    cairo_surface_flush(picture);
    cairo_surface_flush(mask);
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    const int ps = cairo_image_surface_get_stride(picture), ms = cairo_image_surface_get_stride(mask);
    unsigned char* pd = cairo_image_surface_get_data(picture);
    const unsigned char* md = cairo_image_surface_get_data(mask);
    // Channel c of the loop reads byte c of the pixel, so the tint is listed blue first.
    const double tintRgb[3] = {tint.b, tint.g, tint.r};  // ARGB32 is B, G, R, A in memory here
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t* p = reinterpret_cast<uint32_t*>(pd + y * ps) + x;
            const uint32_t m = *(reinterpret_cast<const uint32_t*>(md + y * ms) + x);
            // The result is as opaque as both the picture and the mask at that pixel.
            const double pa = (*p >> 24) / 255.0, ma = (m >> 24) / 255.0, a = pa * ma;
            if (a <= 0) {
                *p = 0;
                continue;
            }
            uint32_t out = static_cast<uint32_t>(std::lround(a * 255)) << 24;
            for (int c = 0; c < 3; ++c) {
                // Cairo stores colour premultiplied, so it is divided by alpha before mixing.
                const double pc = ((*p >> (8 * c)) & 0xFF) / 255.0 / pa;
                const double mc = ma > 0 ? ((m >> (8 * c)) & 0xFF) / 255.0 / ma : 0;
                // Colour 0.4 with mask 0.5 and tint 0.6 gives 0.7, stored as byte 179 when fully
                // opaque.
                const double v = std::min(1.0, pc + mc * tintRgb[c]);
                out |= static_cast<uint32_t>(std::lround(v * a * 255)) << (8 * c);
            }
            *p = out;
        }
    // Tells cairo the pixel data changed behind its back.
    cairo_surface_mark_dirty(picture);
}
}  // namespace

bool ArtBook::draw(cairo_t* cr, const std::string& path, const Placing& placing) const {
    const auto picture = byPath_.find(path);
    const auto asset = assets_.find(path);
    if (picture == byPath_.end() || asset == assets_.end()) {
        std::fprintf(stderr, "%s: not in the drawn art set\n", path.c_str());
        return false;
    }
    const auto [fw, fh] = frameSize(path);
    const double s = placing.scale;
    // Bottom-centre to top-left: width 100 at scale 2 with cx 300 gives left 200.
    const double left = placing.cx - fw * s / 2, top = placing.bottom - fh * s;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    if (placing.mirror) {
        // Shifting by the scaled width before flipping keeps the mirrored picture inside the same
        // box.
        cairo_translate(cr, fw * s, 0);
        cairo_scale(cr, -1, 1);
    }
    if (!placing.tint) {
        cairo_scale(cr, s, s);
        paintFrame(cr, pictures_[picture->second], asset->second, placing.frame);
        cairo_restore(cr);
        return true;
    }
    // The mask twin of "x.dds" is "x_mask.dds".
    const std::string maskPath = path.substr(0, path.size() - 4) + "_mask.dds";
    const auto mask = byPath_.find(maskPath);
    const auto maskAsset = assets_.find(maskPath);
    if (mask == byPath_.end() || maskAsset == assets_.end()) {
        // Balances the save above before the early return.
        cairo_restore(cr);
        std::fprintf(stderr, "%s: no mask to tint\n", path.c_str());
        return false;
    }
    // Rounding up makes the surfaces cover the whole scaled frame.
    const int w = static_cast<int>(std::ceil(fw * s)), h = static_cast<int>(std::ceil(fh * s));
    cairo_surface_t* surfaces[2];
    const std::pair<const art::ArtPicture*, const Asset*> parts[2] = {{&pictures_[picture->second], &asset->second},
                                                                      {&pictures_[mask->second], &maskAsset->second}};
    for (int i = 0; i < 2; ++i) {
        surfaces[i] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* c = cairo_create(surfaces[i]);
        cairo_scale(c, s, s);
        paintFrame(c, *parts[i].first, *parts[i].second, placing.frame);
        cairo_destroy(c);
    }
    addTintedMask(surfaces[0], surfaces[1], *placing.tint);
    // The surfaces already hold scaled pixels, so they are painted at the translated, and possibly
    // mirrored, origin without further scaling.
    cairo_set_source_surface(cr, surfaces[0], 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(surfaces[0]);
    cairo_surface_destroy(surfaces[1]);
    cairo_restore(cr);
    return true;
}

}  // namespace content
