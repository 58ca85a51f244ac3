// The things the waiter carries and the customers eat: the dish (for a table and for the
// drive-through, with their hover looks), a glass of lemonade, a cupcake, a dirty plate, an order
// slip, and the meal on a guest's plate being eaten away frame by frame. The cook's dish on the
// kitchen board is here too (data/game/common/food.dds).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {

namespace {

const std::string kItems = "data/game/worlds/1/items/";
const Rgb kPlate{0.98, 0.98, 0.96}, kPasta{0.99, 0.86, 0.50}, kSauce{0.86, 0.26, 0.16}, kBasil{0.30, 0.62, 0.26},
    kLemonade{0.99, 0.62, 0.18};

// A white plate seen from above at three quarters, with a blue rim line.
void plate(cairo_t* cr, double cx, double cy, double rx, double ry) {
    dropShadow(cr, cx + 1, cy + ry * 0.35, rx, ry, 0.25);
    ellipse(cr, cx, cy, rx, ry);
    paint(cr, kPlate, cy - ry, cy + ry, 1.5);
    ellipse(cr, cx, cy, rx * 0.72, ry * 0.68);
    set(cr, {0.45, 0.62, 0.85}, 0.7), cairo_set_line_width(cr, 1), cairo_stroke(cr);
}

// Spaghetti with tomato sauce, two meatballs and a basil leaf; `amount` 1 (full) to 0 (gone).
void pasta(cairo_t* cr, double cx, double cy, double k, double amount) {
    if (amount <= 0) return;
    const double s = k * (0.45 + 0.55 * amount);
    ellipse(cr, cx, cy - 1.5 * k, 9 * s, 5.5 * s);
    paint(cr, kPasta, cy - 7 * s, cy + 4 * s, 1.2);
    set(cr, shade(kPasta, 0.8)), cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 4; ++i) {  // the strands
        cairo_arc(cr, cx - 2 * s + i * 1.6 * s, cy - 1.5 * k, 4 * s - i * 0.5 * s, M_PI * 1.1, M_PI * 1.9);
        cairo_new_sub_path(cr);
    }
    cairo_stroke(cr);
    ellipse(cr, cx + 0.5 * s, cy - 3 * s, 5.5 * s, 3 * s);
    paint(cr, kSauce, cy - 6 * s, cy, 1);
    if (amount > 0.3) {
        for (int i = 0; i < 2; ++i) {
            ellipse(cr, cx - 2.5 * s + i * 5 * s, cy - 3.5 * s + i * s, 2.4 * s, 2.2 * s);
            paint(cr, {0.55, 0.30, 0.20}, cy - 6 * s, cy, 0.9);
        }
    }
    if (amount > 0.6) {
        ellipse(cr, cx + 4 * s, cy - 6 * s, 2.2 * s, 1.2 * s);
        flat(cr, kBasil, 0.8);
    }
}

void steam(cairo_t* cr, double cx, double top, double height, double phase) {
    for (int i = 0; i < 2; ++i) {
        const double x = cx - 4 + i * 8, wobble = std::sin(phase * 2 * M_PI + i * 2) * 1.5;
        cairo_move_to(cr, x, top + height);
        cairo_curve_to(cr, x - 3 + wobble, top + height * 0.6, x + 3 - wobble, top + height * 0.35, x + wobble, top);
        set(cr, {1, 1, 1}, 0.75), cairo_set_line_width(cr, 1.6), cairo_stroke(cr);
    }
}

// The dish on a big plate, hot from the kitchen.
void drawDish(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, cy = f.h - 12;
    plate(cr, cx, cy, f.w / 2 - 7, 9);
    pasta(cr, cx, cy + 1, 1.35, 1);
    steam(cr, cx, 1, 8, 0);
}

// A take-away bag for the drive-through: a folded paper bag with a sticker and a drink cup.
void drawTakeAway(cairo_t* cr, const Frame& f) {
    const double bx = f.w / 2 - 14, top = 5, bottom = f.h - 3;
    dropShadow(cr, f.w / 2, bottom, 20, 3, 0.25);
    roundRect(cr, bx + 19, top + 5, 11, bottom - top - 5, 2);  // the cup behind
    paint(cr, {0.95, 0.30, 0.28}, top + 5, bottom, 1.4);
    cairo_rectangle(cr, bx + 19, top + 12, 11, 4);
    set(cr, {1, 1, 1}, 0.85), cairo_fill(cr);
    ellipse(cr, bx + 24.5, top + 5, 6, 2), flat(cr, {0.95, 0.95, 0.95}, 1.2);
    cairo_move_to(cr, bx + 26, top + 5), cairo_line_to(cr, bx + 28, top - 3);
    inkLine(cr, 2);
    roundRect(cr, bx, top + 3, 20, bottom - top - 3, 2);  // the bag
    paint(cr, {0.82, 0.64, 0.42}, top + 3, bottom, 1.5);
    cairo_move_to(cr, bx, top + 8);  // its folded top
    for (int i = 0; i < 5; ++i)
        cairo_line_to(cr, bx + (i + 0.5) * 4, top + (i % 2 ? 8 : 5)), cairo_line_to(cr, bx + (i + 1) * 4, top + 8);
    inkLine(cr, 1.1);
    ellipse(cr, bx + 10, top + 16, 5, 5);  // a burger sticker
    flat(cr, {0.98, 0.92, 0.70}, 1);
    ellipse(cr, bx + 10, top + 14.5, 3.5, 1.8), flat(cr, {0.88, 0.60, 0.30}, 0.7);
    cairo_rectangle(cr, bx + 6.5, top + 16.5, 7, 1.5), flat(cr, {0.45, 0.25, 0.15}, 0);
    cairo_rectangle(cr, bx + 6.5, top + 18, 7, 1.3), flat(cr, {0.88, 0.60, 0.30}, 0);
}

// A tall glass of lemonade with a lemon slice and a straw.
void drawDrink(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, top = 7, bottom = f.h - 2;
    dropShadow(cr, cx, bottom - 1, 7, 2, 0.25);
    cairo_move_to(cr, cx + 1, top + 3), cairo_line_to(cr, cx + 6, top - 6);  // the straw
    set(cr, kInk), cairo_set_line_width(cr, 3.2), cairo_stroke(cr);
    cairo_move_to(cr, cx + 1, top + 3), cairo_line_to(cr, cx + 6, top - 6);
    set(cr, {0.90, 0.25, 0.30}), cairo_set_line_width(cr, 1.6), cairo_stroke(cr);
    cairo_move_to(cr, cx - 7, top), cairo_line_to(cr, cx + 7, top), cairo_line_to(cr, cx + 5.5, bottom),
        cairo_line_to(cr, cx - 5.5, bottom), cairo_close_path(cr);
    set(cr, {0.92, 0.97, 1.0}, 0.9), cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_rectangle(cr, cx - 8, top + 3, 16, bottom - top);
    paint(cr, kLemonade, top + 3, bottom, 0);
    for (int i = 0; i < 3; ++i)
        ellipse(cr, cx - 2 + i * 2.5, top + 8 + i * 4, 0.9, 0.9), set(cr, {1, 1, 1}, 0.8), cairo_fill(cr);
    cairo_restore(cr);
    inkLine(cr, 1.4);
    shine(cr, cx - 5.5, top + 2, 2.5, bottom - top - 5, 0.55);
    ellipse(cr, cx - 6, top + 1, 3.5, 3.5);  // the lemon slice on the rim
    flat(cr, {0.99, 0.90, 0.35}, 1);
    ellipse(cr, cx - 6, top + 1, 2, 2);
    set(cr, {1, 1, 0.85}), cairo_fill(cr);
}

// A cupcake with pink icing and a cherry, on a small plate.
void drawSnack(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2;
    ellipse(cr, cx, f.h - 5, f.w / 2 - 2, 3.5);
    paint(cr, kPlate, f.h - 9, f.h - 1, 1.3);
    cairo_move_to(cr, cx - 8, 11), cairo_line_to(cr, cx + 8, 11), cairo_line_to(cr, cx + 6, f.h - 5),
        cairo_line_to(cr, cx - 6, f.h - 5), cairo_close_path(cr);
    paint(cr, {0.90, 0.55, 0.55}, 11, f.h - 5, 1.4);
    for (double x : {-4.0, 0.0, 4.0}) cairo_move_to(cr, cx + x, 12), cairo_line_to(cr, cx + x * 0.8, f.h - 6);
    set(cr, shade({0.90, 0.55, 0.55}, 0.75)), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    cairo_move_to(cr, cx - 10, 12);  // the icing swirl
    cairo_curve_to(cr, cx - 11, 5, cx - 4, 3, cx, 3);
    cairo_curve_to(cr, cx + 4, 3, cx + 11, 5, cx + 10, 12);
    cairo_curve_to(cr, cx + 4, 14, cx - 4, 14, cx - 10, 12);
    cairo_close_path(cr);
    paint(cr, {0.98, 0.76, 0.86}, 3, 14, 1.4);
    cairo_move_to(cr, cx - 6, 8), cairo_curve_to(cr, cx - 2, 10, cx + 3, 10, cx + 7, 7);
    set(cr, {1, 1, 1}, 0.6), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    ellipse(cr, cx + 1, 2.8, 2.6, 2.4);
    flat(cr, {0.88, 0.15, 0.20}, 1);
    for (int i = 0; i < 4; ++i) {  // sprinkles
        cairo_rectangle(cr, cx - 6 + i * 3.5, 6 + (i % 2) * 3, 1.6, 0.9);
        set(cr, i % 2 ? Rgb{0.35, 0.60, 0.95} : Rgb{0.99, 0.85, 0.30}), cairo_fill(cr);
    }
}

// A used plate: crumbs, a smear of sauce and a fork across it.
void drawDirtyPlate(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, cy = f.h / 2 + 1;
    plate(cr, cx, cy, f.w / 2 - 2, f.h / 2 - 2);
    cairo_move_to(cr, cx - 7, cy + 1);
    cairo_curve_to(cr, cx - 3, cy - 3, cx + 2, cy + 3, cx + 6, cy - 1);
    set(cr, kSauce, 0.75), cairo_set_line_width(cr, 2.5), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND),
        cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, cx - 6 + i * 3, cy + 3 - (i % 3), 0.9, 0.7);
        set(cr, {0.75, 0.55, 0.30}), cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 9, cy - 4), cairo_line_to(cr, cx + 8, cy + 4);  // the fork
    set(cr, kInk), cairo_set_line_width(cr, 2.6), cairo_stroke(cr);
    cairo_move_to(cr, cx - 9, cy - 4), cairo_line_to(cr, cx + 8, cy + 4);
    set(cr, kSteel), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
}

// An order slip: a small sheet of a notepad with a table's scribbled order.
void drawOrderSlip(cairo_t* cr, const Frame& f) {
    cairo_save(cr);
    cairo_translate(cr, f.w / 2, f.h / 2);
    cairo_rotate(cr, -0.08);
    roundRect(cr, -7.5, -10, 15, 20, 1.5);
    paint(cr, {0.99, 0.98, 0.90}, -10, 10, 1.3);
    cairo_rectangle(cr, -7.5, -10, 15, 3);
    set(cr, {0.88, 0.30, 0.26}), cairo_fill(cr);
    set(cr, {0.30, 0.32, 0.55}), cairo_set_line_width(cr, 1);
    for (int l = 0; l < 4; ++l) cairo_move_to(cr, -5, -4 + l * 3.5), cairo_line_to(cr, 4 - (l % 2) * 3, -4 + l * 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The meal on a guest's plate, eaten away over the frames.
void drawPlateMeal(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, cy = f.h / 2 + 2;
    plate(cr, cx, cy, f.w / 2 - 2, f.h / 2 - 5);
    const double amount = f.count > 1 ? 1 - double(f.index) / (f.count - 1) : 1;
    pasta(cr, cx, cy + 1, 0.95, amount);
    if (amount <= 0) {
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, cx - 3 + i * 3, cy + (i % 2), 0.8, 0.6);
            set(cr, kSauce, 0.8), cairo_fill(cr);
        }
    }
}

// The cook's dish on the kitchen board: the plate with its steam curling.
void drawBoardDish(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, cy = f.h - 10;
    plate(cr, cx, cy, f.w / 2 - 8, 7.5);
    pasta(cr, cx, cy + 1, 1.15, 1);
    steam(cr, cx, 1, 9, f.phase());
}

}  // namespace

void addItemArt(ArtList& list, const ArtContext&) {
    const FramePainter dish = drawDish, takeAway = drawTakeAway;
    list.push_back({kItems + "food.dds", dish});
    list.push_back({kItems + "food_active.dds", hoverLook(dish)});
    list.push_back({kItems + "food_drive.dds", takeAway});
    list.push_back({kItems + "food_drive_active.dds", hoverLook(takeAway)});
    list.push_back({kItems + "drink.dds", drawDrink});
    list.push_back({kItems + "snack.dds", drawSnack});
    list.push_back({kItems + "dirty_plate.dds", drawDirtyPlate});
    list.push_back({kItems + "order.dds", drawOrderSlip});
    list.push_back({kItems + "plate_anim.dds", drawPlateMeal});
    list.push_back({"data/game/common/food.dds", drawBoardDish});
}

}  // namespace content::art
