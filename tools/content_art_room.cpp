// The room of world 1: the restaurant backgrounds (floor, walls, entrance, windows, the kitchen
// behind its counter) and the kitchen counters; and the parts of the room every world shares
// (the street, the street wall with the drive-through hatch, the kitchen, the stage), drawn in
// each world's own materials.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "content_art_draw.h"
#include "content_art_room.h"
#include "content_assets.h"
#include "content_layout.h"

namespace content::art::room {

namespace {
// The lobby's checkerboard tile colour, used by lobby() with 32-pixel tiles; the darker squares
// come from tiles() shading it to 0.93.
const Rgb kLobbyTile{0.90, 0.84, 0.72};
}  // namespace

// Lays rows of 16-pixel boards from y downwards while i * 16 < h; each row is filled at full
// height, so a height that is not a multiple of 16 leaves the last board running past y + h. For
// example, 384 gives exactly 24 rows.
void planks(cairo_t* cr, double x, double y, double w, double h, bool warm) {
    const double plank = 16;
    for (int i = 0; y + i * plank < y + h; ++i) {
        const double py = y + i * plank;
        // The rows cycle through three shades (0.97, 1.04, 1.0) so neighbouring boards differ.
        // When warm is false, the base wood is first dimmed to 0.95.
        const Rgb c = shade(warm ? kWood : shade(kWood, 0.95), (i % 3 == 0) ? 0.97 : (i % 3 == 1 ? 1.04 : 1.0));
        cairo_rectangle(cr, x, py, w, plank);
        set(cr, c);
        cairo_fill(cr);
        set(cr, kWoodDark, 0.45);
        cairo_set_line_width(cr, 1);
        // The half-pixel offset centres the 1-pixel seam on a pixel row so it stays sharp. The
        // joints below reuse this translucent dark colour and width, because the stroke does not
        // reset them.
        cairo_move_to(cr, x, py + 0.5);
        cairo_line_to(cr, x + w, py + 0.5);
        cairo_stroke(cr);
        // Staggered board joints.
        for (double jx = x + ((i * 53) % 96); jx < x + w; jx += 96) {
            cairo_move_to(cr, jx + 0.5, py);
            cairo_line_to(cr, jx + 0.5, py + plank);
        }
        cairo_stroke(cr);
    }
}

// The parity is taken from tile indices counted from (x, y), so the top-left tile is always colour
// a. Edge tiles are trimmed with min to stay inside the rectangle; for example, the kitchen's
// 464-pixel width at size 24 ends with an 8-pixel column.
void tiles(cairo_t* cr, double x, double y, double w, double h, Rgb a, double size) {
    for (double ty = y; ty < y + h; ty += size)
        for (double tx = x; tx < x + w; tx += size) {
            const bool odd = (int((tx - x) / size) + int((ty - y) / size)) % 2;
            cairo_rectangle(cr, tx, ty, std::min(size, x + w - tx), std::min(size, y + h - ty));
            set(cr, odd ? shade(a, 0.93) : a);
            cairo_fill(cr);
        }
}

// Each layer is painted over the last: plain wall, then wainscot from 55% of the height to 5
// pixels above the bottom, then its rail, skirting and top edge. For h = 40, the wainscot spans y
// + 22 to y + 35 and the skirting y + 35 to y + 40.
void wallBand(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    paint(cr, kWall, y, y + h, 0);
    cairo_rectangle(cr, x, y + h * 0.55, w, h * 0.45 - 5);  // wainscot panelling
    paint(cr, shade(kWall, 0.86), y + h * 0.55, y + h, 0);
    cairo_move_to(cr, x, y + h * 0.55 + 0.5), cairo_line_to(cr, x + w, y + h * 0.55 + 0.5);
    set(cr, kWoodDark, 0.6), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    cairo_rectangle(cr, x, y + h - 5, w, 5);  // skirting board
    set(cr, kWoodDark);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, w, 3);  // the wall's top edge, seen from above
    set(cr, shade(kWall, 0.6));
    cairo_fill(cr);
}

// The shadow goes down first and the pot last, so the pot covers the lower ends of the seven
// leaves. The leaves fan through -π/2 ± 3 × 0.42 around a point 6 pixels above cy.
void plant(cairo_t* cr, double cx, double cy) {
    dropShadow(cr, cx, cy + 12, 14, 5);
    for (int i = 0; i < 7; ++i) {
        const double a = -M_PI / 2 + (i - 3) * 0.42;
        ellipse(cr, cx + std::cos(a) * 10, cy - 6 + std::sin(a) * 10, 7, 4.5);
        paint(cr, {0.36, 0.62, 0.30}, cy - 20, cy, 1.5);
    }
    roundRect(cr, cx - 9, cy - 2, 18, 15, 3);
    paint(cr, {0.78, 0.42, 0.28}, cy - 2, cy + 13, 1.5);
}

// A dark frame, the sky inset by 4 pixels, then a green hill running from the bottom-left corner
// over three peaks to the bottom-right corner.
void picture(cairo_t* cr, double x, double y, double w, double h, Rgb sky) {
    roundRect(cr, x, y, w, h, 2);
    flat(cr, kWoodDark, 1.5);
    cairo_rectangle(cr, x + 4, y + 4, w - 8, h - 8);
    paint(cr, sky, y, y + h, 1);
    cairo_move_to(cr, x + 4, y + h - 4);
    cairo_line_to(cr, x + w * 0.4, y + h * 0.45);
    cairo_line_to(cr, x + w * 0.65, y + h * 0.7);
    cairo_line_to(cr, x + w * 0.8, y + h * 0.55);
    cairo_line_to(cr, x + w - 4, y + h - 4);
    cairo_close_path(cr);
    flat(cr, {0.45, 0.66, 0.40}, 0);
}

// Draws in fixed canvas coordinates: an 800 by 72 strip at y 528 to 600. The dashed centre line
// starts at x = 10 and repeats every 60 pixels, giving 14 dashes 30 pixels long.
void street(cairo_t* cr, const Layout& layout, bool hatch, const RoomLook& look) {
    cairo_rectangle(cr, 0, 528, 800, 72);
    paint(cr, look.street, 528, 600, 0);
    cairo_rectangle(cr, 0, 528, 800, 8);  // the kerb
    set(cr, {0.70, 0.70, 0.70});
    cairo_fill(cr);
    cairo_move_to(cr, 0, 536.5), cairo_line_to(cr, 800, 536.5);
    set(cr, {0.45, 0.45, 0.47}), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    set(cr, {0.95, 0.92, 0.75});
    for (double x = 10; x < 800; x += 60) {
        cairo_rectangle(cr, x, 571, 30, 3);
        cairo_fill(cr);
    }
    // The drive-through bay is only painted for the room that has the hatch.
    if (!hatch) return;
    // The drive-through bay where the cars stop: a painted box and an arrow.
    const auto& stop = layout.points.at("car_stop");
    // Only the x of car_stop is used. The bay is 112 pixels wide and centred on it; the arrow to
    // its left points right, with its tip at stop - 64, 8 pixels short of the box's left edge.
    cairo_rectangle(cr, stop[0] - 56, 540, 112, 56);
    set(cr, {0.98, 0.86, 0.30}, 0.85), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    cairo_move_to(cr, stop[0] - 120, 566), cairo_line_to(cr, stop[0] - 76, 566);
    cairo_line_to(cr, stop[0] - 76, 560), cairo_line_to(cr, stop[0] - 64, 569);
    cairo_line_to(cr, stop[0] - 76, 578), cairo_line_to(cr, stop[0] - 76, 572);
    cairo_line_to(cr, stop[0] - 120, 572), cairo_close_path(cr);
    set(cr, {0.98, 0.92, 0.80}, 0.8), cairo_fill(cr);
}

// A 20-pixel band at y 512 to 532 that overlaps the street's top 4 pixels; drawRestaurant draws it
// after the room so it sits over everything else on those rows.
void streetWall(cairo_t* cr, const Layout& layout, bool hatch, const RoomLook& look) {
    cairo_rectangle(cr, 0, 512, 800, 20);
    paint(cr, look.outsideWall, 512, 532, 0);
    set(cr, shade(look.outsideWall, 0.7));
    cairo_set_line_width(cr, 1);
    // Two brick courses: vertical joints every 24 pixels in the upper course and offset by 12 in
    // the lower one. The mortar line at 522.5 is stroked whether or not bricks are drawn.
    if (look.bricks) {
        for (double bx = 0; bx < 800; bx += 24) cairo_move_to(cr, bx + 0.5, 512), cairo_line_to(cr, bx + 0.5, 522);
        for (double bx = 12; bx < 800; bx += 24) cairo_move_to(cr, bx + 0.5, 522), cairo_line_to(cr, bx + 0.5, 532);
    }
    cairo_move_to(cr, 0, 522.5), cairo_line_to(cr, 800, 522.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 511, 800, 2);
    set(cr, shade(look.outsideWall, 0.55)), cairo_fill(cr);
    for (double x : {176.0, 320.0, 464.0}) {  // windows onto the street
        roundRect(cr, x, 514, 80, 15, 2);
        paint(cr, look.windowFrame, 514, 529, 1.2);
        for (int pane = 0; pane < 2; ++pane) {
            cairo_rectangle(cr, x + 3 + pane * 38, 516, 36, 11);
            paint(cr, {0.99, 0.86, 0.58}, 516, 527, 0);
            cairo_move_to(cr, x + 8 + pane * 38, 525), cairo_line_to(cr, x + 14 + pane * 38, 517);
            set(cr, {1, 1, 1}, 0.55), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
        }
    }
    // CAIRO_OPERATOR_CLEAR sets the rectangle's pixels to fully transparent; save and restore
    // bring back the previous operator. The opening is inset 17 pixels on each side and starts 7
    // pixels below the fixture's top. For a 96 by 48 fixture it is 62 by 21 pixels.
    if (hatch) {
        const Fixture* drive = layout.fixture("drive");
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, drive->pixelX() - drive->pixelWidth() / 2 + 17,
                        drive->pixelY() - drive->pixelHeight() / 2 + 7, drive->pixelWidth() - 34,
                        drive->pixelHeight() / 2 - 3);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

namespace {

// How far world 1's room has come: the plain room of the first days, the furnished one, and the
// one with the drive-through hatch open in the street wall.
enum class Room { kPlain, kFurnished, kDriveThrough };

// Drawn after diningFloor, so its tiles cover x 0 to 128 down to the street at 528. The door is
// drawn after wallBand and sits over the wall's top edge.
void lobby(cairo_t* cr, Room room) {
    tiles(cr, 0, 40, 128, 488, kLobbyTile, 32);
    roundRect(cr, 26, 46, 76, 16, 4);  // the doormat
    paint(cr, {0.62, 0.30, 0.24}, 46, 62, 1.5);
    roundRect(cr, 31, 49, 66, 10, 3);
    set(cr, {0.95, 0.80, 0.45}, 0.7), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    wallBand(cr, 0, 0, 128, 40);
    roundRect(cr, 20, 2, 88, 40, 4);  // the entrance door with its two glass leaves
    paint(cr, kWoodDark, 2, 42);
    for (double x : {28.0, 66.0}) {
        roundRect(cr, x, 6, 34, 34, 2), paint(cr, kGlass, 6, 40, 1.5);
        cairo_move_to(cr, x + 6, 34), cairo_line_to(cr, x + 18, 10);
        set(cr, {1, 1, 1}, 0.5), cairo_set_line_width(cr, 3), cairo_stroke(cr);
    }
    ellipse(cr, 60, 24, 1.8, 1.8), flat(cr, kBrass, 1);
    ellipse(cr, 68, 24, 1.8, 1.8), flat(cr, kBrass, 1);
    // Only the furnished and drive-through rooms show the OPEN sign.
    if (room != Room::kPlain) {  // "OPEN" on the door
        roundRect(cr, 44, 12, 40, 11, 3);
        paint(cr, {0.35, 0.62, 0.32}, 12, 23, 1.2);
        label(cr, "OPEN", 64, 17.5, 8, {1, 0.98, 0.9}, 0);
    }
    // Brass posts and the red rope that keep the queue in line.
    for (double y = 150; y <= 510; y += 60) {
        // Seven posts, at y = 150, 210, … 510. The loop below uses < 510 and draws the six rope
        // spans between them, each bowing 4 pixels to the right.
        dropShadow(cr, 132, y + 8, 6, 3);
        ellipse(cr, 130, y, 4, 4);
        flat(cr, {0.85, 0.70, 0.25}, 1.5);
    }
    set(cr, {0.70, 0.15, 0.18});
    cairo_set_line_width(cr, 3);
    for (double y = 150; y < 510; y += 60) {
        cairo_move_to(cr, 130, y);
        cairo_curve_to(cr, 134, y + 20, 134, y + 40, 130, y + 60);
    }
    // All six spans are stroked at once, over the posts, so the rope ends cover the post centres.
    cairo_stroke(cr);
}

}  // namespace

// A chalkboard with the day's menu scribbled on it.
void menuBoard(cairo_t* cr, double x, double y, double w, double h) {
    // Three scribbled rows at y + 17, + 23 and + 29: a dish line from 7 pixels in to 60% of the
    // width, and a short price stroke at the right. For h = 38, the last row stays inside the
    // board's lower border at y + 35.
    roundRect(cr, x, y, w, h, 3);
    paint(cr, kWoodDark, y, y + h, 1.5);
    cairo_rectangle(cr, x + 3, y + 3, w - 6, h - 6);
    paint(cr, {0.22, 0.30, 0.26}, y + 3, y + h - 3, 1);
    label(cr, "MENU", x + w / 2, y + 9, 7.5, {0.98, 0.96, 0.90}, 0);
    set(cr, {0.95, 0.93, 0.85}, 0.75), cairo_set_line_width(cr, 0.9);
    for (int i = 0; i < 3; ++i) {
        const double ly = y + 17 + i * 6;
        cairo_move_to(cr, x + 7, ly), cairo_line_to(cr, x + w * 0.6, ly);
        cairo_move_to(cr, x + w - 13, ly), cairo_line_to(cr, x + w - 7, ly);
    }
    cairo_stroke(cr);
}

// A brass wall lamp with its pool of warm light on the wall.
void sconce(cairo_t* cr, double x, double y) {
    // The glow is painted first so the shade and its brass stem sit on top of it.
    glow(cr, x, y, 2, 18, {1, 0.9, 0.6}, 0.55);
    cairo_move_to(cr, x - 5, y + 3), cairo_line_to(cr, x + 5, y + 3), cairo_line_to(cr, x + 3, y - 4),
        cairo_line_to(cr, x - 3, y - 4), cairo_close_path(cr);
    paint(cr, {0.99, 0.90, 0.66}, y - 4, y + 3, 1.2);
    roundRect(cr, x - 1.5, y + 3, 3, 5, 1), flat(cr, kBrass, 1);
}

// A tall window with curtains, the day outside.
void window(cairo_t* cr, double x, double y, double w, double h) {
    // Frame, sky, cloud and glazing bars come first; the curtains and rail are painted over the
    // frame's edges.
    roundRect(cr, x, y, w, h, 3);
    paint(cr, kCream, y, y + h, 1.5);
    cairo_rectangle(cr, x + 4, y + 4, w - 8, h - 8);
    paint(cr, {0.62, 0.82, 0.96}, y + 4, y + h - 4, 1.2);
    ellipse(cr, x + w * 0.35, y + h * 0.3, 6, 3), set(cr, {1, 1, 1}, 0.8), cairo_fill(cr);  // a cloud
    cairo_move_to(cr, x + w / 2, y + 4), cairo_line_to(cr, x + w / 2, y + h - 4);
    cairo_move_to(cr, x + 4, y + h / 2), cairo_line_to(cr, x + w - 4, y + h / 2);
    set(cr, kCream), cairo_set_line_width(cr, 2.5), cairo_stroke(cr);
    // s = 0 is the left curtain with d = +1 reaching right; s = 1 mirrors it with d = -1. Both
    // overhang the frame by 2 pixels top and bottom.
    for (int s : {0, 1}) {  // curtains tied back
        const double cx = s ? x + w - 2 : x + 2, d = s ? -1 : 1;
        cairo_move_to(cr, cx - d * 3, y - 2);
        cairo_line_to(cr, cx + d * 12, y - 2);
        cairo_curve_to(cr, cx + d * 6, y + h * 0.45, cx + d * 8, y + h * 0.7, cx + d * 10, y + h + 2);
        cairo_line_to(cr, cx - d * 3, y + h + 2);
        cairo_close_path(cr);
        paint(cr, {0.80, 0.28, 0.30}, y, y + h, 1.3);
    }
    roundRect(cr, x - 5, y - 5, w + 10, 4, 2), flat(cr, kWoodDark, 1.2);  // the rail
}

namespace {

// Two wall bands: 128 to 256 at 48 pixels high above the stage, and 720 to 800 at 144 pixels high.
// The plain room gets only a single picture and returns.
void walls(cairo_t* cr, Room room) {
    wallBand(cr, 128, 0, 128, 48);
    wallBand(cr, 720, 0, 80, 144);
    if (room == Room::kPlain) {
        picture(cr, 150, 8, 40, 28, {0.70, 0.84, 0.96});
        return;
    }
    menuBoard(cr, 140, 4, 50, 38);
    picture(cr, 202, 8, 42, 28, {0.96, 0.80, 0.62});
    sconce(cr, 196, 14);
    sconce(cr, 12, 16);
    sconce(cr, 116, 16);
    // This window falls inside the right-hand band drawn above.
    window(cr, 740, 14, 40, 70);
}

// The kitchen behind the counter: tiled floor and wall, shelves, the refrigerator (its door is
// the cook's picture), the stove with the hood over it (the pot is the cook's picture), the
// board where the dishes are plated, and a sink.
}  // namespace

// Covers x 256 to 720 and y 0 to 144. From each layout point only the x ([0]) is taken; the
// heights are fixed.
void kitchen(cairo_t* cr, const Layout& layout, bool furnished, const RoomLook& look) {
    tiles(cr, 256, 0, 464, 144, look.kitchenTile, 24);
    cairo_rectangle(cr, 256, 0, 464, 22);
    paint(cr, look.kitchenWall, 0, 22, 0);
    set(cr, {1, 1, 1}, 0.35), cairo_set_line_width(cr, 1);  // small wall tiles
    for (double x = 264; x < 720; x += 12) cairo_move_to(cr, x + 0.5, 0), cairo_line_to(cr, x + 0.5, 22);
    for (double y = 6; y < 22; y += 8) cairo_move_to(cr, 256, y + 0.5), cairo_line_to(cr, 720, y + 0.5);
    cairo_stroke(cr);
    // A shelf with jars and plates.
    roundRect(cr, 404, 8, 60, 4, 1.5), flat(cr, kWood, 1.2);
    const Rgb jars[] = {{0.90, 0.45, 0.30}, {0.95, 0.85, 0.40}, {0.50, 0.70, 0.35}, {0.95, 0.95, 0.92}};
    for (int i = 0; i < 4; ++i) {
        roundRect(cr, 408 + i * 13, 0, 9, 9, 2);
        paint(cr, jars[i], 0, 9, 1.1);
    }
    const auto& rd = layout.points.at("cook_refr_door");
    // The refrigerator is 56 pixels wide and centred on the cook's refrigerator-door x.
    roundRect(cr, rd[0] - 28, 2, 56, 78, 5), paint(cr, shade(kSteel, 0.9), 2, 80);  // the refrigerator
    const auto& pot = layout.points.at("cook_pot");
    roundRect(cr, pot[0] - 40, 0, 80, 12, 3);  // the hood
    paint(cr, kSteel, 0, 12);
    roundRect(cr, pot[0] - 44, 12, 88, 62, 4), paint(cr, {0.35, 0.36, 0.40}, 12, 74);  // the stove
    // Two back burners at ±24 and a larger front burner below, each an ellipse flattened to 0.62
    // for the top-down view.
    for (const auto& [dx, dy, r] : {std::tuple{-24.0, 28.0, 10.0}, {24.0, 28.0, 10.0}, {0.0, 56.0, 14.0}}) {
        ellipse(cr, pot[0] + dx, dy, r, r * 0.62);
        flat(cr, {0.15, 0.15, 0.17}, 1.2);
        ellipse(cr, pot[0] + dx, dy, r * 0.55, r * 0.34);
        set(cr, {0.45, 0.45, 0.5}), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    }
    // The pan sits over the right back burner, 3 pixels higher than it; its handle points right.
    if (furnished) {  // a frying pan on a back burner
        ellipse(cr, pot[0] + 24, 25, 10, 6.5), paint(cr, {0.22, 0.22, 0.25}, 19, 31, 1.3);
        ellipse(cr, pot[0] + 24, 25, 5, 3), flat(cr, {0.99, 0.90, 0.50}, 0.8);  // an egg
        roundRect(cr, pot[0] + 33, 23, 12, 3, 1.5), flat(cr, {0.22, 0.22, 0.25}, 1);
    }
    // The four knobs sit at pot - 27, - 9, + 9 and + 27, centred under the stove.
    for (int k = 0; k < 4; ++k) {  // the stove's knobs
        ellipse(cr, pot[0] - 27 + k * 18, 69, 2.5, 2), flat(cr, {0.85, 0.85, 0.88}, 0.8);
    }
    const auto& board = layout.points.at("cook_food");
    roundRect(cr, board[0] - 44, 28, 88, 44, 4), paint(cr, kSteel, 28, 72);                   // the worktop
    roundRect(cr, board[0] - 34, 36, 68, 30, 3), paint(cr, {0.90, 0.72, 0.48}, 36, 66, 1.3);  // its board
    roundRect(cr, 640, 28, 48, 36, 4), paint(cr, kSteel, 28, 64);                             // the sink
    roundRect(cr, 646, 34, 36, 24, 6), paint(cr, {0.55, 0.62, 0.68}, 34, 58, 1.3);
    cairo_move_to(cr, 664, 30), cairo_curve_to(cr, 664, 22, 672, 22, 672, 30);
    inkLine(cr, 2.5);
}

// The stage by the lobby: a wooden floor under a curtain; the podium stands on it.
void stage(cairo_t* cr, const Layout& layout, const RoomLook& look) {
    tiles(cr, 128, 48, 128, 96, look.kitchenTile, 24);
    const Fixture* f = layout.fixture("podium");
    const double x = f->area.column * 16 - 8, w = f->pixelWidth() + 16;
    roundRect(cr, x, 40, w, 108, 6);
    paint(cr, look.stageFloor, 40, 148);
    // Seven board seams at y = 64 to 136; they are stroked together below.
    for (double y = 64; y < 144; y += 12) {  // the stage's boards
        cairo_move_to(cr, x + 3, y + 0.5), cairo_line_to(cr, x + w - 3, y + 0.5);
    }
    set(cr, shade(look.stageFloor, 0.75)), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    cairo_rectangle(cr, x, 40, w, 20);  // the curtain with its folds and gold fringe
    paint(cr, look.curtain, 40, 60, 1.5);
    // Fold lines every 10 pixels across the curtain, then a 3-pixel gold fringe along its bottom.
    for (double fx = x + 8; fx < x + w; fx += 10) cairo_move_to(cr, fx, 42), cairo_line_to(cr, fx, 58);
    set(cr, shade(look.curtain, 0.68)), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    cairo_rectangle(cr, x + 1, 58, w - 2, 3);
    set(cr, kGold), cairo_fill(cr);
}

namespace {

void diningFloor(cairo_t* cr, const Layout& layout, Room room) {
    // The boards are warm only in the furnished and drive-through rooms. They span 128 to 752 by
    // 144 to 528; the right wall strip from 736 overlaps their last 16 pixels.
    planks(cr, 128, 144, 624, 384, room != Room::kPlain);
    cairo_rectangle(cr, 736, 144, 64, 368);  // the right wall with its alcoves
    paint(cr, shade(kWall, 0.9), 144, 512, 0);
    for (const char* name : {"drink", "snack", "phone"}) {
        const Fixture* f = layout.fixture(name);
        // Each alcove is a recess around the fixture's cells: 2 pixels to its left, 4 above, and 6
        // past its right and bottom edges.
        roundRect(cr, f->area.column * 16 - 2, f->area.row * 16 - 4, f->pixelWidth() + 8, f->pixelHeight() + 8, 6);
        paint(cr, shade(kWall, 0.78), f->area.row * 16, f->area.row * 16 + f->pixelHeight(), 1.5);
    }
    cairo_rectangle(cr, 320, 144, 336, 6);  // the counter's shadow on the floor
    set(cr, {0.2, 0.1, 0.05}, 0.18);
    cairo_fill(cr);
    // The plain room has no runner and no lamplight.
    if (room == Room::kPlain) return;
    // A long runner along the aisle between the two rows of tables.
    const TableSpot* upper = layout.spot(1);
    const TableSpot* lower = layout.spot(5);
    const auto big = layout.shapes.find(6);
    double aisle = 350;  // between the upper row's service cells and the tops of the lower tables
    // Uses the same formula as aisleY, with the same fallback of 350 when spot 1, spot 5 or shape
    // 6 is missing.
    if (upper && lower && big != layout.shapes.end())
        aisle =
            (upper->row * kCell + kCell + lower->row * kCell + kCell / 2 - big->second.lift - big->second.height / 2) /
            2.0;
    roundRect(cr, 168, aisle - 14, 560, 28, 4);
    paint(cr, {0.66, 0.20, 0.22}, aisle - 14, aisle + 14, 1.2);
    roundRect(cr, 172, aisle - 10, 552, 20, 3);
    set(cr, kGold, 0.8), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    // Gold diamonds every 40 pixels from x = 200 to 680, thirteen in all, along the runner's
    // middle.
    for (double x = 200; x < 720; x += 40) {
        cairo_move_to(cr, x, aisle - 6), cairo_line_to(cr, x + 6, aisle), cairo_line_to(cr, x, aisle + 6),
            cairo_line_to(cr, x - 6, aisle), cairo_close_path(cr);
        set(cr, kGold, 0.6), cairo_fill(cr);
    }
    // Pools of lamplight where the tables stand.
    for (const TableSpot& spot : layout.spots)
        glow(cr, spot.column * 16 + 8, spot.row * 16 - 46, 10, 90, {1, 0.92, 0.7}, 0.13);
}

// The plain room has only the lobby plant; the others add three beside the right wall.
void decorations(cairo_t* cr, Room room) {
    plant(cr, 150, 496);
    if (room == Room::kPlain) return;
    plant(cr, 748, 120);
    plant(cr, 768, 470);
    plant(cr, 768, 240);
}

// The order matters. The street comes first so the floors and walls cover its top. The street wall
// comes late so its band covers everything at y 512 to 532. roomLight comes last, and because it
// paints with ATOP, the hatch opening cleared by streetWall stays transparent.
void drawRestaurant(cairo_t* cr, const Layout& layout, Room room) {
    const RoomLook look;
    const bool hatch = room == Room::kDriveThrough;
    street(cr, layout, hatch, look);
    diningFloor(cr, layout, room);
    lobby(cr, room);
    walls(cr, room);
    kitchen(cr, layout, room != Room::kPlain, look);
    stage(cr, layout, look);
    decorations(cr, room);
    streetWall(cr, layout, hatch, look);
    roomLight(cr, room == Room::kPlain ? 0.05 : 0.10, {1, 0.95, 0.8});
}

}  // namespace

// Averages two heights: the bottom of spot 1's row, and the middle of spot 5's cell raised by
// shape 6's lift and half its height. Returns 350 if any of the three is missing.
double aisleY(const Layout& layout) {
    const TableSpot* upper = layout.spot(1);
    const TableSpot* lower = layout.spot(5);
    const auto big = layout.shapes.find(6);
    if (!upper || !lower || big == layout.shapes.end()) return 350;
    return (upper->row * kCell + kCell + lower->row * kCell + kCell / 2 - big->second.lift - big->second.height / 2) /
           2.0;
}

// The radial light runs from a 60-pixel circle to a 520-pixel one, both centred at (440, 320). It
// fades from the tint at the given strength to a dim brown at alpha 0.18.
void roomLight(cairo_t* cr, double strength, Rgb tint) {
    cairo_pattern_t* light = cairo_pattern_create_radial(440, 320, 60, 440, 320, 520);
    cairo_pattern_add_color_stop_rgba(light, 0, tint.r, tint.g, tint.b, strength);
    cairo_pattern_add_color_stop_rgba(light, 1, 0.2, 0.1, 0.05, 0.18);
    cairo_set_source(cr, light);
    // ATOP only paints where the surface already has coverage and keeps its alpha, so fully
    // transparent pixels such as the cleared hatch stay clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);  // the hatch stays open
    cairo_paint(cr);
    // Puts back OVER, which the later drawing calls assume.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(light);
}

// The worktop's top face ends at 56% of the height; for h = 50 that is y = 28. The front panels
// start 6 pixels below it.
void drawCounter(cairo_t* cr, double w, double h, bool tiled, const CounterLook& look) {
    const double top = h * 0.56;               // where the worktop's top face meets its front lip
    cairo_rectangle(cr, 6, h - 5, w - 12, 5);  // shadow on the floor
    set(cr, {0.15, 0.08, 0.05}, 0.25);
    cairo_fill(cr);
    roundRect(cr, 2, 4, w - 4, h - 6, 5);  // the body
    paint(cr, look.body, 4, h - 2);
    // Panels are placed every 40 pixels while x + 30 < w - 6. For w = 200 there are four, at x =
    // 10, 50, 90 and 130.
    for (double x = 10; x + 30 < w - 6; x += 40) {  // front panels with a soft inner shade
        roundRect(cr, x, top + 6, 32, h - top - 12, 3);
        paint(cr, shade(look.body, 1.18), top + 6, h - 6, 1.2);
        cairo_move_to(cr, x + 4, top + 9), cairo_line_to(cr, x + 28, top + 9);
        set(cr, {1, 0.9, 0.75}, 0.25), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    }
    // The rail's path is stroked 4 pixels wide in ink, kept with stroke_preserve, then stroked 2
    // pixels wide in the rail colour to give it an outline. The round line cap stays set on cr
    // after this function returns.
    cairo_move_to(cr, 8, h - 8), cairo_line_to(cr, w - 8, h - 8);  // brass foot rail
    set(cr, kInk), cairo_set_line_width(cr, 4), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND), cairo_stroke_preserve(cr);
    set(cr, look.rail), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    const Rgb worktop = tiled ? look.tiledTop : look.woodTop;
    // The lip is painted before the top face so the face covers the lip's upper half.
    roundRect(cr, 1, top - 4, w - 2, 8, 4);  // front lip of the worktop
    paint(cr, shade(worktop, 0.78), top - 4, top + 4, 1.5);
    roundRect(cr, 1, 1, w - 2, top, 5);  // top face
    paint(cr, worktop, 1, top, 1.5);
    // A tiled top gets joints every 22 pixels and one horizontal joint halfway up the face. A
    // wooden top instead gets three grain curves at y = 7 and steps of (top - 10) / 3.
    if (tiled) {
        set(cr, kInk, 0.22), cairo_set_line_width(cr, 1);
        for (double x = 22; x < w - 8; x += 22) cairo_move_to(cr, x + 0.5, 3), cairo_line_to(cr, x + 0.5, top - 1);
        cairo_move_to(cr, 3, top / 2 + 0.5), cairo_line_to(cr, w - 3, top / 2 + 0.5);
        cairo_stroke(cr);
    } else {
        set(cr, look.body, 0.25), cairo_set_line_width(cr, 1);  // grain
        for (int i = 0; i < 3; ++i) {
            const double y = 7 + i * (top - 10) / 3;
            cairo_move_to(cr, 8, y), cairo_curve_to(cr, w * 0.3, y - 2, w * 0.6, y + 2, w - 8, y);
        }
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 8, 4.5), cairo_line_to(cr, w - 8, 4.5);  // highlight along the back edge
    set(cr, {1, 1, 1}, 0.35), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
}

}  // namespace content::art::room

namespace content::art {

// The three backgrounds are built with room::Room(i), so i = 0, 1, 2 map to plain, furnished and
// drive-through in the enum's order. Each lambda keeps the layout pointer, so the layout must
// still exist whenever the art is drawn.
void addRoomArt(ArtList& list, const ArtContext& context) {
    const Layout* layout = context.layout;
    for (int i = 0; i < 3; ++i)
        list.push_back({kWorld1Backgrounds[i],
                        [layout, i](cairo_t* cr, const Frame&) { room::drawRestaurant(cr, *layout, room::Room(i)); }});
    // Bar 0 is the wooden counter and bar 1 the tiled one, both in world 1's default CounterLook.
    for (int i = 0; i < 2; ++i)
        list.push_back(
            {kWorld1Bars[i], [i](cairo_t* cr, const Frame& f) { room::drawCounter(cr, f.w, f.h, i == 1, {}); }});
}

}  // namespace content::art
