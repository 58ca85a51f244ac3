// The effects: the coins that burst from a payment (silver below the day's goal, gold above it)
// and the goal and expert banners.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {
namespace {

// One coin turned by `turn` (0 facing the viewer, 0.5 edge on), with a star stamped on it.
void coin(cairo_t* cr, double cx, double cy, double r, double turn, Rgb metal) {
    const double squeeze = std::max(0.12, std::fabs(std::cos(turn * M_PI)));
    ellipse(cr, cx + 0.8, cy + 0.8, r * squeeze, r);  // the rim seen at an angle
    flat(cr, shade(metal, 0.7), 1.3);
    ellipse(cr, cx, cy, r * squeeze, r);
    paint(cr, metal, cy - r, cy + r, 1.3);
    if (squeeze > 0.5) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, squeeze, 1);
        star(cr, 0, 0.3, r * 0.55, r * 0.24, 5);
        cairo_restore(cr);
        set(cr, shade(metal, 0.75)), cairo_fill(cr);
        ellipse(cr, cx - r * 0.35 * squeeze, cy - r * 0.4, r * 0.25 * squeeze, r * 0.18);
        set(cr, {1, 1, 1}, 0.7), cairo_fill(cr);
    }
}

// Three coins tumbling; frame 0 (shown while they fall) has them facing, the others spin them
// with a sparkle.
void drawCoins(cairo_t* cr, const Frame& f, Rgb metal) {
    const double t = f.phase();
    const double spots[3][3] = {{10, 12, 6.5}, {22, 10, 6.5}, {16, 20, 8.5}};
    for (int i = 0; i < 3; ++i)
        coin(cr, spots[i][0], spots[i][1], spots[i][2], f.index == 0 ? 0 : t * 2 + i * 0.3, metal);
    if (f.index > 0) {
        const double a = t * 2 * M_PI;
        star(cr, 16 + std::cos(a) * 10, 14 + std::sin(a) * 8, 3.5, 1.1, 4);
        set(cr, {1, 1, 0.9}, 0.95), cairo_fill(cr);
    }
}

// A ribbon banner with its text; frames sweep a shine across it, the last frame rests.
void drawBanner(cairo_t* cr, const Frame& f, const std::string& text, Rgb ribbon, Rgb letters, bool stars) {
    const double top = 12, bottom = f.h - 12, tail = 22;
    for (int s : {-1, 1}) {  // the folded tails
        const double x = s < 0 ? 2 : f.w - 2, inner = s < 0 ? 2 + tail : f.w - 2 - tail;
        cairo_move_to(cr, x, top + 8), cairo_line_to(cr, inner + s * 6, top + 8);
        cairo_line_to(cr, inner + s * 6, bottom + 6), cairo_line_to(cr, x, bottom + 6);
        cairo_line_to(cr, x - s * 7, (top + bottom) / 2 + 7);
        cairo_close_path(cr);
        paint(cr, shade(ribbon, 0.72), top + 8, bottom + 6, 2);
    }
    roundRect(cr, tail, top, f.w - 2 * tail, bottom - top, 6);
    paint(cr, ribbon, top, bottom, 2.2);
    cairo_move_to(cr, tail + 6, top + 4), cairo_line_to(cr, f.w - tail - 6, top + 4);
    set(cr, {1, 1, 1}, 0.45), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    for (int s : {-1, 1}) {
        if (!stars) break;
        star(cr, f.w / 2 + s * (f.w / 2 - tail - 14), (top + bottom) / 2, 8, 3.4, 5);
        flat(cr, kGold, 1.5);
    }
    label(cr, text, f.w / 2, (top + bottom) / 2 + 1, stars ? 25 : 23, letters, 2.5);
    if (!f.last()) {  // a band of light sweeping across
        const double x = -40 + (f.w + 80) * (f.index + 0.5) / std::max(1, f.count - 1);
        cairo_save(cr);
        roundRect(cr, tail, top, f.w - 2 * tail, bottom - top, 6);
        cairo_clip(cr);
        cairo_move_to(cr, x - 14, bottom), cairo_line_to(cr, x + 2, top), cairo_line_to(cr, x + 16, top);
        cairo_line_to(cr, x, bottom), cairo_close_path(cr);
        set(cr, {1, 1, 1}, 0.35), cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace

void addEffectArt(ArtList& list, const ArtContext&) {
    list.push_back({"data/game/effects/coin_silver.dds", [](cairo_t* cr, const Frame& f) {
                        drawCoins(cr, f, {0.84, 0.86, 0.90});
                    }});
    list.push_back({"data/game/effects/coin_gold.dds", [](cairo_t* cr, const Frame& f) { drawCoins(cr, f, kGold); }});
    list.push_back({"data/game/interface/messages/goal.dds", [](cairo_t* cr, const Frame& f) {
                        drawBanner(cr, f, "Goal reached!", {0.36, 0.66, 0.34}, {1, 0.98, 0.88}, false);
                    }});
    list.push_back({"data/game/interface/messages/expert.dds", [](cairo_t* cr, const Frame& f) {
                        drawBanner(cr, f, "Expert!", {0.62, 0.30, 0.72}, {1, 0.92, 0.45}, true);
                    }});
}

}  // namespace content::art
