// Placeholder pictures for everything the drawn art set does not cover yet, and the review
// sheets that show every picture and the layout at a glance.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "content_art.h"
#include "content_assets.h"
#include "content_cairo.h"
#include "content_commands.h"
#include "content_dds.h"
#include "content_files.h"
#include "content_layout.h"

namespace content {
namespace {

// Folds each byte into a 32-bit value by XOR then multiply, so the same name always gives the same
// hash and a family keeps its colour from run to run.
uint32_t hashName(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A distinct, fairly saturated colour per picture family (twins share their base's colour).
void familyColour(const std::string& path, double rgb[3]) {
    // Only the first occurrence of each suffix is removed, so "ui/button_glow.dds" and
    // "ui/button_mask.dds" both reduce to "ui/button.dds" and share a hue.
    std::string family = path;
    for (const char* suffix : {"_mask", "_active", "_glow"})
        if (auto at = family.find(suffix); at != std::string::npos) family.erase(at, std::string(suffix).size());
    // Hue-to-RGB with saturation 0.55 and value 0.85: a hash remainder of 150 gives hue 2.5, case
    // 2, c = 0.4675, x = 0.23375, and after adding v - c = 0.3825 the colour (0.3825, 0.85,
    // 0.61625).
    const double hue = (hashName(family) % 360) / 60.0;
    const double s = 0.55, v = 0.85, c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    // int(hue) runs from 0 to 5 because the remainder is below 360; the default branch takes 5.
    switch (int(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    rgb[0] = r + v - c, rgb[1] = g + v - c, rgb[2] = b + v - c;
}

std::string baseName(const std::string& path) {
    // Drops the folder and the last extension: "a/b/icon.dds" gives "icon"; with no '/' the +1
    // turns npos into 0, and with no '.' the whole name is kept.
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.rfind('.'));
}

void drawLabel(cairo_t* cr, const std::string& text, double x, double y, double width, double height) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Starts at a fifth of the box height, held between 6 and 14, then shrinks by half a point
    // until the text fits the width less 4 px or the size would reach 5; the last measured size
    // stays selected, so the smallest used is 5.5.
    double size = std::clamp(height / 5, 6.0, 14.0);
    cairo_text_extents_t e;
    do {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &e);
        size -= 0.5;
    } while (e.width > width - 4 && size > 5);
    // Centres the ink box, using the bearings to turn the ink box position into the pen position.
    cairo_move_to(cr, x + (width - e.width) / 2 - e.x_bearing, y + (height - e.height) / 2 - e.y_bearing);
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.08);
    cairo_show_text(cr, text.c_str());
}

// One frame of a placeholder: a flat rounded shape in the family colour, its name, its number.
void drawPlaceholderFrame(cairo_t* cr, const Asset& a, double x, double y, double w, double h, int frame) {
    double rgb[3];
    familyColour(a.path, rgb);
    if (a.mask) rgb[0] = rgb[1] = rgb[2] = 0.92;  // masks are tinted by the game: keep them light
    // For a 64x64 frame this gives an inset of 3.84, a corner radius of 12.8 and an outline of
    // about 2.67; the max keeps tiny frames at 1 px.
    const double inset = std::max(1.0, std::min(w, h) * 0.06);
    roundRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::min(w, h) * 0.2);
    cairo_set_source_rgba(cr, rgb[0], rgb[1], rgb[2], 0.9);
    // fill_preserve keeps the rounded path so the same shape is stroked next.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, std::min(w, h) / 24));
    cairo_set_source_rgb(cr, 0.16, 0.12, 0.1);
    cairo_stroke(cr);
    std::string label = baseName(a.path);
    if (a.isSheet()) label += " " + std::to_string(frame);
    drawLabel(cr, label, x + inset, y + inset, w - 2 * inset, h - 2 * inset);
}

// The caller owns and must destroy the returned surface; areas outside the drawn shapes stay
// transparent.
cairo_surface_t* drawPlaceholder(const Asset& a) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a.width, a.height);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    if (a.isSheet()) {
        // Frames fill rows of framesInLine cells: with 4 per line, frame 5 lands in column 1, row
        // 1.
        for (int f = 0; f < a.frames; ++f)
            drawPlaceholderFrame(cr, a, f % a.framesInLine * a.frameWidth, f / a.framesInLine * a.frameHeight,
                                 a.frameWidth, a.frameHeight, f);
    } else {
        drawPlaceholderFrame(cr, a, 0, 0, a.width, a.height, 0);
    }
    cairo_destroy(cr);
    return s;
}

}  // namespace

// content pictures CONFIG_DIR OUT_ROOT STAMP: placeholders for every picture not drawn by "art".
int runPictures(const std::vector<std::string>& a) {
    // Returns 2 on wrong arguments, and 1 on a config error or on the first failed write.
    if (a.size() != 3)
        return std::fprintf(stderr, "usage: tumblewick-tool content pictures CONFIG_DIR OUT_ROOT STAMP\n"), 2;
    std::string error;
    const std::vector<Asset> assets = allAssets(a[0], error);
    if (!error.empty()) return std::fprintf(stderr, "%s", error.c_str()), 1;
    const std::set<std::string> drawn = artPaths();
    std::string list;
    for (const Asset& asset : assets) {
        if (drawn.count(asset.path)) continue;
        cairo_surface_t* s = drawPlaceholder(asset);
        const bool ok = writeDds(s, a[1] + "/" + asset.path, DdsStyle::kPlaceholder);
        cairo_surface_destroy(s);
        if (!ok) return 1;
        // STAMP receives the placeholder paths, one per line, in asset order, and is written only
        // after every write succeeded.
        list += asset.path + "\n";
    }
    return writeText(a[2], list) ? 0 : 1;
}

// content sheet CONFIG_DIR ROOT OUT_DIR: labelled contact sheets of every picture (PNG).
int runSheet(const std::vector<std::string>& a) {
    if (a.size() != 3) return std::fprintf(stderr, "usage: tumblewick-tool content sheet CONFIG_DIR ROOT OUT_DIR\n"), 2;
    std::string error;
    std::vector<Asset> assets = allAssets(a[0], error);
    // Unlike runPictures, a config error is only reported, and whatever assets were read still get
    // sheets.
    if (!error.empty()) std::fprintf(stderr, "%s", error.c_str());
    // Group by folder so each sheet shows one family of pictures.
    std::vector<std::pair<std::string, std::vector<Asset>>> groups;
    for (const Asset& asset : assets) {
        // Consecutive assets with the same folder form one group; a folder met again later starts
        // a new group.
        const std::string folder = asset.path.substr(0, asset.path.find_last_of('/'));
        if (groups.empty() || groups.back().first != folder) groups.push_back({folder, {}});
        groups.back().second.push_back(asset);
    }
    for (const auto& [folder, members] : groups) {
        const int width = 1200, pad = 10, label = 16;
        // Lay out left to right, wrapping; big pictures are scaled down to fit the width.
        int height = pad, x = pad, rowHeight = 0;
        struct Cell {
            const Asset* a;
            int x, y;
            double scale;
        };
        std::vector<Cell> cells;
        for (const Asset& m : members) {
            // Small pictures are shown enlarged (whole pixels) so that their details can be judged.
            const double fit = double(width - 2 * pad) / m.width;
            // Too-wide pictures shrink to fit. Others grow by a whole factor of at most 3 that
            // keeps them within 400 px tall: 32x32 gives min(3, 36, 12) = 3, and 200x200 gives
            // min(3, 5, 2) = 2.
            const double scale =
                fit < 1 ? fit : std::max(1.0, std::min({3.0, std::floor(fit), std::floor(400.0 / m.height)}));
            const int w = int(m.width * scale), h = int(m.height * scale) + label;
            // Wraps to a new row once the cell would pass the right padding; y is the row top, and
            // a 16 px label sits above the picture.
            if (x + w > width - pad) x = pad, height += rowHeight + pad, rowHeight = 0;
            cells.push_back({&m, x, height, scale});
            // Each cell advances by at least 90 px, so the labels of tiny pictures have room.
            x += std::max(w, 90) + pad;
            rowHeight = std::max(rowHeight, h);
        }
        height += rowHeight + pad;
        // RGB24 has no alpha, so transparent parts of the pictures show the checkerboard beneath.
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(sheet);
        // A checkerboard shows transparency.
        for (int yy = 0; yy < height; yy += 8)
            for (int xx = 0; xx < width; xx += 8) {
                const double g = ((xx / 8 + yy / 8) % 2) ? 0.78 : 0.86;
                cairo_set_source_rgb(cr, g, g, g);
                cairo_rectangle(cr, xx, yy, 8, 8);
                cairo_fill(cr);
            }
        for (const Cell& c : cells) {
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 10);
            cairo_set_source_rgb(cr, 0, 0, 0.3);
            cairo_move_to(cr, c.x, c.y + 11);
            std::string text =
                baseName(c.a->path) + " " + std::to_string(c.a->width) + "x" + std::to_string(c.a->height);
            if (c.a->isSheet()) text += " (" + std::to_string(c.a->frames) + "f)";
            // Enlarged scales are whole numbers, so the int cast loses nothing; a label reads like
            // "icon 32x32 (4f) x3".
            if (c.scale > 1) text += " x" + std::to_string(int(c.scale));
            cairo_show_text(cr, text.c_str());
            cairo_surface_t* picture = readDds(a[1] + "/" + c.a->path);
            // A picture that cannot be read gets a red MISSING under its label, and the sheet
            // carries on.
            if (!picture) {
                cairo_set_source_rgb(cr, 1, 0, 0);
                cairo_move_to(cr, c.x, c.y + 30);
                cairo_show_text(cr, "MISSING");
                continue;
            }
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y + label);
            cairo_scale(cr, c.scale, c.scale);
            cairo_set_source_surface(cr, picture, 0, 0);
            // Nearest filtering keeps enlarged pixels as sharp squares instead of blurring them.
            if (c.scale > 1) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(picture);
        }
        cairo_destroy(cr);
        std::string name = folder;
        // Folder "ui/icons" becomes "ui_icons.png", one file per group.
        std::replace(name.begin(), name.end(), '/', '_');
        const std::string out = a[2] + "/" + name + ".png";
        writeBytes(out, "", 0);  // creates the folder
        const bool ok = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(sheet);
        if (!ok) return std::fprintf(stderr, "cannot write %s\n", out.c_str()), 1;
    }
    return 0;
}

}  // namespace content
