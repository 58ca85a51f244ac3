// The four picture stories of the career: how the player's little restaurant opens, grows into a
// busier place and then a grand one, and the celebration after the last day. Every page is one
// scene with a short caption, drawn with the game's own waiter, cook, cat and guests (from the
// art set, at picture-book size) in front of streets and rooms drawn here.
#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content_commands.h"
#include "content_dds.h"
#include "content_files.h"
#include "content_story.h"
#include "content_story_book.h"
#include "content_story_draw.h"

namespace content {
namespace {
using namespace story;

// Character art paths are built by plain concatenation, so a guest of type "girl1" in pose
// "stand/hello" resolves to data/game/characters/girl1/stand/hello.dds.
const std::string kChars = "data/game/characters/";
// Waiter poses are appended to this prefix with ".dds", so pose "stand" gives
// data/game/characters/waiter/waiter_stand.dds.
const std::string kWaiter = kChars + "waiter/waiter_";
const std::string kWorld = "data/game/worlds/1/";
// Every scene and page position below is in these page units, and runStory makes its canvas
// exactly kW by kH.
constexpr double kW = kStoryPageWidth, kH = kStoryPageHeight;

// The figures of a scene, drawn with the art book.
struct Cast {
    // A reference, so a Cast must not outlive the ArtBook it was made from; runStory keeps the
    // book alive for the whole page loop.
    const ArtBook& book;
    // Tints indexed directly by the guest's colour number; with seven entries the valid numbers
    // are 0..6, and the scenes here use 1..6.
    std::array<Rgb, 7> colours;

    // Draws any art-set image by its full path; the other members build their path or placing and
    // then go through the book the same way.
    void draw(cairo_t* cr, const std::string& path, double cx, double bottom, double scale, int frame = 0,
              bool mirror = false) const {
        ArtBook::Placing p;
        p.cx = cx, p.bottom = bottom, p.scale = scale, p.frame = frame, p.mirror = mirror;
        book.draw(cr, path, p);
    }
    // A customer of a type (girl1, man1, girl2, man2) in a pose, in colour 1..6.
    void guest(cairo_t* cr, const char* type, const char* pose, int colour, double cx, double bottom, double scale,
               int frame = 0, bool mirror = false) const {
        ArtBook::Placing p;
        p.cx = cx, p.bottom = bottom, p.scale = scale, p.frame = frame, p.mirror = mirror;
        // The tint is the only thing a guest gets that the plain draw does not, so the same
        // customer image appears in different colours.
        p.tint = colours[static_cast<size_t>(colour)];
        book.draw(cr, kChars + type + "/" + pose + ".dds", p);
    }
    void waiter(cairo_t* cr, const char* pose, double cx, double bottom, double scale, int frame = 0,
                bool mirror = false) const {
        draw(cr, kWaiter + pose + ".dds", cx, bottom, scale, frame, mirror);
    }
    // The waiter holding `held` dishes up on the hands, where the game draws what he carries.
    void waiterCarrying(cairo_t* cr, int held, double cx, double bottom, double scale) const {
        ArtBook::Placing p;
        p.cx = cx, p.bottom = bottom, p.scale = scale;
        book.drawWaiterCarrying(cr, held, p);
    }
    // The waiter with a paintbrush up in his left hand.
    void waiterPainting(cairo_t* cr, double cx, double bottom, double scale) const {
        ArtBook::Placing p;
        p.cx = cx, p.bottom = bottom, p.scale = scale;
        book.draw(cr, kWaiter + "stand1.dds", p);
        // The brush is attached at the point waiterHand returns for these arguments and this
        // placing. Drawing relative to that point keeps the brush on the hand for any position or
        // scale.
        const auto [x, y] = book.waiterHand(1, 0, p);
        // The translate and rotate are undone by the matching restore, so later drawing is not
        // shifted or tilted.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // About a 20 degree tilt. Every brush coordinate below is multiplied by scale, so the
        // brush grows with the figure.
        cairo_rotate(cr, -0.35);
        roundRect(cr, -4 * scale, -2 * scale, 8 * scale, 14 * scale, 2 * scale);  // handle
        paint(cr, kWood, -2 * scale, 12 * scale, 2);
        roundRect(cr, -6 * scale, -8 * scale, 12 * scale, 7 * scale, 1.5 * scale);  // ferrule
        paint(cr, {0.78, 0.80, 0.82}, -8 * scale, -1 * scale, 2);
        cairo_move_to(cr, -6 * scale, -8 * scale);  // bristles dipped in red
        cairo_curve_to(cr, -6 * scale, -16 * scale, -2 * scale, -20 * scale, 0, -21 * scale);
        cairo_curve_to(cr, 2 * scale, -20 * scale, 6 * scale, -16 * scale, 6 * scale, -8 * scale);
        cairo_close_path(cr);
        paint(cr, kRed, -21 * scale, -8 * scale, 2);
        cairo_restore(cr);
    }
    void cook(cairo_t* cr, const char* pose, double cx, double bottom, double scale, int frame = 0) const {
        draw(cr, kChars + "cook/" + pose + ".dds", cx, bottom, scale, frame);
    }
    void cat(cairo_t* cr, double cx, double bottom, double scale, bool mirror = false) const {
        draw(cr, kChars + "cat/sit.dds", cx, bottom, scale, 0, mirror);
    }
    // A table for four with its chairs and guests from the art set, as the game shows them.
    void table(cairo_t* cr, double cx, double cy, double scale, const int chairs[4]) const {
        // Seat offsets in unscaled units: two chairs behind at y -14 and two in front at y 22,
        // each 40 left or right of centre. At scale 1.7 and cx 230 the chairs stand at x 162 and
        // 298.
        const double dx[4] = {-40, 40, -40, 40}, dy[4] = {-14, -14, 22, 22};
        // The chairs are drawn before the table, so the table image lies over them. `chairs` must
        // hold four numbers, each naming a chairN.dds file.
        for (int i = 0; i < 4; ++i)
            draw(cr, kWorld + "chairs/chair" + std::to_string(chairs[i]) + ".dds", cx + dx[i] * scale,
                 cy + (dy[i] + 20) * scale, scale);
        draw(cr, kWorld + "tables/table4.dds", cx, cy + 40 * scale, scale);
    }
};

// ---- Places ------------------------------------------------------------------------------------

// The little diner on its street: brick front, one window, a door; dusty and boarded, being
// done up, or open with lights and bunting.
enum class Diner { Dusty, Painting, Open };

void littleDiner(cairo_t* cr, double x, double w, double ground, Diner state) {
    // The front is a fixed 300 units tall, standing on `ground`; the cornice and bunting reach a
    // little above `top`.
    const double top = ground - 300;
    cairo_rectangle(cr, x, top, w, 300);
    paint(cr, state == Diner::Dusty ? shade(kBrick, 0.8) : kBrick, top, ground, 3);
    // The bricks are clipped to the wall so courses that run past x + w are cut at the edge. The
    // save and restore keep the clip from affecting the sign, window and door.
    cairo_save(cr);
    cairo_rectangle(cr, x, top, w, 300);
    cairo_clip(cr);
    // One course every 16 units. Odd courses start at x and even ones 18 in, half the 36-unit
    // pitch, so joints alternate. For example by = top + 16 is course 1 with offset 0, and top +
    // 32 is course 2 with offset 18.
    for (double by = top + 16; by < ground; by += 16)  // brick courses
        for (double bx = x + (static_cast<int>((by - top) / 16) % 2 ? 0 : 18); bx < x + w; bx += 36) {
            cairo_rectangle(cr, bx, by, 34, 14);
            set(cr, shade(kBrick, 0.7), 0.35);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    cairo_rectangle(cr, x - 10, top - 14, w + 20, 18);  // cornice
    paint(cr, kStone, top - 14, top + 4, 2.5);
    const double signY = top + 42;
    // Only the dusty state gets the grey weathered sign and its crack; both other states show the
    // cream name sign.
    if (state == Diner::Dusty) {
        signBoard(cr, x + w / 2, signY, w * 0.62, 48, "D I N E R", {0.55, 0.50, 0.44}, {0.75, 0.72, 0.66}, 24);
        cairo_move_to(cr, x + w * 0.3, signY - 16);  // a crack across the old sign
        cairo_line_to(cr, x + w * 0.38, signY + 4);
        cairo_line_to(cr, x + w * 0.34, signY + 20);
        strokeInk(cr, 2);
    } else {
        signBoard(cr, x + w / 2, signY, w * 0.7, 52, "Tumblewick", kCream, kRed, 30);
    }
    if (state != Diner::Dusty) awning(cr, x + 16, w * 0.52, top + 84, 34, kRed);
    window(cr, x + 34, top + 130, w * 0.44, 120, state == Diner::Open, state == Diner::Dusty);
    // The sign argument follows the state: Dusty shows "CLOSED", Open shows "OPEN", and Painting
    // passes an empty text.
    door(cr, x + w * 0.66, top + 110, w * 0.22, 190,
         state == Diner::Dusty  ? "CLOSED"
         : state == Diner::Open ? "OPEN"
                                : "");
    if (state == Diner::Dusty) {  // cobwebs and a leaning "to let" sign
        cairo_move_to(cr, x + 4, top + 6);
        cairo_curve_to(cr, x + 20, top + 20, x + 30, top + 10, x + 40, top + 6);
        cairo_move_to(cr, x + 4, top + 6);
        cairo_line_to(cr, x + 30, top + 30);
        set(cr, {1, 1, 1}, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The plant and bunting are drawn last, so they sit in front of the finished front.
    if (state == Diner::Open) {
        plant(cr, x + 20, ground, 34);
        bunting(cr, x - 10, x + w + 10, top - 12, 12, 9);
    }
}

// The busier place near the station: two floors, a wide front, the drive-through hatch on its side.
void stationPlace(cairo_t* cr, double x, double w, double ground, bool forSale, bool lit) {
    // The station front is 320 tall, 20 more than the diner, to fit the upper floor above the teal
    // band at top + 110.
    const double top = ground - 320;
    cairo_rectangle(cr, x, top, w, 320);
    paint(cr, {0.93, 0.80, 0.62}, top, ground, 3);
    cairo_rectangle(cr, x - 10, top - 12, w + 20, 16);
    paint(cr, kStone, top - 12, top + 4, 2.5);
    // Four upper windows share the width less 40. With w = 470 each slot is 107.5 wide and each
    // window 73.5, leaving 34 between them.
    for (int i = 0; i < 4; ++i) window(cr, x + 28 + i * (w - 40) / 4, top + 26, (w - 40) / 4 - 34, 62, lit);
    cairo_rectangle(cr, x, top + 110, w, 14);  // the floor band
    paint(cr, kTeal, top + 110, top + 124, 2);
    window(cr, x + 30, top + 170, w * 0.40, 100, lit);
    // `lit` also picks the door sign and the hatch glass below, so one flag makes the whole front
    // open or dark.
    door(cr, x + w * 0.52, top + 150, w * 0.16, 170, lit ? "OPEN" : "");
    // The drive-through hatch with its sign.
    roundRect(cr, x + w * 0.74, top + 180, w * 0.2, 80, 6);
    paint(cr, kDarkWood, top + 180, top + 260, 2.5);
    roundRect(cr, x + w * 0.74 + 8, top + 188, w * 0.2 - 16, 64, 4);
    paint(cr, lit ? kLamp : Rgb{0.55, 0.6, 0.62}, top + 188, top + 252, 2);
    signBoard(cr, x + w * 0.84, top + 152, w * 0.22, 34, "DRIVE", kRed, kPaper, 17);
    // The for-sale board replaces the name sign. It is drawn at the origin of a frame moved onto
    // the ground floor and tilted by -0.08 radians, so it hangs crooked.
    if (forSale) {
        cairo_save(cr);
        cairo_translate(cr, x + w * 0.25, top + 220);
        cairo_rotate(cr, -0.08);
        signBoard(cr, 0, 0, 170, 56, "FOR SALE", kGold, kRed, 24);
        cairo_restore(cr);
    } else {
        signBoard(cr, x + w / 2, top + 142, w * 0.5, 46, "Tumblewick", kCream, kRed, 26);
    }
}

// The Grand: a white front with columns, a golden name, steps and a red carpet.
void grandFront(cairo_t* cr, double cx, double w, double ground, bool ours) {
    // The body is 340 tall below `top`; the pediment rises 10 more above it.
    const double x = cx - w / 2, top = ground - 340;
    cairo_move_to(cr, x - 20, top + 70);  // pediment
    cairo_line_to(cr, cx, top - 10);
    cairo_line_to(cr, x + w + 20, top + 70);
    cairo_close_path(cr);
    paint(cr, {0.96, 0.93, 0.86}, top - 10, top + 70, 3);
    ellipse(cr, cx, top + 40, 22, 22);
    paint(cr, kGold, top + 18, top + 62, 2);
    star(cr, cx, top + 40, 13, kPaper, 1.5);
    cairo_rectangle(cr, x, top + 70, w, 270);
    paint(cr, {0.95, 0.91, 0.84}, top + 70, ground, 3);
    signBoard(cr, cx, top + 100, w * 0.72, 44, ours ? "THE GRAND  -  Tumblewick" : "THE GRAND HOTEL",
              {0.30, 0.22, 0.40}, kGold, 22);
    // Three upper windows spread over the width less 80, each 20 narrower than its slot. All
    // windows on this front are lit.
    for (int i = 0; i < 3; ++i) window(cr, x + 40 + i * (w - 80) / 3 + 10, top + 146, (w - 80) / 3 - 20, 70, true);
    window(cr, x + 50, top + 244, w * 0.22, 60, true);
    window(cr, x + w - 50 - w * 0.22, top + 244, w * 0.22, 60, true);
    door(cr, cx - 40, top + 222, 80, 104, "");
    // The six columns run from x + 14 to x + w - 14, so for w = 500 they are 94.4 apart. They end
    // at ground - 14, the top of the first step, and are drawn after the windows and door so they
    // stand in front of them.
    for (int i = 0; i < 6; ++i) {  // columns
        const double colX = x + 14 + i * (w - 28) / 5;
        cairo_rectangle(cr, colX - 9, top + 128, 18, 198);
        paint(cr, {1.0, 0.98, 0.94}, top + 128, ground, 2);
        cairo_rectangle(cr, colX - 13, top + 120, 26, 10);
        paint(cr, kStone, top + 120, top + 130, 1.5);
    }
    // Each step is drawn 6 lower and 14 in from each side than the one before. A step is 8 tall,
    // so each covers the last 2 units of the previous one.
    for (int s = 0; s < 3; ++s) {  // steps
        cairo_rectangle(cr, x - 20 + s * 14, ground - 6 * (3 - s) + 4, w + 40 - s * 28, 8);
        paint(cr, kStone, ground - 18, ground, 1.5);
    }
    // The carpet widens from 88 at the top step to 140 at ground + 60, so it spills onto the
    // pavement.
    cairo_move_to(cr, cx - 44, ground - 14);  // the carpet down the steps
    cairo_line_to(cr, cx + 44, ground - 14);
    cairo_line_to(cr, cx + 70, ground + 60);
    cairo_line_to(cr, cx - 70, ground + 60);
    cairo_close_path(cr);
    paint(cr, kRed, ground - 14, ground + 60, 2);
}

// An inside wall: warm paper above wooden panelling, a floor of boards.
void room(cairo_t* cr, double floorY, Rgb wall) {
    // The wall is shaded 8% lighter at the top and 8% darker at the floor.
    gradient(cr, 0, 0, kW, floorY, shade(wall, 1.08), shade(wall, 0.92));
    cairo_rectangle(cr, 0, floorY - 80, kW, 80);
    paint(cr, kWood, floorY - 80, floorY, 2.5);
    // Panel outlines every 90 units across the 80-unit wainscot, each 70 wide with 20 between.
    for (double x = 30; x < kW; x += 90) {
        roundRect(cr, x, floorY - 68, 70, 54, 4);
        set(cr, shade(kWood, 0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    gradient(cr, 0, floorY, kW, kH - floorY, {0.72, 0.50, 0.32}, {0.56, 0.36, 0.22});
    // Board seams every 28 units below the floor line, starting 24 down.
    for (double y = floorY + 24; y < kH; y += 28) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
        set(cr, {0.35, 0.2, 0.1}, 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 0, floorY);
    cairo_line_to(cr, kW, floorY);
    strokeInk(cr, 2.5);
}

void pendantLamp(cairo_t* cr, double cx, double bottom) {
    cairo_move_to(cr, cx, 0);
    // The cord stops 26 above `bottom`, where the shade's outline starts.
    cairo_line_to(cr, cx, bottom - 26);
    strokeInk(cr, 2);
    // The glow is a radial fade of radius 90 from 45% opacity to none. It is filled before the
    // shade so the shade sits on top of its own light.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, bottom, 0, cx, bottom, 90);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.6, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, bottom, 90, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, cx - 30, bottom);
    cairo_curve_to(cr, cx - 26, bottom - 30, cx + 26, bottom - 30, cx + 30, bottom);
    cairo_close_path(cr);
    paint(cr, kTeal, bottom - 26, bottom, 2);
}

void chandelier(cairo_t* cr, double cx, double y) {
    cairo_move_to(cr, cx, 0);
    cairo_line_to(cr, cx, y);
    strokeInk(cr, 2);
    // Same glow method as the pendant lamp but wider, radius 130, and centred 20 below the hanging
    // point.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, y + 20, 0, cx, y + 20, 130);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.6, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.92, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, y + 20, 130, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The arm is stroked twice along the same curve, thick ink first and thinner gold over it,
    // which gives a gold line with an ink outline.
    cairo_move_to(cr, cx - 60, y + 10);
    cairo_curve_to(cr, cx - 50, y + 40, cx + 50, y + 40, cx + 60, y + 10);
    strokeInk(cr, 4);
    cairo_move_to(cr, cx - 60, y + 10);
    cairo_curve_to(cr, cx - 50, y + 40, cx + 50, y + 40, cx + 60, y + 10);
    set(cr, kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = -2; i <= 2; ++i) {
        // Five candles 28 apart. The centre one sits at y + 24 and each step outward rises 6, so
        // the outer ones at y + 12 follow the arm's curve upward.
        const double bx = cx + i * 28, by = y + 24 - std::abs(i) * 6;
        roundRect(cr, bx - 3, by - 16, 6, 16, 2);
        paint(cr, kPaper, by - 16, by, 1.2);
        ellipse(cr, bx, by - 20, 3, 5);
        paint(cr, kLamp, by - 25, by - 15, 1);
    }
}

// A big sheet of newspaper with its headline, three stars and a little picture of the front.
void newspaper(cairo_t* cr, double cx, double cy, double w, double h, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The shadow is the sheet's rectangle offset by (6, 8) at 30% dark. It is filled before the
    // sheet so only its offset edge shows.
    cairo_rectangle(cr, -w / 2 + 6, -h / 2 + 8, w, h);
    set(cr, {0.1, 0.05, 0.02}, 0.3);
    cairo_fill(cr);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    paint(cr, {0.97, 0.95, 0.90}, -h / 2, h / 2, 2.5);
    lettering(cr, "THE DAILY SPOON", 0, -h / 2 + 34, 26, kInk, 0);
    cairo_move_to(cr, -w / 2 + 16, -h / 2 + 46);
    cairo_line_to(cr, w / 2 - 16, -h / 2 + 46);
    strokeInk(cr, 2);
    lettering(cr, "Best food in town!", 0, -h / 2 + 84, 24, kRed, 0);
    for (int i = 0; i < 3; ++i) star(cr, -50 + i * 50, -h / 2 + 122, 20, kGold);
    // The photo: our restaurant by the station, in sepia.
    const double px = -w / 2 + 20, py = -h / 2 + 152, pw = w * 0.42, ph = h - 172;
    cairo_save(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    cairo_clip(cr);
    gradient(cr, px, py, pw, ph, {0.90, 0.86, 0.78}, {0.80, 0.74, 0.64});
    // The station front is redrawn at 0.28 scale inside the clip. With w 470 it becomes about 132
    // wide, just inside the photo.
    cairo_translate(cr, px + 3, py + 40);
    cairo_scale(cr, 0.28, 0.28);
    stationPlace(cr, 0, 470, 340, false, true);
    cairo_restore(cr);
    // The sepia wash and ink outline come after the restore, so they cover the whole photo
    // rectangle, not just the clipped building.
    cairo_rectangle(cr, px, py, pw, ph);
    set(cr, {0.55, 0.42, 0.25}, 0.3);  // sepia
    cairo_fill_preserve(cr);
    strokeInk(cr, 2);
    for (int col = 0; col < 2; ++col)
        for (int line = 0; line < 8; ++line) {
            const double lx = col ? w * 0.04 : -w / 2 + 30 + w * 0.42;
            if (col == 0) continue;
            // Text bars every 16 units beside the photo. Their right end steps in by 0, 12 or 24
            // as line % 3 cycles, so the lines look ragged.
            cairo_move_to(cr, lx, -h / 2 + 160 + line * 16);
            cairo_line_to(cr, w / 2 - 22 - (line % 3) * 12, -h / 2 + 160 + line * 16);
            set(cr, {0.55, 0.5, 0.45});
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
}

void cake(cairo_t* cr, double cx, double bottom) {
    dropShadow(cr, cx, bottom, 110, 12);
    ellipse(cr, cx, bottom - 6, 100, 16);
    paint(cr, {0.9, 0.9, 0.92}, bottom - 22, bottom + 10, 2);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers shrink 44 in width and 6 in height each step: 160×52, 116×46 and 72×40. With
        // bottom 440 their tops are at 378, 336 and 306, so each tier overlaps the one below.
        const double tw = 160 - tier * 44, th = 52 - tier * 6, ty = bottom - 12 - (tier + 1) * (th - 2) - tier * 4;
        roundRect(cr, cx - tw / 2, ty, tw, th, 10);
        paint(cr, tier % 2 ? Rgb{0.98, 0.80, 0.85} : kCream, ty, ty + th, 2.5);
        cairo_move_to(cr, cx - tw / 2 + 4, ty + 10);  // icing drips
        // A zigzag of eight points 10 below the tier's top. Odd points drop 12 and even ones 4,
        // which makes alternating long and short drips.
        for (int d = 0; d < 8; ++d) {
            const double dx = cx - tw / 2 + 4 + (tw - 8) * (d + 0.5) / 8;
            cairo_line_to(cr, dx, ty + 10 + (d % 2 ? 12 : 4));
        }
        cairo_line_to(cr, cx + tw / 2 - 4, ty + 10);
        set(cr, {1, 1, 1}, 0.8);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    for (int c = -1; c <= 1; ++c) {  // candles
        // The candles use a fixed height from `bottom`, not the computed tier tops. The middle one
        // is red and the other two teal.
        const double x = cx + c * 18, y = bottom - 12 - 3 * 46 - 8;
        roundRect(cr, x - 4, y - 26, 8, 28, 2);
        paint(cr, c ? kTeal : kRed, y - 26, y, 1.5);
        ellipse(cr, x, y - 34, 4.5, 8);
        paint(cr, kGold, y - 42, y - 26, 1.2);
    }
}

// A table seen from the front: a round top with a cloth that falls to the floor.
void frontTable(cairo_t* cr, double cx, double topY, double w, double floorY) {
    dropShadow(cr, cx, floorY, w * 0.55, 8);
    cairo_move_to(cr, cx - w / 2, topY);
    // The cloth outline runs down the left side, along six scalloped hem segments that dip to
    // floorY + 4, and back up the right side. It flares 8 to 10 units past the table's width at
    // the floor.
    cairo_curve_to(cr, cx - w / 2 - 6, topY + (floorY - topY) * 0.5, cx - w / 2 - 10, floorY - 20, cx - w / 2 - 8,
                   floorY - 4);
    for (int f = 0; f < 6; ++f) {  // the hem's folds
        const double x0 = cx - w / 2 - 8 + (w + 16) * f / 6, x1 = cx - w / 2 - 8 + (w + 16) * (f + 1) / 6;
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, floorY + 4, x0 + (x1 - x0) * 0.7, floorY + 4, x1, floorY - 4);
    }
    cairo_curve_to(cr, cx + w / 2 + 10, floorY - 20, cx + w / 2 + 6, topY + (floorY - topY) * 0.5, cx + w / 2, topY);
    cairo_close_path(cr);
    paint(cr, kCream, topY, floorY, 2.5);
    cairo_save(cr);  // the checked runner down the middle
    cairo_rectangle(cr, cx - w * 0.16, topY, w * 0.32, floorY - topY);
    cairo_clip(cr);
    // The runner checks are 8-unit squares on a 16-unit grid, filled where column plus row is
    // even. The +10 keeps the column number positive before the int cast truncates. Without it,
    // columns at -0.6 and +0.4 would both become 0 and break the pattern at the centre. This works
    // while w * 0.16 stays under 160.
    for (double y = topY; y < floorY; y += 16)
        for (double x = cx - w * 0.16; x < cx + w * 0.16; x += 16)
            if ((static_cast<int>((x - cx) / 16 + 10) + static_cast<int>((y - topY) / 16)) % 2 == 0) {
                cairo_rectangle(cr, x, y, 8, 8);
                set(cr, kRed, 0.55);
                cairo_fill(cr);
            }
    cairo_restore(cr);
    // The table top is drawn last, so its ellipse hides the cloth's upper edge.
    ellipse(cr, cx, topY, w / 2, 16);
    paint(cr, kPaper, topY - 16, topY + 16, 2.5);
}

// A small cardboard box of the move, taped, with a word on it.
void box(cairo_t* cr, double cx, double bottom, double w, double h, const char* word) {
    dropShadow(cr, cx, bottom, w * 0.6, 6);
    cairo_rectangle(cr, cx - w / 2, bottom - h, w, h);
    paint(cr, {0.80, 0.62, 0.40}, bottom - h, bottom, 2.5);
    // The tape strip is 16 wide and covers the top 40% of the box. The word's baseline sits 30% of
    // the height above the bottom.
    cairo_rectangle(cr, cx - 8, bottom - h, 16, h * 0.4);
    set(cr, {0.9, 0.78, 0.55});
    cairo_fill(cr);
    lettering(cr, word, cx, bottom - h * 0.3, 15, kCaptionInk, 0);
}

// ---- The pages -----------------------------------------------------------------------------------

using Scene = std::function<void(cairo_t*, const Cast&)>;
struct Page {
    // The output path relative to OUT_ROOT, also listed in the stamp file and returned by
    // storyPagePaths.
    std::string path;
    // drawPage reads the first and last lines to size the caption box, so the list must not be
    // empty.
    std::vector<std::string> caption;
    // Draws the whole picture in page units; drawPage clips it to the picture area and adds the
    // caption and frame.
    Scene scene;
    // The caption box's top edge. No page here overrides the default.
    double captionY = 22;
};

void sky(cairo_t* cr, Rgb top, Rgb bottom, double ground) { gradient(cr, 0, 0, kW, ground, top, bottom); }

// The list is rebuilt on each call. Its order is the order pages are written and listed. Within
// each scene, later calls paint over earlier ones, so backgrounds come first and speech bubbles or
// confetti last.
std::vector<Page> pages() {
    const std::string d = "data/comics/";
    std::vector<Page> p;
    // Story 1: the little diner.
    p.push_back({d + "story1_1.dds",
                 {"Grandpa's little diner on Willow Street", "has been closed for years..."},
                 [](cairo_t* cr, const Cast& c) {
                     sky(cr, {0.62, 0.70, 0.78}, {0.85, 0.82, 0.76}, 400);
                     cloud(cr, 120, 120, 50);
                     cloud(cr, 660, 90, 40);
                     street(cr, kW, 400, kH);
                     // The diner's ground, 405, is 5 below the street's top, so the front stands
                     // on the pavement rather than at its edge.
                     littleDiner(cr, 200, 380, 405, Diner::Dusty);
                     tree(cr, 80, 420, 170);
                     c.waiter(cr, "stand", 640, 470, 2.3);
                     c.cook(cr, "stand", 720, 462, 2.0);
                     // The tail points to (610, 240), toward the figures standing at 640 and 720.
                     speech(cr, 520, 150, 200, 52, 610, 240, "Our own place!", 20);
                 }});
    p.push_back({d + "story1_2.dds",
                 {"...so we roll up our sleeves:", "paint, polish and a brand-new sign!"},
                 [](cairo_t* cr, const Cast& c) {
                     sky(cr, kSky, {0.90, 0.93, 0.88}, 400);
                     cloud(cr, 660, 100, 44);
                     street(cr, kW, 400, kH);
                     littleDiner(cr, 200, 380, 405, Diner::Painting);
                     // A ladder against the wall and paint pots on the pavement.
                     for (double lx : {150.0, 190.0}) {
                         cairo_move_to(cr, lx, 470);
                         cairo_line_to(cr, lx + 60, 140);
                         strokeInk(cr, 7);
                         cairo_move_to(cr, lx, 470);
                         cairo_line_to(cr, lx + 60, 140);
                         set(cr, kWood);
                         cairo_set_line_width(cr, 4);
                         cairo_stroke(cr);
                     }
                     for (int r = 0; r < 7; ++r) {
                         // Each rung is placed at fraction t along the left rail and spans the 40
                         // units to the right rail. For r = 0, t = 1/14 ≈ 0.071, which puts the
                         // rung at y ≈ 446.4, x ≈ 154.3.
                         const double t = (r + 0.5) / 7, y = 470 - 330 * t, lx = 150 + 60 * t;
                         cairo_move_to(cr, lx, y);
                         cairo_line_to(cr, lx + 40, y);
                         strokeInk(cr, 5);
                     }
                     for (int i = 0; i < 2; ++i) {
                         const double bx = 620 + i * 60;
                         roundRect(cr, bx - 18, 440, 36, 36, 5);
                         paint(cr, i ? kTeal : kRed, 440, 476, 2);
                         ellipse(cr, bx, 440, 18, 5);
                         // The lid ellipses use a 1.2 shade of the pot's colour so the tops read
                         // lighter.
                         paint(cr, i ? shade(kTeal, 1.2) : shade(kRed, 1.2), 435, 445, 1.5);
                     }
                     for (int s = 0; s < 4; ++s) sparkle(cr, 260 + s * 80, 110 + (s % 2) * 30, 12, kPaper);
                     c.waiterPainting(cr, 110, 478, 2.2);
                     c.cook(cr, "stand", 720, 470, 2.0);
                     c.cat(cr, 560, 470, 1.8);
                 }});
    p.push_back({d + "story1_3.dds",
                 {"Opening day! The first guests", "are already waiting at the door."},
                 [](cairo_t* cr, const Cast& c) {
                     sky(cr, {0.50, 0.76, 0.95}, {0.95, 0.90, 0.78}, 400);
                     cloud(cr, 100, 110, 40);
                     street(cr, kW, 400, kH);
                     littleDiner(cr, 160, 380, 405, Diner::Open);
                     c.waiter(cr, "stand", 455, 470, 2.2);
                     // The guests are mirrored so they face left toward the diner and waiter. Each
                     // passes a colour number and an animation frame.
                     c.guest(cr, "girl1", "stand/hello", 1, 580, 474, 2.1, 2, true);
                     c.guest(cr, "man1", "stand/stand", 3, 660, 470, 2.1, 0, true);
                     c.guest(cr, "girl2", "stand/to_happy", 4, 735, 476, 2.0, 4, true);
                     speech(cr, 200, 216, 236, 50, 430, 300, "Welcome! Table for three?", 16);
                 }});
    // Story 2: too small, and a bigger place.
    p.push_back({d + "story2_1.dds",
                 {"Word gets around: every seat is taken", "and the queue reaches round the corner!"},
                 [](cairo_t* cr, const Cast& c) {
                     sky(cr, {0.50, 0.76, 0.95}, {0.95, 0.90, 0.78}, 400);
                     street(cr, kW, 400, kH);
                     // The diner is moved to x 30 to leave the right half of the street for the
                     // queue.
                     littleDiner(cr, 30, 380, 405, Diner::Open);
                     const char* types[4] = {"girl1", "man1", "girl2", "man2"};
                     const char* poses[4] = {"stand/stand", "stand/angry", "stand/hello", "stand/stand"};
                     // Seven guests cycle the four types, and the poses follow (i * 3) % 4 (0, 3,
                     // 2, 1, 0, 3, 2). Colours run 1 to 5 and then 1 and 2. Bottoms alternate 450
                     // and 480 to make two ranks spaced 52 apart from x 460 to 772.
                     for (int i = 0; i < 7; ++i)
                         c.guest(cr, types[i % 4], poses[(i * 3) % 4], 1 + i % 5, 460 + i * 52, 450 + (i % 2) * 30, 1.7,
                                 i % 3, true);
                     speech(cr, 560, 170, 190, 52, 600, 300, "Still no table?", 19);
                     c.waiter(cr, "stand_tired", 340, 485, 2.0, 3);
                 }});
    p.push_back({d + "story2_2.dds",
                 {"Near the station, a bigger place is for sale:", "two floors, and a window for drivers!"},
                 [](cairo_t* cr, const Cast& c) {
                     sky(cr, {0.95, 0.72, 0.50}, {0.98, 0.90, 0.75}, 410);
                     cloud(cr, 640, 70, 36);
                     street(cr, kW, 410, kH);
                     // forSale true and lit false: the tilted sale board, dark windows, no door
                     // sign and grey hatch glass.
                     stationPlace(cr, 40, 470, 415, true, false);
                     tree(cr, 560, 425, 140);
                     car(cr, 440, 470, 0.8, {0.25, 0.55, 0.80}, true);
                     c.waiter(cr, "speak", 620, 490, 2.0, 2);
                     c.cook(cr, "stand", 725, 488, 1.8);
                 }});
    p.push_back({d + "story2_3.dds",
                 {"New tables, new chairs and plenty of room.", "Here we go again!"},
                 [](cairo_t* cr, const Cast& c) {
                     room(cr, 300, {0.95, 0.84, 0.66});
                     for (int i = 0; i < 3; ++i) window(cr, 80 + i * 240, 110, 130, 100, true);
                     // Each table gets two chair files, the first two numbers for the back seats
                     // and the last two for the front, so the two tables differ.
                     const int chairsA[4] = {1, 1, 2, 2}, chairsB[4] = {3, 3, 4, 4};
                     c.table(cr, 230, 330, 1.7, chairsA);
                     c.table(cr, 560, 330, 1.7, chairsB);
                     box(cr, 90, 470, 90, 70, "PLATES");
                     box(cr, 150, 478, 70, 54, "POTS");
                     c.waiterCarrying(cr, 2, 400, 476, 2.2);
                     c.cook(cr, "stand", 700, 480, 2.1);
                 }});
    // Story 3: the critic and the Grand.
    p.push_back({d + "story3_1.dds",
                 {"One evening a quiet guest tastes everything", "and writes in a little notebook..."},
                 [](cairo_t* cr, const Cast& c) {
                     room(cr, 290, {0.86, 0.72, 0.56});
                     window(cr, 560, 110, 160, 110, true);
                     pendantLamp(cr, 270, 150);
                     // The guest is drawn before the front table, so the cloth covers his lower
                     // body and he sits behind it. The food is drawn after, on top of the cloth.
                     c.guest(cr, "man1", "sit/eat", 6, 270, 400, 2.4, 3);
                     frontTable(cr, 270, 362, 260, 470);
                     c.draw(cr, kWorld + "items/food.dds", 250, 382, 2.0);
                     // The notebook beside the plate.
                     cairo_save(cr);
                     // The notebook's three ruled lines are drawn in a frame moved beside the
                     // plate and tilted by -0.2 radians. The restore drops that frame before the
                     // waiter is drawn.
                     cairo_translate(cr, 340, 366);
                     cairo_rotate(cr, -0.2);
                     roundRect(cr, -26, -18, 52, 36, 3);
                     paint(cr, kPaper, -18, 18, 2);
                     for (int l = 0; l < 3; ++l) {
                         cairo_move_to(cr, -18, -8 + l * 8);
                         cairo_line_to(cr, 14, -8 + l * 8);
                         set(cr, {0.45, 0.4, 0.6});
                         cairo_set_line_width(cr, 1.5);
                         cairo_stroke(cr);
                     }
                     cairo_restore(cr);
                     c.waiterCarrying(cr, 1, 580, 480, 2.2);
                     speech(cr, 40, 170, 140, 48, 220, 250, "Hmm...!", 22);
                 }});
    p.push_back({d + "story3_2.dds",
                 {"The next morning, the whole town reads it:", "three stars for our restaurant!"},
                 [](cairo_t* cr, const Cast& c) {
                     // This page fills the whole page with a gradient instead of a sky and street.
                     gradient(cr, 0, 0, kW, kH, {0.98, 0.88, 0.62}, {0.95, 0.70, 0.45});
                     // Sixteen wedges start every π/8 radians (about 0.39) and are each 0.2 wide,
                     // so light and gaps alternate. They are 700 long from (400, 280), which
                     // reaches past every page corner.
                     for (int r = 0; r < 16; ++r) {  // sun rays behind the paper
                         const double a = r * M_PI / 8;
                         cairo_move_to(cr, 400, 280);
                         cairo_line_to(cr, 400 + 700 * std::cos(a), 280 + 700 * std::sin(a));
                         cairo_line_to(cr, 400 + 700 * std::cos(a + 0.2), 280 + 700 * std::sin(a + 0.2));
                         cairo_close_path(cr);
                         set(cr, {1, 1, 1}, 0.18);
                         cairo_fill(cr);
                     }
                     newspaper(cr, 400, 290, 330, 330, -0.06);
                     c.waiter(cr, "entertain", 130, 490, 2.3, 2);
                     c.cook(cr, "stand", 670, 486, 2.1);
                     c.cat(cr, 735, 490, 1.6, true);
                     // The sparkles alternate between y 110 and 440, above and below the
                     // newspaper.
                     for (int s = 0; s < 5; ++s) sparkle(cr, 230 + s * 90, 110 + (s % 2) * 330, 14, kPaper);
                 }});
    p.push_back({d + "story3_3.dds",
                 {"The Grand Hotel asks us to run its famous", "restaurant. Our biggest stage yet!"},
                 [](cairo_t* cr, const Cast& c) {
                     sky(cr, {0.24, 0.26, 0.46}, {0.78, 0.52, 0.48}, 420);
                     // Small sparkles 55 apart with y = 40 + (37 s mod 90), which scatters them
                     // over the dusk sky. For s = 1, 2 and 3 that gives 77, 114 and 61.
                     for (int s = 0; s < 14; ++s) sparkle(cr, 30 + s * 55, 40 + (s * 37) % 90, 4, kPaper);
                     street(cr, kW, 420, kH);
                     // ours = true puts the restaurant's name on the hotel sign.
                     grandFront(cr, 400, 500, 425, true);
                     c.waiter(cr, "stand", 400, 492, 2.0);
                     c.guest(cr, "girl2", "stand/hello", 2, 120, 480, 1.8, 2);
                     c.guest(cr, "man2", "stand/stand", 5, 680, 484, 1.8, 0, true);
                 }});
    // Story 4: the celebration, one page; the game writes the player's name on the banner.
    p.push_back({d + "story4_1.dds",
                 {"Three restaurants and countless happy guests later,",
                  "the whole town throws a party for its favourite chef:"},
                 [](cairo_t* cr, const Cast& c) {
                     room(cr, 340, {0.70, 0.42, 0.40});
                     chandelier(cr, 80, 100);
                     chandelier(cr, 700, 100);
                     stringLights(cr, 10, 770, 96, 40, 14);
                     // The banner that carries the player's name (the game writes it in the middle).
                     for (int side = 0; side < 2; ++side) {  // folded ends
                         const double x0 = side ? 600 : 180, dir = side ? 1 : -1;
                         cairo_move_to(cr, x0, 130);
                         cairo_line_to(cr, x0 + dir * 50, 130);
                         cairo_line_to(cr, x0 + dir * 34, 162);
                         cairo_line_to(cr, x0 + dir * 50, 194);
                         cairo_line_to(cr, x0, 194);
                         cairo_close_path(cr);
                         paint(cr, shade(kRed, 0.72), 130, 194, 2.5);
                     }
                     // The banner spans 170 to 610. An inner line inset 10 is stroked in a lighter
                     // red.
                     roundRect(cr, 170, 112, 440, 86, 12);
                     paint(cr, kRed, 112, 198, 3);
                     roundRect(cr, 180, 122, 420, 66, 8);
                     set(cr, shade(kRed, 1.3));
                     cairo_set_line_width(cr, 2);
                     cairo_stroke(cr);
                     // The lettering sits near the banner's top, at baseline 144, leaving the
                     // lower part of the 112 to 198 band free.
                     lettering(cr, "Three cheers for our chef", 390, 144, 15, kPaper, 0);
                     cake(cr, 400, 440);
                     c.guest(cr, "girl1", "stand/to_happy", 1, 90, 480, 1.8, 4);
                     c.guest(cr, "man2", "stand/to_happy", 3, 170, 490, 1.8, 5);
                     c.waiter(cr, "entertain", 260, 496, 2.1, 1);
                     c.cook(cr, "stand", 545, 494, 2.0);
                     c.guest(cr, "girl2", "stand/to_happy", 4, 630, 486, 1.8, 3, true);
                     c.guest(cr, "man1", "stand/hello", 2, 710, 492, 1.8, 2, true);
                     c.cat(cr, 470, 496, 1.5, true);
                     confetti(cr, 20, 20, 740, 320, 70, 7);
                 }});
    return p;
}

void drawPage(cairo_t* cr, const Page& page, const Cast& cast) {
    // The clip is set between save and restore, so it limits only the scene. The caption and frame
    // are drawn after the restore and are not clipped.
    cairo_save(cr);
    clipToPicture(cr, kW, kH);
    page.scene(cr, cast);
    cairo_restore(cr);
    // The box is 40 units wider than the wider of the first and last lines at size 21, the
    // caption's default size. Every page here has two lines, so these cover all of them. The box
    // is then centred on the page.
    const double width = 40 + std::max(textWidth(cr, page.caption[0], 21), textWidth(cr, page.caption.back(), 21));
    caption(cr, kW / 2 - width / 2, page.captionY, width, page.caption);
    // The frame is drawn last so its border covers the scene's edges and sits over the caption
    // box.
    pageFrame(cr, kW, kH);
}

}  // namespace

std::vector<std::string> storyPagePaths() {
    std::vector<std::string> paths;
    // Building the pages also builds their scene functions, though only the paths are read here.
    for (const Page& page : pages()) paths.push_back(page.path);
    return paths;
}

// content story LAYOUT CONFIG_DIR OUT_ROOT STAMP: the pages of the picture stories, the logos,
// the loading screen and the start-up background.
int runStory(const std::vector<std::string>& a) {
    // The arguments are LAYOUT, CONFIG_DIR, OUT_ROOT and STAMP, in that order. Any other count
    // prints the usage line and returns 2.
    if (a.size() != 4)
        return std::fprintf(stderr, "usage: tumblewick-tool content story LAYOUT CONFIG_DIR OUT_ROOT STAMP\n"), 2;
    std::string error;
    // On failure the loader returns null and fills `error`, which is printed before returning 1.
    const std::unique_ptr<ArtBook> book = ArtBook::load(a[0], a[1], error);
    if (!book) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    // The guest tints come from the same config directory the art book was loaded from.
    const Cast cast{*book, art::customerColours(a[1])};
    std::string list;
    for (const Page& page : pages()) {
        // Each page gets its own canvas and context. The context is destroyed before writing, and
        // the surface after.
        cairo_surface_t* s = canvas(static_cast<int>(kW), static_cast<int>(kH));
        cairo_t* cr = cairo_create(s);
        drawPage(cr, page, cast);
        cairo_destroy(cr);
        // The output goes to OUT_ROOT joined with the page path, for example
        // OUT_ROOT/data/comics/story1_1.dds.
        const bool ok = writeDds(s, a[2] + "/" + page.path);
        cairo_surface_destroy(s);
        // Stopping here leaves earlier pages on disk but writes neither the start pictures nor the
        // stamp.
        if (!ok) return 1;
        // A newline-separated list of everything written so far. It is handed to
        // writeStartPictures and then written to the stamp file.
        list += page.path + "\n";
    }
    if (!writeStartPictures(a[2], *book, list)) return 1;
    // The stamp is written last, so it is only written once every page and the start pictures have
    // been written. Returns 0 on success and 1 if any write fails.
    return writeText(a[3], list) ? 0 : 1;
}

}  // namespace content
