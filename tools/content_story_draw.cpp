/*
 * Drawing helpers for the story pages, each building a cairo path and then filling or stroking it
 * in ink outlines: lettering, scenery, props, effects, speech bubbles, captions and the page's
 * paper frame. Most fills go through shared helpers such as paint, set and roundRect, which take
 * the shape's top and bottom. Colour, line width, font and the clip stay set on the context after
 * a call. Only the helpers that transform the context save and restore it. clipToPicture and
 * pageFrame use the same border and radius, so the picture's clip lines up with the frame's hole.
 */
#include "content_story_draw.h"

#include <algorithm>
#include <cmath>

namespace content::story {

// Stroking consumes the current path; width, join and cap remain set afterwards.
void strokeInk(cairo_t* cr, double width) {
    set(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

static void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Returns the ink width, not the advance, and leaves the font selected on the context.
double textWidth(cairo_t* cr, const std::string& text, double size, bool bold) {
    selectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.width;
}

void lettering(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb fill, double outline,
               bool bold) {
    selectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the ink: width 80 with bearing 2 at cx 200 moves to 158, so the ink runs from 160 to
    // 240.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, baseline);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        set(cr, kInk);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The path is kept so the fill drawn next covers the stroke's inner half, leaving only the
        // outer half as the outline.
        cairo_stroke_preserve(cr);
    }
    // The gradient runs from about cap height down to the baseline, lighter above and darker
    // below.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseline - size * 0.8, 0, baseline);
    const Rgb hi = shade(fill, 1.2), lo = shade(fill, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void gradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void cloud(cairo_t* cr, double cx, double cy, double size) {
    // Clears any leftover path so it is not filled along with the cloud.
    cairo_new_path(cr);
    const double parts[5][3] = {
        {-0.9, 0.15, 0.45}, {-0.35, -0.2, 0.6}, {0.3, -0.25, 0.55}, {0.85, 0.1, 0.45}, {0, 0.2, 0.55}};
    for (const auto& p : parts) {
        // All five circles are filled in one pass, so where they overlap the fill is drawn only
        // once.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * size, cy + p[1] * size, p[2] * size, 0, 2 * M_PI);
    }
    set(cr, {1, 1, 1}, 0.92);
    cairo_fill(cr);
}

void street(cairo_t* cr, double w, double top, double h) {
    // `top` is the kerb line and `h` the page height, so the paving fills everything below the
    // kerb.
    cairo_rectangle(cr, 0, top, w, h - top);
    paint(cr, {0.78, 0.74, 0.68}, top, h, 0);
    // Slabs start at x -20 and repeat every 70, each slanting 30 to the left by the bottom.
    for (double x = -20; x < w; x += 70) {  // paving slabs
        cairo_move_to(cr, x, top + 4);
        cairo_line_to(cr, x - 30, h);
        set(cr, {0.55, 0.50, 0.45}, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 0, top + 0.5);
    cairo_line_to(cr, w, top + 0.5);
    strokeInk(cr, 2.5);
}

void tree(cairo_t* cr, double cx, double bottom, double size) {
    dropShadow(cr, cx, bottom, size * 0.5, size * 0.1);
    // The trunk tapers from 0.16 of the size wide at the ground to 0.1 at 0.9 of the size up.
    cairo_move_to(cr, cx - size * 0.08, bottom);
    cairo_line_to(cr, cx - size * 0.05, bottom - size * 0.9);
    cairo_line_to(cr, cx + size * 0.05, bottom - size * 0.9);
    cairo_line_to(cr, cx + size * 0.08, bottom);
    cairo_close_path(cr);
    paint(cr, kDarkWood, bottom - size, bottom, 2);
    const double blobs[4][3] = {{-0.3, -1.05, 0.35}, {0.3, -1.1, 0.35}, {0, -1.35, 0.4}, {0, -0.95, 0.3}};
    // Each blob is painted on its own, so later blobs overlap the outlines of earlier ones.
    for (const auto& b : blobs) {
        ellipse(cr, cx + b[0] * size, bottom + b[1] * size, b[2] * size, b[2] * size * 0.9);
        paint(cr, kGreen, bottom - size * 1.7, bottom - size * 0.7, 2);
    }
}

void plant(cairo_t* cr, double cx, double bottom, double size) {
    dropShadow(cr, cx, bottom, size * 0.7, size * 0.12);
    for (int i = 0; i < 5; ++i) {
        // Angles from 0.9π to 2.1π put the five leaves mostly above the centre point, since y
        // grows downward.
        const double a = M_PI * (0.9 + i * 0.3), r = size * 0.42;
        ellipse(cr, cx + r * std::cos(a) * 0.9, bottom - size * 1.05 + r * std::sin(a) * 0.5, size * 0.36, size * 0.32);
        paint(cr, shade(kGreen, 0.9 + 0.05 * i), bottom - size * 1.5, bottom - size * 0.6, 2);
    }
    // The pot is drawn after the leaves so it covers their lower ends.
    cairo_move_to(cr, cx - size * 0.42, bottom - size * 0.62);
    cairo_line_to(cr, cx + size * 0.42, bottom - size * 0.62);
    cairo_line_to(cr, cx + size * 0.32, bottom);
    cairo_line_to(cr, cx - size * 0.32, bottom);
    cairo_close_path(cr);
    paint(cr, {0.80, 0.42, 0.26}, bottom - size * 0.62, bottom, 2);
}

void bunting(cairo_t* cr, double x0, double x1, double y, double sag, int flags) {
    // A parabola sagging by exactly `sag` at the middle, where 4·0.5·0.5 is 1, and by nothing at
    // the ends.
    auto at = [&](double t) { return std::pair{x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)}; };
    cairo_move_to(cr, x0, y);
    for (int i = 1; i <= 40; ++i) {
        const auto [x, yy] = at(i / 40.0);
        cairo_line_to(cr, x, yy);
    }
    strokeInk(cr, 1.5);
    const Rgb colours[4] = {kRed, kGold, kTeal, {0.95, 0.55, 0.25}};
    for (int i = 0; i < flags; ++i) {
        // Each flag takes the middle 80% of its share of the cord: with 4 flags, flag 0 spans t
        // 0.025 to 0.225.
        const double t0 = (i + 0.1) / flags, t1 = (i + 0.9) / flags;
        const auto [ax, ay] = at(t0);
        const auto [bx, by] = at(t1);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        // The tip hangs below the flag's top edge by 0.9 of its width.
        cairo_line_to(cr, (ax + bx) / 2, (ay + by) / 2 + (bx - ax) * 0.9);
        cairo_close_path(cr);
        paint(cr, colours[i % 4], ay, ay + (bx - ax), 1.5);
    }
}

void stringLights(cairo_t* cr, double x0, double x1, double y, double sag, int bulbs) {
    cairo_move_to(cr, x0, y);
    // Both control points sit `sag` lower, which puts the cord's midpoint 0.75·sag below the ends.
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag, x0 + 2 * (x1 - x0) / 3, y + sag, x1, y);
    strokeInk(cr, 1.5);
    for (int i = 0; i < bulbs; ++i) {
        const double t = (i + 0.5) / bulbs;
        // The 0.75 makes the bulbs' parabola meet the curved cord at its ends and middle; the 6
        // hangs each bulb below it.
        const double x = x0 + (x1 - x0) * t, yy = y + sag * 4 * t * (1 - t) * 0.75 + 6;
        // A soft glow of radius 16, fading to clear, is drawn before the bulb itself.
        cairo_pattern_t* g = cairo_pattern_create_radial(x, yy, 0, x, yy, 16);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.55, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.55, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, yy, 16, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        ellipse(cr, x, yy, 4, 5);
        paint(cr, kLamp, yy - 5, yy + 5, 1.2);
    }
}

void awning(cairo_t* cr, double x, double w, double y, double depth, Rgb stripe) {
    // About one stripe per 36 wide, but never fewer than 4: width 300 gives 8 stripes of 37.5.
    const int stripes = std::max(4, static_cast<int>(w / 36));
    const double sw = w / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double sx = x + i * sw;
        cairo_move_to(cr, sx, y);
        cairo_line_to(cr, sx + sw, y);
        cairo_line_to(cr, sx + sw + 4, y + depth);
        // Each stripe's bottom bulges 12 below `depth` in a scallop.
        cairo_curve_to(cr, sx + sw, y + depth + 12, sx + 4, y + depth + 12, sx, y + depth);
        cairo_close_path(cr);
        paint(cr, i % 2 ? kCream : stripe, y, y + depth + 12, 2);
    }
}

void window(cairo_t* cr, double x, double y, double w, double h, bool lit, bool boarded) {
    roundRect(cr, x - 7, y - 7, w + 14, h + 14, 6);
    paint(cr, kDarkWood, y - 7, y + h + 7, 2.5);
    if (lit) {
        // The warm glow centres a little above the glass's middle and reaches out to the window's
        // width.
        cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, y + h * 0.45, 5, x + w / 2, y + h * 0.45, w);
        cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.91, 0.64);
        cairo_pattern_add_color_stop_rgb(glow, 1, 0.93, 0.63, 0.36);
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    } else {
        gradient(cr, x, y, w, h, {0.52, 0.58, 0.60}, {0.38, 0.42, 0.45});
        for (int i = 0; i < 3; ++i) {  // dust and cobwebs
            ellipse(cr, x + w * (0.2 + 0.3 * i), y + h * (0.3 + 0.2 * (i % 2)), w * 0.12, h * 0.06);
            set(cr, {0.85, 0.82, 0.75}, 0.35);
            cairo_fill(cr);
        }
    }
    // The crossbars are drawn over the glass before the ink outline.
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    set(cr, kDarkWood);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_rectangle(cr, x, y, w, h);
    strokeInk(cr, 2);
    if (lit) {  // a shine across the glass
        cairo_move_to(cr, x + w * 0.1, y + h * 0.4);
        cairo_line_to(cr, x + w * 0.35, y + h * 0.1);
        set(cr, {1, 1, 1}, 0.45);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    if (boarded)
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            // Planks sit at 0.3 and 0.7 of the height, 1.24 of the width long so they overhang the
            // frame; the save keeps each rotation local.
            cairo_translate(cr, x + w / 2, y + h * (0.3 + 0.4 * i));
            cairo_rotate(cr, i ? -0.18 : 0.14);
            roundRect(cr, -w * 0.62, -9, w * 1.24, 18, 3);
            paint(cr, {0.70, 0.52, 0.34}, -9, 9, 2);
            for (double nx : {-w * 0.52, w * 0.52}) {
                ellipse(cr, nx, 0, 2, 2);
                set(cr, kInk);
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
}

void door(cairo_t* cr, double x, double y, double w, double h, const char* sign) {
    roundRect(cr, x - 6, y - 6, w + 12, h + 6, 6);
    paint(cr, kDarkWood, y - 6, y + h, 2.5);
    roundRect(cr, x, y, w, h, 4);
    paint(cr, {0.48, 0.28, 0.16}, y, y + h, 2);
    roundRect(cr, x + w * 0.15, y + h * 0.1, w * 0.7, h * 0.4, 4);
    paint(cr, {0.70, 0.84, 0.88}, y + h * 0.1, y + h * 0.5, 2);
    ellipse(cr, x + w * 0.85, y + h * 0.58, 4, 4);
    paint(cr, kGold, y + h * 0.55, y + h * 0.61, 1.5);
    // A null or empty sign leaves a plain door.
    if (!sign || !*sign) return;
    const double sx = x + w / 2, sy = y + h * 0.3;
    cairo_move_to(cr, sx - 18, sy - 12);
    cairo_line_to(cr, sx, sy - 26);
    cairo_line_to(cr, sx + 18, sy - 12);
    strokeInk(cr, 1.5);
    roundRect(cr, sx - w * 0.42, sy - 12, w * 0.84, 26, 4);
    // The sign is green when its text starts with 'O', otherwise red.
    const bool open = sign[0] == 'O';
    paint(cr, open ? Rgb{0.40, 0.70, 0.35} : kRed, sy - 12, sy + 14, 2);
    lettering(cr, sign, sx, sy + 7, 14, kPaper, 0);
}

void signBoard(cairo_t* cr, double cx, double cy, double w, double h, const std::string& text, Rgb board, Rgb ink,
               double size) {
    // A shadow offset by 4 and 5 is drawn first, so the board sits on it.
    roundRect(cr, cx - w / 2 + 4, cy - h / 2 + 5, w, h, 10);
    set(cr, {0.1, 0.05, 0.02}, 0.3);
    cairo_fill(cr);
    roundRect(cr, cx - w / 2, cy - h / 2, w, h, 10);
    paint(cr, board, cy - h / 2, cy + h / 2, 3);
    roundRect(cr, cx - w / 2 + 7, cy - h / 2 + 7, w - 14, h - 14, 6);
    set(cr, shade(board, 0.75));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A baseline 0.36 of the size below the centre roughly centres the letters vertically.
    lettering(cr, text, cx, cy + size * 0.36, size, ink, 3.5);
}

void car(cairo_t* cr, double cx, double bottom, double scale, Rgb body, bool facingLeft) {
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    // The car is drawn in its own units, about 184 wide, with its headlamp at +84; a negative x
    // scale turns it to face left.
    cairo_scale(cr, facingLeft ? -scale : scale, scale);
    dropShadow(cr, 0, -2, 95, 8);
    cairo_move_to(cr, -90, -22);
    cairo_curve_to(cr, -92, -50, -80, -52, -60, -54);
    cairo_line_to(cr, -40, -84);
    cairo_curve_to(cr, -20, -92, 30, -92, 44, -84);
    cairo_line_to(cr, 66, -56);
    cairo_curve_to(cr, 90, -54, 94, -44, 92, -22);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, body, -92, -22, 2.5);
    for (double wx : {-32.0, 22.0}) {  // windows
        cairo_move_to(cr, wx - 18 + (wx < 0 ? 8 : 0), -58);
        cairo_line_to(cr, wx - 10 + (wx < 0 ? 8 : 0), -82);
        cairo_line_to(cr, wx + 16, -82);
        cairo_line_to(cr, wx + 22 + (wx > 0 ? 6 : 0), -58);
        cairo_close_path(cr);
        paint(cr, {0.72, 0.86, 0.92}, -82, -58, 2);
    }
    ellipse(cr, 84, -40, 6, 5);
    paint(cr, kLamp, -45, -35, 1.5);
    for (double wx : {-56.0, 56.0}) {
        ellipse(cr, wx, -20, 17, 17);
        paint(cr, {0.2, 0.2, 0.22}, -37, -3, 2.5);
        ellipse(cr, wx, -20, 7, 7);
        paint(cr, {0.78, 0.80, 0.82}, -27, -13, 1.5);
    }
    cairo_restore(cr);
}

void confetti(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed) {
    const Rgb colours[5] = {kRed, kGold, kTeal, {0.95, 0.55, 0.25}, {0.55, 0.40, 0.72}};
    unsigned s = seed;
    auto next = [&s]() {
        // A fixed linear congruential step, so one seed always scatters the pieces the same way
        // and a page redraws identically.
        s = s * 1103515245u + 12345u;
        return ((s >> 16) & 0x7FFF) / 32767.0;
    };
    for (int i = 0; i < count; ++i) {
        const double px = x + next() * w, py = y + next() * h, a = next() * M_PI;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -5, -2.5, 10, 5);
        set(cr, colours[i % 5]);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_move_to(cr, cx, cy - r);
    // Control points pinched to 0.12 of the radius give the four points their thin, curved sides.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    flat(cr, c, 1.2);
}

void star(cairo_t* cr, double cx, double cy, double r, Rgb colour, double line) {
    // With no current point, the first line_to starts the path.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners alternate between the full and the 0.48 radius, 36° apart, starting straight
        // up.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.48 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, colour, cy - r, cy + r, line);
}

void heart(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    cairo_move_to(cr, cx, cy + size * 0.7);
    cairo_curve_to(cr, cx - size * 1.2, cy - size * 0.1, cx - size * 0.5, cy - size * 0.9, cx, cy - size * 0.3);
    cairo_curve_to(cr, cx + size * 0.5, cy - size * 0.9, cx + size * 1.2, cy - size * 0.1, cx, cy + size * 0.7);
    cairo_close_path(cr);
    paint(cr, colour, cy - size, cy + size, 1.8);
}

void speech(cairo_t* cr, double x, double y, double w, double h, double tx, double ty, const std::string& text,
            double size) {
    // A bubble too narrow for its words grows about its centre, keeping a margin at each end.
    const double needed = textWidth(cr, text, size) + h * 0.8;
    // A text width 260 in a 200-wide bubble shifts it 30 left and widens it to 260.
    if (needed > w) {
        x -= (needed - w) / 2;
        w = needed;
    }
    roundRect(cr, x, y, w, h, h / 2.4);
    // The tail's base is kept 0.6·h from each end, away from the rounded corners, and sits on the
    // edge facing the tail's tip.
    const double bx = std::clamp(tx, x + h * 0.6, x + w - h * 0.6), by = ty < y ? y : y + h;
    cairo_move_to(cr, bx - 10, by);
    cairo_line_to(cr, tx, ty);
    cairo_line_to(cr, bx + 10, by);
    cairo_close_path(cr);
    set(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    strokeInk(cr, 2.5);
    // Filling just inside the outline covers the ink stroke where the tail joins the bubble.
    roundRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, h / 2.4);  // hides the tail's seam
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    lettering(cr, text, x + w / 2, y + h / 2 + size * 0.36, size, kCaptionInk, 0);
}

constexpr double kBorder = 10, kRadius = 18;

// The clip lasts until the caller restores the context.
void clipToPicture(cairo_t* cr, double w, double h) {
    roundRect(cr, kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder, kRadius);
    cairo_clip(cr);
}

void pageFrame(cairo_t* cr, double w, double h) {
    // The paper around the picture, with the picture's hole cut out (even-odd).
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundRect(cr, 1, 1, w - 2, h - 2, kRadius + 6);
    roundRect(cr, kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder, kRadius);
    set(cr, kPaper);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, kRadius + 6);
    strokeInk(cr, 3);
    roundRect(cr, kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder, kRadius);
    strokeInk(cr, 3.5);
}

void caption(cairo_t* cr, double x, double y, double w, const std::vector<std::string>& lines, double size) {
    // Two lines at size 20 make a box 2·26 + 18 = 70 high; with no lines the box is 0.9 of the
    // size high.
    const double lineHeight = size * 1.3, h = lines.size() * lineHeight + size * 0.9;
    roundRect(cr, x + 4, y + 5, w, h, 10);
    set(cr, {0.1, 0.05, 0.02}, 0.28);
    cairo_fill(cr);
    roundRect(cr, x, y, w, h, 10);
    paint(cr, kPaper, y, y + h, 2.5);
    selectFont(cr, size, true);
    for (size_t i = 0; i < lines.size(); ++i) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, lines[i].c_str(), &e);
        // Each line is centred on its own ink width and placed one line height below the last.
        cairo_move_to(cr, x + w / 2 - e.width / 2 - e.x_bearing, y + size * 0.45 + lineHeight * (i + 0.8));
        set(cr, kCaptionInk);
        cairo_show_text(cr, lines[i].c_str());
    }
}

}  // namespace content::story
