// The fixtures of world 1 that the waiter serves: the trash bin, the order board, the drink and
// snack stations, the kitchen's refrigerator door and pot. Each clickable one has an active
// sheet: the same picture with a rim of light (frame 0 wanted, frame 1 hovered). Worlds 2 and 3
// have their own bin, board, fridge and pot in their colours (a black city bin, a dark board, a
// cream fridge and a copper pot in the bistro; navy, a dark fridge and red enamel in the grand
// room); the stations are world 1's.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {
namespace {

const std::string kWorld = "data/game/worlds/1/";

// ---- Trash bin -------------------------------------------------------------------------------

// A green enamel pedal bin with a brass rim; its lid flips open when something is thrown in.
void drawTrash(cairo_t* cr, const Frame& f, Rgb enamel) {
    const double cx = f.w / 2, top = 17, bottom = f.h - 4;
    const double open[] = {0, 0.55, 1.0, 0.35};  // how far the lid stands open, frame by frame
    const double lid = f.count > 1 ? open[std::min(f.index, 3)] : 0;
    dropShadow(cr, cx + 1, bottom, 17, 4, 0.3);
    // The body narrows a little towards the floor.
    cairo_move_to(cr, cx - 16, top), cairo_line_to(cr, cx + 16, top);
    cairo_line_to(cr, cx + 13, bottom - 2);
    cairo_curve_to(cr, cx + 6, bottom + 1, cx - 6, bottom + 1, cx - 13, bottom - 2);
    cairo_close_path(cr);
    paint(cr, enamel, top, bottom);
    for (double x : {-7.0, 0.0, 7.0}) {  // ribs
        cairo_move_to(cr, cx + x, top + 6), cairo_line_to(cr, cx + x * 0.85, bottom - 4);
        set(cr, shade(enamel, 0.72)), cairo_set_line_width(cr, 1.6), cairo_stroke(cr);
    }
    shine(cr, cx - 13, top + 4, 5, bottom - top - 10, 0.3);
    roundRect(cr, cx - 6, bottom - 5, 12, 4, 1.5);  // the pedal
    paint(cr, kSteelDark, bottom - 5, bottom - 1, 1.2);
    // Open mouth of the bin, dark inside, when the lid rises.
    if (lid > 0) {
        ellipse(cr, cx, top, 16, 5.5);
        flat(cr, {0.12, 0.10, 0.09}, 1.5);
    }
    // The lid: an ellipse seen from above, tilting back as it opens.
    cairo_save(cr);
    cairo_translate(cr, cx, top - 1 - lid * 9);
    cairo_scale(cr, 1, 1 - lid * 0.55);
    ellipse(cr, 0, 0, 17, 6.5);
    paint(cr, kBrass, -6, 6, 1.8);
    ellipse(cr, 0, -0.5, 12, 4.2);
    paint(cr, shade(enamel, 1.1), -4, 4, 1.2);
    ellipse(cr, 0, -1, 3.5, 1.6);  // the knob
    flat(cr, kBrass, 1);
    cairo_restore(cr);
    if (f.count > 1 && f.index == 2) {  // a puff as the rubbish lands
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, cx - 8 + i * 8, top - 13 - (i % 2) * 3, 3.5, 3);
            set(cr, {1, 1, 1}, 0.7), cairo_fill(cr);
        }
    }
}

// ---- Order board -------------------------------------------------------------------------------

// A cork board on a wooden stand with order slips pinned to it and a service bell on the shelf;
// after a hand-in the new slip flutters and the bell rings.
void drawOrderBoard(cairo_t* cr, const Frame& f, Rgb frame) {
    const double cx = f.w / 2;
    const int k = f.count > 1 ? f.index : 0;
    dropShadow(cr, cx, f.h - 4, 18, 3.5, 0.3);
    for (int s : {-1, 1}) {  // the legs
        roundRect(cr, cx + s * 14 - 2.5, 34, 5, f.h - 38, 2);
        paint(cr, frame, 34, f.h - 4, 1.5);
    }
    roundRect(cr, cx - 18, 44, 36, 5, 2);  // the shelf with the bell
    paint(cr, shade(frame, 1.45), 44, 49, 1.5);
    roundRect(cr, 3, 4, f.w - 6, 34, 4);  // frame and cork
    paint(cr, frame, 4, 38);
    roundRect(cr, 7, 8, f.w - 14, 26, 2);
    paint(cr, {0.82, 0.62, 0.40}, 8, 34, 1.2);
    set(cr, {0.55, 0.36, 0.20}, 0.35);  // cork speckles
    for (int i = 0; i < 18; ++i) {
        cairo_rectangle(cr, 9 + (i * 7) % int(f.w - 18), 10 + (i * 5) % 22, 1.2, 1.2);
    }
    cairo_fill(cr);
    // Three order slips, the last one new and fluttering.
    const Rgb paper{0.99, 0.98, 0.92};
    const double slips[3][3] = {{11, 11, -0.12}, {21, 10, 0.06}, {31, 12, -0.04}};
    for (int i = 0; i < 3; ++i) {
        const double flutter = i == 2 && k > 0 ? std::sin(k * 2.1) * 0.18 : 0;
        cairo_save(cr);
        cairo_translate(cr, slips[i][0] + 3.5, slips[i][1]);
        cairo_rotate(cr, slips[i][2] + flutter);
        roundRect(cr, -4, 0, 8, 18, 1);
        paint(cr, paper, 0, 18, 1);
        set(cr, {0.35, 0.35, 0.55}, 0.7), cairo_set_line_width(cr, 0.8);
        for (int l = 0; l < 4; ++l) cairo_move_to(cr, -2.5, 5 + l * 3), cairo_line_to(cr, 2.5 - (l % 2), 5 + l * 3);
        cairo_stroke(cr);
        ellipse(cr, 0, 1.5, 1.7, 1.7);  // the pin
        flat(cr, i == 1 ? Rgb{0.35, 0.55, 0.85} : Rgb{0.88, 0.25, 0.22}, 0.8);
        cairo_restore(cr);
    }
    // The service bell; it rings (little lines) while the board plays.
    const double bx = cx, by = 43, ring = k == 1 || k == 2 ? 1 : 0;
    ellipse(cr, bx, by, 7, 2.2);
    flat(cr, kSteelDark, 1.2);
    cairo_arc(cr, bx, by, 6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    paint(cr, kGold, by - 6, by, 1.5);
    ellipse(cr, bx, by - 7, 1.5, 1.3);
    flat(cr, kGold, 1);
    shine(cr, bx - 4, by - 5, 3, 3, 0.6);
    if (ring > 0) {
        for (int s : {-1, 1}) {
            cairo_move_to(cr, bx + s * 9, by - 7), cairo_line_to(cr, bx + s * 13, by - 10);
            cairo_move_to(cr, bx + s * 9, by - 3), cairo_line_to(cr, bx + s * 14, by - 3);
        }
        inkLine(cr, 1.3);
    }
}

// ---- Drink station -----------------------------------------------------------------------------

// A lemonade dispenser on a cabinet: a glass tank of orange lemonade with a tap, and a glass
// standing under it that fills while the station brews (level 0 to 1).
void drawDrinkStation(cairo_t* cr, const Frame& f, double level, bool bubbling) {
    const double cx = f.w / 2;
    cabinet(cr, 5, f.w - 10, 34, 11, f.h - 3, {0.36, 0.55, 0.70}, {0.92, 0.90, 0.86});
    const Rgb drink{0.99, 0.62, 0.18};
    // The tank: a glass cylinder on a steel base.
    roundRect(cr, cx - 14, 28, 28, 10, 3);
    paint(cr, kSteel, 28, 38, 1.5);
    roundRect(cr, cx - 13, 5, 26, 25, 5);
    paint(cr, {0.86, 0.94, 0.97}, 5, 30, 1.6);
    cairo_save(cr);
    roundRect(cr, cx - 12, 6, 24, 23, 4);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - 13, 11, 26, 20);
    paint(cr, drink, 11, 30, 0);
    ellipse(cr, cx, 11, 12, 2);
    flat(cr, shade(drink, 1.25), 0);
    for (int i = 0; i < 2; ++i) {  // lemon slices floating
        ellipse(cr, cx - 5 + i * 9, 18 + i * 5, 3.2, 3.2);
        flat(cr, {0.99, 0.93, 0.45}, 0.8);
    }
    if (bubbling) {
        for (int i = 0; i < 5; ++i) {
            const double y = 28 - std::fmod(f.phase() * 16 + i * 4.1, 16);
            ellipse(cr, cx - 8 + i * 4, y, 1, 1);
            set(cr, {1, 1, 1}, 0.75), cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    shine(cr, cx - 11, 7, 5, 19, 0.55);
    ellipse(cr, cx, 5, 13, 2.5);  // the lid
    paint(cr, kSteel, 2.5, 7.5, 1.5);
    // The tap and the glass under it.
    roundRect(cr, cx + 9, 30, 8, 4, 1.5);
    paint(cr, kSteelDark, 30, 34, 1.2);
    const double gx = cx + 13, gy = 41;
    cairo_move_to(cr, gx - 4, gy - 9), cairo_line_to(cr, gx + 4, gy - 9);
    cairo_line_to(cr, gx + 3.2, gy), cairo_line_to(cr, gx - 3.2, gy);
    cairo_close_path(cr);
    set(cr, {0.92, 0.97, 1.0}, 0.85), cairo_fill_preserve(cr);
    inkLine(cr, 1.2);
    if (level > 0) {
        const double ly = gy - 0.5 - level * 7.5;
        cairo_move_to(cr, gx - 3.1 - (gy - ly) * 0.08, ly), cairo_line_to(cr, gx + 3.1 + (gy - ly) * 0.08, ly);
        cairo_line_to(cr, gx + 2.8, gy - 0.8), cairo_line_to(cr, gx - 2.8, gy - 0.8);
        cairo_close_path(cr);
        flat(cr, drink, 0);
    }
    if (bubbling) {  // the stream from the tap
        cairo_move_to(cr, gx, 34), cairo_line_to(cr, gx, gy - 1 - level * 7.5);
        set(cr, drink), cairo_set_line_width(cr, 1.6), cairo_stroke(cr);
    }
    if (level >= 1) {  // a straw in the full glass
        cairo_move_to(cr, gx + 1, gy - 3), cairo_line_to(cr, gx + 4, gy - 14);
        set(cr, {0.90, 0.25, 0.30}), cairo_set_line_width(cr, 1.8), cairo_stroke(cr);
    }
}

// ---- Snack station -----------------------------------------------------------------------------

void cupcake(cairo_t* cr, double x, double y, double k, Rgb icing) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_move_to(cr, -5, -2), cairo_line_to(cr, 5, -2), cairo_line_to(cr, 3.8, 5), cairo_line_to(cr, -3.8, 5);
    cairo_close_path(cr);
    paint(cr, {0.90, 0.55, 0.55}, -2, 5, 1.2);
    ellipse(cr, 0, -3, 6, 3.5);
    paint(cr, icing, -6.5, 0.5, 1.2);
    ellipse(cr, 0, -6.5, 1.8, 1.8);
    flat(cr, {0.88, 0.15, 0.20}, 0.8);
    cairo_restore(cr);
}

// A pastry counter: a glass dome over a cake stand of cupcakes on a cabinet; when a snack is
// taken the dome lifts, a sparkle shows, and it settles again.
void drawSnackStation(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2;
    const int k = f.count > 1 ? f.index : 0;
    const double lift[] = {0, 6, 8, 2};
    cabinet(cr, 5, f.w - 10, 34, 11, f.h - 3, {0.78, 0.42, 0.44}, {0.95, 0.90, 0.82});
    ellipse(cr, cx, 38, 19, 4.5);  // the cake stand
    paint(cr, {0.96, 0.96, 0.98}, 34, 43, 1.5);
    cupcake(cr, cx - 10, 33, 1.0, {0.98, 0.90, 0.95});
    cupcake(cr, cx + 10, 33, 1.0, {0.98, 0.86, 0.55});
    cupcake(cr, cx, 30, 1.1, {0.70, 0.50, 0.32});
    // The dome, lifted a little while the animation plays.
    const double dy = -lift[std::min(k, 3)];
    cairo_move_to(cr, cx - 18, 38 + dy);
    cairo_curve_to(cr, cx - 18, 12 + dy, cx + 18, 12 + dy, cx + 18, 38 + dy);
    cairo_close_path(cr);
    set(cr, {0.85, 0.95, 1.0}, 0.28), cairo_fill_preserve(cr);
    inkLine(cr, 1.5);
    cairo_move_to(cr, cx - 13, 30 + dy), cairo_curve_to(cr, cx - 13, 22 + dy, cx - 8, 18 + dy, cx - 3, 17 + dy);
    set(cr, {1, 1, 1}, 0.75), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    ellipse(cr, cx, 15 + dy, 3, 2.2);  // the handle
    paint(cr, kBrass, 13 + dy, 17 + dy, 1.2);
    if (k == 2) {
        star(cr, cx + 14, 16, 5, 1.8, 4);
        flat(cr, {1, 0.97, 0.7}, 1);
    }
}

// ---- Kitchen -------------------------------------------------------------------------------------

// The refrigerator's door, hinged on the left: closed on frame 0, swinging open over the
// frames to show the lit inside with its shelves.
void drawFridgeDoor(cairo_t* cr, const Frame& f, Rgb body) {
    const double open = f.count > 1 ? double(f.index) / (f.count - 1) : 0;
    const double x0 = 2, y0 = 2, w = f.w - 4, h = f.h - 4;
    if (open > 0) {  // the inside
        roundRect(cr, x0, y0, w, h, 4);
        paint(cr, {0.93, 0.97, 0.98}, y0, y0 + h);
        glow(cr, x0 + w / 2, y0 + 10, 2, w * 0.8, {1, 1, 0.85}, 0.6);
        for (int s = 0; s < 3; ++s) {
            const double sy = y0 + 18 + s * 15;
            cairo_move_to(cr, x0 + 3, sy), cairo_line_to(cr, x0 + w - 3, sy);
            set(cr, kSteelDark), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
        }
        ellipse(cr, x0 + 12, y0 + 13, 5, 4), flat(cr, {0.95, 0.80, 0.35}, 1);                        // cheese
        roundRect(cr, x0 + 24, y0 + 5, 6, 12, 2), paint(cr, {0.96, 0.97, 1.0}, y0 + 5, y0 + 17, 1);  // milk
        ellipse(cr, x0 + 14, y0 + 29, 4, 3.5), flat(cr, {0.85, 0.25, 0.20}, 1);                      // tomatoes
        ellipse(cr, x0 + 22, y0 + 29, 4, 3.5), flat(cr, {0.85, 0.25, 0.20}, 1);
        roundRect(cr, x0 + 9, y0 + 39, 22, 8, 2), paint(cr, {0.45, 0.70, 0.35}, y0 + 39, y0 + 47, 1);  // greens
    }
    // The door seen at an angle: narrower as it swings towards the viewer's left.
    const double dw = w * (1 - open * 0.78);
    roundRect(cr, x0, y0, dw, h, 4);
    paint(cr, open > 0 ? shade(body, 0.92) : body, y0, y0 + h, 1.8);
    if (dw > 10) {
        cairo_move_to(cr, x0 + 2, y0 + h * 0.32), cairo_line_to(cr, x0 + dw - 2, y0 + h * 0.32);  // freezer line
        inkLine(cr, 1.2);
        roundRect(cr, x0 + dw - 7, y0 + 8, 3, 11, 1.5);
        paint(cr, kSteelDark, y0 + 8, y0 + 19, 1);
        roundRect(cr, x0 + dw - 7, y0 + h * 0.32 + 6, 3, 16, 1.5);
        paint(cr, kSteelDark, y0 + h * 0.32 + 6, y0 + h * 0.32 + 22, 1);
        shine(cr, x0 + 3, y0 + 3, std::max(2.0, dw * 0.3), h - 8, 0.35);
    }
    if (open == 0) {  // a note and a magnet on the closed door
        roundRect(cr, x0 + 8, y0 + h * 0.45, 11, 13, 1);
        paint(cr, {1, 0.96, 0.70}, y0 + h * 0.45, y0 + h * 0.45 + 13, 1);
        ellipse(cr, x0 + 13.5, y0 + h * 0.45 + 1, 2, 2);
        flat(cr, {0.88, 0.25, 0.22}, 0.8);
    }
}

// A big soup pot on the burner, bubbling with steam rising and the lid rattling.
void drawPot(cairo_t* cr, const Frame& f, Rgb metal) {
    const double cx = f.w / 2, t = f.phase() * 2 * M_PI;
    glow(cr, cx, 40, 4, 20, {1.0, 0.45, 0.15}, 0.55);  // the flame under it
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + t * 0.5;
        ellipse(cr, cx + std::cos(a) * 13, 41 + std::sin(a) * 3.5, 2.2, 2.2);
        set(cr, {0.35, 0.55, 1.0}, 0.8), cairo_fill(cr);
    }
    roundRect(cr, cx - 16, 22, 32, 18, 5);  // the pot
    paint(cr, metal, 22, 40);
    for (int s : {-1, 1}) {  // handles
        roundRect(cr, cx + s * 18 - 3, 25, 6, 4, 2);
        paint(cr, {0.25, 0.25, 0.28}, 25, 29, 1.2);
    }
    shine(cr, cx - 13, 25, 5, 12, 0.45);
    const double rattle = std::sin(t * 2) * 1.2;
    cairo_save(cr);
    cairo_translate(cr, cx, 22 - std::fabs(rattle));
    cairo_rotate(cr, rattle * 0.04);
    ellipse(cr, 0, 0, 17, 5.5);  // the lid
    paint(cr, shade(metal, 1.1), -5, 5, 1.6);
    ellipse(cr, 0, -1, 3.5, 2);
    flat(cr, {0.25, 0.25, 0.28}, 1);
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {  // steam puffs rising and fading
        const double p = std::fmod(f.phase() + i / 3.0, 1.0);
        ellipse(cr, cx - 8 + i * 8 + std::sin(p * 6 + i) * 2, 14 - p * 12, 3 + p * 3, 2.5 + p * 2.5);
        set(cr, {1, 1, 1}, 0.75 * (1 - p)), cairo_fill(cr);
    }
}

}  // namespace

void addFixtureArt(ArtList& list, const ArtContext&) {
    // The bin's enamel and the board's frame in each world: green and warm wood, black and dark
    // wood, navy and navy.
    const Rgb enamels[3] = {{0.30, 0.58, 0.44}, {0.24, 0.25, 0.27}, {0.20, 0.30, 0.56}};
    const Rgb frames[3] = {kWoodDark, {0.32, 0.20, 0.13}, {0.18, 0.25, 0.42}};
    for (int w = 0; w < 3; ++w) {
        const std::string world = "data/game/worlds/" + std::to_string(w + 1) + "/";
        const FramePainter trash = [e = enamels[w]](cairo_t* cr, const Frame& f) { drawTrash(cr, f, e); };
        const FramePainter board = [c = frames[w]](cairo_t* cr, const Frame& f) { drawOrderBoard(cr, f, c); };
        list.push_back({world + "trash/trash.dds", trash});
        list.push_back({world + "trash/trash_active.dds", activeLook(trash)});
        list.push_back({world + "order/order.dds", board});
        list.push_back({world + "order/order_active.dds", activeLook(board)});
    }
    const FramePainter snack = drawSnackStation;
    list.push_back({kWorld + "drink_station/drink_station.dds",
                    [](cairo_t* cr, const Frame& f) { drawDrinkStation(cr, f, double(f.index) / f.count, true); }});
    list.push_back({kWorld + "drink_station/drink_active.dds",
                    activeLook([](cairo_t* cr, const Frame& f) { drawDrinkStation(cr, f, 1, false); })});
    list.push_back({kWorld + "snack_station/snack_station.dds", snack});
    list.push_back({kWorld + "snack_station/snack_active.dds", activeLook(snack)});
    // The kitchen of each world: a steel fridge and pot, a cream fridge and a copper pot in the
    // bistro, a dark fridge and a red enamel pot in the grand room.
    const Rgb fridges[3] = {kSteel, {0.93, 0.88, 0.74}, {0.42, 0.46, 0.54}};
    const Rgb pots[3] = {{0.72, 0.74, 0.78}, {0.82, 0.50, 0.30}, {0.72, 0.20, 0.18}};
    for (int w = 0; w < 3; ++w) {
        const std::string world = "data/game/worlds/" + std::to_string(w + 1) + "/";
        list.push_back({world + "kitchen/refr_door.dds",
                        [b = fridges[w]](cairo_t* cr, const Frame& f) { drawFridgeDoor(cr, f, b); }});
        list.push_back({world + "kitchen/pot.dds", [m = pots[w]](cairo_t* cr, const Frame& f) { drawPot(cr, f, m); }});
    }
}

}  // namespace content::art
