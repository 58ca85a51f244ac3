// Tables and chairs of every world: three-quarter tables with a draped cloth, chairs in the
// customers' colours, each colour with its own seat emblem. World 1's tables wear a red gingham
// runner and flowers, the bistro's a green check on a cream cloth with a bare wooden frame and a
// candle in a bottle, the grand room's a navy runner with a brass lamp; the chairs' frames follow.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {
namespace {

struct TableLook {
    Rgb cloth{0.98, 0.95, 0.89};
    Rgb runner{0.86, 0.30, 0.26};
    bool gingham = true;  // a checked runner; else plain with a border stripe
    Rgb frame = kWoodDark;
    enum class Piece { kFlowers, kCandle, kLamp } piece = Piece::kFlowers;
};

// What stands in the middle of the table, at the origin.
void centrePiece(cairo_t* cr, TableLook::Piece piece) {
    ellipse(cr, 1, 5, 5, 2), set(cr, {0.2, 0.1, 0.05}, 0.25), cairo_fill(cr);
    switch (piece) {
        case TableLook::Piece::kFlowers:
            roundRect(cr, -3.5, -3, 7, 9, 3), paint(cr, {0.45, 0.68, 0.88}, -3, 6, 1.2);
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5 - M_PI / 2;
                ellipse(cr, std::cos(a) * 3.2, -7 + std::sin(a) * 3.2, 2.6, 2.6);
                flat(cr, {0.98, 0.62, 0.30}, 1);
            }
            ellipse(cr, 0, -7, 1.8, 1.8), flat(cr, {0.99, 0.88, 0.35}, 0.8);
            break;
        case TableLook::Piece::kCandle:  // a candle in a green bottle, its flame glowing
            roundRect(cr, -3.5, -2, 7, 8, 3), paint(cr, {0.24, 0.50, 0.30}, -2, 6, 1.2);
            roundRect(cr, -1.6, -9, 3.2, 8, 1), paint(cr, {0.98, 0.96, 0.88}, -9, -1, 1);
            glow(cr, 0, -11, 1, 7, {1, 0.85, 0.4}, 0.8);
            ellipse(cr, 0, -11, 1.4, 2.4), flat(cr, {1, 0.80, 0.30}, 0.6);
            break;
        case TableLook::Piece::kLamp:  // a small brass lamp with a cream shade
            roundRect(cr, -1.2, -5, 2.4, 9, 1), flat(cr, kBrass, 1);
            ellipse(cr, 0, 4.5, 4, 1.8), flat(cr, kBrass, 1);
            glow(cr, 0, -8, 1, 8, {1, 0.92, 0.6}, 0.6);
            cairo_move_to(cr, -5, -5), cairo_line_to(cr, 5, -5), cairo_line_to(cr, 3, -11), cairo_line_to(cr, -3, -11);
            cairo_close_path(cr);
            paint(cr, {0.99, 0.93, 0.78}, -11, -5, 1.1);
            break;
    }
}

// A table seen from above at three quarters: the cloth-covered top, the cloth's scalloped drape
// over the front edge, two front legs and a small flower vase in the middle.
void drawTable(cairo_t* cr, double w, double h, const TableLook& look) {
    const double topBottom = h - 16;  // lower edge of the top face
    ellipse(cr, w / 2, h - 5, w / 2 - 2, 5);
    set(cr, {0.15, 0.08, 0.05}, 0.28), cairo_fill(cr);
    for (double lx : {9.0, w - 9.0}) {  // front legs
        roundRect(cr, lx - 3, topBottom, 6, h - topBottom - 4, 2);
        paint(cr, look.frame, topBottom, h - 4, 1.5);
    }
    roundRect(cr, 3, topBottom - 4, w - 6, 12, 4);  // the table's front edge
    paint(cr, look.frame, topBottom - 4, topBottom + 8, 1.5);
    roundRect(cr, 2, 2, w - 4, topBottom - 2, 9);  // the cloth over the top
    const Rgb cloth = look.cloth;
    paint(cr, cloth, 2, topBottom, 1.8);
    // Drape hanging over the front edge, with a scalloped hem.
    const int scallops = std::max(3, int((w - 8) / 12));
    const double step = (w - 8) / scallops;
    cairo_move_to(cr, 4, topBottom - 6);
    cairo_line_to(cr, w - 4, topBottom - 6);
    cairo_line_to(cr, w - 4, topBottom + 2);
    for (int i = scallops - 1; i >= 0; --i) {
        const double x0 = 4 + (i + 1) * step, x1 = 4 + i * step;
        cairo_curve_to(cr, x0 - step * 0.1, topBottom + 7, x1 + step * 0.1, topBottom + 7, x1, topBottom + 2);
    }
    cairo_close_path(cr);
    paint(cr, shade(cloth, 0.88), topBottom - 6, topBottom + 6, 1.5);
    // A runner down the middle of the top.
    const double rx = w / 2 - 8, ry = 7, rh = topBottom - 16;
    cairo_save(cr);
    cairo_rectangle(cr, rx, ry, 16, rh);
    cairo_clip(cr);
    set(cr, look.runner);
    cairo_paint(cr);
    if (look.gingham) {  // light bands across and down, brighter where they cross
        set(cr, {1, 1, 1}, 0.38);
        for (double x = rx; x < rx + 16; x += 6) cairo_rectangle(cr, x, ry, 3, rh);
        cairo_fill(cr);
        for (double y = ry; y < ry + rh; y += 6) cairo_rectangle(cr, rx, y, 16, 3);
        cairo_fill(cr);
    } else {  // a gold stripe along each edge
        set(cr, kGold, 0.9);
        cairo_rectangle(cr, rx + 2, ry, 1.5, rh), cairo_rectangle(cr, rx + 12.5, ry, 1.5, rh);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_rectangle(cr, rx, ry, 16, rh);
    set(cr, kInk, 0.5), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    // Soft light on the cloth from the upper left.
    cairo_pattern_t* light = cairo_pattern_create_radial(w * 0.3, h * 0.2, 2, w * 0.3, h * 0.2, w * 0.9);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    roundRect(cr, 3, 3, w - 6, topBottom - 4, 8);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // The centre piece, smaller on the small table.
    const double vx = w / 2, vy = topBottom / 2 + 3, k = topBottom < 40 ? 0.7 : 1.0;
    cairo_save(cr);
    cairo_translate(cr, vx, vy);
    cairo_scale(cr, k, k);
    centrePiece(cr, look.piece);
    cairo_restore(cr);
}

// Each customer colour has its own seat emblem, so that the colours tell apart without hue:
// red a heart, green a clover, blue a drop, yellow a star, purple a moon.
void emblem(cairo_t* cr, int colour, double cx, double cy, double r) {
    switch (colour) {
        case 1: heart(cr, cx, cy + r * 0.1, r * 0.95); break;
        case 2:
            for (int i = 0; i < 3; ++i) {
                const double a = -M_PI / 2 + i * 2 * M_PI / 3;
                ellipse(cr, cx + std::cos(a) * r * 0.48, cy + std::sin(a) * r * 0.48, r * 0.5, r * 0.5);
            }
            break;
        case 3:
            cairo_move_to(cr, cx, cy - r);
            cairo_curve_to(cr, cx + r * 0.9, cy, cx + r * 0.8, cy + r, cx, cy + r);
            cairo_curve_to(cr, cx - r * 0.8, cy + r, cx - r * 0.9, cy, cx, cy - r);
            cairo_close_path(cr);
            break;
        case 4: star(cr, cx, cy + r * 0.1, r * 1.05, r * 0.45, 5); break;
        case 5:
            cairo_arc(cr, cx, cy, r, M_PI * 0.35, M_PI * 1.65);
            cairo_arc_negative(cr, cx + r * 0.5, cy - r * 0.1, r * 0.75, M_PI * 1.45, M_PI * 0.55);
            cairo_close_path(cr);
            break;
        default: return;
    }
}

// A chair beside a table, its backrest on the left (the game mirrors the chairs of the right
// column): the seat cushion in the chair's colour on a wooden frame.
void drawChair(cairo_t* cr, double w, double h, Rgb c, int colour, Rgb frameColour) {
    const Rgb frame = shade(frameColour, 1.05);
    ellipse(cr, w / 2 + 1, h - 5, w / 2 - 3, 4.5);
    set(cr, {0.15, 0.08, 0.05}, 0.28), cairo_fill(cr);
    for (double lx : {7.0, w - 6.0}) {  // front legs
        roundRect(cr, lx - 2, h * 0.62, 4, h * 0.3, 1.5);
        paint(cr, frame, h * 0.62, h * 0.92, 1.2);
    }
    roundRect(cr, 4, h * 0.52, w - 7, h * 0.16, 3);  // seat edge
    paint(cr, shade(c, 0.72), h * 0.52, h * 0.68, 1.5);
    roundRect(cr, 4, h * 0.30, w - 7, h * 0.30, 6);  // cushion
    paint(cr, c, h * 0.30, h * 0.60, 1.5);
    ellipse(cr, w * 0.55, h * 0.40, w * 0.22, h * 0.07);  // its soft highlight
    set(cr, {1, 1, 1}, 0.28), cairo_fill(cr);
    emblem(cr, colour, w * 0.6, h * 0.44, 4.8);
    set(cr, {1, 0.99, 0.95}, 0.92), cairo_fill_preserve(cr);
    set(cr, shade(c, 0.5)), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    roundRect(cr, 2, 2, 10, h * 0.66, 4);  // backrest frame
    paint(cr, frame, 2, h * 0.68, 1.5);
    roundRect(cr, 4.5, 5, 5, h * 0.54, 2.5);  // its padded face
    paint(cr, shade(c, 0.9), 5, h * 0.6, 1);
}

// Tables, chairs and the chairs' glow of one world's set.
void addWorldFurniture(ArtList& list, const ArtContext& context, const std::string& w, const TableLook& look) {
    for (const char* seats : {"2", "4", "6"})
        list.push_back({w + "tables/table" + seats + ".dds",
                        [look](cairo_t* cr, const Frame& f) { drawTable(cr, f.w, f.h, look); }});
    for (int i = 0; i <= 5; ++i)
        list.push_back({w + "chairs/chair" + std::to_string(i) + ".dds",
                        [i, c = context.colours[i], frame = look.frame](cairo_t* cr, const Frame& f) {
                            drawChair(cr, f.w, f.h, c, i, frame);
                        }});
    list.push_back({w + "chairs/chair_glow.dds",
                    [](cairo_t* cr, const Frame& f) {
                        glow(cr, f.w / 2, f.h * 0.55, 4, f.w / 2, {1, 0.92, 0.45}, 0.9);
                    },
                    true});
}

}  // namespace

void addFurnitureArt(ArtList& list, const ArtContext& context) {
    addWorldFurniture(list, context, "data/game/worlds/1/", {});
    TableLook bistro;
    bistro.cloth = {0.97, 0.94, 0.86};
    bistro.runner = {0.22, 0.50, 0.34};
    bistro.frame = {0.30, 0.19, 0.12};
    bistro.piece = TableLook::Piece::kCandle;
    addWorldFurniture(list, context, "data/game/worlds/2/", bistro);
    TableLook grand;
    grand.cloth = {1.0, 0.99, 0.97};
    grand.runner = {0.14, 0.22, 0.42};
    grand.gingham = false;
    grand.frame = {0.16, 0.22, 0.36};
    grand.piece = TableLook::Piece::kLamp;
    addWorldFurniture(list, context, "data/game/worlds/3/", grand);
}

}  // namespace content::art
