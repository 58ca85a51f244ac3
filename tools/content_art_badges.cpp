// The shared pictures of data/game/common: the "closed" sign, the waiter's visit marker, the
// VIP sign and fence, the number badges of tables, dishes and the drive-through, the chair
// combo badges, the podium's speakers, the cars passing in the street and the cross that answers
// a refused action.
#include <cairo.h>

#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {
namespace {

const std::string kCommon = "data/game/common/";
const Rgb kBadge{0.99, 0.96, 0.88}, kNavy{0.20, 0.28, 0.45}, kRope{0.78, 0.14, 0.20};

// A wooden sign hanging from two strings with "CLOSED" painted on it.
void drawClosed(cairo_t* cr, const Frame& f) {
    cairo_move_to(cr, f.w / 2, 2), cairo_line_to(cr, 12, 16);
    cairo_move_to(cr, f.w / 2, 2), cairo_line_to(cr, f.w - 12, 16);
    inkLine(cr, 1.5);
    ellipse(cr, f.w / 2, 3, 2.2, 2.2), flat(cr, kBrass, 1);
    roundRect(cr, 3, 14, f.w - 6, f.h - 17, 5);
    paint(cr, kWoodDark, 14, f.h - 3);
    roundRect(cr, 7, 18, f.w - 14, f.h - 25, 3);
    paint(cr, {0.88, 0.22, 0.20}, 18, f.h - 7, 1.2);
    label(cr, "CLOSED", f.w / 2, 18 + (f.h - 25) / 2, 15, {1, 0.97, 0.90}, 1.5);
}

// The waiter's visit marker: a bouncy arrow pointing down at the object.
void drawPointer(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2;
    cairo_move_to(cr, cx - 4, 1.5), cairo_line_to(cr, cx + 4, 1.5), cairo_line_to(cr, cx + 4, 7);
    cairo_line_to(cr, cx + 7, 7), cairo_line_to(cr, cx, f.h - 1.5), cairo_line_to(cr, cx - 7, 7);
    cairo_line_to(cr, cx - 4, 7), cairo_close_path(cr);
    paint(cr, {0.99, 0.78, 0.20}, 1, f.h - 1, 1.4);
}

// A gold plaque with a star and "VIP"; the active one glows.
void drawVipSign(cairo_t* cr, const Frame& f) {
    roundRect(cr, 2, 3, f.w - 4, f.h - 6, 5);
    paint(cr, kGold, 3, f.h - 3, 1.6);
    roundRect(cr, 5, 6, f.w - 10, f.h - 12, 3);
    set(cr, shade(kGold, 0.7)), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    star(cr, 10, f.h / 2, 4.5, 1.9, 5);
    flat(cr, {1, 1, 0.9}, 0.9);
    label(cr, "VIP", f.w / 2 + 5, f.h / 2, 11, {0.25, 0.12, 0.10}, 0);
}

// A velvet rope fence around a reserved table: brass posts at the corners and in the middle of
// the long sides, the ropes sagging between them. The middle stays open for the table.
void drawVipFence(cairo_t* cr, const Frame& f) {
    const double left = 8, right = f.w - 8, top = 14, bottom = f.h - 12, midY = (top + bottom) / 2;
    const double posts[6][2] = {{left, top},   {right, top},   {left, midY},
                                {right, midY}, {left, bottom}, {right, bottom}};
    auto rope = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0 - 8);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 - 2 + (y1 - y0) * 0.3, x0 + (x1 - x0) * 0.7,
                       y0 - 2 + (y1 - y0) * 0.7, x1, y1 - 8);
        set(cr, kInk), cairo_set_line_width(cr, 4.5), cairo_stroke_preserve(cr);
        set(cr, kRope), cairo_set_line_width(cr, 2.5), cairo_stroke(cr);
    };
    auto post = [&](double x, double y) {
        dropShadow(cr, x + 1, y + 1, 4.5, 1.8, 0.3);
        ellipse(cr, x, y, 4, 1.8), flat(cr, kBrass, 1.2);
        roundRect(cr, x - 1.5, y - 11, 3, 11, 1.5), paint(cr, kBrass, y - 11, y, 1.2);
        ellipse(cr, x, y - 12, 2.6, 2.6), paint(cr, kGold, y - 15, y - 9, 1.2);
    };
    rope(left, top, right, top);  // the back rope behind its posts
    post(posts[0][0], posts[0][1]), post(posts[1][0], posts[1][1]);
    rope(left, top, left, midY), rope(right, top, right, midY);
    rope(left, midY, left, bottom), rope(right, midY, right, bottom);
    post(posts[2][0], posts[2][1]), post(posts[3][0], posts[3][1]);
    post(posts[4][0], posts[4][1]), post(posts[5][0], posts[5][1]);
}

// A round number badge: cream with a navy number, or, active, gold with a warm glow.
void drawNumber(cairo_t* cr, const Frame& f, const std::string& text, bool active) {
    const double c = f.w / 2, r = f.w / 2 - 2;
    if (active) glow(cr, c, c, r * 0.5, f.w / 2, kHighlight, 0.9);
    ellipse(cr, c, c, r - (active ? 1 : 0), r - (active ? 1 : 0));
    paint(cr, active ? kGold : kBadge, c - r, c + r, 1.5);
    label(cr, text, c, c + 0.5, f.w * 0.55, active ? Rgb{0.45, 0.15, 0.05} : kNavy, 0);
}

// The small tag on a finished dish saying which table it is for.
void drawPlateNumber(cairo_t* cr, const Frame& f, int number) {
    roundRect(cr, 1, 1, f.w - 2, f.h - 2, 4);
    paint(cr, kNavy, 1, f.h - 1, 1.2);
    label(cr, std::to_string(number), f.w / 2, f.h / 2 + 0.5, 10.5, {1, 1, 1}, 0);
}

// A chair's combo badge: a red starburst with "x2", "x3" or "x4".
void drawChairFactor(cairo_t* cr, const Frame& f, int factor) {
    const double c = f.w / 2;
    star(cr, c, c, c - 1, c - 4.5, 10);
    paint(cr, mix({0.95, 0.45, 0.15}, {0.85, 0.15, 0.25}, (factor - 2) / 2.0), 1, f.h - 1, 1.4);
    label(cr, "x" + std::to_string(factor), c, c + 0.5, 9.5, {1, 1, 1}, 1.2);
}

// The podium's loudspeakers bought as an upgrade: one, two or three boxes on a wall bracket.
void drawSpeakers(cairo_t* cr, const Frame& f, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = f.w / 2 - (count - 1) * 7 + i * 14 - 7, y = 10 + (i % 2) * 4;
        roundRect(cr, x, y, 14, 26, 2);
        paint(cr, {0.24, 0.22, 0.24}, y, y + 26, 1.4);
        ellipse(cr, x + 7, y + 9, 4.5, 4.5), paint(cr, {0.55, 0.55, 0.60}, y + 4, y + 14, 1);
        ellipse(cr, x + 7, y + 19.5, 3, 3), paint(cr, {0.55, 0.55, 0.60}, y + 16, y + 23, 1);
    }
    for (int k = 0; k < count; ++k) {  // music notes
        const double nx = f.w - 10 - k * 6, ny = 8 + k * 5;
        ellipse(cr, nx, ny + 4, 2.4, 1.8), flat(cr, kInk, 0);
        cairo_move_to(cr, nx + 2, ny + 4), cairo_line_to(cr, nx + 2, ny - 3);
        inkLine(cr, 1.2);
    }
}

// The drive-through's badge: a little car in a round badge.
void drawDriveNumber(cairo_t* cr, const Frame& f, bool active) {
    const double c = f.w / 2, r = f.w / 2 - 2;
    if (active) glow(cr, c, c, r * 0.5, f.w / 2, kHighlight, 0.9);
    ellipse(cr, c, c, r - (active ? 1 : 0), r - (active ? 1 : 0));
    paint(cr, active ? kGold : kBadge, c - r, c + r, 1.5);
    roundRect(cr, c - 7, c - 1, 14, 5, 2);
    flat(cr, active ? Rgb{0.45, 0.15, 0.05} : kNavy, 0);
    cairo_move_to(cr, c - 4, c), cairo_curve_to(cr, c - 3, c - 5, c + 3, c - 5, c + 4, c);
    cairo_close_path(cr);
    flat(cr, active ? Rgb{0.45, 0.15, 0.05} : kNavy, 0);
    for (int s : {-1, 1}) ellipse(cr, c + s * 4, c + 4.5, 1.8, 1.8), flat(cr, {0.15, 0.15, 0.15}, 0);
}

// A car passing in the street, seen from the side: a red hatchback or a teal delivery van.
void drawStreetCar(cairo_t* cr, const Frame& f, bool van) {
    const double base = f.h - 8;
    const Rgb body = van ? Rgb{0.25, 0.62, 0.62} : Rgb{0.86, 0.30, 0.26}, glass{0.75, 0.90, 0.98};
    dropShadow(cr, f.w / 2, base + 4, f.w / 2 - 6, 3.5, 0.3);
    if (van) {
        roundRect(cr, 6, base - 28, f.w - 12, 28, 5);
        paint(cr, body, base - 28, base);
        roundRect(cr, f.w - 26, base - 24, 14, 10, 2), paint(cr, glass, base - 24, base - 14, 1.3);
        roundRect(cr, 14, base - 22, 44, 12, 2), paint(cr, {0.98, 0.95, 0.85}, base - 22, base - 10, 1.3);
        label(cr, "PIZZA", 36, base - 16, 8, {0.85, 0.25, 0.20}, 0);
    } else {
        roundRect(cr, 6, base - 16, f.w - 12, 16, 6);
        paint(cr, body, base - 16, base);
        cairo_move_to(cr, 22, base - 15), cairo_curve_to(cr, 26, base - 30, 34, base - 31, 52, base - 31);
        cairo_curve_to(cr, 62, base - 31, 68, base - 26, 74, base - 15), cairo_close_path(cr);
        paint(cr, body, base - 31, base - 15);
        cairo_move_to(cr, 28, base - 16), cairo_curve_to(cr, 30, base - 26, 36, base - 28, 47, base - 28);
        cairo_line_to(cr, 47, base - 16), cairo_close_path(cr), paint(cr, glass, base - 28, base - 16, 1.2);
        cairo_move_to(cr, 51, base - 16), cairo_line_to(cr, 51, base - 28);
        cairo_curve_to(cr, 60, base - 28, 64, base - 24, 69, base - 16), cairo_close_path(cr);
        paint(cr, glass, base - 28, base - 16, 1.2);
    }
    shine(cr, 10, base - (van ? 26 : 14), f.w - 24, 3, 0.35);
    ellipse(cr, f.w - 8, base - 10, 2.2, 2.6), flat(cr, {1.0, 0.95, 0.65}, 1);
    for (double wx : {24.0, f.w - 24}) {
        ellipse(cr, wx, base, 7.5, 7.5), paint(cr, {0.18, 0.17, 0.19}, base - 7, base + 7, 1.5);
        ellipse(cr, wx, base, 3.2, 3.2), paint(cr, {0.82, 0.84, 0.88}, base - 3, base + 3, 1);
    }
}

// The answer to a refused action over the object: a red round badge with a white cross.
void drawRefused(cairo_t* cr, const Frame& f) {
    const double c = f.w / 2, r = f.w / 2 - 3;
    dropShadow(cr, c + 1, c + 2, r, r, 0.25);
    ellipse(cr, c, c, r, r);
    paint(cr, {0.90, 0.22, 0.20}, c - r, c + r, 1.8);
    shine(cr, c - r * 0.6, c - r * 0.85, r * 1.2, r * 0.5, 0.3);
    const double arm = r * 0.45;
    for (int s : {-1, 1}) {
        cairo_move_to(cr, c - arm, c - s * arm), cairo_line_to(cr, c + arm, c + s * arm);
    }
    set(cr, kInk), cairo_set_line_width(cr, 6.5), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set(cr, {1, 0.97, 0.92}), cairo_set_line_width(cr, 4), cairo_stroke(cr);
}

}  // namespace

void addBadgeArt(ArtList& list, const ArtContext&) {
    list.push_back({kCommon + "closed.dds", drawClosed});
    list.push_back({kCommon + "pointer.dds", drawPointer});
    list.push_back({kCommon + "refused.dds", drawRefused});
    list.push_back({kCommon + "table_vip.dds", drawVipSign});
    list.push_back({kCommon + "table_vip_active.dds", hoverLook(drawVipSign)});
    list.push_back({kCommon + "table_vip_fence.dds", drawVipFence});
    for (int i = 1; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        list.push_back(
            {kCommon + "table_num" + n + ".dds", [n](cairo_t* cr, const Frame& f) { drawNumber(cr, f, n, false); }});
        list.push_back({kCommon + "table_num" + n + "_active.dds",
                        [n](cairo_t* cr, const Frame& f) { drawNumber(cr, f, n, true); }});
        list.push_back(
            {kCommon + "plate_num" + n + ".dds", [i](cairo_t* cr, const Frame& f) { drawPlateNumber(cr, f, i); }});
    }
    for (int i = 2; i <= 4; ++i)
        list.push_back({kCommon + "chair_factor" + std::to_string(i) + ".dds",
                        [i](cairo_t* cr, const Frame& f) { drawChairFactor(cr, f, i); }});
    for (int i = 1; i <= 3; ++i)
        list.push_back({kCommon + "speakers" + std::to_string(i) + ".dds",
                        [i](cairo_t* cr, const Frame& f) { drawSpeakers(cr, f, i); }});
    list.push_back({kCommon + "drive_num.dds", [](cairo_t* cr, const Frame& f) { drawDriveNumber(cr, f, false); }});
    list.push_back(
        {kCommon + "drive_num_active.dds", [](cairo_t* cr, const Frame& f) { drawDriveNumber(cr, f, true); }});
    list.push_back({kCommon + "car1.dds", [](cairo_t* cr, const Frame& f) { drawStreetCar(cr, f, false); }});
    list.push_back({kCommon + "car2.dds", [](cairo_t* cr, const Frame& f) { drawStreetCar(cr, f, true); }});
}

}  // namespace content::art
