// Work from outside the dining room: the telephone on its shelf (at rest, ringing, off the hook,
// with the bar of the time left to answer) and the drive-through hatch in the street wall with
// the cars that stop below it (happy or angry, their bodies tinted in a customer colour).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {
namespace {

const std::string kWorld = "data/game/worlds/1/";
const Rgb kPhoneRed{0.86, 0.22, 0.20};

// ---- Phone -------------------------------------------------------------------------------------

// The telephone's handset: a bar with an ear and a mouth piece.
void handset(cairo_t* cr, double cx, double cy, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, -12, 1);
    cairo_curve_to(cr, -12, -4, -8, -4, -6, -2.5);
    cairo_line_to(cr, 6, -2.5);
    cairo_curve_to(cr, 8, -4, 12, -4, 12, 1);
    cairo_curve_to(cr, 12, 4, 7, 4, 6, 1.5);
    cairo_line_to(cr, -6, 1.5);
    cairo_curve_to(cr, -7, 4, -12, 4, -12, 1);
    cairo_close_path(cr);
    paint(cr, kPhoneRed, -4, 4, 1.5);
    shine(cr, -9, -3, 18, 2.5, 0.45);
    cairo_restore(cr);
}

// A red dial telephone on a small wall shelf. `handsetOn`: resting on its cradle; `ring`: the
// frame of the ringing shake (-1 at rest); `lamp`: the little call lamp on.
void drawPhone(cairo_t* cr, const Frame& f, bool handsetOn, int ring, bool lamp) {
    const double cx = f.w / 2;
    cabinet(cr, 4, f.w - 8, 30, 7, f.h - 3, shade(kWood, 0.9), {0.92, 0.86, 0.74});
    const double shake = ring >= 0 ? (ring % 2 ? 1.5 : -1.5) : 0, hop = ring >= 0 && ring % 2 ? -1.5 : 0;
    cairo_save(cr);
    cairo_translate(cr, shake, hop);
    dropShadow(cr, cx, 33, 14, 2.5, 0.3);
    // The body: a rounded trapezoid with the dial on its front.
    cairo_move_to(cr, cx - 14, 33);
    cairo_line_to(cr, cx - 10, 17);
    cairo_curve_to(cr, cx - 6, 14, cx + 6, 14, cx + 10, 17);
    cairo_line_to(cr, cx + 14, 33);
    cairo_close_path(cr);
    paint(cr, kPhoneRed, 14, 33, 1.8);
    ellipse(cr, cx, 26, 6.5, 5);
    paint(cr, {0.97, 0.95, 0.90}, 21, 31, 1.3);
    for (int i = 0; i < 8; ++i) {  // finger holes of the dial
        const double a = -M_PI * 0.9 + i * M_PI * 1.6 / 8;
        ellipse(cr, cx + std::cos(a) * 4.2, 26 + std::sin(a) * 3.2, 0.9, 0.8);
        set(cr, kInk), cairo_fill(cr);
    }
    ellipse(cr, cx, 26, 1.6, 1.3), flat(cr, kPhoneRed, 0.8);
    for (int s : {-1, 1}) {  // the cradle's forks
        roundRect(cr, cx + s * 8 - 2, 14, 4, 4, 1.5);
        paint(cr, shade(kPhoneRed, 0.8), 14, 18, 1.2);
    }
    ellipse(cr, cx + 11, 30, 1.6, 1.6);  // the call lamp
    flat(cr, lamp ? Rgb{0.55, 1.0, 0.45} : Rgb{0.30, 0.35, 0.30}, 0.8);
    if (lamp) glow(cr, cx + 11, 30, 0.5, 5, {0.6, 1, 0.5}, 0.7);
    if (handsetOn) handset(cr, cx, 13 + (ring >= 0 ? -1.5 * (ring % 2) : 0), ring >= 0 ? shake * 0.05 : 0);
    cairo_restore(cr);
    if (!handsetOn) {  // the cord hangs off the shelf to the waiter's ear
        cairo_move_to(cr, cx - 13, 30);
        for (int i = 0; i < 6; ++i) cairo_rel_curve_to(cr, -2, 1, -2, 3, 0, 3);
        set(cr, shade(kPhoneRed, 0.8)), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    }
    if (ring >= 0) {  // ring lines on both sides
        const double r = 3 + (ring % 2) * 1.5;
        for (int s : {-1, 1})
            for (int k = 0; k < 2; ++k) {
                cairo_arc(cr, cx + s * 15, 17, r + k * 4, s < 0 ? M_PI * 0.75 : -M_PI * 0.25,
                          s < 0 ? M_PI * 1.25 : M_PI * 0.25);
                cairo_new_sub_path(cr);
            }
        inkLine(cr, 1.6);
    }
}

// The time left to answer: a bar that drains from green through yellow to red.
void drawProgress(cairo_t* cr, const Frame& f) {
    const double left = 1 - double(f.index) / f.count;
    roundRect(cr, 1, 1, f.w - 2, f.h - 2, (f.h - 2) / 2);
    flat(cr, {0.25, 0.20, 0.18}, 1.2);
    const Rgb c = left > 0.5 ? mix({0.98, 0.85, 0.25}, {0.35, 0.80, 0.30}, (left - 0.5) * 2)
                             : mix({0.90, 0.22, 0.18}, {0.98, 0.85, 0.25}, left * 2);
    roundRect(cr, 2.5, 2.5, (f.w - 5) * left, f.h - 5, (f.h - 5) / 2);
    paint(cr, c, 2.5, f.h - 2.5, 0);
    cairo_move_to(cr, 4, 3.2), cairo_line_to(cr, 2.5 + (f.w - 5) * left - 2, 3.2);
    set(cr, {1, 1, 1}, 0.5), cairo_set_line_width(cr, 1), cairo_stroke(cr);
}

// ---- Drive-through -------------------------------------------------------------------------

// The hatch's opening in window coordinates; the background leaves it open so that what is
// behind the wall (the shutter, or the lit kitchen while a car waits) shows through.
constexpr double kHatchX = 16, kHatchY = 6, kHatchW = 48, kHatchH = 15;

// The hatch frame on the street wall: a striped awning, the frame around the opening, a menu
// sign beside it and a ledge to hand the food over.
void drawWindow(cairo_t* cr, const Frame& f) {
    roundRect(cr, kHatchX - 5, kHatchY - 3, kHatchW + 10, kHatchH + 6, 3);  // the frame
    roundRect(cr, kHatchX, kHatchY, kHatchW, kHatchH, 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    paint(cr, {0.30, 0.52, 0.40}, kHatchY - 3, kHatchY + kHatchH + 3, 1.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundRect(cr, kHatchX - 8, kHatchY + kHatchH - 1, kHatchW + 16, 6, 2);  // the ledge
    paint(cr, {0.90, 0.84, 0.74}, kHatchY + kHatchH - 1, kHatchY + kHatchH + 5, 1.5);
    // The awning over it: red and cream stripes with a scalloped hem.
    const double ax = kHatchX - 8, aw = kHatchW + 16, ay = 0, ah = 6;
    cairo_save(cr);
    cairo_rectangle(cr, ax, ay, aw, ah + 3);
    cairo_clip(cr);
    for (int i = 0; i * 6 < aw; ++i) {
        cairo_rectangle(cr, ax + i * 6, ay, 6, ah + 3);
        set(cr, i % 2 ? Rgb{0.98, 0.94, 0.86} : Rgb{0.85, 0.22, 0.20}), cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, ax + aw, ay);
    cairo_line_to(cr, ax + aw, ay + ah);
    for (int i = 7; i >= 0; --i) {
        const double x0 = ax + (i + 1) * aw / 8, x1 = ax + i * aw / 8;
        cairo_curve_to(cr, x0, ay + ah + 3, x1, ay + ah + 3, x1, ay + ah);
    }
    cairo_close_path(cr);
    inkLine(cr, 1.5);
    // A little menu sign on a post to the left: a burger and a drink.
    roundRect(cr, 1, 6, 10, 16, 2);
    paint(cr, {0.25, 0.22, 0.22}, 6, 22, 1.3);
    ellipse(cr, 6, 11, 3, 2), flat(cr, {0.85, 0.55, 0.25}, 0.8);
    roundRect(cr, 4.5, 15, 3, 5, 1), flat(cr, {0.95, 0.60, 0.20}, 0.8);
    cairo_move_to(cr, 6, 22), cairo_line_to(cr, 6, f.h - 2);
    inkLine(cr, 2);
}

// Behind the wall: the rolled-down shutter, or the lit kitchen with a bag of food ready.
void drawWindowBack(cairo_t* cr, const Frame&, bool open) {
    cairo_rectangle(cr, kHatchX - 2, kHatchY - 2, kHatchW + 4, kHatchH + 4);
    if (!open) {
        paint(cr, {0.62, 0.64, 0.68}, kHatchY, kHatchY + kHatchH, 0);
        set(cr, {0.35, 0.36, 0.40}), cairo_set_line_width(cr, 1);
        for (double y = kHatchY + 2.5; y < kHatchY + kHatchH; y += 3)
            cairo_move_to(cr, kHatchX - 2, y), cairo_line_to(cr, kHatchX + kHatchW + 2, y);
        cairo_stroke(cr);
        return;
    }
    paint(cr, {0.99, 0.86, 0.60}, kHatchY, kHatchY + kHatchH, 0);
    glow(cr, kHatchX + kHatchW / 2, kHatchY, 2, 30, {1, 1, 0.85}, 0.6);
    cairo_move_to(cr, kHatchX, kHatchY + 6), cairo_line_to(cr, kHatchX + kHatchW, kHatchY + 6);  // a shelf
    set(cr, kWoodDark), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {  // cups on the shelf
        roundRect(cr, kHatchX + 5 + i * 6, kHatchY + 1, 4, 5, 1);
        flat(cr, i % 2 ? Rgb{0.95, 0.95, 0.95} : Rgb{0.85, 0.35, 0.30}, 0.8);
    }
    // A paper bag of food waiting on the counter.
    const double bx = kHatchX + kHatchW - 14, by = kHatchY + 4;
    roundRect(cr, bx, by, 10, 11, 1);
    paint(cr, {0.82, 0.64, 0.42}, by, by + 11, 1.2);
    cairo_move_to(cr, bx + 1, by + 2), cairo_line_to(cr, bx + 9, by + 2);
    inkLine(cr, 0.8);
}

// The glass panes of the hatch, pushed to the sides.
void drawDoorBack(cairo_t* cr, const Frame&) {
    for (double x : {kHatchX - 1, kHatchX + kHatchW - 9}) {
        cairo_rectangle(cr, x, kHatchY - 1, 10, kHatchH + 2);
        set(cr, {0.80, 0.92, 1.0}, 0.45), cairo_fill_preserve(cr);
        set(cr, {0.40, 0.45, 0.50}), cairo_set_line_width(cr, 1), cairo_stroke(cr);
        cairo_move_to(cr, x + 2, kHatchY + 2), cairo_line_to(cr, x + 5, kHatchY - 1 + 5);
        set(cr, {1, 1, 1}, 0.7), cairo_stroke(cr);
    }
}

// A small round cartoon car driving to the right, seen from the side and a little from above.
// Its face is in the side window (eyes) and on the front wing (mouth).
void drawCar(cairo_t* cr, const Frame& f, bool angry, bool mask) {
    FigurePainter p{cr, mask};
    p.line = 1.8;
    if (mask) cairo_set_source_rgb(cr, 0, 0, 0), cairo_paint(cr);  // opaque: the picture's alpha shapes the car
    const double base = f.h - 8;
    p.shadow(f.w / 2, base + 4, f.w / 2 - 6, 4);
    // The body and the roof take the car's colour.
    roundRect(cr, 5, base - 20, f.w - 10, 20, 8);
    p.cloth(base - 20, base);
    cairo_move_to(cr, 22, base - 18);
    cairo_curve_to(cr, 24, base - 37, 30, base - 41, 46, base - 41);
    cairo_curve_to(cr, 64, base - 41, 70, base - 34, 76, base - 18);
    cairo_close_path(cr);
    p.cloth(base - 41, base - 18);
    // Windows: the front one holds the eyes, so that the face never lies on the tinted body.
    const Rgb glass{0.75, 0.90, 0.98};
    cairo_move_to(cr, 27, base - 20), cairo_curve_to(cr, 29, base - 32, 33, base - 36, 43, base - 36);
    cairo_line_to(cr, 43, base - 20), cairo_close_path(cr);
    p.part(glass, base - 36, base - 20);
    cairo_move_to(cr, 47, base - 20), cairo_line_to(cr, 47, base - 37);
    cairo_curve_to(cr, 62, base - 37, 67, base - 32, 72, base - 20), cairo_close_path(cr);
    p.part(glass, base - 37, base - 20);
    if (!mask) {
        shine(cr, 30, base - 34, 10, 4, 0.6);
        p.sheen(40, base - 14, 30);
    }
    // Bumpers, lights, door line, wheels, and the chrome grille that holds the mouth.
    roundRect(cr, 3, base - 9, 6, 6, 2), p.part({0.80, 0.82, 0.86}, base - 9, base - 3);
    ellipse(cr, f.w - 8, base - 15, 2.5, 3), p.part({1.0, 0.95, 0.65}, base - 18, base - 12);
    ellipse(cr, 7, base - 15, 2, 2.5), p.part({0.95, 0.35, 0.25}, base - 18, base - 12);
    cairo_move_to(cr, 45, base - 19), cairo_line_to(cr, 45, base - 4);
    p.ink(1.2);
    for (double wx : {24.0, f.w - 24}) {
        ellipse(cr, wx, base, 8.5, 8.5), p.part({0.18, 0.17, 0.19}, base - 8, base + 8);
        ellipse(cr, wx, base, 3.8, 3.8), p.part({0.82, 0.84, 0.88}, base - 4, base + 4);
    }
    const double mx = f.w - 12, my = base - 7;
    roundRect(cr, mx - 8, my - 5, 16, 9, 3), p.part({0.86, 0.88, 0.92}, my - 5, my + 4);
    if (!mask) {
        if (angry)
            cairo_move_to(cr, mx - 5, my + 2), cairo_curve_to(cr, mx - 2, my - 2.5, mx + 2, my - 2.5, mx + 5, my + 2);
        else
            cairo_move_to(cr, mx - 5, my - 2), cairo_curve_to(cr, mx - 2, my + 3, mx + 2, my + 3, mx + 5, my - 2);
        inkLine(cr, 1.6);
    }
    // The eyes in the front window.
    for (double ex : {54.0, 61.0}) {
        ellipse(cr, ex, base - 27, 3.2, 4), p.part({1, 1, 1}, base - 31, base - 23);
        ellipse(cr, ex + 1, base - 26.5, 1.6, 2.2), p.solid(kInk);
        if (angry) {
            cairo_move_to(cr, ex - 3.5, base - 34 + (ex < 58 ? 0 : 2)), cairo_line_to(cr, ex + 3, base - 32);
            p.ink(1.8);
        }
    }
    if (angry && !mask) {  // steam from the bonnet
        for (int i = 0; i < 2; ++i) {
            ellipse(cr, f.w - 12 + i * 5, base - 28 - i * 5, 3.5 - i, 3 - i);
            set(cr, {1, 1, 1}, 0.85), cairo_fill_preserve(cr);
            inkLine(cr, 0.8);
        }
    }
}

}  // namespace

void addCallArt(ArtList& list, const ArtContext&) {
    const std::string phone = kWorld + "phone/", drive = kWorld + "drive/";
    list.push_back(
        {phone + "phone_with_handset.dds", [](cairo_t* cr, const Frame& f) { drawPhone(cr, f, true, -1, false); }});
    list.push_back(
        {phone + "phone_ring.dds", [](cairo_t* cr, const Frame& f) { drawPhone(cr, f, true, f.index, true); }});
    list.push_back({phone + "phone_without_handset.dds",
                    [](cairo_t* cr, const Frame& f) { drawPhone(cr, f, false, -1, f.index % 2 == 0); }});
    list.push_back({phone + "phone_active.dds",
                    hoverLook([](cairo_t* cr, const Frame& f) { drawPhone(cr, f, true, -1, false); })});
    list.push_back({phone + "progress.dds", drawProgress});
    list.push_back({drive + "window.dds", drawWindow});
    list.push_back({drive + "window_active.dds", [look = activeLook(drawWindow)](cairo_t* cr, const Frame& f) {
                        look(cr, f);
                        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);  // the hatch stays open
                        cairo_rectangle(cr, kHatchX + 1, kHatchY + 1, kHatchW - 2, kHatchH - 2);
                        cairo_fill(cr);
                        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                    }});
    list.push_back({drive + "window_back.dds", [](cairo_t* cr, const Frame& f) { drawWindowBack(cr, f, false); }});
    list.push_back({drive + "window_back1.dds", [](cairo_t* cr, const Frame& f) { drawWindowBack(cr, f, true); }});
    list.push_back({drive + "door_back.dds", drawDoorBack});
    list.push_back({drive + "car_happy.dds", [](cairo_t* cr, const Frame& f) { drawCar(cr, f, false, false); }});
    list.push_back({drive + "car_angry.dds", [](cairo_t* cr, const Frame& f) { drawCar(cr, f, true, false); }});
    list.push_back({drive + "car_mask.dds", [](cairo_t* cr, const Frame& f) { drawCar(cr, f, false, true); }});
}

}  // namespace content::art
