// The drawn art set: world 1's restaurant, its counter, the tables and chairs, the girl1
// customer's standing sheet and the waiter's standing and running sheets. Warm flat cartoon
// colours, clean dark outlines and soft shading, seen from above at three quarters.
#include "content_art.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content_assets.h"
#include "content_cairo.h"
#include "content_commands.h"
#include "content_dds.h"
#include "content_files.h"
#include "content_layout.h"
#include "platform/ini.h"

namespace content {
namespace {

// ---- The restaurant ---------------------------------------------------------------------------

const Rgb kWood{0.80, 0.56, 0.34}, kWoodDark{0.55, 0.34, 0.20}, kWall{0.93, 0.80, 0.62}, kBrick{0.72, 0.36, 0.26};
const Rgb kKitchenTile{0.84, 0.89, 0.88}, kLobbyTile{0.90, 0.84, 0.72}, kStreet{0.42, 0.44, 0.50},
    kSteel{0.78, 0.80, 0.82};

void planks(cairo_t* cr, double x, double y, double w, double h, bool warm) {
    const double plank = 16;
    for (int i = 0; y + i * plank < y + h; ++i) {
        const double py = y + i * plank;
        const Rgb c = shade(warm ? kWood : shade(kWood, 0.95), (i % 3 == 0) ? 0.97 : (i % 3 == 1 ? 1.04 : 1.0));
        cairo_rectangle(cr, x, py, w, plank);
        set(cr, c);
        cairo_fill(cr);
        set(cr, kWoodDark, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x, py + 0.5);
        cairo_line_to(cr, x + w, py + 0.5);
        cairo_stroke(cr);
        // Staggered board joints.
        for (double jx = x + ((i * 53) % 96); jx < x + w; jx += 96) {
            cairo_move_to(cr, jx + 0.5, py);
            cairo_line_to(cr, jx + 0.5, py + plank);
        }
        cairo_stroke(cr);
    }
}

void tiles(cairo_t* cr, double x, double y, double w, double h, Rgb a, double size) {
    for (double ty = y; ty < y + h; ty += size)
        for (double tx = x; tx < x + w; tx += size) {
            const bool odd = (int((tx - x) / size) + int((ty - y) / size)) % 2;
            cairo_rectangle(cr, tx, ty, std::min(size, x + w - tx), std::min(size, y + h - ty));
            set(cr, odd ? shade(a, 0.93) : a);
            cairo_fill(cr);
        }
}

void wallBand(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    paint(cr, kWall, y, y + h, 0);
    cairo_rectangle(cr, x, y + h * 0.55, w, h * 0.45 - 5);  // wainscot panelling
    paint(cr, shade(kWall, 0.86), y + h * 0.55, y + h, 0);
    cairo_move_to(cr, x, y + h * 0.55 + 0.5), cairo_line_to(cr, x + w, y + h * 0.55 + 0.5);
    set(cr, kWoodDark, 0.6), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    cairo_rectangle(cr, x, y + h - 5, w, 5);  // skirting board
    set(cr, kWoodDark);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, w, 3);  // the wall's top edge, seen from above
    set(cr, shade(kWall, 0.6));
    cairo_fill(cr);
}

void plant(cairo_t* cr, double cx, double cy) {
    dropShadow(cr, cx, cy + 12, 14, 5);
    for (int i = 0; i < 7; ++i) {
        const double a = -M_PI / 2 + (i - 3) * 0.42;
        ellipse(cr, cx + std::cos(a) * 10, cy - 6 + std::sin(a) * 10, 7, 4.5);
        paint(cr, {0.36, 0.62, 0.30}, cy - 20, cy, 1.5);
    }
    roundRect(cr, cx - 9, cy - 2, 18, 15, 3);
    paint(cr, {0.78, 0.42, 0.28}, cy - 2, cy + 13, 1.5);
}

void picture(cairo_t* cr, double x, double y, double w, double h, Rgb sky) {
    roundRect(cr, x, y, w, h, 2);
    flat(cr, kWoodDark, 1.5);
    cairo_rectangle(cr, x + 4, y + 4, w - 8, h - 8);
    paint(cr, sky, y, y + h, 1);
    cairo_move_to(cr, x + 4, y + h - 4);
    cairo_line_to(cr, x + w * 0.4, y + h * 0.45);
    cairo_line_to(cr, x + w * 0.65, y + h * 0.7);
    cairo_line_to(cr, x + w * 0.8, y + h * 0.55);
    cairo_line_to(cr, x + w - 4, y + h - 4);
    cairo_close_path(cr);
    flat(cr, {0.45, 0.66, 0.40}, 0);
}

void drawRestaurant(cairo_t* cr, const Layout& layout, bool decorated) {
    // Street below the restaurant, with its kerb and lane marks.
    cairo_rectangle(cr, 0, 528, 800, 72);
    paint(cr, kStreet, 528, 600, 0);
    cairo_rectangle(cr, 0, 528, 800, 8);
    set(cr, {0.70, 0.70, 0.70});
    cairo_fill(cr);
    set(cr, {0.95, 0.92, 0.75});
    for (double x = 10; x < 800; x += 60) {
        cairo_rectangle(cr, x, 571, 30, 3);
        cairo_fill(cr);
    }
    // Dining floor, lobby and the walls around them.
    planks(cr, 128, 144, 624, 384, decorated);
    tiles(cr, 0, 40, 128, 488, kLobbyTile, 32);
    wallBand(cr, 0, 0, 256, 40);
    wallBand(cr, 720, 0, 80, 144);
    wallBand(cr, 128, 0, 128, 48);
    cairo_rectangle(cr, 0, 512, 800, 20);  // street wall with the drive-through opening
    paint(cr, kBrick, 512, 532, 0);
    set(cr, shade(kBrick, 0.7));
    cairo_set_line_width(cr, 1);
    for (double bx = 0; bx < 800; bx += 24) cairo_move_to(cr, bx + 0.5, 512), cairo_line_to(cr, bx + 0.5, 522);
    for (double bx = 12; bx < 800; bx += 24) cairo_move_to(cr, bx + 0.5, 522), cairo_line_to(cr, bx + 0.5, 532);
    cairo_move_to(cr, 0, 522.5), cairo_line_to(cr, 800, 522.5);
    cairo_stroke(cr);
    // Right wall alcoves for the drink and snack stations and the phone.
    cairo_rectangle(cr, 736, 144, 64, 368);
    paint(cr, shade(kWall, 0.9), 144, 512, 0);
    for (const char* name : {"drink", "snack", "phone"}) {
        const Fixture* f = layout.fixture(name);
        roundRect(cr, f->area.column * 16 - 2, f->area.row * 16 - 4, f->pixelWidth() + 8, f->pixelHeight() + 8, 6);
        paint(cr, shade(kWall, 0.78), f->area.row * 16, f->area.row * 16 + f->pixelHeight(), 1.5);
    }
    // A doormat inside the entrance.
    roundRect(cr, 26, 46, 76, 16, 4);
    paint(cr, {0.62, 0.30, 0.24}, 46, 62, 1.5);
    roundRect(cr, 31, 49, 66, 10, 3);
    set(cr, {0.95, 0.80, 0.45}, 0.7), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    // Entrance door at the top of the lobby and the rope that keeps the queue in line.
    roundRect(cr, 20, 2, 88, 40, 4);
    paint(cr, kWoodDark, 2, 42);
    roundRect(cr, 28, 6, 34, 34, 2), paint(cr, {0.72, 0.86, 0.92}, 6, 40, 1.5);
    roundRect(cr, 66, 6, 34, 34, 2), paint(cr, {0.72, 0.86, 0.92}, 6, 40, 1.5);
    for (double y = 150; y <= 510; y += 60) {
        dropShadow(cr, 132, y + 8, 6, 3);
        ellipse(cr, 130, y, 4, 4);
        flat(cr, {0.85, 0.70, 0.25}, 1.5);
    }
    set(cr, {0.70, 0.15, 0.18});
    cairo_set_line_width(cr, 3);
    for (double y = 150; y < 510; y += 60) {
        cairo_move_to(cr, 130, y);
        cairo_curve_to(cr, 134, y + 20, 134, y + 40, 130, y + 60);
    }
    cairo_stroke(cr);
    // Kitchen: tiled floor, back wall, refrigerator and stove behind the counter.
    tiles(cr, 128, 48, 128, 96, kKitchenTile, 24);  // behind the podium's stage
    tiles(cr, 256, 0, 464, 144, kKitchenTile, 24);
    cairo_rectangle(cr, 256, 0, 464, 22);
    paint(cr, {0.70, 0.80, 0.80}, 0, 22, 0);
    const auto& rd = layout.points.at("cook_refr_door");
    roundRect(cr, rd[0] - 28, 4, 56, 72, 5), paint(cr, kSteel, 4, 76);
    cairo_move_to(cr, rd[0] + 18, 20), cairo_line_to(cr, rd[0] + 18, 50);
    set(cr, kInk), cairo_set_line_width(cr, 3), cairo_stroke(cr);
    const auto& pot = layout.points.at("cook_pot");
    roundRect(cr, pot[0] - 44, 8, 88, 60, 4), paint(cr, {0.35, 0.36, 0.40}, 8, 68);
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, pot[0] - 22 + (i % 2) * 44, 24 + (i / 2) * 26, 13, 8);
        set(cr, {0.15, 0.15, 0.17});
        cairo_fill(cr);
    }
    const auto& board = layout.points.at("cook_food");
    roundRect(cr, board[0] - 40, 30, 80, 40, 4), paint(cr, {0.86, 0.68, 0.44}, 30, 70);
    // Podium stage with its curtain.
    const Fixture* stage = layout.fixture("podium");
    roundRect(cr, stage->area.column * 16 - 8, 40, stage->pixelWidth() + 16, 108, 6);
    paint(cr, kWoodDark, 40, 148);
    cairo_rectangle(cr, stage->area.column * 16 - 8, 40, stage->pixelWidth() + 16, 18);
    paint(cr, {0.66, 0.18, 0.22}, 40, 58, 1.5);
    // The counter's shadow on the floor in front of it.
    cairo_rectangle(cr, 320, 144, 336, 6);
    set(cr, {0.2, 0.1, 0.05}, 0.18);
    cairo_fill(cr);
    if (decorated) {
        picture(cr, 150, 6, 40, 30, {0.70, 0.84, 0.96});
        picture(cr, 200, 8, 44, 28, {0.96, 0.80, 0.62});
        plant(cr, 748, 120);
        plant(cr, 150, 496);
        plant(cr, 724, 496);
    }
    // A soft warm light over everything, brightest in the middle of the room.
    cairo_pattern_t* light = cairo_pattern_create_radial(440, 320, 60, 440, 320, 520);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.95, 0.8, decorated ? 0.10 : 0.05);
    cairo_pattern_add_color_stop_rgba(light, 1, 0.2, 0.1, 0.05, 0.18);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
}

// The kitchen counter seen from the dining room: the worktop's top face, its rounded front lip
// and the panelled front with a brass foot rail.
void drawCounter(cairo_t* cr, double w, double h, bool tiled) {
    const double top = h * 0.56;               // where the worktop's top face meets its front lip
    cairo_rectangle(cr, 6, h - 5, w - 12, 5);  // shadow on the floor
    set(cr, {0.15, 0.08, 0.05}, 0.25);
    cairo_fill(cr);
    roundRect(cr, 2, 4, w - 4, h - 6, 5);  // the body
    paint(cr, kWoodDark, 4, h - 2);
    for (double x = 10; x + 30 < w - 6; x += 40) {  // front panels with a soft inner shade
        roundRect(cr, x, top + 6, 32, h - top - 12, 3);
        paint(cr, shade(kWoodDark, 1.18), top + 6, h - 6, 1.2);
        cairo_move_to(cr, x + 4, top + 9), cairo_line_to(cr, x + 28, top + 9);
        set(cr, {1, 0.9, 0.75}, 0.25), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    }
    cairo_move_to(cr, 8, h - 8), cairo_line_to(cr, w - 8, h - 8);  // brass foot rail
    set(cr, kInk), cairo_set_line_width(cr, 4), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND), cairo_stroke_preserve(cr);
    set(cr, {0.93, 0.74, 0.32}), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    const Rgb worktop = tiled ? Rgb{0.96, 0.94, 0.89} : Rgb{0.90, 0.76, 0.56};
    roundRect(cr, 1, top - 4, w - 2, 8, 4);  // front lip of the worktop
    paint(cr, shade(worktop, 0.78), top - 4, top + 4, 1.5);
    roundRect(cr, 1, 1, w - 2, top, 5);  // top face
    paint(cr, worktop, 1, top, 1.5);
    if (tiled) {
        set(cr, kInk, 0.22), cairo_set_line_width(cr, 1);
        for (double x = 22; x < w - 8; x += 22) cairo_move_to(cr, x + 0.5, 3), cairo_line_to(cr, x + 0.5, top - 1);
        cairo_move_to(cr, 3, top / 2 + 0.5), cairo_line_to(cr, w - 3, top / 2 + 0.5);
        cairo_stroke(cr);
    } else {
        set(cr, kWoodDark, 0.25), cairo_set_line_width(cr, 1);  // wood grain
        for (int i = 0; i < 3; ++i) {
            const double y = 7 + i * (top - 10) / 3;
            cairo_move_to(cr, 8, y), cairo_curve_to(cr, w * 0.3, y - 2, w * 0.6, y + 2, w - 8, y);
        }
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 8, 4.5), cairo_line_to(cr, w - 8, 4.5);  // highlight along the back edge
    set(cr, {1, 1, 1}, 0.35), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
}

// ---- Tables and chairs ---------------------------------------------------------------------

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

// A chair beside a table, its backrest on the left (the game mirrors the chairs of the right
// column): the seat cushion in the chair's colour on a wooden frame.
void drawChair(cairo_t* cr, double w, double h, Rgb c) {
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
    roundRect(cr, 2, 2, 10, h * 0.66, 4);  // backrest frame
    paint(cr, frame, 2, h * 0.68, 1.5);
    roundRect(cr, 4.5, 5, 5, h * 0.54, 2.5);  // its padded face
    paint(cr, shade(c, 0.9), 5, h * 0.6, 1);
}

// ---- Figures -----------------------------------------------------------------------------------

const Rgb kSkin{0.99, 0.81, 0.66}, kHair{0.52, 0.26, 0.14};

// Paints one figure either as its picture or as its mask. The game adds the mask, multiplied by
// the customer's colour, to the picture, and multiplies their alphas: the mask is opaque black
// everywhere except the clothes, which it holds as light greys (their shading), and the picture
// keeps the clothes black so that they show exactly the customer's colour.
struct FigurePainter {
    cairo_t* cr;
    bool mask;
    double line = 1.6;

    void ink(double width) {
        if (mask)
            cairo_set_source_rgb(cr, 0, 0, 0);
        else
            set(cr, kInk);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // A part in a fixed colour, shaded top to bottom.
    void part(Rgb c, double top, double bottom) {
        if (mask) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill_preserve(cr);
            ink(line);
        } else {
            paint(cr, c, top, bottom, line);
        }
    }
    void solid(Rgb c) {
        if (mask)
            cairo_set_source_rgb(cr, 0, 0, 0);
        else
            set(cr, c);
        cairo_fill(cr);
    }
    // A part in the customer's colour; depth < 1 darkens it (folds, sashes).
    void cloth(double top, double bottom, double depth = 1) {
        if (mask) {
            cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
            cairo_pattern_add_color_stop_rgb(p, 0, depth, depth, depth);
            cairo_pattern_add_color_stop_rgb(p, 1, depth * 0.74, depth * 0.74, depth * 0.74);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
        } else {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill_preserve(cr);
        }
        ink(line);
    }
    // A soft highlight added on top of the customer's colour (picture only).
    void sheen(double cx, double cy, double r) {
        if (mask) return;
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    void shadow(double cx, double cy, double rx, double ry) {
        if (mask) return;
        dropShadow(cr, cx, cy, rx, ry);
    }
    void limb(double x1, double y1, double x2, double y2, Rgb c, double width) {
        cairo_move_to(cr, x1, y1), cairo_line_to(cr, x2, y2);
        ink(width + 2 * line);
        cairo_move_to(cr, x1, y1), cairo_line_to(cr, x2, y2);
        if (mask)
            cairo_set_source_rgb(cr, 0, 0, 0);
        else
            set(cr, c);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
};

// The girl1 customer standing, frame f of 8: a big round head with a swinging ponytail and a
// bow, a flared dress with puffed sleeves (the clothes take the customer's colour), a breathing
// bob, swaying arms and hem, and a blink on frame 6. The frame's centre is her waist.
void drawGirl(cairo_t* cr, double ox, int f, bool mask) {
    FigurePainter p{cr, mask};
    const double t = f * M_PI / 4, bob = std::sin(t) * 1.0, sway = std::sin(t) * 1.5, swing = std::sin(t + 0.8) * 2.5;
    const double cx = ox + 24;
    p.shadow(cx, 90, 15, 4);
    for (int s : {-1, 1}) {  // legs and shoes
        roundRect(cr, cx + s * 5 - 3, 72, 6, 16, 3);
        p.part(kSkin, 72, 88);
        ellipse(cr, cx + s * 5.5, 89, 5, 3);
        p.part({0.62, 0.22, 0.20}, 86, 92);
    }
    // Ponytail behind the head, swinging.
    cairo_move_to(cr, cx + 8, 16 + bob);
    cairo_curve_to(cr, cx + 22 + swing, 14 + bob, cx + 22 + swing, 34 + bob, cx + 15 + swing * 1.4, 44 + bob);
    cairo_curve_to(cr, cx + 13 + swing, 36 + bob, cx + 12, 28 + bob, cx + 6, 24 + bob);
    cairo_close_path(cr);
    p.part(kHair, 14, 44);
    // Arms, swaying a little.
    for (int s : {-1, 1}) p.limb(cx + s * 11, 48 + bob, cx + s * (14 + sway * s * 0.5), 64 + bob, kSkin, 4.5);
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * (14 + sway * s * 0.5), 66 + bob, 3, 3);
        p.part(kSkin, 63, 69);
    }
    // The dress: a bodice and a flared skirt whose hem sways.
    const double hem = 78, hs = sway * 0.6;
    cairo_move_to(cr, cx - 9, 44 + bob);
    cairo_curve_to(cr, cx - 4, 46 + bob, cx + 4, 46 + bob, cx + 9, 44 + bob);
    cairo_line_to(cr, cx + 10, 56 + bob);
    cairo_curve_to(cr, cx + 14, 64, cx + 17 + hs, 72, cx + 18 + hs, hem - 2);
    cairo_curve_to(cr, cx + 12 + hs, hem + 2, cx + 6 + hs, hem - 1, cx + hs, hem + 1);
    cairo_curve_to(cr, cx - 6 + hs, hem - 1, cx - 12 + hs, hem + 2, cx - 18 + hs, hem - 2);
    cairo_curve_to(cr, cx - 17 + hs, 72, cx - 14, 64, cx - 10, 56 + bob);
    cairo_close_path(cr);
    p.cloth(44, hem + 2);
    cairo_move_to(cr, cx - 6 + hs * 0.5, 62 + bob),
        cairo_curve_to(cr, cx - 8 + hs, 70, cx - 9 + hs, 74, cx - 8 + hs, 77);
    cairo_move_to(cr, cx + 5 + hs * 0.5, 62 + bob),
        cairo_curve_to(cr, cx + 7 + hs, 70, cx + 8 + hs, 74, cx + 8 + hs, 77);
    p.ink(0.9);                                     // folds of the skirt
    cairo_rectangle(cr, cx - 10, 55 + bob, 20, 4);  // sash, a darker shade of the dress
    p.cloth(55, 59, 0.62);
    roundRect(cr, cx - 9, 44 + bob, 18, 12, 4);
    p.sheen(cx - 4, 47 + bob, 10);
    for (int s : {-1, 1}) {  // puffed sleeves
        ellipse(cr, cx + s * 10.5, 47 + bob, 4.5, 4);
        p.cloth(43, 51);
    }
    // A little round white collar.
    cairo_move_to(cr, cx - 7, 44 + bob);
    cairo_curve_to(cr, cx - 5, 49 + bob, cx - 1, 49 + bob, cx, 46 + bob);
    cairo_curve_to(cr, cx + 1, 49 + bob, cx + 5, 49 + bob, cx + 7, 44 + bob);
    cairo_close_path(cr);
    p.part({1, 0.98, 0.94}, 44, 49);
    // Head: hair behind, the face, then the fringe over the forehead.
    const double hy = 25 + bob;
    ellipse(cr, cx, hy - 1, 15, 15);
    p.part(kHair, hy - 16, hy + 14);
    ellipse(cr, cx, hy + 2, 12.5, 12);
    p.part(kSkin, hy - 10, hy + 14);
    cairo_move_to(cr, cx - 14, hy + 1);
    cairo_curve_to(cr, cx - 15, hy - 16, cx + 15, hy - 16, cx + 14, hy + 1);
    cairo_curve_to(cr, cx + 10, hy - 5, cx + 5, hy - 7, cx + 1, hy - 4);
    cairo_curve_to(cr, cx - 4, hy - 7, cx - 10, hy - 5, cx - 14, hy + 1);
    cairo_close_path(cr);
    p.part(kHair, hy - 14, hy);
    cairo_move_to(cr, cx - 6, hy - 11), cairo_curve_to(cr, cx - 2, hy - 13, cx + 4, hy - 13, cx + 8, hy - 10);
    if (!mask)
        set(cr, {1, 0.85, 0.7}, 0.45), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);  // shine on the hair
    else
        cairo_new_path(cr);
    // The bow on the ponytail, in the customer's colour.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + 10, hy - 9);
        cairo_line_to(cr, cx + 10 + s * 5, hy - 13 - s * 2);
        cairo_line_to(cr, cx + 10 + s * 5, hy - 5 - s * 2);
        cairo_close_path(cr);
        p.cloth(hy - 15, hy - 3);
    }
    ellipse(cr, cx + 10, hy - 9, 2, 2);
    p.cloth(hy - 11, hy - 7, 0.7);
    // Face.
    for (int s : {-1, 1}) {
        if (f == 6) {
            cairo_move_to(cr, cx + s * 4.5 - 2, hy + 3), cairo_line_to(cr, cx + s * 4.5 + 2, hy + 3);
            p.ink(1.2);
        } else {
            ellipse(cr, cx + s * 4.5, hy + 2.5, 1.8, 2.5);
            p.solid(kInk);
            ellipse(cr, cx + s * 4.5 + 0.6, hy + 1.6, 0.7, 0.7);
            p.solid({1, 1, 1});
        }
        ellipse(cr, cx + s * 8, hy + 6.5, 2.3, 1.4);
        if (!mask)
            set(cr, {0.96, 0.50, 0.50}, 0.55), cairo_fill(cr);
        else
            cairo_new_path(cr);
    }
    cairo_arc(cr, cx, hy + 6.5, 2.6, 0.25, M_PI - 0.25);
    p.ink(1.2);
}

const Rgb kShirt{0.99, 0.98, 0.95}, kVest{0.16, 0.18, 0.26}, kTrousers{0.22, 0.22, 0.28}, kWaiterHair{0.24, 0.15, 0.10},
    kApron{0.97, 0.96, 0.92}, kBowTie{0.82, 0.16, 0.20}, kShoe{0.10, 0.09, 0.10};

void waiterHead(FigurePainter& p, double cx, double cy, bool side) {
    cairo_t* cr = p.cr;
    if (side) {
        ellipse(cr, cx + 12, cy + 2.5, 2.4, 2);  // nose, half hidden by the face
        p.part(kSkin, cy, cy + 4);
        ellipse(cr, cx, cy, 13, 13.5);
        p.part(kSkin, cy - 13, cy + 13);
        cairo_move_to(cr, cx - 14, cy + 2);  // hair, swept back by the run
        cairo_curve_to(cr, cx - 17, cy - 14, cx + 6, cy - 20, cx + 14, cy - 6);
        cairo_curve_to(cr, cx + 6, cy - 8, cx, cy - 6, cx - 4, cy - 3);
        cairo_curve_to(cr, cx - 6, cy, cx - 8, cy + 4, cx - 14, cy + 2);
        cairo_close_path(cr);
        p.part(kWaiterHair, cy - 16, cy + 4);
        ellipse(cr, cx - 5, cy + 2.5, 2, 2.6), p.part(kSkin, cy, cy + 5);  // ear
        ellipse(cr, cx + 7, cy, 1.6, 2.3), p.solid(kInk);
        cairo_move_to(cr, cx + 5, cy - 4.5), cairo_line_to(cr, cx + 9, cy - 4), p.ink(1.2);
        cairo_arc(cr, cx + 7, cy + 5, 3, 0.2, M_PI / 2), p.ink(1.2);
        return;
    }
    for (int s : {-1, 1}) ellipse(cr, cx + s * 12.5, cy + 2, 2.5, 3.2), p.part(kSkin, cy - 1, cy + 5);  // ears
    ellipse(cr, cx, cy, 12.5, 13);
    p.part(kSkin, cy - 13, cy + 13);
    cairo_move_to(cr, cx - 13, cy);  // neat short hair with a side parting and a small quiff
    cairo_curve_to(cr, cx - 15, cy - 17, cx + 14, cy - 19, cx + 13, cy - 1);
    cairo_curve_to(cr, cx + 9, cy - 8, cx + 2, cy - 9, cx - 3, cy - 6);
    cairo_curve_to(cr, cx - 6, cy - 5, cx - 10, cy - 4, cx - 13, cy);
    cairo_close_path(cr);
    p.part(kWaiterHair, cy - 16, cy);
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * 4.5, cy + 1.5, 1.7, 2.4), p.solid(kInk);
        cairo_move_to(cr, cx + s * 4.5 - 2, cy - 3.5), cairo_line_to(cr, cx + s * 4.5 + 2, cy - 3.8 + s * 0.3),
            p.ink(1.1);
    }
    cairo_arc(cr, cx, cy + 5.5, 3.2, 0.3, M_PI - 0.3);
    p.ink(1.2);
}

// Vest over a white shirt with a red bow tie; centred on cx, from top (shoulders) to bottom.
void waiterTorso(FigurePainter& p, double cx, double top, double bottom) {
    cairo_t* cr = p.cr;
    roundRect(cr, cx - 14, top, 28, bottom - top, 8);
    p.part(kShirt, top, bottom);
    cairo_move_to(cr, cx - 14, top + 7);
    cairo_curve_to(cr, cx - 12, top + 2, cx - 8, top + 1, cx - 5, top + 1);
    cairo_line_to(cr, cx, top + 13);
    cairo_line_to(cr, cx + 5, top + 1);
    cairo_curve_to(cr, cx + 8, top + 1, cx + 12, top + 2, cx + 14, top + 7);
    cairo_line_to(cr, cx + 13, bottom);
    cairo_line_to(cr, cx - 13, bottom);
    cairo_close_path(cr);
    p.part(kVest, top, bottom);
    for (int i = 0; i < 2; ++i) ellipse(cr, cx, top + 16 + i * 5, 1.1, 1.1), p.solid({0.85, 0.75, 0.45});  // buttons
    cairo_move_to(cr, cx - 6, top + 1), cairo_line_to(cr, cx + 6, top + 5.5), cairo_line_to(cr, cx + 6, top + 1),
        cairo_line_to(cr, cx - 6, top + 5.5);
    cairo_close_path(cr);
    p.part(kBowTie, top, top + 6);
}

// The long white bistro apron from the waist down, its hem swinging by `swing` pixels.
void waiterApron(FigurePainter& p, double cx, double top, double bottom, double swing) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, cx - 13, top);
    cairo_line_to(cr, cx + 13, top);
    cairo_line_to(cr, cx + 14 + swing, bottom);
    cairo_curve_to(cr, cx + 5 + swing, bottom + 2, cx - 5 + swing, bottom + 2, cx - 14 + swing, bottom);
    cairo_close_path(cr);
    p.part(kApron, top, bottom);
    cairo_move_to(cr, cx - 4, top + 4), cairo_line_to(cr, cx - 5 + swing, bottom - 2);
    cairo_move_to(cr, cx + 5, top + 4), cairo_line_to(cr, cx + 6 + swing, bottom - 2);
    cairo_set_source_rgba(cr, 0.5, 0.45, 0.4, 0.5), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    cairo_rectangle(cr, cx - 14, top - 1, 28, 3);  // waistband
    p.part({0.90, 0.88, 0.84}, top - 1, top + 2);
}

// The waiter at rest, frame f of 6: breathing, with a towel over his forearm.
void drawWaiterStand(cairo_t* cr, double ox, int f) {
    FigurePainter p{cr, false};
    const double cx = ox + 32, bob = std::sin(f * M_PI / 3) * 0.8;
    p.shadow(cx, 90, 18, 4.5);
    for (int s : {-1, 1}) {
        p.limb(cx + s * 6, 66, cx + s * 6, 85, kTrousers, 8);
        ellipse(cr, cx + s * 7, 88, 6.5, 3.2), p.part(kShoe, 85, 91);
    }
    for (int s : {-1, 1}) p.limb(cx + s * 14, 44 + bob, cx + s * 17, 63 + bob, kShirt, 6);
    for (int s : {-1, 1}) ellipse(cr, cx + s * 17, 66 + bob, 3.5, 3.5), p.part(kSkin, 62, 70);
    waiterTorso(p, cx, 37 + bob, 64 + bob);
    waiterApron(p, cx, 62 + bob * 0.5, 80, 0);
    roundRect(cr, cx + 13, 57 + bob, 10, 8, 2);  // towel over the forearm
    p.part({0.96, 0.96, 0.98}, 57, 65);
    cairo_move_to(cr, cx + 14, 61 + bob), cairo_line_to(cr, cx + 22, 61 + bob);
    cairo_set_source_rgba(cr, 0.35, 0.5, 0.8, 0.8), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    waiterHead(p, cx, 24 + bob, false);
}

// The waiter running to the right, frame f of 6: a long stride with bent knees, arms swinging
// against the legs, leaning into the run.
void drawWaiterRunRight(cairo_t* cr, double ox, int f) {
    FigurePainter p{cr, false};
    const double phase = f * 2 * M_PI / 6, lift = std::fabs(std::cos(phase)) * 2.5;
    const double cx = ox + 30, hipY = 64 - lift;
    p.shadow(cx + 1, 90, 16, 4);
    auto leg = [&](double a, bool far) {             // a > 0: leg forward
        const double knee = a < 0 ? 1.5 * -a : 0.1;  // the trailing leg lifts its heel
        const double kx = cx + std::sin(a) * 11, ky = hipY + std::cos(a) * 11;
        const double fx = kx + std::sin(a - knee) * 11, fy = ky + std::cos(a - knee) * 11;
        const Rgb trousers = far ? shade(kTrousers, 0.78) : kTrousers;
        p.limb(cx, hipY, kx, ky, trousers, 8);
        p.limb(kx, ky, fx, fy, trousers, 7);
        ellipse(cr, fx + 3, fy + 2, 6, 3);
        p.part(far ? shade(kShoe, 0.8) : kShoe, fy - 1, fy + 5);
    };
    const double stride = std::sin(phase) * 0.6;
    leg(-stride, true);
    p.limb(cx + 1, 44 - lift, cx - std::sin(phase) * 9 + 1, 58 - lift, shade(kShirt, 0.85), 5.5);  // far arm
    leg(stride, false);
    waiterApron(p, cx + 2, hipY - 2, 78 - lift, -stride * 6);
    cairo_save(cr);
    cairo_translate(cr, cx + 1, hipY);
    cairo_rotate(cr, 0.14);  // leaning into the run
    waiterTorso(p, 0, -27, 0);
    cairo_restore(cr);
    const double handX = cx + std::sin(phase) * 10 + 3, handY = 58 - lift - std::fabs(std::sin(phase)) * 2;
    p.limb(cx + 3, 43 - lift, handX, handY, kShirt, 5.5);  // near arm
    ellipse(cr, handX, handY + 2, 3.3, 3.3), p.part(kSkin, handY - 2, handY + 6);
    waiterHead(p, cx + 6, 24 - lift, true);
}

// ---- Writing -------------------------------------------------------------------------------

using Painter = std::function<void(cairo_t*)>;

struct ArtPicture {
    std::string path;
    int width, height;
    Painter draw;
};

// The chairs' colours are the customers' colours of people.ini (chair k has colour k), so that a
// chair always matches the guests it rewards.
using ChairColours = std::array<Rgb, 6>;

ChairColours chairColours(const std::string& configDir) {
    ChairColours colours{{{0.93, 0.89, 0.81},
                          {0.89, 0.29, 0.24},
                          {0.34, 0.70, 0.32},
                          {0.27, 0.51, 0.87},
                          {0.95, 0.77, 0.20},
                          {0.63, 0.36, 0.78}}};
    const IniFile people = IniFile::load(configDir + "/people.ini");
    const char* const names[6] = {"nocolor", "red", "green", "blue", "yellow", "purple"};
    for (int i = 0; i < 6; ++i) {
        const std::string key = std::string("color_") + names[i] + "_";
        const int r = people.getInt("COLORS", key + "R", -1), g = people.getInt("COLORS", key + "G", -1),
                  b = people.getInt("COLORS", key + "B", -1);
        if (r >= 0 && g >= 0 && b >= 0)
            colours[i] = {std::min(r, 255) / 255.0, std::min(g, 255) / 255.0, std::min(b, 255) / 255.0};
    }
    return colours;
}

// A sheet of `frames` frames of width fw side by side, each drawn by `frame`.
template <typename F>
Painter strip(int frames, double fw, F frame) {
    return [frames, fw, frame](cairo_t* cr) {
        for (int f = 0; f < frames; ++f) {
            cairo_save(cr);
            cairo_rectangle(cr, f * fw, 0, fw, 96);
            cairo_clip(cr);
            frame(cr, f * fw, f);
            cairo_restore(cr);
        }
    };
}

std::vector<ArtPicture> artSet(const Layout* layout, const ChairColours& chairs = chairColours("")) {
    std::vector<ArtPicture> set;
    const std::string w = "data/game/worlds/1/";
    for (int i = 0; i < 2; ++i)
        set.push_back(
            {kWorld1Backgrounds[i], 800, 600, [layout, i](cairo_t* cr) { drawRestaurant(cr, *layout, i == 1); }});
    for (int i = 0; i < 2; ++i)
        set.push_back({kWorld1Bars[i], 336, 48, [i](cairo_t* cr) { drawCounter(cr, 336, 48, i == 1); }});
    set.push_back({w + "tables/table2.dds", 56, 44, [](cairo_t* cr) { drawTable(cr, 56, 44); }});
    set.push_back({w + "tables/table4.dds", 64, 76, [](cairo_t* cr) { drawTable(cr, 64, 76); }});
    set.push_back({w + "tables/table6.dds", 64, 108, [](cairo_t* cr) { drawTable(cr, 64, 108); }});
    for (int i = 0; i <= 5; ++i)
        set.push_back({w + "chairs/chair" + std::to_string(i) + ".dds", 32, 40,
                       [i, chairs](cairo_t* cr) { drawChair(cr, 32, 40, chairs[i]); }});
    set.push_back({w + "chairs/chair_glow.dds", 32, 40, [](cairo_t* cr) {
                       cairo_pattern_t* g = cairo_pattern_create_radial(16, 22, 4, 16, 22, 19);
                       cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.55, 0.9);
                       cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
                       cairo_set_source(cr, g);
                       cairo_paint(cr);
                       cairo_pattern_destroy(g);
                   }});
    const std::string girl = "data/game/characters/girl1/stand/";
    set.push_back(
        {girl + "stand.dds", 384, 96, strip(8, 48, [](cairo_t* cr, double x, int f) { drawGirl(cr, x, f, false); })});
    set.push_back({girl + "stand_mask.dds", 384, 96, [](cairo_t* cr) {
                       cairo_set_source_rgb(cr, 0, 0, 0);  // opaque: the picture's alpha alone shapes the figure
                       cairo_paint(cr);
                       strip(8, 48, [](cairo_t* c, double x, int f) { drawGirl(c, x, f, true); })(cr);
                   }});
    const std::string waiter = "data/game/characters/waiter/";
    set.push_back({waiter + "waiter_stand.dds", 384, 96, strip(6, 64, drawWaiterStand)});
    set.push_back({waiter + "waiter_run_right.dds", 384, 96, strip(6, 64, drawWaiterRunRight)});
    return set;
}

}  // namespace

std::set<std::string> artPaths() {
    std::set<std::string> paths;
    for (const ArtPicture& p : artSet(nullptr)) paths.insert(p.path);
    return paths;
}

// content art LAYOUT CONFIG_DIR OUT_ROOT STAMP: draws the art set, checking each picture's size
// against the asset table (and so against the descriptors).
int runArt(const std::vector<std::string>& a) {
    if (a.size() != 4)
        return std::fprintf(stderr, "usage: tumblewick-tool content art LAYOUT CONFIG_DIR OUT_ROOT STAMP\n"), 2;
    std::string error;
    auto layout = readLayout(a[0], error);
    if (!layout) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    const std::vector<Asset> assets = allAssets(a[1], error);
    if (!error.empty()) return std::fprintf(stderr, "%s", error.c_str()), 1;
    std::string list;
    for (const ArtPicture& p : artSet(&*layout, chairColours(a[1]))) {
        for (const Asset& asset : assets)
            if (asset.path == p.path && (asset.width != p.width || asset.height != p.height))
                return std::fprintf(stderr, "%s: drawn %dx%d, but the game expects %dx%d\n", p.path.c_str(), p.width,
                                    p.height, asset.width, asset.height),
                       1;
        cairo_surface_t* s = canvas(p.width, p.height);
        cairo_t* cr = cairo_create(s);
        p.draw(cr);
        cairo_destroy(cr);
        const bool ok = writeDds(s, a[2] + "/" + p.path);
        cairo_surface_destroy(s);
        if (!ok) return 1;
        list += p.path + "\n";
    }
    return writeText(a[3], list) ? 0 : 1;
}

}  // namespace content
