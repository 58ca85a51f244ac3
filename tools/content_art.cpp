// The drawn art set: world 1's restaurant, its counter, the tables and chairs, the girl1
// customer's standing sheet and the waiter's standing and running sheets. Warm flat cartoon
// colours, clean dark outlines and soft shading, seen from above at three quarters.
#include "content_art.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content_assets.h"
#include "content_commands.h"
#include "content_dds.h"
#include "content_files.h"
#include "content_layout.h"

namespace content {
namespace {

struct Rgb {
    double r, g, b;
};
constexpr Rgb kInk{0.20, 0.13, 0.10};  // outline colour: a warm near-black
constexpr double kLine = 2.0;

Rgb shade(Rgb c, double f) {  // f < 1 darker, > 1 lighter
    auto ch = [&](double v) { return f < 1 ? v * f : v + (1 - v) * (f - 1); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}
void set(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Fills the current path with a soft top-to-bottom shade of c and outlines it.
void paint(cairo_t* cr, Rgb c, double top, double bottom, double line = kLine) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb hi = shade(c, 1.12), lo = shade(c, 0.82);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    if (line > 0) {
        set(cr, kInk);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}
void flat(cairo_t* cr, Rgb c, double line = kLine) {
    set(cr, c);
    cairo_fill_preserve(cr);
    if (line > 0) {
        set(cr, kInk);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}
void dropShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx, ry);
    set(cr, {0.15, 0.08, 0.05}, 0.22);
    cairo_fill(cr);
}

cairo_surface_t* canvas(int w, int h) { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h); }

// ---- The restaurant ---------------------------------------------------------------------------

const Rgb kWood{0.80, 0.56, 0.34}, kWoodDark{0.55, 0.34, 0.20}, kWall{0.93, 0.80, 0.62}, kBrick{0.72, 0.36, 0.26};
const Rgb kKitchenTile{0.84, 0.89, 0.88}, kLobbyTile{0.90, 0.84, 0.72}, kStreet{0.42, 0.44, 0.50}, kSteel{0.78, 0.80, 0.82};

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
    cairo_rectangle(cr, x, y + h - 5, w, 5);  // skirting board
    set(cr, kWoodDark);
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

void drawCounter(cairo_t* cr, double w, double h, bool tiled) {
    roundRect(cr, 1, 1, w - 2, h - 2, 6);
    paint(cr, kWoodDark, 0, h);
    roundRect(cr, 3, 2, w - 6, h * 0.55, 5);  // the worktop
    paint(cr, tiled ? Rgb{0.95, 0.93, 0.88} : Rgb{0.90, 0.78, 0.60}, 2, h * 0.55, 1.5);
    if (tiled)
        for (double x = 24; x < w - 8; x += 24) {
            cairo_move_to(cr, x + 0.5, 4), cairo_line_to(cr, x + 0.5, h * 0.55);
            set(cr, kInk, 0.25), cairo_set_line_width(cr, 1), cairo_stroke(cr);
        }
    for (double x = 12; x < w - 12; x += 42) {  // front panels
        roundRect(cr, x, h * 0.62, 34, h * 0.3, 3);
        paint(cr, shade(kWoodDark, 1.15), h * 0.62, h * 0.92, 1);
    }
}

// ---- Tables and chairs ---------------------------------------------------------------------

void drawTable(cairo_t* cr, double w, double h) {
    dropShadow(cr, w / 2, h - 6, w / 2 - 2, 6);
    roundRect(cr, 3, 2, w - 6, h - 8, 10);
    paint(cr, kWood, 2, h - 6);
    roundRect(cr, 7, 5, w - 14, h - 18, 8);  // cloth
    paint(cr, {0.97, 0.94, 0.88}, 5, h - 13, 1.2);
    cairo_rectangle(cr, w / 2 - 6, 8, 12, h - 24);  // runner
    set(cr, {0.86, 0.36, 0.30}, 0.8);
    cairo_fill(cr);
    ellipse(cr, w / 2, h / 2 - 4, 5, 5);  // a little vase
    flat(cr, {0.50, 0.70, 0.90}, 1.2);
}

void drawChair(cairo_t* cr, double w, double h, Rgb c) {
    dropShadow(cr, w / 2, h - 5, w / 2 - 3, 4);
    roundRect(cr, 4, h * 0.35, w - 6, h * 0.5, 5);  // seat
    paint(cr, c, h * 0.35, h * 0.85);
    roundRect(cr, 2, 3, 9, h - 8, 4);  // backrest on the side away from the table
    paint(cr, shade(c, 0.85), 3, h - 5);
}

// ---- Figures -----------------------------------------------------------------------------------

const Rgb kSkin{0.98, 0.80, 0.66}, kHair{0.45, 0.24, 0.14}, kDress{0.92, 0.92, 0.90};

// The girl1 customer, standing, frame f of 8: a gentle breathing bob and swaying arms. With mask
// set only the dress is drawn, in white, for the game to tint in the customer's colour.
void drawGirl(cairo_t* cr, double ox, int f, bool mask) {
    const double bob = std::sin(f * M_PI / 4) * 1.0, sway = std::sin(f * M_PI / 4) * 2.0;
    const double cx = ox + 24;
    auto dress = [&] {
        cairo_move_to(cr, cx - 9, 42 + bob);
        cairo_line_to(cr, cx + 9, 42 + bob);
        cairo_line_to(cr, cx + 15, 76);
        cairo_curve_to(cr, cx + 6, 80, cx - 6, 80, cx - 15, 76);
        cairo_close_path(cr);
    };
    if (mask) {
        dress();
        set(cr, {1, 1, 1});
        cairo_fill(cr);
        return;
    }
    dropShadow(cr, cx, 90, 14, 4);
    for (int side : {-1, 1}) {  // legs and shoes
        roundRect(cr, cx + side * 5 - 3, 74, 6, 14, 2);
        paint(cr, kSkin, 74, 88, 1.5);
        ellipse(cr, cx + side * 5, 89, 5, 3);
        flat(cr, {0.35, 0.20, 0.18}, 1.5);
    }
    for (int side : {-1, 1}) {  // arms
        cairo_move_to(cr, cx + side * 8, 46 + bob);
        cairo_line_to(cr, cx + side * 13 + (side < 0 ? -sway : sway) * 0.5, 66 + bob);
        set(cr, kInk), cairo_set_line_width(cr, 7), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND), cairo_stroke_preserve(cr);
        set(cr, kSkin), cairo_set_line_width(cr, 4), cairo_stroke(cr);
    }
    dress();
    paint(cr, kDress, 42, 80);
    cairo_move_to(cr, cx - 10, 58 + bob), cairo_line_to(cr, cx + 10, 58 + bob);  // belt
    set(cr, kInk, 0.6), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    ellipse(cr, cx, 28 + bob, 13, 14);  // hair behind the face
    paint(cr, kHair, 14, 42);
    ellipse(cr, cx, 30 + bob, 10, 11);
    paint(cr, kSkin, 19, 41, 1.5);
    cairo_move_to(cr, cx - 11, 27 + bob);  // fringe
    cairo_curve_to(cr, cx - 8, 15 + bob, cx + 8, 15 + bob, cx + 11, 27 + bob);
    cairo_curve_to(cr, cx + 4, 22 + bob, cx - 4, 22 + bob, cx - 11, 27 + bob);
    flat(cr, kHair, 1.5);
    for (int side : {-1, 1}) {
        ellipse(cr, cx + side * 4, 31 + bob, 1.4, f == 6 ? 0.4 : 1.8);  // eyes, a blink on frame 6
        set(cr, kInk), cairo_fill(cr);
        ellipse(cr, cx + side * 6.5, 35 + bob, 2, 1.2);
        set(cr, {0.95, 0.55, 0.55}, 0.6), cairo_fill(cr);
    }
    cairo_arc(cr, cx, 35 + bob, 2.5, 0.2, M_PI - 0.2);
    set(cr, kInk), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
}

const Rgb kShirt{0.98, 0.98, 0.96}, kVest{0.18, 0.20, 0.26}, kTrousers{0.24, 0.24, 0.30}, kWaiterHair{0.20, 0.14, 0.10};

void waiterHead(cairo_t* cr, double cx, double cy, bool side) {
    ellipse(cr, cx, cy, 11, 12);
    paint(cr, kSkin, cy - 12, cy + 12, 1.5);
    cairo_move_to(cr, cx - 11, cy - 2);  // short hair with a side parting
    cairo_curve_to(cr, cx - 12, cy - 15, cx + 12, cy - 16, cx + 11, cy - 3);
    cairo_curve_to(cr, cx + 4, cy - 8, cx - 2, cy - 6, cx - 11, cy - 2);
    flat(cr, kWaiterHair, 1.5);
    if (side) {
        ellipse(cr, cx + 6, cy + 1, 1.5, 2), set(cr, kInk), cairo_fill(cr);
        cairo_arc(cr, cx + 5, cy + 5, 2.5, 0.3, M_PI / 2), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    } else {
        for (int s : {-1, 1}) ellipse(cr, cx + s * 4, cy + 1, 1.5, 2), set(cr, kInk), cairo_fill(cr);
        cairo_arc(cr, cx, cy + 5, 3, 0.3, M_PI - 0.3), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    }
}

void waiterTorso(cairo_t* cr, double cx, double top, double bottom) {
    roundRect(cr, cx - 12, top, 24, bottom - top, 6);
    paint(cr, kShirt, top, bottom);
    cairo_move_to(cr, cx - 12, top + 6);  // vest
    cairo_line_to(cr, cx - 4, top + 4);
    cairo_line_to(cr, cx, top + 14);
    cairo_line_to(cr, cx + 4, top + 4);
    cairo_line_to(cr, cx + 12, top + 6);
    cairo_line_to(cr, cx + 12, bottom - 2);
    cairo_line_to(cr, cx - 12, bottom - 2);
    cairo_close_path(cr);
    paint(cr, kVest, top, bottom, 1.5);
    cairo_move_to(cr, cx - 5, top + 2), cairo_line_to(cr, cx + 5, top + 6), cairo_line_to(cr, cx + 5, top + 2), cairo_line_to(cr, cx - 5, top + 6);
    cairo_close_path(cr);  // bow tie
    flat(cr, {0.78, 0.15, 0.18}, 1);
}

void limb(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb c, double width) {
    cairo_move_to(cr, x1, y1), cairo_line_to(cr, x2, y2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set(cr, kInk), cairo_set_line_width(cr, width + 3), cairo_stroke_preserve(cr);
    set(cr, c), cairo_set_line_width(cr, width), cairo_stroke(cr);
}

void drawWaiterStand(cairo_t* cr, double ox, int f) {
    const double cx = ox + 32, bob = std::sin(f * M_PI / 3) * 0.8;
    dropShadow(cr, cx, 90, 16, 4);
    for (int s : {-1, 1}) {
        limb(cr, cx + s * 6, 68, cx + s * 6, 86, kTrousers, 7);
        ellipse(cr, cx + s * 6, 88, 6, 3), flat(cr, {0.1, 0.1, 0.1}, 1.5);
    }
    for (int s : {-1, 1}) limb(cr, cx + s * 13, 44 + bob, cx + s * 16, 64 + bob, kShirt, 5);
    waiterTorso(cr, cx, 38 + bob, 70);
    ellipse(cr, cx + 17, 61 + bob, 6, 2.5);  // a towel over the arm
    flat(cr, {0.95, 0.95, 0.95}, 1);
    waiterHead(cr, cx, 26 + bob, false);
}

void drawWaiterRunRight(cairo_t* cr, double ox, int f) {
    const double cx = ox + 30, phase = f * 2 * M_PI / 6, lift = std::fabs(std::sin(phase)) * 2;
    dropShadow(cr, cx, 90, 15, 4);
    for (int s : {1, -1}) {  // far leg first
        const double swing = std::sin(phase) * 12 * s;
        limb(cr, cx, 66 - lift, cx + swing, 84 - (swing * s > 0 ? 3 : 0), s > 0 ? shade(kTrousers, 0.8) : kTrousers, 7);
        ellipse(cr, cx + swing + 2, 87 - (swing * s > 0 ? 3 : 0), 6, 3), flat(cr, {0.1, 0.1, 0.1}, 1.5);
    }
    limb(cr, cx + 2, 44 - lift, cx - std::sin(phase) * 10, 60 - lift, shade(kShirt, 0.85), 5);  // far arm
    cairo_save(cr);
    cairo_translate(cr, cx, 60 - lift);
    cairo_rotate(cr, 0.12);  // leaning into the run
    waiterTorso(cr, 0, -22, 8);
    cairo_restore(cr);
    limb(cr, cx, 44 - lift, cx + std::sin(phase) * 10, 60 - lift, kShirt, 5);  // near arm
    waiterHead(cr, cx + 4, 26 - lift, true);
}

// ---- Writing -------------------------------------------------------------------------------

using Painter = std::function<void(cairo_t*)>;

struct ArtPicture {
    std::string path;
    int width, height;
    Painter draw;
};

Rgb chairColour(int index) {
    static const Rgb colours[] = {{0.86, 0.74, 0.56}, {0.89, 0.29, 0.24}, {0.34, 0.70, 0.32},
                                  {0.27, 0.51, 0.87}, {0.95, 0.77, 0.20}, {0.63, 0.36, 0.78}};
    return colours[index];
}

std::vector<ArtPicture> artSet(const Layout* layout) {
    std::vector<ArtPicture> set;
    const std::string w = "data/game/worlds/1/";
    for (int i = 0; i < 2; ++i)
        set.push_back({kWorld1Backgrounds[i], 800, 600, [layout, i](cairo_t* cr) { drawRestaurant(cr, *layout, i == 1); }});
    for (int i = 0; i < 2; ++i) set.push_back({kWorld1Bars[i], 336, 48, [i](cairo_t* cr) { drawCounter(cr, 336, 48, i == 1); }});
    set.push_back({w + "tables/table2.dds", 56, 44, [](cairo_t* cr) { drawTable(cr, 56, 44); }});
    set.push_back({w + "tables/table4.dds", 64, 76, [](cairo_t* cr) { drawTable(cr, 64, 76); }});
    set.push_back({w + "tables/table6.dds", 64, 108, [](cairo_t* cr) { drawTable(cr, 64, 108); }});
    for (int i = 0; i <= 5; ++i)
        set.push_back({w + "chairs/chair" + std::to_string(i) + ".dds", 32, 40, [i](cairo_t* cr) { drawChair(cr, 32, 40, chairColour(i)); }});
    set.push_back({w + "chairs/chair_glow.dds", 32, 40, [](cairo_t* cr) {
                       cairo_pattern_t* g = cairo_pattern_create_radial(16, 22, 4, 16, 22, 19);
                       cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.55, 0.9);
                       cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
                       cairo_set_source(cr, g);
                       cairo_paint(cr);
                       cairo_pattern_destroy(g);
                   }});
    const std::string girl = "data/game/characters/girl1/stand/";
    set.push_back({girl + "stand.dds", 384, 96, [](cairo_t* cr) { for (int f = 0; f < 8; ++f) drawGirl(cr, f * 48, f, false); }});
    set.push_back({girl + "stand_mask.dds", 384, 96, [](cairo_t* cr) { for (int f = 0; f < 8; ++f) drawGirl(cr, f * 48, f, true); }});
    const std::string waiter = "data/game/characters/waiter/";
    set.push_back({waiter + "waiter_stand.dds", 384, 96, [](cairo_t* cr) { for (int f = 0; f < 6; ++f) drawWaiterStand(cr, f * 64, f); }});
    set.push_back({waiter + "waiter_run_right.dds", 384, 96, [](cairo_t* cr) { for (int f = 0; f < 6; ++f) drawWaiterRunRight(cr, f * 64, f); }});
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
    if (a.size() != 4) return std::fprintf(stderr, "usage: tumblewick-tool content art LAYOUT CONFIG_DIR OUT_ROOT STAMP\n"), 2;
    std::string error;
    auto layout = readLayout(a[0], error);
    if (!layout) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    const std::vector<Asset> assets = allAssets(a[1], error);
    if (!error.empty()) return std::fprintf(stderr, "%s", error.c_str()), 1;
    std::string list;
    for (const ArtPicture& p : artSet(&*layout)) {
        for (const Asset& asset : assets)
            if (asset.path == p.path && (asset.width != p.width || asset.height != p.height))
                return std::fprintf(stderr, "%s: drawn %dx%d, but the game expects %dx%d\n", p.path.c_str(), p.width, p.height,
                                    asset.width, asset.height), 1;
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
