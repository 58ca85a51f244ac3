// The interface pictures: buttons in their four looks, text-button middles and caps, check
// boxes, list and scroll-bar parts, the career day plates with their turning doilies, a steaming
// cup, the mouse cursor's three sheets and the backdrop of the widget gallery. Same warm flat
// cartoon style as the restaurant: clean dark outlines and soft shading.
#include "content_art_ui.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content_cairo.h"
#include "content_commands.h"
#include "content_dds.h"
#include "content_files.h"

namespace content {
namespace {

using Look = UiLook;
const std::pair<Look, const char*> kLooks[] = {
    {Look::Disabled, "disabled"}, {Look::Normal, "normal"}, {Look::Hover, "hover"}, {Look::Pressed, "pressed"}};

const Rgb kTomato = kUiTomato, kCream = kUiCream, kGold = kUiGold, kLeaf = kUiLeaf, kWoodUi = kUiWood, kGrey = kUiGrey;

// The face colour of a control in a look.
Rgb lookColour(Look look, Rgb base) {
    switch (look) {
        case Look::Disabled: return kGrey;
        case Look::Hover: {  // warmer and brighter: toward a sunny yellow
            const Rgb sun{1.0, 0.84, 0.36};
            const double t = 0.35;
            return shade({base.r + (sun.r - base.r) * t, base.g + (sun.g - base.g) * t, base.b + (sun.b - base.b) * t},
                         1.06);
        }
        case Look::Pressed: return shade(base, 0.80);
        default: return base;
    }
}

// A raised shape: a darker lip below the face (gone when pressed, where the face sits lower),
// the face with a soft shade and an outline, and a glossy band across its top.
void raised(cairo_t* cr, Look look, Rgb base, double top, double bottom, const std::function<void(double)>& shape) {
    const Rgb face = lookColour(look, base);
    const double lip = 4, sink = look == Look::Pressed ? lip - 1 : 0;
    if (look != Look::Pressed) {
        shape(lip);
        flat(cr, shade(face, 0.62));
    }
    shape(sink);
    paint(cr, face, top + sink, bottom - lip + sink, 2.5);
    cairo_save(cr);
    shape(sink);
    cairo_clip(cr);
    cairo_rectangle(cr, -1000, top + sink + 3, 3000, (bottom - top - lip) * 0.32);
    set(cr, {1, 1, 1}, look == Look::Disabled ? 0.18 : 0.30);
    cairo_fill(cr);
    cairo_restore(cr);
    if (look == Look::Hover) {  // a warm rim of light
        shape(sink);
        set(cr, {1.0, 0.93, 0.55}, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// A pill across [x, x + w] x [y, y + h]; parts of it may lie outside the picture (caps, middles).
void pill(cairo_t* cr, Look look, Rgb base, double x, double y, double w, double h) {
    raised(cr, look, base, y, y + h, [&](double dy) { roundRect(cr, x, y + dy, w, h - 4, (h - 4) / 2.2); });
}

// ---- Buttons ----------------------------------------------------------------------------------

constexpr int kButtonW = 168, kButtonH = 48;
// Text-button parts: the middle is cut to the caption's width, the caps close its ends.
constexpr int kMiddleW = 512, kCapW = 22;

void drawButton(cairo_t* cr, Look look) { pill(cr, look, kTomato, 3, 3, kButtonW - 6, kButtonH - 6); }

void drawMiddle(cairo_t* cr, Look look) { pill(cr, look, kLeaf, -60, 3, kMiddleW + 120, kButtonH - 6); }

void drawCap(cairo_t* cr, Look look, bool left) {
    // The same pill as the middle, its end falling inside the cap.
    if (left)
        pill(cr, look, kLeaf, 2, 3, kCapW * 6, kButtonH - 6);
    else
        pill(cr, look, kLeaf, kCapW - 2 - kCapW * 6, 3, kCapW * 6, kButtonH - 6);
}

// ---- Check box ----------------------------------------------------------------------------------

void drawCheckBox(cairo_t* cr, Look look) {
    raised(cr, look, kCream, 3, 41, [&](double dy) { roundRect(cr, 4, 3 + dy, 36, 34, 8); });
    // A recessed well for the mark.
    const double sink = look == Look::Pressed ? 3 : 0;
    roundRect(cr, 11, 10 + sink, 22, 20, 5);
    set(cr, shade(lookColour(look, kCream), 0.86));
    cairo_fill(cr);
}

void drawCheckMark(cairo_t* cr) {
    auto tick = [&] {
        cairo_move_to(cr, 10, 23);
        cairo_line_to(cr, 19, 33);
        cairo_line_to(cr, 36, 9);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    tick();
    set(cr, kInk);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    tick();
    set(cr, kLeaf);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, 12, 22);
    cairo_line_to(cr, 18.5, 29);
    set(cr, {1, 1, 1}, 0.45);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// ---- List box ---------------------------------------------------------------------------------

constexpr int kListW = 320, kListH = 220;

void drawListBack(cairo_t* cr, bool enabled) {
    const Rgb paper = enabled ? kCream : shade(kGrey, 1.25), frame = enabled ? kWoodUi : kGrey;
    roundRect(cr, 3, 3, kListW - 6, kListH - 6, 16);
    paint(cr, frame, 3, kListH - 3, 2.5);
    roundRect(cr, 12, 12, kListW - 24, kListH - 24, 10);
    paint(cr, paper, 12, kListH - 12, 2);
    // Ruled lines, like an order pad.
    for (double y = 59; y < kListH - 20; y += 32) {
        cairo_move_to(cr, 22, y + 0.5);
        cairo_line_to(cr, kListW - 22, y + 0.5);
    }
    set(cr, shade(paper, 0.80));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawListCursor(cairo_t* cr) {
    roundRect(cr, 2, 2, 248, 28, 10);
    set(cr, kGold, 0.55);
    cairo_fill_preserve(cr);
    set(cr, shade(kGold, 0.62));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// ---- Scroll bar -------------------------------------------------------------------------------

void drawTrack(cairo_t* cr, int w, int h, bool enabled) {
    const Rgb groove = enabled ? shade(kWoodUi, 0.72) : kGrey;
    roundRect(cr, 3, 3, w - 6, h - 6, std::min(w, h) / 2.0 - 3);
    paint(cr, groove, 3, h - 3, 2);
    roundRect(cr, 7, 7, w - 14, h - 14, std::min(w, h) / 2.0 - 7);
    set(cr, shade(groove, 0.75), 0.8);
    cairo_fill(cr);
}

// A round arrow button pointing at `angle` (0 = up, clockwise).
void drawArrow(cairo_t* cr, Look look, double angle) {
    raised(cr, look, kTomato, 2, 34, [&](double dy) { ellipse(cr, 17, 15 + dy, 14, 13); });
    const double sink = look == Look::Pressed ? 3 : 0;
    cairo_save(cr);
    cairo_translate(cr, 17, 15 + sink);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -7);
    cairo_line_to(cr, 7, 4);
    cairo_line_to(cr, -7, 4);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    flat(cr, lookColour(look, kCream), 1.5);
}

void drawSlider(cairo_t* cr, Look look) {
    raised(cr, look, kGold, 2, 32, [&](double dy) { roundRect(cr, 3, 2 + dy, 28, 26, 9); });
    const double sink = look == Look::Pressed ? 3 : 0;
    for (double x : {12.0, 17.0, 22.0}) {  // grip ridges
        cairo_move_to(cr, x, 9 + sink);
        cairo_line_to(cr, x, 20 + sink);
    }
    set(cr, shade(lookColour(look, kGold), 0.55));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// ---- Career day plates --------------------------------------------------------------------------

// A dinner plate seen from above: the rim in the look's colour, the well cream.
void drawPlate(cairo_t* cr, Look look) {
    const Rgb rim = lookColour(look, kTomato);
    const double sink = look == Look::Pressed ? 2 : 0;
    if (look != Look::Pressed) {
        ellipse(cr, 32, 35, 28, 28);
        flat(cr, shade(rim, 0.6));
    }
    ellipse(cr, 32, 32 + sink, 28, 28);
    paint(cr, rim, 4 + sink, 60 + sink, 2.5);
    ellipse(cr, 32, 32 + sink, 19, 19);
    paint(cr, look == Look::Disabled ? shade(kGrey, 1.3) : kCream, 13 + sink, 51 + sink, 1.5);
    ellipse(cr, 26, 24 + sink, 9, 4);
    set(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
}

// A scalloped paper doily that turns behind the plate.
void drawDoily(cairo_t* cr, Rgb colour, bool sparkles) {
    const double cx = 48, cy = 48, ring = 38;
    const int scallops = 16;
    const double bump = ring * std::sin(M_PI / scallops) + 0.8;
    cairo_new_path(cr);
    for (int i = 0; i < scallops; ++i) {
        const double b = 2 * M_PI * i / scallops;
        cairo_arc(cr, cx + ring * std::cos(b), cy + ring * std::sin(b), bump, b - M_PI / 2, b + M_PI / 2);
    }
    cairo_close_path(cr);
    paint(cr, colour, 4, 92, 2);
    // Punched holes, one per scallop: they show the turning.
    for (int i = 0; i < scallops; ++i) {
        const double b = 2 * M_PI * i / scallops;
        ellipse(cr, cx + 34 * std::cos(b), cy + 34 * std::sin(b), 2.2, 2.2);
    }
    set(cr, shade(colour, 0.6));
    cairo_fill(cr);
    if (!sparkles) return;
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 4 + i * M_PI / 2, x = cx + 41 * std::cos(a), y = cy + 41 * std::sin(a);
        cairo_move_to(cr, x, y - 6);
        cairo_line_to(cr, x + 1.6, y - 1.6);
        cairo_line_to(cr, x + 6, y);
        cairo_line_to(cr, x + 1.6, y + 1.6);
        cairo_line_to(cr, x, y + 6);
        cairo_line_to(cr, x - 1.6, y + 1.6);
        cairo_line_to(cr, x - 6, y);
        cairo_line_to(cr, x - 1.6, y - 1.6);
        cairo_close_path(cr);
        flat(cr, {1.0, 0.97, 0.70}, 1.2);
    }
}

// ---- A steaming cup (an animated picture) ---------------------------------------------------------

void drawCupFrame(cairo_t* cr, double x, double y, int frame) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, 64, 64);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    dropShadow(cr, 32, 56, 22, 5);
    ellipse(cr, 32, 52, 24, 7);  // saucer
    paint(cr, kCream, 45, 59, 2);
    // Handle, then the mug.
    ellipse(cr, 46, 40, 8, 7);
    ellipse(cr, 46, 40, 4, 3.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    paint(cr, kTomato, 33, 47, 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, 18, 32);
    cairo_line_to(cr, 46, 32);
    cairo_curve_to(cr, 46, 46, 42, 52, 32, 52);
    cairo_curve_to(cr, 22, 52, 18, 46, 18, 32);
    cairo_close_path(cr);
    paint(cr, kTomato, 32, 52, 2);
    ellipse(cr, 32, 32, 14, 3.5);
    paint(cr, {0.45, 0.27, 0.16}, 29, 36, 1.5);  // coffee
    // Two wisps of steam rising and swaying; the phase goes round once over the eight frames.
    const double phase = 2 * M_PI * frame / 8;
    for (int wisp = 0; wisp < 2; ++wisp) {
        const double baseX = wisp ? 36 : 27, shift = wisp ? M_PI : 0;
        cairo_move_to(cr, baseX, 27);
        for (double t = 0; t <= 1.0001; t += 0.1) {
            const double yy = 27 - 22 * t, xx = baseX + 4 * std::sin(phase + shift + t * 5.5) * t;
            cairo_line_to(cr, xx, yy);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set(cr, {1, 1, 1}, 0.85 - 0.25 * std::fabs(std::sin(phase + shift)));
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// ---- The cursor ---------------------------------------------------------------------------------
// Every frame is 64 x 64 with the tip at its centre (32, 32), where the game draws the mouse.

constexpr double kTipX = 32, kTipY = 32;

// The arrow, with a glint that runs down it over the frames.
void drawArrowCursor(cairo_t* cr, double x, int frame) {
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, 64, 64);
    cairo_clip(cr);
    cairo_translate(cr, x + kTipX, kTipY);
    auto shape = [&](double dx, double dy) {
        cairo_move_to(cr, 0 + dx, 0 + dy);
        cairo_line_to(cr, 0 + dx, 22 + dy);
        cairo_line_to(cr, 5.5 + dx, 17 + dy);
        cairo_line_to(cr, 10 + dx, 26.5 + dy);
        cairo_line_to(cr, 14.5 + dx, 24.5 + dy);
        cairo_line_to(cr, 10 + dx, 15.5 + dy);
        cairo_line_to(cr, 17 + dx, 15.5 + dy);
        cairo_close_path(cr);
    };
    shape(2, 2.5);
    set(cr, {0.15, 0.08, 0.05}, 0.28);
    cairo_fill(cr);
    shape(0, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, kCream, 0, 26, 2.2);
    cairo_save(cr);
    shape(0, 0);
    cairo_clip(cr);
    const double glint = -6 + frame * 9;
    cairo_move_to(cr, -4, glint);
    cairo_line_to(cr, 20, glint - 10);
    set(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

// A cartoon glove pointing up, the fingertip on the tip point; `press` (0..1) bends the finger
// and squashes the hand, `ring` (0..1) draws a widening ring of taps around the tip.
void drawHand(cairo_t* cr, double x, double press, double ring, double sparkle) {
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, 64, 64);
    cairo_clip(cr);
    cairo_translate(cr, x + kTipX, kTipY);
    cairo_scale(cr, 0.8, 0.8);  // the hand below the tip fits the half frame under it
    const Rgb glove{1.0, 0.98, 0.94};
    if (ring > 0) {
        for (int i = 0; i < 6; ++i) {
            const double a = -M_PI / 2 + (i - 2.5) * 0.42, r0 = 6 + ring * 6, r1 = 10 + ring * 8;
            cairo_move_to(cr, r0 * std::cos(a), r0 * std::sin(a));
            cairo_line_to(cr, r1 * std::cos(a), r1 * std::sin(a));
        }
        set(cr, kGold, 1.0 - ring * 0.6);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    const double finger = 13 - 4 * press;  // length of the index finger above the palm
    const double palmTop = finger, squash = 1 - 0.12 * press;
    // Shadow, palm with curled fingers, thumb, index finger.
    roundRect(cr, -5.5 + 2, palmTop + 2.5, 22, 19 * squash, 7);
    set(cr, {0.15, 0.08, 0.05}, 0.25);
    cairo_fill(cr);
    roundRect(cr, -5.5, palmTop, 22, 19 * squash, 7);
    paint(cr, glove, palmTop, palmTop + 19, 2.2);
    for (int k = 0; k < 3; ++k) {  // knuckles of the curled fingers
        ellipse(cr, 5 + k * 4.5, palmTop + 1.5, 3, 3.2);
        paint(cr, glove, palmTop - 2, palmTop + 4, 1.6);
    }
    ellipse(cr, -6, palmTop + 9, 4, 6.5);  // thumb
    paint(cr, glove, palmTop + 3, palmTop + 15, 1.8);
    roundRect(cr, -4.5, 0, 9, finger + 6, 4.5);
    paint(cr, glove, 0, finger + 6, 2.2);
    // Cuff.
    roundRect(cr, -6.5, palmTop + 19 * squash - 2, 25, 7, 3);
    paint(cr, kTomato, palmTop + 17, palmTop + 26, 2);
    if (sparkle > 0) {
        const double s = 2.5 + 1.5 * sparkle;
        cairo_move_to(cr, -11, -4 - s);
        cairo_line_to(cr, -11 + s * 0.35, -4 - s * 0.35);
        cairo_line_to(cr, -11 + s, -4);
        cairo_line_to(cr, -11 + s * 0.35, -4 + s * 0.35);
        cairo_line_to(cr, -11, -4 + s);
        cairo_line_to(cr, -11 - s * 0.35, -4 + s * 0.35);
        cairo_line_to(cr, -11 - s, -4);
        cairo_line_to(cr, -11 - s * 0.35, -4 - s * 0.35);
        cairo_close_path(cr);
        flat(cr, {1.0, 0.90, 0.40}, 1);
    }
    cairo_restore(cr);
}

// ---- The gallery's backdrop -------------------------------------------------------------------

void drawGalleryBack(cairo_t* cr) {
    const Rgb wall{0.96, 0.88, 0.74};
    cairo_rectangle(cr, 0, 0, 800, 600);
    set(cr, wall);
    cairo_fill(cr);
    for (int x = 0; x < 800; x += 40) {  // wallpaper stripes
        cairo_rectangle(cr, x, 0, 20, 600);
        set(cr, shade(wall, 0.96));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, 800, 44);  // title band
    paint(cr, kWoodUi, 0, 44, 0);
    cairo_move_to(cr, 0, 44.5);
    cairo_line_to(cr, 800, 44.5);
    set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// ---- The set ----------------------------------------------------------------------------------

struct UiPicture {
    std::string path;
    int width, height;
    std::function<void(cairo_t*)> draw;
};

template <typename F>
std::function<void(cairo_t*)> frames(int count, F frame) {
    return [count, frame](cairo_t* cr) {
        for (int f = 0; f < count; ++f) frame(cr, f);
    };
}

std::vector<UiPicture> uiSet() {
    std::vector<UiPicture> set;
    const std::string common = "data/interface/common/";
    // Plain copies rather than structured bindings: lambdas capture them on every compiler.
    for (const auto& entry : kLooks) {
        const Look look = entry.first;
        const std::string n = entry.second;
        set.push_back(
            {common + "button_" + n + ".dds", kButtonW, kButtonH, [look](cairo_t* cr) { drawButton(cr, look); }});
        set.push_back(
            {common + "buttonex_" + n + ".dds", kMiddleW, kButtonH, [look](cairo_t* cr) { drawMiddle(cr, look); }});
        set.push_back({common + "buttonex_" + n + "_left.dds", kCapW, kButtonH,
                       [look](cairo_t* cr) { drawCap(cr, look, true); }});
        set.push_back({common + "buttonex_" + n + "_right.dds", kCapW, kButtonH,
                       [look](cairo_t* cr) { drawCap(cr, look, false); }});
        set.push_back({common + "check_" + n + ".dds", 44, 44, [look](cairo_t* cr) { drawCheckBox(cr, look); }});
        const std::pair<const char*, double> arrows[] = {
            {"up", 0}, {"down", M_PI}, {"left", -M_PI / 2}, {"right", M_PI / 2}};
        for (const auto& [direction, turn] : arrows)
            set.push_back({common + "arrow_" + direction + "_" + n + ".dds", 34, 34,
                           [look, angle = turn](cairo_t* cr) { drawArrow(cr, look, angle); }});
        set.push_back({common + "slider_" + n + ".dds", 34, 34, [look](cairo_t* cr) { drawSlider(cr, look); }});
        set.push_back({common + "level_" + n + ".dds", 64, 64, [look](cairo_t* cr) { drawPlate(cr, look); }});
    }
    set.push_back({common + "check_flag.dds", 44, 44, drawCheckMark});
    set.push_back({common + "list_normal.dds", kListW, kListH, [](cairo_t* cr) { drawListBack(cr, true); }});
    set.push_back({common + "list_disabled.dds", kListW, kListH, [](cairo_t* cr) { drawListBack(cr, false); }});
    set.push_back({common + "list_cursor.dds", 252, 32, drawListCursor});
    set.push_back({common + "scroll_normal.dds", 24, 200, [](cairo_t* cr) { drawTrack(cr, 24, 200, true); }});
    set.push_back({common + "scroll_disabled.dds", 24, 200, [](cairo_t* cr) { drawTrack(cr, 24, 200, false); }});
    set.push_back({common + "hscroll_normal.dds", 240, 24, [](cairo_t* cr) { drawTrack(cr, 240, 24, true); }});
    set.push_back({common + "hscroll_disabled.dds", 240, 24, [](cairo_t* cr) { drawTrack(cr, 240, 24, false); }});
    set.push_back({common + "level_frame_normal.dds", 96, 96, [](cairo_t* cr) { drawDoily(cr, kCream, false); }});
    set.push_back({common + "level_frame_active.dds", 96, 96, [](cairo_t* cr) { drawDoily(cr, kGold, true); }});
    set.push_back(
        {common + "level_frame_disabled.dds", 96, 96, [](cairo_t* cr) { drawDoily(cr, shade(kGrey, 1.2), false); }});
    set.push_back({common + "cup.dds", 256, 128,
                   frames(8, [](cairo_t* cr, int f) { drawCupFrame(cr, (f % 4) * 64, (f / 4) * 64, f); })});
    const std::string cursor = "data/interface/cursor/";
    set.push_back(
        {cursor + "cursor_normal.dds", 256, 64, frames(4, [](cairo_t* cr, int f) { drawArrowCursor(cr, f * 64, f); })});
    set.push_back({cursor + "cursor_hover.dds", 256, 64,
                   frames(4, [](cairo_t* cr, int f) { drawHand(cr, f * 64, 0, 0, std::sin(M_PI * f / 4)); })});
    set.push_back({cursor + "cursor_pressed.dds", 256, 64,
                   frames(4, [](cairo_t* cr, int f) { drawHand(cr, f * 64, 1, (f + 1) / 4.0, 0); })});
    set.push_back({"data/interface/gallery/back.dds", 800, 600, drawGalleryBack});
    return set;
}

}  // namespace

Rgb uiLookColour(UiLook look, Rgb base) { return lookColour(look, base); }
void uiRaised(cairo_t* cr, UiLook look, Rgb base, double top, double bottom, const std::function<void(double)>& shape) {
    raised(cr, look, base, top, bottom, shape);
}
void uiPill(cairo_t* cr, UiLook look, Rgb base, double x, double y, double w, double h) {
    pill(cr, look, base, x, y, w, h);
}
void uiPlate(cairo_t* cr, UiLook look) { drawPlate(cr, look); }
void uiDoily(cairo_t* cr, Rgb colour, bool sparkles) { drawDoily(cr, colour, sparkles); }
void uiArrow(cairo_t* cr, UiLook look, double angle) { drawArrow(cr, look, angle); }
void uiCheckMark(cairo_t* cr) { drawCheckMark(cr); }

std::vector<std::string> uiPicturePaths() {
    std::vector<std::string> paths;
    for (const UiPicture& p : uiSet()) paths.push_back(p.path);
    return paths;
}

// content ui OUT_ROOT STAMP: draws the interface pictures.
int runUi(const std::vector<std::string>& a) {
    if (a.size() != 2) return std::fprintf(stderr, "usage: tumblewick-tool content ui OUT_ROOT STAMP\n"), 2;
    std::string list;
    for (const UiPicture& p : uiSet()) {
        cairo_surface_t* s = canvas(p.width, p.height);
        cairo_t* cr = cairo_create(s);
        p.draw(cr);
        cairo_destroy(cr);
        const bool ok = writeDds(s, a[0] + "/" + p.path);
        cairo_surface_destroy(s);
        if (!ok) return 1;
        list += p.path + "\n";
    }
    return writeText(a[1], list) ? 0 : 1;
}

}  // namespace content
