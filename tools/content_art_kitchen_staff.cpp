// The cook behind the counter (standing, working at the board, walking up and down his round)
// and the cat that wanders in on some days (walking, sitting down, sitting with its head turned
// towards the mouse, reacting to a click, standing up, and its tail).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {
namespace {

// ---- The cook --------------------------------------------------------------------------------

const Rgb kCookSkin{0.97, 0.76, 0.62}, kChefWhite{0.98, 0.98, 0.96}, kCheck{0.45, 0.45, 0.50},
    kNeckerchief{0.85, 0.22, 0.22}, kClog{0.18, 0.14, 0.12}, kMoustache{0.40, 0.24, 0.14};

// The tall pleated toque; `bottom` is the lower edge of its band.
void chefHat(FigurePainter& p, double cx, double bottom) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, cx - 10, bottom - 6);  // the puffed top as one outline
    cairo_curve_to(cr, cx - 17, bottom - 10, cx - 14, bottom - 21, cx - 6, bottom - 18);
    cairo_curve_to(cr, cx - 4, bottom - 25, cx + 4, bottom - 25, cx + 6, bottom - 18);
    cairo_curve_to(cr, cx + 14, bottom - 21, cx + 17, bottom - 10, cx + 10, bottom - 6);
    cairo_close_path(cr);
    p.part(kChefWhite, bottom - 24, bottom - 6);
    for (int s : {-1, 1}) cairo_move_to(cr, cx + s * 4, bottom - 8), cairo_line_to(cr, cx + s * 5, bottom - 16);
    p.ink(0.8);
    roundRect(cr, cx - 11, bottom - 8, 22, 8, 2);  // the band
    p.part(kChefWhite, bottom - 8, bottom);
}

// The cook's head from the front (a moustache and rosy cheeks) or from the back.
void cookHead(FigurePainter& p, double cx, double cy, bool back) {
    cairo_t* cr = p.cr;
    for (int s : {-1, 1}) ellipse(cr, cx + s * 12, cy + 2, 2.5, 3.2), p.part(kCookSkin, cy - 1, cy + 5);
    ellipse(cr, cx, cy + 1, 12, 12);
    p.part(kCookSkin, cy - 11, cy + 13);
    if (back) {  // short hair under the hat, the neck below it
        cairo_move_to(cr, cx - 12, cy - 4);
        cairo_curve_to(cr, cx - 13, cy + 4, cx - 9, cy + 8, cx, cy + 8);
        cairo_curve_to(cr, cx + 9, cy + 8, cx + 13, cy + 4, cx + 12, cy - 4);
        cairo_close_path(cr);
        p.part(kMoustache, cy - 4, cy + 8);
    } else {
        for (int s : {-1, 1}) {
            ellipse(cr, cx + s * 4.5, cy + 1, 1.6, 2.2), p.solid(kInk);
            ellipse(cr, cx + s * 7.5, cy + 5.5, 2.3, 1.4);
            set(cr, {0.96, 0.45, 0.45}, 0.55), cairo_fill(cr);
            cairo_move_to(cr, cx, cy + 5);  // the moustache, curled at the ends
            cairo_curve_to(cr, cx + s * 3, cy + 3, cx + s * 7, cy + 4, cx + s * 8, cy + 7);
            cairo_curve_to(cr, cx + s * 6, cy + 6, cx + s * 3, cy + 7.5, cx, cy + 6.5);
            cairo_close_path(cr);
            p.part(kMoustache, cy + 3, cy + 8);
        }
        ellipse(cr, cx, cy + 3.5, 2.2, 1.8), p.part(shade(kCookSkin, 0.92), cy + 2, cy + 5);  // the nose
    }
    chefHat(p, cx, cy - 3);
}

// The white double-breasted jacket with its neckerchief (front) or its plain back.
void cookJacket(FigurePainter& p, double cx, double top, double bottom, bool back) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, cx - 15, top + 5);
    cairo_curve_to(cr, cx - 15, top, cx + 15, top, cx + 15, top + 5);
    cairo_curve_to(cr, cx + 18, top + 14, cx + 17, bottom - 4, cx + 15, bottom);
    cairo_line_to(cr, cx - 15, bottom);
    cairo_curve_to(cr, cx - 17, bottom - 4, cx - 18, top + 14, cx - 15, top + 5);
    cairo_close_path(cr);
    p.part(kChefWhite, top, bottom);
    if (back) return;
    for (int s : {-1, 1})
        for (int i = 0; i < 3; ++i) ellipse(cr, cx + s * 5, top + 10 + i * 6, 1.2, 1.2), p.solid(kSteelDark);
    cairo_move_to(cr, cx - 6, top + 1), cairo_line_to(cr, cx + 6, top + 1), cairo_line_to(cr, cx, top + 8);
    cairo_close_path(cr);
    p.part(kNeckerchief, top, top + 8);
}

void cookLegs(FigurePainter& p, double cx, double hipY, double stride, bool back) {
    for (int s : {-1, 1}) {
        const double up = std::max(0.0, s * stride) * (back ? 4 : 6), footY = 87 - up;
        p.limb(cx + s * 6, hipY, cx + s * 6.5, footY - 3, s * stride > 0 ? kCheck : shade(kCheck, 0.85), 9);
        ellipse(p.cr, cx + s * 7, footY, 6.5, back ? 2.6 : 3.4);
        p.part(kClog, footY - 3, footY + 3);
    }
}

// Standing at rest, hands on the hips, breathing.
void drawCookStand(cairo_t* cr, const Frame& f) {
    FigurePainter p{cr, false};
    const double cx = f.w / 2, bob = std::sin(f.phase() * 2 * M_PI) * 0.8;
    p.shadow(cx, 90, 18, 4.5);
    cookLegs(p, cx, 68, 0, false);
    for (int s : {-1, 1}) {  // arms bent to the hips
        p.limb(cx + s * 14, 45 + bob, cx + s * 22, 56 + bob, kChefWhite, 7);
        p.limb(cx + s * 22, 56 + bob, cx + s * 14, 64 + bob, kChefWhite, 6.5);
        ellipse(cr, cx + s * 14, 64 + bob, 3.5, 3.5), p.part(kCookSkin, 60, 68);
    }
    cookJacket(p, cx, 38 + bob, 70, false);
    cookHead(p, cx, 29 + bob, false);
}

// Working at the board, seen from behind: the knife hand chops, the other holds the food.
void drawCookCooking(cairo_t* cr, const Frame& f) {
    FigurePainter p{cr, false};
    const double cx = f.w / 2, chop = std::fabs(std::sin(f.phase() * 2 * M_PI * 1.5));
    p.shadow(cx, 90, 18, 4.5);
    cookLegs(p, cx, 68, 0, true);
    cookJacket(p, cx, 38, 70, true);
    cookHead(p, cx, 29, true);
    p.limb(cx - 14, 45, cx - 18, 38, kChefWhite, 7);  // elbows out, hands at the board above
    p.limb(cx + 14, 45, cx + 19, 36 - chop * 6, kChefWhite, 7);
    if (chop > 0.7 && !p.mask) {
        for (int k = 0; k < 3; ++k)
            cairo_move_to(cr, cx + 22 + k * 3, 28 - k), cairo_line_to(cr, cx + 25 + k * 3, 24 - k);
        inkLine(cr, 1);
    }
}

// Walking along the kitchen: from the front (down) or from the back (up).
void drawCookWalk(cairo_t* cr, const Frame& f, bool back) {
    FigurePainter p{cr, false};
    const double phase = f.phase() * 2 * M_PI, stride = std::sin(phase), lift = std::fabs(std::cos(phase)) * 2;
    const double cx = f.w / 2;
    p.shadow(cx, 90, 17, 4.5);
    cookLegs(p, cx, 68 - lift, stride, back);
    for (int s : {-1, 1}) {
        const double hy = 62 - lift + s * stride * 4 * (back ? -1 : 1);
        p.limb(cx + s * 14, 45 - lift, cx + s * 19, hy, kChefWhite, 7);
        ellipse(cr, cx + s * 19, hy + 2, 3.5, 3.5), p.part(kCookSkin, hy - 2, hy + 6);
    }
    cookJacket(p, cx, 38 - lift, 70 - lift, back);
    cookHead(p, cx, 29 - lift, back);
}

// ---- The cat --------------------------------------------------------------------------------

const Rgb kFur{0.96, 0.62, 0.30}, kFurDark{0.80, 0.42, 0.18}, kFurLight{1.0, 0.95, 0.88}, kCatNose{0.95, 0.50, 0.55};

void catEars(cairo_t* cr, double hx, double hy, double turn) {
    for (int s : {-1, 1}) {
        const double ex = hx + s * 6 + turn;
        cairo_move_to(cr, ex - 4, hy - 4), cairo_line_to(cr, ex + s * 1.5, hy - 13), cairo_line_to(cr, ex + 4, hy - 4);
        cairo_close_path(cr);
        flat(cr, kFur, 1.4);
        cairo_move_to(cr, ex - 2, hy - 5), cairo_line_to(cr, ex + s, hy - 10), cairo_line_to(cr, ex + 2, hy - 5);
        cairo_close_path(cr);
        flat(cr, kCatNose, 0);
    }
}

// The cat's head; `look` turns the face (-1 down .. +1 up), `happy` closes the eyes.
void catHead(cairo_t* cr, double hx, double hy, double look, bool happy, double turn = 3) {
    catEars(cr, hx, hy, turn * 0.5);
    ellipse(cr, hx, hy, 10.5, 9);
    paint(cr, kFur, hy - 9, hy + 9, 1.6);
    for (int k = 0; k < 3; ++k) {  // tabby stripes on the forehead
        cairo_move_to(cr, hx - 3 + k * 3 + turn * 0.4, hy - 8.5),
            cairo_line_to(cr, hx - 3 + k * 3 + turn * 0.4, hy - 5);
    }
    set(cr, kFurDark), cairo_set_line_width(cr, 1.4), cairo_stroke(cr);
    const double fx = hx + turn, fy = hy + 1 - look * 2.5;
    ellipse(cr, fx, fy + 3, 5, 3.5);  // the white muzzle
    flat(cr, kFurLight, 0);
    for (int s : {-1, 1}) {
        if (happy) {
            cairo_arc(cr, fx + s * 4, fy - 1, 2, M_PI * 1.1, M_PI * 1.9), inkLine(cr, 1.3);
        } else {
            ellipse(cr, fx + s * 4, fy - 1, 1.8, 2.3), set(cr, {0.35, 0.60, 0.25}), cairo_fill_preserve(cr);
            inkLine(cr, 0.8);
            ellipse(cr, fx + s * 4 + 0.3, fy - 1, 0.7, 1.7), set(cr, kInk), cairo_fill(cr);
        }
        cairo_move_to(cr, fx + s * 5, fy + 3), cairo_line_to(cr, fx + s * 11, fy + 2 + s * 0.0);
        cairo_move_to(cr, fx + s * 5, fy + 4.5), cairo_line_to(cr, fx + s * 11, fy + 5.5);
        set(cr, kInk, 0.6), cairo_set_line_width(cr, 0.7), cairo_stroke(cr);
    }
    ellipse(cr, fx, fy + 2, 1.4, 1), flat(cr, kCatNose, 0.7);
    cairo_move_to(cr, fx - 2, fy + 4.5), cairo_curve_to(cr, fx - 1, fy + 5.5, fx, fy + 5, fx, fy + 4);
    cairo_curve_to(cr, fx, fy + 5, fx + 1, fy + 5.5, fx + 2, fy + 4.5);
    inkLine(cr, 0.9);
}

// Walking to the right: the body level, legs stepping in pairs, the tail up.
void drawCatWalk(cairo_t* cr, const Frame& f) {
    const double t = f.phase() * 2 * M_PI, bob = std::fabs(std::sin(t)) * 1.2;
    dropShadow(cr, 30, 44, 20, 3, 0.25);
    cairo_move_to(cr, 13, 28 - bob);  // the tail, curving up
    cairo_curve_to(cr, 4, 24, 4, 12 + std::sin(t) * 2, 9, 8 + std::sin(t) * 2);
    set(cr, kInk), cairo_set_line_width(cr, 5.5), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND),
        cairo_stroke_preserve(cr);
    set(cr, kFur), cairo_set_line_width(cr, 3), cairo_stroke(cr);
    for (int pair = 0; pair < 2; ++pair)
        for (int k = 0; k < 2; ++k) {
            const double x = pair ? 40 : 19, swing = std::sin(t + (k ^ pair) * M_PI) * 4;
            const double up = std::max(0.0, -std::cos(t + (k ^ pair) * M_PI)) * 2;
            roundRect(cr, x - 2.5 + swing * 0.5 + k * 3, 32 - bob, 5, 11 - up, 2.5);
            paint(cr, k ? kFur : kFurDark, 32, 43, 1.3);
        }
    ellipse(cr, 29, 29 - bob, 16, 8);
    paint(cr, kFur, 21 - bob, 37 - bob, 1.6);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 22 + k * 6, 22 - bob), cairo_line_to(cr, 24 + k * 6, 28 - bob);
    }
    set(cr, kFurDark), cairo_set_line_width(cr, 1.6), cairo_stroke(cr);
    catHead(cr, 47, 21 - bob, 0.2, false, 3);
}

// Sitting, seen from the front: `look` -1 down .. +1 up; `happy` for the purring hover look.
void drawCatSitting(cairo_t* cr, const Frame& f, double look, bool happy, double sink = 0) {
    const double cx = f.w / 2 + 2;
    dropShadow(cr, cx, 44, 16, 3, 0.25);
    ellipse(cr, cx, 34, 12, 10);  // the body
    paint(cr, kFur, 24, 44, 1.6);
    ellipse(cr, cx, 35, 6, 7);  // the white chest
    flat(cr, kFurLight, 0);
    for (int s : {-1, 1}) {  // front paws
        ellipse(cr, cx + s * 4, 43, 3.2, 2.2);
        paint(cr, kFurLight, 41, 45, 1.2);
    }
    catHead(cr, cx, 19 + sink * 1.3, look, happy, 2 + look * 0.5);
}

void drawCatTail(cairo_t* cr, const Frame& f) {  // the tail flicking
    const double flick = std::sin(f.phase() * 2 * M_PI) * 5;
    cairo_move_to(cr, f.w / 2 + 8, f.h - 6);
    cairo_curve_to(cr, f.w / 2 - 2, f.h - 6, f.w / 2 - 8, f.h / 2 + 2, f.w / 2 - 6 + flick, 6);
    set(cr, kInk), cairo_set_line_width(cr, 5.5), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND),
        cairo_stroke_preserve(cr);
    set(cr, kFur), cairo_set_line_width(cr, 3), cairo_stroke(cr);
}

double progress(const Frame& f) { return f.count > 1 ? double(f.index) / (f.count - 1) : 1; }

}  // namespace

void addKitchenStaffArt(ArtList& list, const ArtContext&) {
    const std::string cook = "data/game/characters/cook/", cat = "data/game/characters/cat/";
    list.push_back({cook + "stand.dds", drawCookStand});
    list.push_back({cook + "cooking.dds", drawCookCooking});
    list.push_back({cook + "run_up.dds", [](cairo_t* cr, const Frame& f) { drawCookWalk(cr, f, true); }});
    list.push_back({cook + "run_down.dds", [](cairo_t* cr, const Frame& f) { drawCookWalk(cr, f, false); }});
    list.push_back({cat + "move.dds", drawCatWalk});
    list.push_back({cat + "sit_down.dds", [](cairo_t* cr, const Frame& f) {  // from walking to sitting
                        drawCatSitting(cr, f, 0, false, (1 - progress(f)) * 6);
                    }});
    list.push_back(
        {cat + "stand_up.dds", [](cairo_t* cr, const Frame& f) { drawCatSitting(cr, f, 0, false, progress(f) * 6); }});
    // Sitting: frame 0 looks down, the middle frame ahead, the next to last up; the last one is
    // the hover look, eyes shut and purring.
    list.push_back({cat + "sit.dds", [](cairo_t* cr, const Frame& f) {
                        const int turns = std::max(1, f.count - 2);
                        drawCatSitting(cr, f, f.last() ? 0 : std::min(1.0, 2.0 * f.index / turns - 1), f.last());
                    }});
    list.push_back({cat + "clicked.dds", [](cairo_t* cr, const Frame& f) {  // a happy little hop
                        cairo_translate(cr, 0, -std::sin(progress(f) * M_PI) * 5);
                        drawCatSitting(cr, f, 0.4, true);
                    }});
    list.push_back({cat + "tail.dds", drawCatTail});
}

}  // namespace content::art
