// Tables and chairs of world 1: three-quarter tables with a draped cloth, chairs in the
// customers' colours, each colour with its own seat emblem.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {
namespace {

// A table seen from above at three quarters: the cloth-covered top, the cloth's scalloped drape
// over the front edge, two front legs and a small flower vase in the middle.
void drawTable(cairo_t* cr, double w, double h) {
    const double topBottom = h - 16;  // lower edge of the top face
    ellipse(cr, w / 2, h - 5, w / 2 - 2, 5);
    set(cr, {0.15, 0.08, 0.05}, 0.28), cairo_fill(cr);
    for (double lx : {9.0, w - 9.0}) {  // front legs
        roundRect(cr, lx - 3, topBottom, 6, h - topBottom - 4, 2);
        paint(cr, kWoodDark, topBottom, h - 4, 1.5);
    }
    roundRect(cr, 3, topBottom - 4, w - 6, 12, 4);  // the table's front edge
    paint(cr, kWoodDark, topBottom - 4, topBottom + 8, 1.5);
    roundRect(cr, 2, 2, w - 4, topBottom - 2, 9);  // the cloth over the top
    const Rgb cloth{0.98, 0.95, 0.89};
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
    // A warm checked runner down the middle of the top.
    const double rx = w / 2 - 8, ry = 7, rh = topBottom - 16;
    cairo_save(cr);
    cairo_rectangle(cr, rx, ry, 16, rh);
    cairo_clip(cr);
    set(cr, {0.86, 0.30, 0.26});  // gingham: light bands across and down, brighter where they cross
    cairo_paint(cr);
    set(cr, {1, 1, 1}, 0.38);
    for (double x = rx; x < rx + 16; x += 6) cairo_rectangle(cr, x, ry, 3, rh);
    cairo_fill(cr);
    for (double y = ry; y < ry + rh; y += 6) cairo_rectangle(cr, rx, y, 16, 3);
    cairo_fill(cr);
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
    // The vase with a flower, smaller on the small table.
    const double vx = w / 2, vy = topBottom / 2 + 3, k = topBottom < 40 ? 0.7 : 1.0;
    cairo_save(cr);
    cairo_translate(cr, vx, vy);
    cairo_scale(cr, k, k);
    ellipse(cr, 1, 5, 5, 2), set(cr, {0.2, 0.1, 0.05}, 0.25), cairo_fill(cr);
    roundRect(cr, -3.5, -3, 7, 9, 3), paint(cr, {0.45, 0.68, 0.88}, -3, 6, 1.2);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        ellipse(cr, std::cos(a) * 3.2, -7 + std::sin(a) * 3.2, 2.6, 2.6);
        flat(cr, {0.98, 0.62, 0.30}, 1);
    }
    ellipse(cr, 0, -7, 1.8, 1.8), flat(cr, {0.99, 0.88, 0.35}, 0.8);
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
void drawChair(cairo_t* cr, double w, double h, Rgb c, int colour) {
    const Rgb frame = shade(kWoodDark, 1.05);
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

}  // namespace

void addFurnitureArt(ArtList& list, const ArtContext& context) {
    const std::string w = "data/game/worlds/1/";
    for (const char* seats : {"2", "4", "6"})
        list.push_back(
            {w + "tables/table" + seats + ".dds", [](cairo_t* cr, const Frame& f) { drawTable(cr, f.w, f.h); }});
    for (int i = 0; i <= 5; ++i)
        list.push_back({w + "chairs/chair" + std::to_string(i) + ".dds",
                        [i, c = context.colours[i]](cairo_t* cr, const Frame& f) { drawChair(cr, f.w, f.h, c, i); }});
    list.push_back({w + "chairs/chair_glow.dds",
                    [](cairo_t* cr, const Frame& f) {
                        glow(cr, f.w / 2, f.h * 0.55, 4, f.w / 2, {1, 0.92, 0.45}, 0.9);
                    },
                    true});
}

}  // namespace content::art
