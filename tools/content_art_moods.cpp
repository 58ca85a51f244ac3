// What the customers feel and want: the mood badge (nine faces from delighted at 9 to furious
// at 1, each in its own colour, so that a glance at the queue tells who is about to leave) and
// the thought cloud with the wishes drawn on it (order, snack, bill, phone call).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "content_art_draw.h"

namespace content::art {
namespace {

const std::string kCharacters = "data/game/characters/";

// The badge's colour: green when delighted, through yellow and orange, to red when furious.
Rgb moodColour(int mood) {
    const Rgb green{0.36, 0.76, 0.36}, yellow{0.98, 0.82, 0.26}, orange{0.96, 0.55, 0.20}, red{0.90, 0.22, 0.18};
    if (mood >= 7) return mix(yellow, green, (mood - 6) / 3.0);
    if (mood >= 4) return mix(orange, yellow, (mood - 3) / 3.0);
    return mix(red, orange, (mood - 1) / 2.0);
}

// A round face for mood 1 (furious) to 9 (delighted).
void drawMood(cairo_t* cr, const Frame& f, int mood) {
    const double c = f.w / 2, r = f.w / 2 - 2.5;
    ellipse(cr, c, c, r, r);
    paint(cr, moodColour(mood), c - r, c + r, 1.8);
    ellipse(cr, c - r * 0.35, c - r * 0.45, r * 0.35, r * 0.2);
    set(cr, {1, 1, 1}, 0.35), cairo_fill(cr);
    // Eyes: happy arcs when delighted, dots otherwise; brows lower as the temper rises.
    for (int s : {-1, 1}) {
        const double ex = c + s * 4.8, ey = c - 1.5;
        if (mood >= 8) {
            cairo_arc(cr, ex, ey + 1.2, 2.2, M_PI * 1.1, M_PI * 1.9);
            inkLine(cr, 1.6);
        } else {
            ellipse(cr, ex, ey, 1.6, mood <= 2 ? 1.6 : 2.2);
            set(cr, kInk), cairo_fill(cr);
        }
        if (mood <= 5) {
            const double tilt = (6 - mood) * 0.55;
            cairo_move_to(cr, ex - s * 2.8, ey - 4.2 - tilt * 0.4);
            cairo_line_to(cr, ex + s * 2.4, ey - 4.2 + tilt * 0.6);
            inkLine(cr, 1.5);
        }
    }
    // The mouth bends from a wide grin to a deep frown; at 1 it shouts.
    const double my = c + 5.5, bend = (mood - 5) * 0.9;
    if (mood == 9) {
        cairo_move_to(cr, c - 5.5, my - 1.5);
        cairo_curve_to(cr, c - 4, my + 5, c + 4, my + 5, c + 5.5, my - 1.5);
        cairo_close_path(cr);
        flat(cr, {0.55, 0.12, 0.12}, 1.3);
    } else if (mood == 1) {
        roundRect(cr, c - 4, my - 2.5, 8, 5, 1.5);
        flat(cr, {0.55, 0.12, 0.12}, 1.3);
    } else {
        cairo_move_to(cr, c - 5, my - bend * 0.3);
        cairo_curve_to(cr, c - 2, my + bend, c + 2, my + bend, c + 5, my - bend * 0.3);
        inkLine(cr, 1.6);
    }
    if (mood <= 2) {  // steam puffs
        for (int s : {-1, 1}) {
            ellipse(cr, c + s * (r - 1), 4.5, 2.6, 2.2);
            set(cr, {1, 1, 1}, 0.95), cairo_fill_preserve(cr);
            inkLine(cr, 0.9);
        }
    }
}

// The thought cloud: puffy, with two small bubbles trailing down to the left towards the
// thinker; the wish is drawn over its middle.
void drawCloud(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, cy = 25;
    const double puffs[][3] = {{-16, 2, 11}, {-6, -7, 12}, {8, -7, 12}, {18, 1, 11}, {8, 10, 11}, {-7, 10, 11}};
    for (int pass = 0; pass < 2; ++pass) {  // an outline under all the puffs, then their fill
        for (const auto& pf : puffs) ellipse(cr, cx + pf[0], cy + pf[1], pf[2], pf[2] * 0.9);
        ellipse(cr, cx, cy + 1, 18, 13);
        if (pass == 0) {
            set(cr, kInk), cairo_set_line_width(cr, 3.6), cairo_stroke(cr);
        } else {
            paint(cr, {1, 1, 1}, cy - 18, cy + 20, 0);
        }
    }
    for (const auto& [x, y, r] : {std::tuple{8.0, 50.0, 3.0}, {14.0, 43.0, 4.2}}) {
        ellipse(cr, x, y, r, r);
        flat(cr, {0.98, 0.98, 1.0}, 1.5);
    }
}

// The wishes, 32 x 32, drawn on the cloud.
void drawOrderIcon(cairo_t* cr, const Frame& f) {  // a notepad and a pencil
    cairo_save(cr);
    cairo_translate(cr, f.w / 2 - 2, f.h / 2);
    cairo_rotate(cr, -0.12);
    roundRect(cr, -8, -11, 16, 22, 2);
    paint(cr, {0.99, 0.98, 0.90}, -11, 11, 1.6);
    cairo_rectangle(cr, -8, -11, 16, 4);
    flat(cr, {0.88, 0.30, 0.26}, 1.2);
    set(cr, {0.30, 0.32, 0.55}), cairo_set_line_width(cr, 1.2);
    for (int l = 0; l < 4; ++l) cairo_move_to(cr, -5, -3 + l * 3.6), cairo_line_to(cr, 5 - (l % 2) * 3, -3 + l * 3.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, f.w / 2 + 4, f.h / 2 + 9), cairo_line_to(cr, f.w / 2 + 12, f.h / 2 - 7);
    inkLine(cr, 4.5);
    cairo_move_to(cr, f.w / 2 + 4, f.h / 2 + 9), cairo_line_to(cr, f.w / 2 + 12, f.h / 2 - 7);
    set(cr, {0.98, 0.80, 0.25}), cairo_set_line_width(cr, 2.4), cairo_stroke(cr);
}

void drawSnackIcon(cairo_t* cr, const Frame& f) {  // a cupcake with a cherry
    const double cx = f.w / 2;
    cairo_move_to(cr, cx - 8, 15), cairo_line_to(cr, cx + 8, 15), cairo_line_to(cr, cx + 6, f.h - 4);
    cairo_line_to(cr, cx - 6, f.h - 4), cairo_close_path(cr);
    paint(cr, {0.90, 0.55, 0.55}, 15, f.h - 4, 1.5);
    cairo_move_to(cr, cx - 10, 16);
    cairo_curve_to(cr, cx - 11, 7, cx - 4, 5, cx, 5);
    cairo_curve_to(cr, cx + 4, 5, cx + 11, 7, cx + 10, 16);
    cairo_curve_to(cr, cx + 4, 18, cx - 4, 18, cx - 10, 16);
    cairo_close_path(cr);
    paint(cr, {0.98, 0.76, 0.86}, 5, 18, 1.5);
    ellipse(cr, cx + 1, 4.5, 3, 2.8);
    flat(cr, {0.88, 0.15, 0.20}, 1.2);
}

void drawPayIcon(cairo_t* cr, const Frame& f) {  // a banknote and two coins
    cairo_save(cr);
    cairo_translate(cr, f.w / 2 - 2, f.h / 2 - 3);
    cairo_rotate(cr, -0.2);
    roundRect(cr, -11, -6, 22, 12, 1.5);
    paint(cr, {0.55, 0.80, 0.50}, -6, 6, 1.5);
    ellipse(cr, 0, 0, 3.5, 3.5);
    set(cr, {0.30, 0.55, 0.30}), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    cairo_restore(cr);
    for (const auto& [x, y] : {std::pair{f.w / 2 + 5, f.h / 2 + 7}, {f.w / 2 - 5, f.h / 2 + 9}}) {
        ellipse(cr, x, y, 5.5, 5);
        paint(cr, kGold, y - 5, y + 5, 1.4);
        star(cr, x, y + 0.3, 2.6, 1.1, 5);
        set(cr, shade(kGold, 0.75)), cairo_fill(cr);
    }
}

void drawPhoneIcon(cairo_t* cr, const Frame& f) {  // a red handset with ring lines
    cairo_save(cr);
    cairo_translate(cr, f.w / 2, f.h / 2 + 2);
    cairo_rotate(cr, -0.5);
    cairo_move_to(cr, -11, 3);
    cairo_curve_to(cr, -11, -4, -7, -5, -5, -3);
    cairo_line_to(cr, 5, -3);
    cairo_curve_to(cr, 7, -5, 11, -4, 11, 3);
    cairo_curve_to(cr, 11, 6, 6, 6, 5, 3);
    cairo_line_to(cr, -5, 3);
    cairo_curve_to(cr, -6, 6, -11, 6, -11, 3);
    cairo_close_path(cr);
    paint(cr, {0.86, 0.22, 0.20}, -5, 6, 1.6);
    cairo_restore(cr);
    for (int k = 0; k < 2; ++k) {
        cairo_arc(cr, f.w / 2 + 3, f.h / 2 - 3, 8 + k * 4, -M_PI * 0.45, -M_PI * 0.1);
        cairo_new_sub_path(cr);
    }
    inkLine(cr, 1.6);
}

}  // namespace

void addMoodArt(ArtList& list, const ArtContext&) {
    list.push_back({kCharacters + "mood/mood.dds",
                    [](cairo_t* cr, const Frame& f) { drawMood(cr, f, 9 - f.index); }});  // frame k: mood 9 - k
    list.push_back({kCharacters + "mood/mood_1.dds", [](cairo_t* cr, const Frame& f) { drawMood(cr, f, 1); }});
    list.push_back({kCharacters + "mood/mood_2.dds", [](cairo_t* cr, const Frame& f) { drawMood(cr, f, 2); }});
    list.push_back({kCharacters + "think/cloud.dds", drawCloud});
    list.push_back({kCharacters + "think/order.dds", drawOrderIcon});
    list.push_back({kCharacters + "think/snack.dds", drawSnackIcon});
    list.push_back({kCharacters + "think/pay.dds", drawPayIcon});
    list.push_back({kCharacters + "think/phone.dds", drawPhoneIcon});
}

}  // namespace content::art
