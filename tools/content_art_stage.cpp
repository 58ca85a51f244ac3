// The podium on its stage: the round platform, its glow, the coloured lights it throws on the
// floor while the waiter sings, and the three things that rise onto it when it is ready (two
// loudspeakers and the microphone).
#include <cairo.h>

#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {
namespace {

const std::string kPodium = "data/game/worlds/1/podium/";
const Rgb kVelvet{0.72, 0.16, 0.24};

// A round platform seen from above at three quarters: a polished top with a gold star and a
// velvet-skirted side with a gold trim.
void drawPodium(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, topY = 46, rx = f.w / 2 - 4, ry = 14, side = 18;
    dropShadow(cr, cx + 1, topY + side + 4, rx + 1, ry * 0.8, 0.3);
    // The side: the lower half of the rim ellipse pushed down by `side`.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, topY);
    cairo_line_to(cr, cx - rx, topY + side);
    cairo_save(cr);
    cairo_translate(cr, cx, topY + side);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx, topY);
    cairo_close_path(cr);
    paint(cr, kVelvet, topY, topY + side + ry);
    for (int i = 1; i < 8; ++i) {  // the folds of the skirt
        const double a = M_PI * i / 8, x = cx - std::cos(a) * rx, y = topY + side + std::sin(a) * ry;
        cairo_move_to(cr, x, y - side + std::sin(a) * 2 - 2), cairo_line_to(cr, x, y - 2);
    }
    set(cr, shade(kVelvet, 0.65)), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    cairo_save(cr);  // gold trim along the top of the skirt
    cairo_translate(cr, cx, topY + 3);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    set(cr, kInk), cairo_set_line_width(cr, 4), cairo_stroke_preserve(cr);
    set(cr, kGold), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    // The top.
    ellipse(cr, cx, topY, rx, ry);
    paint(cr, kWood, topY - ry, topY + ry);
    ellipse(cr, cx, topY, rx - 6, ry - 4);
    set(cr, kWoodDark, 0.5), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, topY + 1);
    cairo_scale(cr, 1, ry / rx * 1.3);
    star(cr, 0, 0, 15, 6.5, 5);
    cairo_restore(cr);
    flat(cr, kGold, 1.5);
    ellipse(cr, cx - rx * 0.35, topY - ry * 0.45, rx * 0.35, ry * 0.25);
    set(cr, {1, 1, 1}, 0.25), cairo_fill(cr);
}

// A spot of light thrown on the floor, white so that the game can colour it.
void drawLight(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, cy = f.h / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.62);  // a round spot seen at three quarters
    glow(cr, 0, 0, 2, f.w / 2 - 0.5, {1, 1, 1}, 0.95);
    glow(cr, 0, 0, 0, f.w / 4, {1, 1, 1}, 0.8);
    cairo_restore(cr);
}

// A loudspeaker cabinet with two cones, turned a little towards the room.
void drawSpeaker(cairo_t* cr, const Frame& f, bool right) {
    cairo_save(cr);
    if (right) {
        cairo_translate(cr, f.w, 0);
        cairo_scale(cr, -1, 1);
    }
    dropShadow(cr, 12, f.h - 3, 10, 2.5, 0.3);
    roundRect(cr, 3, 3, 18, 6, 2);  // the top face
    paint(cr, {0.38, 0.34, 0.34}, 3, 9, 1.5);
    roundRect(cr, 3, 7, 18, f.h - 10, 2);
    paint(cr, {0.22, 0.20, 0.22}, 7, f.h - 3, 1.5);
    for (const auto& [y, r] : {std::pair{14.0, 5.0}, {24.0, 3.2}}) {
        ellipse(cr, 12, y, r, r);
        paint(cr, {0.50, 0.50, 0.54}, y - r, y + r, 1.2);
        ellipse(cr, 12, y, r * 0.4, r * 0.4);
        flat(cr, {0.15, 0.15, 0.16}, 0.8);
    }
    cairo_restore(cr);
}

// A chrome microphone on its stand.
void drawMicrophone(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2;
    ellipse(cr, cx, f.h - 4, 8, 2.5);  // the foot
    paint(cr, {0.28, 0.28, 0.30}, f.h - 7, f.h - 1, 1.5);
    cairo_move_to(cr, cx, f.h - 5), cairo_line_to(cr, cx, 12);
    inkLine(cr, 3.6);
    cairo_move_to(cr, cx, f.h - 5), cairo_line_to(cr, cx, 12);
    set(cr, kSteel), cairo_set_line_width(cr, 1.6), cairo_stroke(cr);
    roundRect(cr, cx - 4.5, 2, 9, 12, 4.5);  // the head
    paint(cr, {0.80, 0.82, 0.86}, 2, 14, 1.5);
    set(cr, kSteelDark, 0.8), cairo_set_line_width(cr, 0.7);
    for (double y = 5; y < 12; y += 2.2) cairo_move_to(cr, cx - 3.5, y), cairo_line_to(cr, cx + 3.5, y);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 4.5, 12, 9, 2.2);
    flat(cr, kGold, 0.8);
}

}  // namespace

void addStageArt(ArtList& list, const ArtContext&) {
    list.push_back({kPodium + "podium.dds", drawPodium});
    list.push_back({kPodium + "podium_active.dds", activeLook(drawPodium)});
    list.push_back({kPodium + "podium_light.dds", drawLight, true});
    list.push_back({kPodium + "podium_item1.dds", [](cairo_t* cr, const Frame& f) { drawSpeaker(cr, f, false); }});
    list.push_back({kPodium + "podium_item2.dds", [](cairo_t* cr, const Frame& f) { drawSpeaker(cr, f, true); }});
    list.push_back({kPodium + "podium_item3.dds", drawMicrophone});
}

}  // namespace content::art
