// The menus' pictures: the front of the restaurant behind every menu, the menu board of the main
// menu, the cards of the panels, the career's world pages with their tabs and day plates, the
// endless mode's kitchen pages, the title ribbons, stars, and the help pages. The same warm flat
// cartoon as the restaurant: clean dark outlines, soft shading, the interface's palette.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content_art_menus.h"
#include "content_art_ui.h"
#include "content_cairo.h"
#include "content_commands.h"
#include "content_dds.h"
#include "content_files.h"

namespace content {
namespace {

// Colour components run from 0 to 1, as cairo's rgb sources take them. kNight and kDusk are the
// two stops of the front's sky gradient. kRibbon fills the banners and every other awning stripe.
// kTeal is the sign board's face.
const Rgb kBrick{0.74, 0.36, 0.25}, kWood{0.56, 0.35, 0.20}, kDarkWood{0.38, 0.22, 0.13}, kPaper{0.99, 0.95, 0.85},
    kLamp{1.0, 0.86, 0.50}, kNight{0.20, 0.22, 0.38}, kDusk{0.95, 0.60, 0.42}, kGreen{0.30, 0.55, 0.32},
    kRibbon{0.82, 0.24, 0.20}, kTeal{0.25, 0.62, 0.62};

// Strokes and consumes the current path in ink. The round join and cap stay set on the context
// afterwards, because nothing here saves or restores it.
void strokeInk(cairo_t* cr, double width) {
    set(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Lettering with a dark outline and a soft vertical shade, centred on (cx, baseline).
void lettering(cairo_t* cr, const char* text, double cx, double baseline, double size, Rgb fill, double outline = 5,
               bool bold = true) {
    // The face and size stay set on the context after the call; drawHelpPage sets its own again
    // before it writes its body lines.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Centres the ink box rather than the advance: x_bearing is the gap from the origin to the
    // glyphs' left edge. With width 100, bearing 3 and cx 200, the origin lands at 147 and the
    // glyphs span 150 to 250.
    const double x = cx - e.width / 2 - e.x_bearing;
    cairo_move_to(cr, x, baseline);
    // text_path only adds the glyph outlines to the path, so the same outlines can be stroked
    // first and then filled.
    cairo_text_path(cr, text);
    // With outline 0 there is no dark rim, as for the menu board's chalk title and the page
    // number. The stroke is preserved so the fill reuses the path, and that fill covers the
    // stroke's inner half, leaving only its outer half visible.
    if (outline > 0) {
        set(cr, kInk);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // The shade runs from 0.8 of the font size above the baseline down to the baseline, roughly
    // the letters' height. For the sign's 54-point name on baseline 122 that is y 78.8 to 122.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseline - size * 0.8, 0, baseline);
    const Rgb hi = shade(fill, 1.25), lo = shade(fill, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    // The pattern is destroyed after the fill; the context holds its own reference while the
    // pattern is the source, so the early destroy is harmless.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// ---- Shared pieces ----------------------------------------------------------------------------

// Wooden boards: horizontal planks with their seams and a few grain lines.
void planks(cairo_t* cr, double x, double y, double w, double h, Rgb wood, double plank) {
    // The clip cuts off the last plank where h is not a whole number of planks, and also the grain
    // curves that run past the right edge.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Rows start at y and step by plank. The front's lower wall has h 70 and plank 14, giving five
    // planks at 470, 484, 498, 512 and 526.
    for (double py = y; py < y + h; py += plank) {
        // The plank's row index drives both the alternating light and dark shade and the grain
        // positions, so each plank gets its own pattern.
        const int i = static_cast<int>((py - y) / plank);
        cairo_rectangle(cr, x, py, w, plank);
        paint(cr, shade(wood, i % 2 ? 0.94 : 1.02), py, py + plank, 0);
        // The seam sits on the plank's top edge, half a pixel down, so it lands on pixel centres.
        cairo_move_to(cr, x, py + 0.5);
        cairo_line_to(cr, x + w, py + 0.5);
        set(cr, shade(wood, 0.62), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int g = 0; g < 3; ++g) {  // grain
            // The grain positions come from fixed arithmetic rather than chance, so every run
            // draws identical boards. For plank 0 the three strokes start at x+74, x+111 and x+148
            // (wrapped by w), at 0.3, 0.5 and 0.7 of the plank's height.
            const double gx = x + std::fmod(37.0 * (i + 1) * (g + 2), w), gy = py + plank * (0.3 + 0.2 * g);
            cairo_move_to(cr, gx, gy);
            cairo_curve_to(cr, gx + 20, gy - 2, gx + 40, gy + 2, gx + 60, gy);
            set(cr, shade(wood, 0.8), 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    // Removes the clip, so later drawing is not confined to the boards.
    cairo_restore(cr);
}

// A card of cream paper in a wooden frame with rounded corners: the body of every panel.
void card(cairo_t* cr, double x, double y, double w, double h, Rgb frame = kWood, Rgb paper = kPaper) {
    // The shadow is offset by 4 and 6 while the card itself is w-4 by h-6, so card and shadow
    // together fill exactly the w by h canvas.
    roundRect(cr, x + 4, y + 6, w - 4, h - 4, 22);
    set(cr, {0.12, 0.06, 0.03}, 0.35);
    cairo_fill(cr);
    roundRect(cr, x, y, w - 4, h - 6, 22);
    paint(cr, frame, y, y + h, 3);
    cairo_save(cr);
    // The outline is rebuilt because cairo_clip consumes the path. Clipping the planks to it keeps
    // their square corners from showing past the rounded frame.
    roundRect(cr, x, y, w - 4, h - 6, 22);
    cairo_clip(cr);
    planks(cr, x, y, w - 4, h - 6, frame, 26);
    cairo_restore(cr);
    // Rebuilt once more for the ink rim, which is drawn over the planks so the grain does not
    // cover it.
    roundRect(cr, x, y, w - 4, h - 6, 22);
    strokeInk(cr, 3);
    // The paper is inset 14 from the frame on all four sides. On the right that is (w-4) - (14 +
    // w-32) = 14, and at the bottom (h-6) - (14 + h-34) = 14.
    roundRect(cr, x + 14, y + 14, w - 32, h - 34, 14);
    paint(cr, paper, y + 14, y + h - 20, 2.5);
    // A thin inner rule, like a printed menu.
    roundRect(cr, x + 22, y + 22, w - 48, h - 50, 9);
    set(cr, shade(paper, 0.78));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Brass corner studs.
    for (double sx : {x + 9.0, x + w - 13.0})
        for (double sy : {y + 9.0, y + h - 15.0}) {
            // The studs sit 9 in from each frame corner: x+w-13 is 9 left of the frame's right
            // edge at x+w-4, and y+h-15 is 9 above its bottom at y+h-6.
            ellipse(cr, sx, sy, 3.5, 3.5);
            paint(cr, kUiGold, sy - 4, sy + 4, 1.2);
        }
}

// A ribbon banner with folded ends, the text on it.
void ribbon(cairo_t* cr, double w, double h, const char* text, Rgb colour = kRibbon) {
    // The ribbon draws in its own canvas coordinates from 0 to w, with no placement offset. For h
    // 70, fold is 31.5 and body is 62. The tails span y 14 to 66 and reach 50.4 in from each edge.
    // Their notch points inward 22 from the edge, at mid height 40.
    const double fold = h * 0.45, body = h - 8;
    // The tails are drawn first, so the band painted next covers their inner ends. Only the
    // notched outer parts stay visible.
    for (int side = 0; side < 2; ++side) {  // tails behind the band
        const double x0 = side ? w - 4 : 4, dir = side ? -1 : 1;
        cairo_move_to(cr, x0, 14);
        cairo_line_to(cr, x0 + dir * fold * 1.6, 14);
        cairo_line_to(cr, x0 + dir * fold * 1.6, body + 4);
        cairo_line_to(cr, x0, body + 4);
        cairo_line_to(cr, x0 + dir * fold * 0.7, (14 + body + 4) / 2);
        cairo_close_path(cr);
        paint(cr, shade(colour, 0.72), 14, body + 4, 2.5);
    }
    // The band starts at 1.2 folds, which is 37.8 for h 70, inside the tails' 54.4 reach, so band
    // and tails overlap with no gap.
    roundRect(cr, fold * 1.2, 3, w - fold * 2.4, body - 6, 8);
    paint(cr, colour, 3, body - 3, 2.5);
    // A thin white line near the band's top reads as a sheen.
    cairo_move_to(cr, fold * 1.2 + 10, 9.5);
    cairo_line_to(cr, w - fold * 1.2 - 10, 9.5);
    set(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // For h 70 the text is 29.4 high on baseline 40, which sits it about in the band's middle.
    lettering(cr, text, w / 2, body * 0.5 + 9, h * 0.42, kPaper, 4);
}

void star(cairo_t* cr, double cx, double cy, double r, Rgb colour, double line = 2.5) {
    // Clears any leftover path. With no current point, cairo's first line_to acts as a move_to, so
    // the star starts cleanly at its top tip.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // There are ten points, 36 degrees apart, starting straight up. Even points lie on radius
        // r and odd points on 0.48 r, which makes five tips.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.48 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The sky stars on the front pass a line of 0.
    paint(cr, colour, cy - r, cy + r, line);
}

// The marks of a day's best result on its plate: a green badge with a tick for a passed day, a
// gold medal with a star for a day whose expert goal was reached.
void drawDayPassed(cairo_t* cr) {
    // The 24-pixel mark is centred on (12, 12). The shadow sits 1.5 lower than the badge.
    dropShadow(cr, 12, 13.5, 9, 9);
    ellipse(cr, 12, 12, 9.5, 9.5);
    paint(cr, kUiLeaf, 2.5, 21.5, 1.8);
    // The tick path is stroked twice: 4.2 wide in ink, then 2.2 wide in cream, leaving a 1-pixel
    // dark rim on each side.
    cairo_move_to(cr, 7.2, 12.4), cairo_line_to(cr, 10.6, 15.8), cairo_line_to(cr, 16.8, 8.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND), cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, kInk), cairo_set_line_width(cr, 4.2), cairo_stroke_preserve(cr);
    set(cr, {1, 0.98, 0.92}), cairo_set_line_width(cr, 2.2), cairo_stroke(cr);
}

void drawDayExpert(cairo_t* cr) {
    // The tails are drawn before the medal so it covers their tops. The medal is raised to 10.5 so
    // the tails can hang below it to y 23, still inside the 24-pixel canvas.
    for (int side : {-1, 1}) {  // the ribbon's two tails behind the medal
        cairo_move_to(cr, 12 + side * 2, 14), cairo_line_to(cr, 12 + side * 7, 23),
            cairo_line_to(cr, 12 + side * 3.5, 21.5);
        cairo_line_to(cr, 12 + side * 0.5, 23), cairo_close_path(cr);
        paint(cr, {0.86, 0.28, 0.24}, 14, 23, 1.4);
    }
    dropShadow(cr, 12, 12, 8.5, 8.5);
    ellipse(cr, 12, 10.5, 8.8, 8.8);
    paint(cr, kUiGold, 1.7, 19.3, 1.8);
    // The star's radius of 5.4 leaves a gold ring about 3.4 wide inside the medal's 8.8.
    star(cr, 12, 10.8, 5.4, {1, 0.97, 0.82}, 1.1);
}

// A potted plant: a round bush in a terracotta pot.
void plant(cairo_t* cr, double cx, double bottom, double size) {
    dropShadow(cr, cx, bottom, size * 0.7, size * 0.12);
    // The five leaf clumps sit at angles of 0.9 to 2.1 pi in steps of 0.3 pi. The sine is negative
    // over most of that range, so the clumps fan over the top of the bush. They are squashed by
    // 0.5 vertically and 0.9 horizontally.
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI * (0.9 + i * 0.3), r = size * 0.42;
        ellipse(cr, cx + r * std::cos(a) * 0.9, bottom - size * 1.05 + r * std::sin(a) * 0.5, size * 0.36, size * 0.32);
        paint(cr, shade(kGreen, 0.9 + 0.05 * i), bottom - size * 1.5, bottom - size * 0.6, 2);
    }
    ellipse(cr, cx, bottom - size * 1.1, size * 0.42, size * 0.38);
    paint(cr, kGreen, bottom - size * 1.5, bottom - size * 0.7, 2);
    // The pot tapers from 0.84 of size wide at its top (y bottom - 0.62 size) to 0.64 at its foot.
    // A rim of 0.96 size overhangs it.
    cairo_move_to(cr, cx - size * 0.42, bottom - size * 0.62);
    cairo_line_to(cr, cx + size * 0.42, bottom - size * 0.62);
    cairo_line_to(cr, cx + size * 0.32, bottom);
    cairo_line_to(cr, cx - size * 0.32, bottom);
    cairo_close_path(cr);
    paint(cr, {0.80, 0.42, 0.26}, bottom - size * 0.62, bottom, 2);
    roundRect(cr, cx - size * 0.48, bottom - size * 0.70, size * 0.96, size * 0.14, 3);
    paint(cr, {0.86, 0.48, 0.30}, bottom - size * 0.7, bottom - size * 0.56, 2);
}

// ---- The front of the restaurant ---------------------------------------------------------------

// A lit window: warm light inside, a table with a lamp and two chairs in silhouette, the frame.
void window(cairo_t* cr, double x, double y, double w, double h) {
    // The dark frame reaches 8 past the glass on every side. The glow then fills only the glass
    // rectangle, so the frame stays as a border.
    roundRect(cr, x - 8, y - 8, w + 16, h + 16, 10);
    paint(cr, kDarkWood, y - 8, y + h + 8, 2.5);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, y + h * 0.45, 10, x + w / 2, y + h * 0.45, w * 0.8);
    cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.90, 0.62);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.93, 0.62, 0.34);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // The interior silhouettes are clipped to the glass, so lamps, guests and tables never spill
    // onto the frame.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const Rgb inside{0.62, 0.33, 0.22};
    // Back wall shelf with jars, two tables with lamps and guests.
    cairo_rectangle(cr, x, y + h * 0.30, w, 5);
    set(cr, inside, 0.55);
    cairo_fill(cr);
    // Six jars stand on the shelf, (w-24)/6 apart from x+12. For w 210 that is every 31.
    for (int j = 0; j < 6; ++j) {
        roundRect(cr, x + 12 + j * (w - 24) / 6, y + h * 0.30 - 16, 12, 16, 3);
        set(cr, inside, 0.45);
        cairo_fill(cr);
    }
    for (int t = 0; t < 2; ++t) {
        // The two tables sit at 0.28 and 0.72 of the width. For the front's windows (w 210, h 170)
        // tx is x+58.8 and x+151.2, and ty is y+122.4.
        const double tx = x + w * (0.28 + 0.44 * t), ty = y + h * 0.72;
        // Pendant lamp.
        cairo_move_to(cr, tx, y);
        cairo_line_to(cr, tx, ty - 70);
        set(cr, inside, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, tx - 16, ty - 56);
        cairo_curve_to(cr, tx - 14, ty - 74, tx + 14, ty - 74, tx + 16, ty - 56);
        cairo_close_path(cr);
        set(cr, {0.95, 0.45, 0.25}, 0.9);
        cairo_fill(cr);
        ellipse(cr, tx, ty - 50, 30, 10);
        set(cr, {1, 0.97, 0.8}, 0.45);
        cairo_fill(cr);
        // Two guests facing each other over the table.
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, tx + s * 26, ty - 30, 10, 11);
            set(cr, inside, 0.55);
            cairo_fill(cr);
            roundRect(cr, tx + s * 26 - 13, ty - 20, 26, 30, 9);
            set(cr, inside, 0.55);
            cairo_fill(cr);
        }
        ellipse(cr, tx, ty - 4, 30, 7);
        set(cr, inside, 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, tx - 3, ty - 4, 6, 30);
        cairo_fill(cr);
    }
    // Drops the clip before the frame, mullions and gloss, which sit on the glass edges and the
    // sill outside it.
    cairo_restore(cr);
    // Mullions and the sill.
    cairo_rectangle(cr, x, y, w, h);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.38);
    cairo_line_to(cr, x + w, y + h * 0.38);
    set(cr, kDarkWood);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_rectangle(cr, x, y, w, h);
    strokeInk(cr, 2);
    // Gloss on the glass.
    cairo_move_to(cr, x + 14, y + h * 0.36);
    cairo_line_to(cr, x + 40, y + 10);
    cairo_move_to(cr, x + w / 2 + 14, y + h - 10);
    cairo_line_to(cr, x + w / 2 + 44, y + h * 0.45);
    set(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The sill overhangs the frame by 14 on each side and runs from y+h+4 to y+h+16. The flower
    // box hangs just under it.
    roundRect(cr, x - 14, y + h + 4, w + 28, 12, 4);
    paint(cr, kWood, y + h + 4, y + h + 16, 2);
    // A window box with flowers.
    roundRect(cr, x + 6, y + h + 16, w - 12, 22, 4);
    paint(cr, kGreen, y + h + 16, y + h + 38, 2);
    for (int f = 0; f < 9; ++f) {
        // Nine flowers are spread evenly from x+18 to x+w-18. Odd flowers sit 4 lower. Their
        // colour cycles yellow, pink, white by f mod 3.
        const double fx = x + 18 + f * (w - 36) / 8, fy = y + h + 12 + (f % 2) * 4;
        ellipse(cr, fx, fy, 6, 6);
        flat(cr, f % 3 == 0 ? Rgb{0.98, 0.86, 0.30} : f % 3 == 1 ? Rgb{0.95, 0.45, 0.50} : Rgb{1, 1, 1}, 1.4);
        ellipse(cr, fx, fy, 2, 2);
        set(cr, {0.85, 0.5, 0.15});
        cairo_fill(cr);
    }
}

// The awning is built for the 800-wide front: 16 stripes of 50 each, alternating red and cream.
// Each stripe's lower edge bows to about 9 below the depth, since both curve controls lie 12 below
// it.
void awning(cairo_t* cr, double y, double depth) {
    const int stripes = 16;
    const double w = 800.0 / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double x = i * w;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        cairo_line_to(cr, x + w, y + depth);
        cairo_curve_to(cr, x + w * 0.75, y + depth + 12, x + w * 0.25, y + depth + 12, x, y + depth);
        cairo_close_path(cr);
        paint(cr, i % 2 ? kPaper : kRibbon, y, y + depth + 12, 2);
    }
    // The shade under the awning.
    cairo_rectangle(cr, 0, y + depth + 6, 800, 18);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + depth + 6, 0, y + depth + 24);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.15, 0.05, 0.02, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.15, 0.05, 0.02, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The wooden bar is drawn last, so it covers the stripes' top ends from y-6 to y+2.
    cairo_rectangle(cr, 0, y - 6, 800, 8);
    paint(cr, kDarkWood, y - 6, y + 2, 2);
}

// String lights in a gentle sag between two points.
void stringLights(cairo_t* cr, double x0, double x1, double y, double sag, int bulbs) {
    cairo_move_to(cr, x0, y);
    // Both control points lie at y+sag, a third and two thirds along. That makes the wire's x run
    // linearly with t and its y equal y + 3 sag t(1-t), with the lowest point at y + 0.75 sag.
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag, x0 + 2 * (x1 - x0) / 3, y + sag, x1, y);
    set(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Bulbs sit at i/bulbs for i from 1 to bulbs-1, so none hang at the ends: 9 gives 8 bulbs.
    for (int i = 1; i < bulbs; ++i) {
        const double t = double(i) / bulbs, bx = x0 + (x1 - x0) * t;
        // This matches the wire's own y at t, plus 6 so the bulb hangs below it. For the left
        // string (0 to 400, y 170, sag 22), bulb 1 sits at x 44.4, y 170 + 6.52 + 6 = 182.5.
        const double by = y + sag * 3 * t * (1 - t) * 1.0 + 6;
        cairo_pattern_t* g = cairo_pattern_create_radial(bx, by, 1, bx, by, 13);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.5, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, bx, by, 13, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        ellipse(cr, bx, by, 4, 5.5);
        // The fill colour cycles lamp, orange, pale by i mod 3.
        flat(cr, i % 3 == 0 ? kLamp : i % 3 == 1 ? Rgb{1.0, 0.70, 0.50} : Rgb{1.0, 0.95, 0.75}, 1.2);
    }
}

void drawFront(cairo_t* cr) {
    // Evening sky with a first star or two.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 140);
    cairo_pattern_add_color_stop_rgb(sky, 0, kNight.r, kNight.g, kNight.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, kDusk.r, kDusk.g, kDusk.b);
    cairo_rectangle(cr, 0, 0, 800, 140);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    for (auto [sx, sy] : {std::pair{60.0, 22.0}, {740.0, 30.0}, {690.0, 12.0}, {120.0, 48.0}}) {
        star(cr, sx, sy, 4, {1, 0.96, 0.8}, 0);
    }
    // The wall: warm bricks above a wooden lower half.
    cairo_rectangle(cr, 0, 60, 800, 480);
    set(cr, kBrick);
    cairo_fill(cr);
    // 24 rows of 20 fill the wall from 60 to 540. Odd rows shift 26, half a 52-wide brick. Column
    // -1 covers the gap that shift leaves at the left edge, and the last column runs past 800,
    // where it is simply cut off.
    for (int row = 0; row < 24; ++row) {
        const double by = 60 + row * 20;
        for (int col = -1; col < 17; ++col) {
            const double bx = col * 52 + (row % 2) * 26;
            roundRect(cr, bx + 2, by + 2, 48, 16, 3);
            set(cr, shade(kBrick, 0.92 + 0.06 * ((row * 7 + col * 3) % 4) / 3.0));
            cairo_fill(cr);
        }
    }
    // A warm wash of light from the windows and lamps over the bricks.
    for (double lx : {150.0, 650.0}) {
        cairo_pattern_t* g = cairo_pattern_create_radial(lx, 330, 40, lx, 330, 300);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.45, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.45, 0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, 60, 800, 480);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // The lower wall is five 14-high planks from 470 to 540, ending on the pavement line.
    planks(cr, 0, 470, 800, 70, kWood, 14);
    cairo_move_to(cr, 0, 470);
    cairo_line_to(cr, 800, 470);
    strokeInk(cr, 2.5);
    // The sign board with the name, hung from two chains.
    for (double cx : {250.0, 550.0}) {
        cairo_move_to(cr, cx, 60);
        cairo_line_to(cr, cx, 78);
        strokeInk(cr, 3);
    }
    // The board's shadow is offset by 6 and 8. The board spans x 172 to 616, whose centre 394 is
    // the lettering's cx.
    roundRect(cr, 178, 66, 444, 92, 20);
    set(cr, {0.12, 0.06, 0.03}, 0.3);
    cairo_fill(cr);
    roundRect(cr, 172, 58, 444, 92, 20);
    paint(cr, kDarkWood, 58, 150, 3);
    roundRect(cr, 184, 70, 420, 68, 13);
    paint(cr, kTeal, 70, 138, 2.5);
    lettering(cr, "Tumblewick", 394, 122, 54, kUiGold, 6);
    // Awning over the windows and the door, with lights along it.
    awning(cr, 176, 42);
    stringLights(cr, 0, 400, 170, 22, 9);
    stringLights(cr, 400, 800, 170, 22, 9);
    // Two windows and the door between them (mostly behind the menu board).
    window(cr, 40, 250, 210, 170);
    window(cr, 550, 250, 210, 170);
    // The door is 160 by 304 from 320 to 480, and its 70 radius rounds its top into an arch. The
    // inner panel is inset 16 with a 58 radius.
    roundRect(cr, 320, 236, 160, 304, 70);
    paint(cr, kDarkWood, 236, 540, 3);
    roundRect(cr, 336, 252, 128, 288, 58);
    paint(cr, kWood, 252, 540, 2);
    // Wall lamps beside the door.
    for (double lx : {296.0, 504.0}) {
        cairo_pattern_t* g = cairo_pattern_create_radial(lx, 270, 4, lx, 270, 60);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.6, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.92, 0.6, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, lx, 270, 60, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        roundRect(cr, lx - 9, 256, 18, 28, 6);
        paint(cr, kLamp, 256, 284, 2);
        cairo_rectangle(cr, lx - 11, 250, 22, 6);
        paint(cr, kDarkWood, 250, 256, 1.5);
    }
    // The pavement.
    cairo_rectangle(cr, 0, 540, 800, 60);
    paint(cr, {0.70, 0.64, 0.58}, 540, 600, 0);
    // Eleven slanted joints cross the pavement every 80. Odd ones shift 20 right, and each leans
    // 30 left over its 60 height.
    for (int i = 0; i < 11; ++i) {
        cairo_move_to(cr, i * 80 + (i % 2) * 20, 540);
        cairo_line_to(cr, i * 80 + (i % 2) * 20 - 30, 600);
    }
    cairo_move_to(cr, 0, 568);
    cairo_line_to(cr, 800, 568);
    set(cr, {0.5, 0.44, 0.4}, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 540);
    cairo_line_to(cr, 800, 540);
    strokeInk(cr, 2.5);
    // Plants by the windows and a sleepy cat on the right sill.
    plant(cr, 28, 560, 56);
    plant(cr, 772, 560, 56);
    // The cat sits on the right window's sill. That window's glass ends at 420 and the sill's top
    // is 424, so catY 428 puts the body on it, and catX 690 lies inside that window's span of 550
    // to 760.
    const double catX = 690, catY = 428;
    ellipse(cr, catX, catY - 12, 26, 14);
    paint(cr, {0.96, 0.62, 0.28}, catY - 26, catY + 2, 2);
    ellipse(cr, catX - 24, catY - 22, 12, 11);
    paint(cr, {0.96, 0.62, 0.28}, catY - 33, catY - 11, 2);
    // The ears are the two triangles on either side of the head's centre at catX - 24.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, catX - 24 + s * 9, catY - 28);
        cairo_line_to(cr, catX - 24 + s * 6, catY - 39);
        cairo_line_to(cr, catX - 24 + s * 2, catY - 31);
        cairo_close_path(cr);
        paint(cr, {0.96, 0.62, 0.28}, catY - 39, catY - 28, 1.8);
    }
    for (int s = -1; s <= 1; s += 2) {  // closed, smiling eyes
        // Each closed eye is an arc over the angles 0.2 to pi-0.2, the lower half in cairo's
        // downward y, which reads as a smile.
        cairo_arc(cr, catX - 24 + s * 5, catY - 22, 3, 0.2, M_PI - 0.2);
        strokeInk(cr, 1.6);
    }
    // The tail is a stroke rather than a filled shape: 7 wide in the coat's colour, then a
    // 1.5-wide ink line along the same preserved path.
    cairo_move_to(cr, catX + 24, catY - 8);
    cairo_curve_to(cr, catX + 44, catY - 6, catX + 44, catY + 8, catX + 28, catY + 10);
    set(cr, {0.96, 0.62, 0.28});
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    strokeInk(cr, 1.5);
}

// ---- Main menu ------------------------------------------------------------------------------------

// The menu board on its easel: a chalk-green board in a wooden frame with "Menu" on top.
void drawBoard(cairo_t* cr) {
    // Drawn on a 300 by 400 canvas. The legs splay from 110 either side of centre at y 40 to 140
    // either side at the foot, 398.
    const double w = 300, h = 400;
    for (int s = -1; s <= 1; s += 2) {  // easel legs
        cairo_move_to(cr, w / 2 + s * 110, 40);
        cairo_line_to(cr, w / 2 + s * 140, h - 2);
        set(cr, kDarkWood);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        strokeInk(cr, 1);
    }
    // The shadow is offset 6 right and 6 down. The frame runs from x 8 to 284, and the green board
    // is inset 16 inside it.
    roundRect(cr, 14, 10, w - 24, h - 34, 16);
    set(cr, {0.12, 0.06, 0.03}, 0.35);
    cairo_fill(cr);
    roundRect(cr, 8, 4, w - 24, h - 34, 16);
    paint(cr, kWood, 4, h - 30, 3);
    roundRect(cr, 24, 20, w - 56, h - 66, 9);
    paint(cr, {0.22, 0.33, 0.27}, 20, h - 46, 2.5);
    // Chalk smudges and a chalk title.
    for (int i = 0; i < 7; ++i) {
        // Seven faint smudges step 33 apart across. Their heights come from i*53 mod 240, so they
        // land at 80, 133, 186, 239, 292, 105 and 158.
        ellipse(cr, 50 + i * 33, 80 + (i * 53) % 240, 18, 6);
        set(cr, {1, 1, 1}, 0.04);
        cairo_fill(cr);
    }
    // With outline 0 and white fill, the title looks like chalk.
    lettering(cr, "~ Menu ~", (w - 16) / 2, 52, 24, {0.97, 0.96, 0.92}, 0, true);
    // Chalk tray.
    roundRect(cr, 20, h - 52, w - 48, 10, 3);
    paint(cr, kDarkWood, h - 52, h - 42, 2);
    roundRect(cr, 60, h - 57, 18, 6, 3);
    flat(cr, {1, 1, 1}, 1);
}

// The player's plate: a little hanging sign for "Chef" and the name.
void drawPlayerPlate(cairo_t* cr) {
    const double w = 270, h = 128;
    // Only the framed card is drawn here.
    card(cr, 0, 0, w, h, kWood, kPaper);
}

// ---- Panels ---------------------------------------------------------------------------------------

void drawCard(cairo_t* cr, double w, double h) { card(cr, 0, 0, w, h); }

// The name field: a recessed strip of paper with a pencil at its end.
void drawNameCard(cairo_t* cr) {
    const double w = 460, h = 250;
    // The write-in strip spans x 70 to 386 and y 108 to 152. The rule near its foot stops 16 short
    // of each end.
    card(cr, 0, 0, w, h);
    roundRect(cr, 70, 108, w - 144, 44, 10);
    paint(cr, {1, 1, 1}, 108, 152, 2);
    cairo_move_to(cr, 86, 143.5);
    cairo_line_to(cr, w - 90, 143.5);
    set(cr, shade(kPaper, 0.75));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A pencil beside the field.
    cairo_save(cr);
    // The pencil's own frame is set so its body can be laid out along x. Rotating by -0.9 radians
    // tilts its tip up and to the right. The save and restore keep that transform from leaking
    // into later drawing.
    cairo_translate(cr, w - 58, 128);
    cairo_rotate(cr, -0.9);
    // Along the pencil's x: the body runs -28 to 18, the point 18 to 30, and the eraser -34 to
    // -26.
    roundRect(cr, -28, -6, 46, 12, 2);
    paint(cr, kUiGold, -6, 6, 1.8);
    cairo_move_to(cr, 18, -6);
    cairo_line_to(cr, 30, 0);
    cairo_line_to(cr, 18, 6);
    cairo_close_path(cr);
    paint(cr, {0.95, 0.80, 0.62}, -6, 6, 1.8);
    roundRect(cr, -34, -6, 8, 12, 2);
    paint(cr, {0.95, 0.55, 0.6}, -6, 6, 1.8);
    cairo_restore(cr);
}

// A cook's warning sign for a name already taken, and a bin for deleting.
void drawIconCard(cairo_t* cr, bool bin) {
    const double w = 460, h = 250;
    card(cr, 0, 0, w, h);
    // The icon sits in the card's top-left, centred at (62, 70), clear of the paper's middle.
    const double cx = 62, cy = 70;
    if (bin) {
        roundRect(cr, cx - 18, cy - 14, 36, 42, 5);
        paint(cr, kUiGrey, cy - 14, cy + 28, 2);
        roundRect(cr, cx - 22, cy - 22, 44, 8, 3);
        paint(cr, shade(kUiGrey, 0.9), cy - 22, cy - 14, 2);
        // Three ribs at -9, 0 and 9 share one path and get a single ink stroke.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * 9, cy - 6);
            cairo_line_to(cr, cx + i * 9, cy + 20);
        }
        strokeInk(cr, 1.5);
    } else {
        cairo_move_to(cr, cx, cy - 26);
        cairo_line_to(cr, cx + 28, cy + 22);
        cairo_line_to(cr, cx - 28, cy + 22);
        cairo_close_path(cr);
        paint(cr, kUiGold, cy - 26, cy + 22, 2.5);
        // The mark's bottom, at cy+16, sits 6 above the triangle's base at cy+22.
        lettering(cr, "!", cx, cy + 16, 30, kInk, 0);
    }
}

// ---- Career ---------------------------------------------------------------------------------------

// A world page: a long shelf of paper in the world's colour, the day plates lie on it. World 1's
// paper is a checked table-cloth; the bistro's is framed in brick under a striped awning with a
// faint mosaic; the grand room's is navy with a brass rail, rivets and the sea's waves.
void pageShape(cairo_t* cr, double w, double h, Rgb colour, Rgb paper) {
    // The same layered build as card: a shadow offset by 4 and 6, the frame in the world's colour,
    // then paper inset 14 all round. It has no planks and no studs.
    roundRect(cr, 6, 8, w - 8, h - 10, 18);
    set(cr, {0.12, 0.06, 0.03}, 0.3);
    cairo_fill(cr);
    roundRect(cr, 2, 2, w - 8, h - 10, 18);
    paint(cr, colour, 2, h - 8, 3);
    roundRect(cr, 14, 14, w - 32, h - 34, 12);
    paint(cr, paper, 14, h - 20, 2);
}

void drawWorldPage(cairo_t* cr, Rgb colour) {
    const double w = 700, h = 140;
    // The paper is a lighter shade of the world's own colour.
    pageShape(cr, w, h, colour, shade(colour, 1.45));
    // A checked table-cloth pattern, faint.
    cairo_save(cr);
    roundRect(cr, 14, 14, w - 32, h - 34, 12);
    cairo_clip(cr);
    // Stripes 12 wide every 24 run both ways at 10 per cent. Where they cross, the two layers add
    // up, which gives the gingham squares.
    for (double x = 14; x < w; x += 24) {
        cairo_rectangle(cr, x, 0, 12, h);
        set(cr, colour, 0.10);
        cairo_fill(cr);
    }
    for (double y = 14; y < h; y += 24) {
        cairo_rectangle(cr, 0, y, w, 12);
        set(cr, colour, 0.10);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The frame is always brick. The colour passed in tints only the mosaic and every other awning
// stripe.
void drawBistroPage(cairo_t* cr, Rgb colour) {
    const double w = 700, h = 140;
    const Rgb brick{0.70, 0.34, 0.25};
    pageShape(cr, w, h, brick, {0.96, 0.93, 0.84});
    // The rim's bricks.
    cairo_save(cr);
    // Two nested outlines under the even-odd rule make a ring-shaped clip, so the brick lines fall
    // only on the rim between frame and paper.
    roundRect(cr, 2, 2, w - 8, h - 10, 18);
    roundRect(cr, 14, 14, w - 32, h - 34, 12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    set(cr, shade(brick, 0.62), 0.8), cairo_set_line_width(cr, 1.2);
    // Courses are 6 high, with vertical joints every 16. Alternate courses shift the joints by 8.
    // All of it builds one path, stroked once after the loop.
    for (double y = 2; y < h; y += 6) {
        cairo_move_to(cr, 0, y + 0.5), cairo_line_to(cr, w, y + 0.5);
        for (double x = (int(y / 6) % 2) * 8; x < w; x += 16)
            cairo_move_to(cr, x + 0.5, y), cairo_line_to(cr, x + 0.5, y + 6);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // A faint mosaic of green diamonds on the cream paper.
    cairo_save(cr);
    roundRect(cr, 14, 14, w - 32, h - 34, 12);
    cairo_clip(cr);
    set(cr, colour, 0.12);
    // Diamonds 10 across sit every 20, with alternate rows shifted 10. They are all filled
    // together at 12 per cent in one fill.
    for (double y = 14; y < h; y += 20)
        for (double x = 14 + (int((y - 14) / 20) % 2) * 10; x < w; x += 20) {
            cairo_move_to(cr, x, y - 5), cairo_line_to(cr, x + 5, y), cairo_line_to(cr, x, y + 5),
                cairo_line_to(cr, x - 5, y), cairo_close_path(cr);
        }
    cairo_fill(cr);
    // The awning's scalloped stripes along the top of the paper.
    for (int i = 0; 30 + i * 20 < w - 40; ++i) {
        const double x = 30 + i * 20;
        cairo_move_to(cr, x, 14), cairo_line_to(cr, x + 20, 14), cairo_line_to(cr, x + 20, 20);
        cairo_curve_to(cr, x + 16, 26, x + 4, 26, x, 20);
        cairo_close_path(cr);
        set(cr, i % 2 ? Rgb{0.98, 0.95, 0.86} : colour);
        cairo_fill_preserve(cr);
        set(cr, kInk, 0.5), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    }
    // Restores the save made before the mosaic, which ends the clip shared by the mosaic and the
    // scallops.
    cairo_restore(cr);
}

void drawSeaPage(cairo_t* cr, Rgb colour) {
    const double w = 700, h = 140;
    pageShape(cr, w, h, colour, {0.93, 0.96, 0.99});
    // Waves across the paper, faint, and a brass rail round it with rivets.
    cairo_save(cr);
    roundRect(cr, 14, 14, w - 32, h - 34, 12);
    cairo_clip(cr);
    set(cr, colour, 0.12), cairo_set_line_width(cr, 3);
    // Wave rows every 18 from y 26 are built as one path and stroked once. Each 36-wide period is
    // an S curve reaching 7 above and 7 below the row.
    for (double y = 26; y < h; y += 18) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x < w; x += 36) cairo_curve_to(cr, x + 9, y - 7, x + 27, y + 7, x + 36, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The rail is stroked twice on the same outline: 3.5 in ink, then 1.8 in brass, leaving a thin
    // dark edge on each side.
    roundRect(cr, 8, 8, w - 20, h - 22, 15);
    set(cr, kInk), cairo_set_line_width(cr, 3.5), cairo_stroke_preserve(cr);
    set(cr, {0.93, 0.74, 0.32}), cairo_set_line_width(cr, 1.8), cairo_stroke(cr);
    // The rivets sit on the rail's top and bottom edges, y 8 and 8 + 118 = 126, every 60 from x
    // 40.
    for (double x = 40; x < w - 30; x += 60)
        for (double y : {8.0, h - 14}) {
            ellipse(cr, x, y, 2.6, 2.6);
            flat(cr, {0.98, 0.86, 0.45}, 1);
        }
}

// A tab sticking out at the page's left end, with the world's name; the locked look has a padlock.
void drawTab(cairo_t* cr, Rgb colour, const char* text, bool locked) {
    const double w = 130, h = 46;
    const Rgb face = locked ? kUiGrey : colour;
    // The tab is a trapezoid 130 wide at its base, y 46, narrowing by 12 on each side at its top,
    // y 4.
    cairo_move_to(cr, 2, h);
    cairo_line_to(cr, 14, 4);
    cairo_line_to(cr, w - 14, 4);
    cairo_line_to(cr, w - 2, h);
    cairo_close_path(cr);
    paint(cr, face, 4, h, 2.5);
    // A locked tab keeps its lock clear of the words: the words move right and shrink a little.
    lettering(cr, text, w / 2 + (locked ? 11 : 0), 33, locked ? 17 : 19, kPaper, 3.5);
    if (locked) {
        const double lx = 22, ly = 26;
        // Going from pi to 0, cairo sweeps the angles pi to 2 pi, which is the upper half in its
        // downward y. That upper half is the shackle over the lock body.
        cairo_arc(cr, lx, ly - 6, 6, M_PI, 0);
        strokeInk(cr, 3);
        roundRect(cr, lx - 9, ly - 6, 18, 15, 3);
        paint(cr, kUiGold, ly - 6, ly + 9, 1.8);
    }
}

// The career's title banner (the menu's sliding carrier).
void drawCareerBanner(cairo_t* cr) { ribbon(cr, 420, 70, "Choose a day"); }

// Smaller day plates and doilies for sixty days on one screen.
void drawSmallPlate(cairo_t* cr, UiLook look) {
    // The scale maps 64 units onto the 48-pixel canvas. The doily below maps 96 onto 62 the same
    // way.
    cairo_scale(cr, 48.0 / 64, 48.0 / 64);
    uiPlate(cr, look);
}
void drawSmallDoily(cairo_t* cr, Rgb colour, bool sparkles) {
    cairo_scale(cr, 62.0 / 96, 62.0 / 96);
    uiDoily(cr, colour, sparkles);
}

// ---- Endless -------------------------------------------------------------------------------------

// An endless page: a kitchen pass with as many order tickets as the difficulty is busy.
void drawKitchenPage(cairo_t* cr, Rgb colour, int busy) {
    const double w = 300, h = 330;
    // The frame is a darker shade of the difficulty's colour.
    card(cr, 0, 0, w, h, shade(colour, 0.8), kPaper);
    // Ticket rail.
    cairo_rectangle(cr, 36, 58, w - 76, 8);
    paint(cr, kUiGrey, 58, 66, 2);
    // One ticket for the easy page, three for medium, five for hard, since busy runs 0 to 2 in
    // menuSet.
    const int tickets = busy * 2 + 1;
    for (int t = 0; t < tickets; ++t) {
        // The tickets are centred on the page 40 apart. For five that is x 70, 110, 150, 190 and
        // 230.
        const double tx = w / 2 + (t - (tickets - 1) / 2.0) * 40, ty = 66;
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        // Each ticket's tilt comes from t*37 mod 7, minus 3. For t 0 to 4 that gives -3, -1, 1, 3
        // and -2, times 0.03 radians, so the slight skew is the same every run.
        cairo_rotate(cr, ((t * 37) % 7 - 3) * 0.03);
        roundRect(cr, -14, 0, 28, 42, 2);
        paint(cr, {1, 1, 1}, 0, 42, 1.5);
        for (int l = 0; l < 3; ++l) {
            cairo_move_to(cr, -8, 10 + l * 9);
            // The third line is 6 shorter, like the end of a written order.
            cairo_line_to(cr, 8 - (l == 2 ? 6 : 0), 10 + l * 9);
        }
        set(cr, kInk, 0.5);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // A steaming pot on a stove and plates waiting by it: more plates, the busier.
    const double sx = w / 2, sy = 240;
    // The stove spans x 60 to 240 and y 260 to 310. Its burners sit at 45 either side of centre.
    roundRect(cr, sx - 90, sy + 20, 180, 50, 8);
    paint(cr, kUiGrey, sy + 20, sy + 70, 2.5);
    for (int b = -1; b <= 1; b += 2) {
        ellipse(cr, sx + b * 45, sy + 30, 26, 7);
        flat(cr, {0.3, 0.3, 0.32}, 1.5);
    }
    // The pot is a trapezoid over the left burner, x 72 to 138. Its rim ellipse is centred at sx -
    // 45.
    cairo_move_to(cr, sx - 78, sy - 24);
    cairo_line_to(cr, sx - 12, sy - 24);
    cairo_line_to(cr, sx - 16, sy + 28);
    cairo_line_to(cr, sx - 74, sy + 28);
    cairo_close_path(cr);
    paint(cr, colour, sy - 24, sy + 28, 2.5);
    ellipse(cr, sx - 45, sy - 24, 33, 7);
    paint(cr, shade(colour, 0.7), sy - 31, sy - 17, 2);
    for (int s = 0; s < 3; ++s) {
        cairo_move_to(cr, sx - 60 + s * 14, sy - 34);
        cairo_curve_to(cr, sx - 66 + s * 14, sy - 50, sx - 54 + s * 14, sy - 60, sx - 60 + s * 14, sy - 76);
        set(cr, {1, 1, 1}, 0.8);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    // One plate per step of busy plus one, each stacked 8 higher than the last.
    for (int p = 0; p < busy + 1; ++p) {
        ellipse(cr, sx + 48, sy + 14 - p * 8, 30, 8);
        paint(cr, kPaper, sy + 6 - p * 8, sy + 22 - p * 8, 2);
    }
    // Flames under the pot: hotter with the difficulty.
    for (int f = 0; f < busy + 1; ++f) {
        // The flames are centred under the pot, 12 apart. For busy 2 the offsets are -12, 0 and
        // 12; for busy 1 they are -6 and 6.
        const double fx = sx - 45 + (f - busy / 2.0) * 12;
        cairo_move_to(cr, fx - 6, sy + 30);
        cairo_curve_to(cr, fx - 6, sy + 20, fx, sy + 14, fx, sy + 8);
        cairo_curve_to(cr, fx, sy + 14, fx + 6, sy + 20, fx + 6, sy + 30);
        cairo_close_path(cr);
        flat(cr, {1.0, 0.55 + 0.1 * (f % 2), 0.2}, 1.2);
    }
}

void drawDifficultyTab(cairo_t* cr, Rgb colour, UiLook look) {
    const double w = 170, h = 50;
    // The callback rebuilds the tab outline at whatever vertical offset dy uiRaised passes. At dy
    // 0 it matches drawChosenTab's outer outline, so the lit and unlit tabs line up.
    uiRaised(cr, look, colour, 2, h - 2, [&](double dy) { roundRect(cr, 4, 2 + dy, w - 8, h - 8, 16); });
}

// The chosen difficulty's tab: the same shape, lit, with a gold ring.
void drawChosenTab(cairo_t* cr, Rgb colour, const char* text) {
    const double w = 170, h = 50;
    // The tab's outline is 162 by 42 at (4, 2). The gold ring is inset 4 inside it.
    roundRect(cr, 4, 2, w - 8, h - 8, 16);
    paint(cr, shade(colour, 1.1), 2, h - 6, 2.5);
    roundRect(cr, 8, 6, w - 16, h - 16, 12);
    set(cr, kUiGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    lettering(cr, text, w / 2, 31, 20, kPaper, 3.5);
}

// ---- Options, high scores, help, exit -------------------------------------------------------------

// The options' speaker and note icons beside the sliders and the screen icon by the check box.
void drawSpeaker(cairo_t* cr, bool music) {
    // The note is two heads at (12, 30) and (30, 26). Their stems and the beam form one open path
    // over them, stroked in ink.
    if (music) {
        ellipse(cr, 12, 30, 8, 6);
        ellipse(cr, 30, 26, 8, 6);
        paint(cr, kRibbon, 20, 36, 2);
        cairo_move_to(cr, 19, 30);
        cairo_line_to(cr, 19, 8);
        cairo_line_to(cr, 37, 4);
        cairo_line_to(cr, 37, 26);
        strokeInk(cr, 3);
        return;
    }
    // The speaker's body runs from x 4 to 22.
    cairo_move_to(cr, 4, 14);
    cairo_line_to(cr, 12, 14);
    cairo_line_to(cr, 22, 5);
    cairo_line_to(cr, 22, 35);
    cairo_line_to(cr, 12, 26);
    cairo_line_to(cr, 4, 26);
    cairo_close_path(cr);
    paint(cr, kRibbon, 5, 35, 2);
    // The sound waves are two arcs of radius 8 and 15 around (22, 20), each spanning 0.8 radians
    // either side of straight right.
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, 22, 20, 8 + i * 7, -0.8, 0.8);
        strokeInk(cr, 2.5);
    }
}

// A lined order pad for the high-score tables.
void drawScorePad(cairo_t* cr) {
    // The pad is drawn in its own 440 by 330 frame. The scores card moves it to (38, 90) before
    // calling.
    const double w = 440, h = 330;
    roundRect(cr, 6, 8, w - 8, h - 10, 10);
    set(cr, {0.12, 0.06, 0.03}, 0.3);
    cairo_fill(cr);
    roundRect(cr, 2, 2, w - 8, h - 10, 10);
    paint(cr, kPaper, 2, h - 8, 2.5);
    for (int l = 0; l < 10; ++l) {
        // Ten ruled lines sit 27 apart, from y 57 to 300.
        const double y = 44 + l * 27 + 13;
        cairo_move_to(cr, 20, y + 0.5);
        cairo_line_to(cr, w - 26, y + 0.5);
    }
    set(cr, {0.55, 0.70, 0.85}, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The red margin line at 52.5 leaves room for the row numbers to its left.
    cairo_move_to(cr, 52.5, 10);
    cairo_line_to(cr, 52.5, h - 14);
    set(cr, {0.9, 0.4, 0.4}, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Spiral rings along the top.
    for (double x = 30; x < w - 20; x += 28) {
        ellipse(cr, x, 6, 5, 8);
        set(cr, kUiGrey);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        strokeInk(cr, 1);
    }
    for (int l = 0; l < 10; ++l) {
        char number[8];
        // "10." is the longest label and fits the 8-byte buffer with its terminator.
        std::snprintf(number, sizeof number, "%d.", l + 1);
        // Each number is centred at x 34 on a baseline 5 above its ruled line.
        lettering(cr, number, 34, 44 + l * 27 + 8, 15, {0.55, 0.4, 0.3}, 0, true);
    }
}

// The exit question: the waiter's cap and a door sign that says closed.
void drawReally(cairo_t* cr) {
    const double w = 300, h = 110;
    // The two strings run from 60 either side of centre at the top to 90 either side at y 24.
    // There they meet the sign's top edge, under the nail at (150, 4).
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, w / 2 + s * 60, 0);
        cairo_line_to(cr, w / 2 + s * 90, 24);
        strokeInk(cr, 2.5);
    }
    ellipse(cr, w / 2, 4, 5, 5);
    paint(cr, kUiGold, 0, 9, 1.5);
    roundRect(cr, 10, 24, w - 20, h - 30, 16);
    paint(cr, kRibbon, 24, h - 6, 3);
    roundRect(cr, 20, 34, w - 40, h - 50, 10);
    set(cr, kPaper);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    lettering(cr, "Closing time?", w / 2, 78, 28, kPaper, 4);
}

Rgb kWorldColoursForHelp(int i) {
    // The index wraps every four, so indices 0 to 3 give four distinct colours. The fallback
    // chairs in drawHelpPage use exactly those.
    const Rgb colours[4] = {{0.89, 0.29, 0.24}, {0.34, 0.70, 0.32}, {0.27, 0.51, 0.87}, {0.95, 0.77, 0.20}};
    return colours[i % 4];
}

// ---- Help pages --------------------------------------------------------------------------------

struct HelpPage {
    // name is the picture's file name without the extension in menuSet; title is lettered in the
    // page's band.
    const char* name;
    const char* title;
    // The lines are centred 26 apart from baseline 226, so the four-line pages end at 304.
    std::vector<const char*> lines;
};

// The pages that teach the game, in order.
const std::vector<HelpPage>& helpPages() {
    // Built once, on the first call, as a function-local static. The order sets each page's index,
    // which gameScene's cases, drawHelpPage's fallback pictures and the "n / 9" page count all
    // depend on.
    static const std::vector<HelpPage> pages = {
        {"help_welcome",
         "Welcome to Tumblewick!",
         {"You run a cosy little restaurant.", "Seat your guests, take their orders,",
          "bring their food and keep them happy.", "Happy guests pay well: reach the day's goal!"}},
        {"help_seating",
         "Seating guests",
         {"Guests wait in line at the door.", "Drag a group onto a free table", "with enough chairs for everyone.",
          "Bigger tables hold bigger groups."}},
        {"help_orders",
         "Taking orders",
         {"When the guests have chosen, click their table:", "the waiter takes the order.",
          "Click the order board by the kitchen", "to hand the order to the cook."}},
        {"help_kitchen",
         "The kitchen",
         {"The cook prepares each dish in turn.", "When a plate is ready on the counter,",
          "click it, then click its table.", "After the meal, collect the bill and clear up."}},
        {"help_stations",
         "Drinks and snacks",
         {"Some guests want a drink or a snack", "while they wait or eat.",
          "Click the drink or snack station, then the table.", "Drop leftovers in the bin."}},
        {"help_phone",
         "Phone and drive-through",
         {"When the phone rings, answer it in time.", "Cars at the drive-through window want",
          "their order quickly: serve them before", "they drive away unhappy."}},
        {"help_colours",
         "Chair colours",
         {"Every guest has a favourite colour.", "Seat guests on chairs of their colour:",
          "they are happier and tip better.", "Seat a whole group on its colour for a bonus!"}},
        {"help_moods",
         "Moods",
         {"The face over a group shows its mood.", "Waiting makes guests impatient;",
          "quick service keeps them cheerful.", "A furious group walks out without paying."}},
        {"help_goals",
         "Goals and stars",
         {"Each day has a goal and an expert goal.", "Reach the goal to open the next day;",
          "the expert goal wins a medal and a star.", "Missing the goal costs a star: keep them!"}},
    };
    return pages;
}

// The game's own pictures, as the art set drew them into the build folder; the help pages show
// them where they exist and their own drawings otherwise.
struct GamePictures {
    // With an empty root nothing is read and every draw reports false. menuPicturePaths relies on
    // that through menuSet's default.
    std::string root;
    // Draws the part of the picture (fractions of its size) centred on (cx, cy) at the scale;
    // false when the picture is not there.
    bool drawPart(cairo_t* cr, const std::string& path, double fx, double fy, double fw, double fh, double cx,
                  double cy, double scale) const {
        // The file is read again on every call and freed before returning, so nothing is cached
        // between calls.
        if (root.empty()) return false;
        cairo_surface_t* picture = readDds(root + "/" + path);
        if (!picture) return false;
        const double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
        // The part's size in pixels. For a 600-wide strip of six frames, fw is 1/6, giving sw 100.
        const double sw = fw * pw, sh = fh * ph;
        cairo_save(cr);
        // Puts the scaled part's centre on (cx, cy). For sw 100 and scale 1.0 at cx -190, the
        // part's left edge lands at -240.
        cairo_translate(cr, cx - sw * scale / 2, cy - sh * scale / 2);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, sw, sh);
        cairo_clip(cr);
        // Shifting the source by the part's offset brings that part to the origin, and the clip
        // keeps the rest of the picture out. Frame 2 of 6 in a 600-wide strip shifts the source by
        // -200.
        cairo_set_source_surface(cr, picture, -fx * pw, -fy * ph);
        // The filter applies to the source pattern just set, so it must follow
        // cairo_set_source_surface.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(picture);
        return true;
    }
    // Frame `frame` of a strip of `frames` frames side by side (a single picture: 0 of 1).
    bool draw(cairo_t* cr, const std::string& path, int frame, int frames, double cx, double cy, double scale) const {
        // Frames are equal slices across the full height. Frame k of n starts at k/n of the width.
        return drawPart(cr, path, double(frame) / frames, 0, 1.0 / frames, 1, cx, cy, scale);
    }
};

// These paths are relative to the output root. The help pages read them from the same root that
// runMenus writes into.
const std::string kWorld1 = "data/game/worlds/1/";
const std::string kGirl = "data/game/characters/girl1/stand/stand.dds";
const std::string kWaiter = "data/game/characters/waiter/waiter_stand.dds";
const std::string kMan = "data/game/characters/man1/stand/stand.dds";
const std::string kCook = "data/game/characters/cook/stand.dds";
const std::string kCookAtWork = "data/game/characters/cook/cooking.dds";
const std::string kMoods = "data/game/characters/mood/";

// A curved arrow from one point to another, as a hand would draw it on a menu card.
void helpArrow(cairo_t* cr, double x0, double y0, double x1, double y1) {
    // Both control points lie at the midpoint, 30 above the higher end, since smaller y is higher.
    // That bows the arrow upward.
    const double mx = (x0 + x1) / 2, my = std::min(y0, y1) - 30;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    set(cr, kRibbon);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // A cubic's end tangent points from its last control point to its end, so this angle lines the
    // head up with the curve.
    const double a = std::atan2(y1 - my, x1 - mx);
    cairo_move_to(cr, x1, y1);
    // The head's two barbs are 14 long, 0.45 radians either side of the reversed direction.
    cairo_line_to(cr, x1 - 14 * std::cos(a - 0.45), y1 - 14 * std::sin(a - 0.45));
    cairo_line_to(cr, x1 - 14 * std::cos(a + 0.45), y1 - 14 * std::sin(a + 0.45));
    cairo_close_path(cr);
    set(cr, kRibbon);
    cairo_fill(cr);
}

// A table for four with its chairs in the given colours (-1: the plain chair), from the art set.
bool helpTable(cairo_t* cr, const GamePictures& game, double cx, double cy, const int chairs[4]) {
    bool ok = true;
    // The two back chairs sit 40 either side and 14 up; the two front ones are 22 down. The table
    // is drawn after the chairs, so it covers their inner parts.
    const double dx[4] = {-40, 40, -40, 40}, dy[4] = {-14, -14, 22, 22};
    for (int i = 0; i < 4; ++i) {
        // A negative colour clamps to 0, so chair0.dds is the plain chair.
        const std::string chair = kWorld1 + "chairs/chair" + std::to_string(std::max(chairs[i], 0)) + ".dds";
        // The draw is called before && ok, so every chair is still attempted after one fails. ok
        // only records whether any was missing.
        ok = game.draw(cr, chair, 0, 1, cx + dx[i], cy + dy[i], 1.0) && ok;
    }
    return game.draw(cr, kWorld1 + "tables/table4.dds", 0, 1, cx, cy, 1.0) && ok;
}

// The picture of a page from the game's own pictures; false to draw the page's own instead.
bool gameScene(cairo_t* cr, const GamePictures& game, int index) {
    // All coordinates are relative to the page point that drawHelpPage has already translated to,
    // (280, 130).
    const int plain[4] = {0, 0, 0, 0};
    switch (index) {
        case 0:  // the cook, the waiter, a table and two guests: the whole restaurant
            // Each case checks its first picture and returns false before drawing anything if it
            // is missing. The page then shows its own drawing instead.
            if (!game.draw(cr, kCook, 0, 6, -190, -2, 1.0)) return false;
            game.draw(cr, kWaiter, 0, 6, -115, 2, 1.0);
            helpTable(cr, game, 10, 14, plain);
            game.draw(cr, kGirl, 0, 8, 120, 4, 1.0);
            return game.draw(cr, kMan, 0, 8, 165, 2, 1.0);
        case 1:  // a group at the door, a free table
            if (!game.draw(cr, kGirl, 0, 8, -120, 4, 1.1)) return false;
            game.draw(cr, kGirl, 3, 8, -92, 8, 1.1);
            helpArrow(cr, -70, -20, 40, -10);
            return helpTable(cr, game, 100, 10, plain);
        case 2:  // the waiter at a table
            if (!game.draw(cr, kWaiter, 0, 6, -90, 0, 1.2)) return false;
            helpArrow(cr, -50, -30, 40, -20);
            return helpTable(cr, game, 100, 12, plain);
        case 3:  // the cook at the stove, a dish on its way to the table
            if (!game.draw(cr, kCookAtWork, 0, 6, -170, -2, 1.0)) return false;
            game.draw(cr, kWorld1 + "kitchen/pot.dds", 0, 4, -105, 22, 1.0);
            game.draw(cr, kWorld1 + "items/food.dds", 0, 1, -30, 16, 1.4);
            helpArrow(cr, 0, -10, 80, -6);
            return helpTable(cr, game, 140, 12, plain);
        case 4:  // the drink and snack stations, what they make, and the bin
            if (!game.draw(cr, kWorld1 + "drink_station/drink_station.dds", 0, 4, -170, 4, 1.2)) return false;
            game.draw(cr, kWorld1 + "items/drink.dds", 0, 1, -105, 20, 1.4);
            game.draw(cr, kWorld1 + "snack_station/snack_station.dds", 0, 4, -20, 4, 1.2);
            game.draw(cr, kWorld1 + "items/snack.dds", 0, 1, 45, 20, 1.4);
            game.draw(cr, kWorld1 + "items/dirty_plate.dds", 0, 1, 110, 24, 1.4);
            helpArrow(cr, 125, 4, 165, 12);
            return game.draw(cr, kWorld1 + "trash/trash.dds", 0, 4, 190, 10, 1.3);
        case 5:  // the ringing phone; a car below the drive-through hatch
            if (!game.draw(cr, kWorld1 + "phone/phone_ring.dds", 0, 4, -120, 6, 1.8)) return false;
            game.draw(cr, kWorld1 + "drive/window.dds", 0, 1, 100, -34, 1.3);
            return game.draw(cr, kWorld1 + "drive/car_happy.dds", 0, 1, 100, 30, 1.3);
        case 7: {  // the badge's faces from delighted to furious
            bool ok = true;
            for (int k = 0; k < 5; ++k) {
                const double x = -130 + k * 65;
                // The first four faces are frames 0, 2, 4 and 6 of the seven-frame mood strip. The
                // fifth comes from its own single picture.
                if (k < 4)
                    ok = game.draw(cr, kMoods + "mood.dds", k * 2, 7, x, 6, 1.7) && ok;
                else
                    ok = game.draw(cr, kMoods + "mood_1.dds", 0, 1, x, 6, 1.7) && ok;
            }
            return ok;
        }
        case 6: {  // chairs in the guests' colours
            const int colours[4] = {1, 2, 3, 4};
            if (!helpTable(cr, game, 60, 10, colours)) return false;
            return game.draw(cr, kGirl, 0, 8, -90, 4, 1.1);
        }
        default: return false;
    }
}

// A page: the title in a band, a picture of the subject, the explanation below.
void drawHelpPage(cairo_t* cr, int index, const GamePictures& game) {
    const double w = 560, h = 340;
    // The index must be within the nine pages. The conversion to size_t does not check it.
    const HelpPage& page = helpPages()[static_cast<size_t>(index)];
    roundRect(cr, 2, 2, w - 4, h - 4, 14);
    paint(cr, {1.0, 0.98, 0.93}, 2, h - 2, 2.5);
    lettering(cr, page.title, w / 2, 40, 26, kRibbon, 4);
    cairo_move_to(cr, 40, 56.5);
    cairo_line_to(cr, w - 40, 56.5);
    set(cr, shade(kPaper, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The picture: a small scene for the subject.
    cairo_save(cr);
    // The scene's origin is the page's centre line, 130 down, above the text block at 226.
    cairo_translate(cr, w / 2, 130);
    // The fallback picture is chosen by page. Page 0 draws a plant and then falls through to the
    // steaming dish that pages 2 and 3 use.
    if (!gameScene(cr, game, index)) switch (index % 9) {
            case 0: plant(cr, -120, 50, 50); [[fallthrough]];
            case 2:
            case 3: {
                ellipse(cr, 0, 20, 70, 24);
                paint(cr, kPaper, -4, 44, 2.5);
                ellipse(cr, 0, 18, 46, 15);
                paint(cr, kUiCream, 3, 33, 1.5);
                ellipse(cr, -10, 12, 14, 8);
                flat(cr, kRibbon, 1.5);
                ellipse(cr, 14, 16, 12, 7);
                flat(cr, kGreen, 1.5);
                for (int s = 0; s < 3; ++s) {
                    cairo_move_to(cr, -20 + s * 18, -4);
                    cairo_curve_to(cr, -26 + s * 18, -22, -14 + s * 18, -30, -20 + s * 18, -50);
                    set(cr, kUiGrey, 0.8);
                    cairo_set_line_width(cr, 3.5);
                    cairo_stroke(cr);
                }
                break;
            }
            case 1:
            case 6:
                for (int c = 0; c < 4; ++c) {
                    const double cx = -90 + c * 60;
                    roundRect(cr, cx - 18, -20, 36, 50, 8);
                    // On the colours page the second chair is gold instead of its usual colour.
                    paint(cr, c == 1 && index == 6 ? kUiGold : kWorldColoursForHelp(c), -20, 30, 2);
                    roundRect(cr, cx - 20, 20, 40, 14, 4);
                    paint(cr, kWood, 20, 34, 2);
                }
                break;
            case 4:
                roundRect(cr, -40, -30, 80, 70, 10);
                paint(cr, kTeal, -30, 40, 2.5);
                ellipse(cr, 0, -34, 30, 8);
                paint(cr, kUiGrey, -42, -26, 2);
                break;
            case 5:
                roundRect(cr, -50, -20, 100, 50, 12);
                paint(cr, kRibbon, -20, 30, 2.5);
                ellipse(cr, 0, -22, 56, 14);
                paint(cr, shade(kRibbon, 0.8), -36, -8, 2.5);
                break;
            case 7:
                for (int k = 0; k < 5; ++k) {
                    const double x = -80 + k * 40;
                    cairo_move_to(cr, x, 18);
                    cairo_curve_to(cr, x - 26, -2, x - 12, -26, x, -10);
                    cairo_curve_to(cr, x + 12, -26, x + 26, -2, x, 18);
                    cairo_close_path(cr);
                    // Of the five hearts, the first three are red and the last two grey.
                    paint(cr, k < 3 ? kRibbon : shade(kUiGrey, 1.2), -26, 18, 2);
                }
                break;
            case 8:
                for (int k = 0; k < 3; ++k) star(cr, -60 + k * 60, 0, 26, kUiGold);
                break;
        }
    cairo_restore(cr);
    // Body text is set with show_text on a plain bold face, with no outline or shade. Each line is
    // centred by its ink box, as in lettering.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 17);
    for (size_t i = 0; i < page.lines.size(); ++i) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, page.lines[i], &e);
        cairo_move_to(cr, w / 2 - e.width / 2 - e.x_bearing, 226 + 26 * static_cast<double>(i));
        set(cr, {0.29, 0.18, 0.12});
        cairo_show_text(cr, page.lines[i]);
    }
    char number[16];
    // Shows the page's place in the help pages, for example "3 / 9", small and faint in the bottom
    // right corner.
    std::snprintf(number, sizeof number, "%d / %d", index + 1, static_cast<int>(helpPages().size()));
    lettering(cr, number, w - 50, h - 14, 13, shade(kPaper, 0.6), 0, false);
}

// ---- The set ----------------------------------------------------------------------------------

struct MenuPicture {
    // The path is relative to the output root. It is both where the picture is written and the
    // line it gets in the stamp's list.
    std::string path;
    // The canvas size in pixels. Each draw function starts on a fresh context at the origin of a
    // canvas this size.
    int width, height;
    // Receives only the context; everything else a picture needs is bound into the callable when
    // the set is built.
    std::function<void(cairo_t*)> draw;
};

// World 1 tomato, the bistro green, the grand room navy.
const Rgb kWorldColours[3] = {{0.91, 0.42, 0.22}, {0.22, 0.50, 0.34}, {0.16, 0.26, 0.50}};
const char* const kWorldNames[3] = {"World 1", "World 2", "World 3"};
const Rgb kDifficultyColours[3] = {{0.38, 0.70, 0.30}, {0.95, 0.62, 0.20}, {0.86, 0.28, 0.24}};
const char* const kDifficultyNames[3] = {"Easy", "Medium", "Hard"};
// The four button looks, each paired with the suffix of its file name.
const std::pair<UiLook, const char*> kLookNames[] = {
    {UiLook::Disabled, "disabled"}, {UiLook::Normal, "normal"}, {UiLook::Hover, "hover"}, {UiLook::Pressed, "pressed"}};

// Builds the whole set in a fixed order. The game pictures matter only to the help pages, which
// copy them into their lambdas.
std::vector<MenuPicture> menuSet(const GamePictures& game = {}) {
    const std::string m = "data/interface/menus/";
    std::vector<MenuPicture> set;
    set.push_back({m + "front.dds", 800, 600, drawFront});
    set.push_back({m + "board.dds", 300, 400, drawBoard});
    set.push_back({m + "player_plate.dds", 270, 128, drawPlayerPlate});
    set.push_back({m + "card_name.dds", 460, 250, drawNameCard});
    set.push_back({m + "card_exists.dds", 460, 250, [](cairo_t* cr) { drawIconCard(cr, false); }});
    set.push_back({m + "card_delete.dds", 460, 250, [](cairo_t* cr) { drawIconCard(cr, true); }});
    set.push_back({m + "card_continue.dds", 540, 390, [](cairo_t* cr) { drawCard(cr, 540, 390); }});
    set.push_back({m + "card_players.dds", 460, 430, [](cairo_t* cr) { drawCard(cr, 460, 430); }});
    set.push_back({m + "card_options.dds", 500, 380, [](cairo_t* cr) { drawCard(cr, 500, 380); }});
    // The score pad is drawn on the scores card itself, moved to (38, 90) so that it ends at 478
    // by 420, inside the card's paper.
    set.push_back({m + "card_scores.dds", 520, 470, [](cairo_t* cr) {
                       drawCard(cr, 520, 470);
                       cairo_translate(cr, 38, 90);
                       drawScorePad(cr);
                   }});
    set.push_back({m + "card_help.dds", 640, 500, [](cairo_t* cr) { drawCard(cr, 640, 500); }});
    set.push_back({m + "card_exit.dds", 420, 220, [](cairo_t* cr) { drawCard(cr, 420, 220); }});
    set.push_back({m + "ribbon_career.dds", 420, 70, drawCareerBanner});
    set.push_back({m + "ribbon_endless.dds", 420, 70, [](cairo_t* cr) { ribbon(cr, 420, 70, "Endless shift"); }});
    set.push_back({m + "ribbon_options.dds", 340, 64, [](cairo_t* cr) { ribbon(cr, 340, 64, "Options"); }});
    set.push_back({m + "ribbon_scores.dds", 380, 64, [](cairo_t* cr) { ribbon(cr, 380, 64, "High scores"); }});
    set.push_back({m + "ribbon_help.dds", 340, 64, [](cairo_t* cr) { ribbon(cr, 340, 64, "How to play"); }});
    set.push_back({m + "ribbon_players.dds", 340, 64, [](cairo_t* cr) { ribbon(cr, 340, 64, "Players"); }});
    set.push_back({m + "really.dds", 300, 110, drawReally});
    set.push_back({m + "icon_sound.dds", 44, 40, [](cairo_t* cr) { drawSpeaker(cr, false); }});
    set.push_back({m + "icon_music.dds", 44, 40, [](cairo_t* cr) { drawSpeaker(cr, true); }});
    set.push_back({m + "star.dds", 44, 44, [](cairo_t* cr) { star(cr, 22, 23, 19, kUiGold); }});
    set.push_back({m + "star_empty.dds", 44, 44, [](cairo_t* cr) { star(cr, 22, 23, 19, shade(kUiGrey, 1.2)); }});
    set.push_back({m + "day_passed.dds", 24, 24, drawDayPassed});
    set.push_back({m + "day_expert.dds", 24, 24, drawDayExpert});
    // Index w picks both the world and the difficulty. It also serves as the kitchen page's busy
    // value, 0 to 2.
    for (int w = 0; w < 3; ++w) {
        const std::string n = std::to_string(w + 1);
        // w is captured by value, so each lambda keeps its own world after the loop has moved on.
        set.push_back({m + "world" + n + "_page.dds", 700, 140, [w](cairo_t* cr) {
                           if (w == 0) drawWorldPage(cr, kWorldColours[w]);
                           if (w == 1) drawBistroPage(cr, kWorldColours[w]);
                           if (w == 2) drawSeaPage(cr, kWorldColours[w]);
                       }});
        set.push_back({m + "world" + n + "_tab.dds", 130, 46,
                       [w](cairo_t* cr) { drawTab(cr, kWorldColours[w], kWorldNames[w], false); }});
        set.push_back({m + "world" + n + "_tab_locked.dds", 130, 46,
                       [w](cairo_t* cr) { drawTab(cr, kWorldColours[w], kWorldNames[w], true); }});
        set.push_back({m + "endless" + n + "_page.dds", 300, 330,
                       [w](cairo_t* cr) { drawKitchenPage(cr, kDifficultyColours[w], w); }});
        set.push_back({m + "endless" + n + "_tab.dds", 170, 50,
                       [w](cairo_t* cr) { drawChosenTab(cr, kDifficultyColours[w], kDifficultyNames[w]); }});
        // look = look is needed because a structured binding can't be named in a lambda's capture
        // list before C++20.
        for (const auto& [look, name] : kLookNames)
            set.push_back({m + "endless" + n + "_button_" + name + ".dds", 170, 50,
                           [w, look = look](cairo_t* cr) { drawDifficultyTab(cr, kDifficultyColours[w], look); }});
    }
    for (const auto& [look, name] : kLookNames)
        set.push_back({m + "day_" + std::string(name) + ".dds", 48, 48,
                       [look = look](cairo_t* cr) { drawSmallPlate(cr, look); }});
    // Help file names come from the pages' names, in page order, and each lambda keeps its index.
    for (size_t i = 0; i < helpPages().size(); ++i)
        set.push_back({m + helpPages()[i].name + std::string(".dds"), 560, 340,
                       [i, game](cairo_t* cr) { drawHelpPage(cr, static_cast<int>(i), game); }});
    set.push_back({m + "day_frame_normal.dds", 62, 62, [](cairo_t* cr) { drawSmallDoily(cr, kUiCream, false); }});
    set.push_back({m + "day_frame_active.dds", 62, 62, [](cairo_t* cr) { drawSmallDoily(cr, kUiGold, true); }});
    set.push_back(
        {m + "day_frame_disabled.dds", 62, 62, [](cairo_t* cr) { drawSmallDoily(cr, shade(kUiGrey, 1.2), false); }});
    return set;
}

}  // namespace

std::vector<std::string> menuPicturePaths() {
    std::vector<std::string> paths;
    // Uses the default empty root, so no game picture is read. The list matches runMenus's list
    // entry for entry, since both come from the same builder.
    for (const MenuPicture& p : menuSet()) paths.push_back(p.path);
    return paths;
}

// content menus OUT_ROOT STAMP: draws the menus' pictures (the help pages with the game's own
// pictures already drawn under OUT_ROOT).
int runMenus(const std::vector<std::string>& a) {
    // a[0] is the output root and a[1] the stamp file. A wrong argument count prints the usage and
    // returns 2 through the comma operator.
    if (a.size() != 2) return std::fprintf(stderr, "usage: tumblewick-tool content menus OUT_ROOT STAMP\n"), 2;
    std::string list;
    for (const MenuPicture& p : menuSet(GamePictures{a[0]})) {
        // Every picture gets a fresh canvas and context, so no transform, clip or font setting
        // carries over from one picture to the next.
        cairo_surface_t* s = canvas(p.width, p.height);
        cairo_t* cr = cairo_create(s);
        p.draw(cr);
        cairo_destroy(cr);
        const bool ok = writeDds(s, a[0] + "/" + p.path);
        cairo_surface_destroy(s);
        // The first failed write ends the run with 1 before the stamp is written, so the stamp
        // exists only when every picture has been written.
        if (!ok) return 1;
        // The stamp lists each written path on its own line, in the set's order.
        list += p.path + "\n";
    }
    return writeText(a[1], list) ? 0 : 1;
}

}  // namespace content
