// The in-game interface's pictures, in the style of the restaurant and the menus: warm flat
// colours, dark outlines, soft shading. Wooden boards carry the status bar; the panels are cream
// menu cards in a wooden frame with a ribbon across the top.
#include "content_art_hud.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content_art_hints.h"
#include "content_cairo.h"
#include "content_commands.h"
#include "content_dds.h"
#include "content_files.h"

namespace content {
namespace {

const Rgb kBoard{0.72, 0.47, 0.27}, kPaper{0.99, 0.95, 0.84}, kTomato{0.91, 0.42, 0.22}, kGold{0.98, 0.76, 0.26},
    kSilver{0.80, 0.82, 0.86}, kLeaf{0.38, 0.70, 0.30}, kBerry{0.62, 0.26, 0.42}, kSky{0.55, 0.76, 0.90},
    kGreyHud{0.62, 0.60, 0.57}, kSteel{0.78, 0.80, 0.82};

// ---- Shared shapes ---------------------------------------------------------------------------------

// A wooden board with rounded corners, plank grain and two brass nails.
void board(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The shadow is drawn first, 2 px right and 3 px down, so the board painted over it leaves
    // only a dark sliver along its lower and right edges.
    roundRect(cr, x + 2, y + 3, w, h, r);
    set(cr, {0.15, 0.08, 0.05}, 0.25);
    cairo_fill(cr);
    roundRect(cr, x, y, w, h, r);
    paint(cr, kBoard, y, y + h, 2.5);
    cairo_save(cr);
    // The same rounded outline is rebuilt as a clip so the grain and the highlight band stay
    // inside the corners; the save at 60 and the restore at 73 drop this clip before any later
    // drawing.
    roundRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    // Grain lines begin 9 px below the top and repeat every 11 px, stopping 4 px short of the
    // bottom; the top board's h of 42 gives lines at y+9, y+20 and y+31, because y+42 is past
    // y+38.
    for (double gy = y + 9; gy < y + h - 4; gy += 11) {
        cairo_move_to(cr, x + 6, gy);
        // Each grain line is a gentle S-curve whose control points sit 2 px above and 2 px below
        // it, ending 6 px in from each side; all of them join one path and are stroked together at
        // 69.
        cairo_curve_to(cr, x + w * 0.3, gy - 2, x + w * 0.6, gy + 2, x + w - 6, gy);
    }
    set(cr, shade(kBoard, 0.78), 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A faint white band over the top quarter, kept inside the board by the clip, lightens its
    // upper edge.
    cairo_rectangle(cr, x, y + 2, w, h * 0.25);
    set(cr, {1, 1, 1}, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A recessed cream slot on a board, where texts sit.
void slot(cairo_t* cr, double x, double y, double w, double h) {
    // The outer rim uses radius h/2.4 and the inner face h/2.6; the face is inset 1.5 px at the
    // sides, 2.5 px at the top and 1 px at the bottom, so the darker rim shows thickest along the
    // top and the slot reads as sunken.
    roundRect(cr, x, y, w, h, h / 2.4);
    set(cr, shade(kBoard, 0.55));
    cairo_fill(cr);
    roundRect(cr, x + 1.5, y + 2.5, w - 3, h - 3.5, h / 2.6);
    paint(cr, shade(kBoard, 0.7), y, y + h, 0);
}

// Builds a five-pointed star path but does not fill or stroke it, leaving that to callers;
// new_path first drops any pending path so stray segments cannot join the star.
void star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Angles start at -π/2, which is straight up because cairo's y grows downward, and step by
        // 36°; even i give the five outer tips and odd i the inner corners.
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? inner : outer;
        const double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
        i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
    }
    cairo_close_path(cr);
}

// Fills a white ellipse at half opacity at once, so it adds a highlight over whatever is already
// drawn.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx, ry);
    set(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
}

// Words in the game's face (DejaVu Sans Bold) with a dark outline, centred on (cx, cy).
void words(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill, double outline = 3) {
    // The font is chosen before the extents are measured, so the centring below uses the same face
    // and size that are drawn.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Subtracting the bearings moves from the text origin to its ink box, and the half width and
    // half height then centre that box on (cx, cy) rather than on the baseline.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, kInk);
    // The outline is stroked at twice the requested width and the fill drawn over it, so about
    // `outline` px shows outside the letters; stroke_preserve keeps the text path for the fill.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    set(cr, fill);
    cairo_fill(cr);
}

// A ribbon banner with folded tails and the words on it.
void ribbon(cairo_t* cr, double w, double h, Rgb colour, const std::string& text) {
    // For h=64 the band is 48 px tall; the tails run from y 14 to 62 and the front from y 4 to 52,
    // so the tails sit lower and behind.
    const double tail = 34, band = h - 16;
    for (int side = 0; side < 2; ++side) {
        // On the left (side 0) the tail spans x 4 to 38 and its notch point lands at 4+12=16; on
        // the right it spans w-38 to w-4 with the point at w-16, so both notches cut inward.
        const double x0 = side ? w - tail - 4 : 4, dir = side ? 1 : -1, edge = side ? w - 4 : 4;
        cairo_move_to(cr, x0 + (side ? 0 : tail), 14);
        cairo_line_to(cr, edge, 14);
        cairo_line_to(cr, edge - dir * 12, 14 + band / 2);
        cairo_line_to(cr, edge, 14 + band);
        cairo_line_to(cr, x0 + (side ? 0 : tail), 14 + band);
        cairo_close_path(cr);
        paint(cr, shade(colour, 0.72), 14, 14 + band, 2.2);
    }
    // The front band runs from tail-6 to w-tail+6 and covers the inner 10 px of each tail; it must
    // come after the tails to hide their inner ends.
    cairo_move_to(cr, tail - 6, 4);
    cairo_line_to(cr, w - tail + 6, 4);
    cairo_line_to(cr, w - tail + 6, 4 + band);
    cairo_line_to(cr, tail - 6, 4 + band);
    cairo_close_path(cr);
    paint(cr, colour, 4, 4 + band, 2.5);
    // A white strip over the top 22% of the front band gives its sheen.
    cairo_rectangle(cr, tail - 4, 8, w - 2 * tail + 8, band * 0.22);
    set(cr, {1, 1, 1}, 0.22);
    cairo_fill(cr);
    // The text size is 52% of the band, about 25 px for a 64-high ribbon.
    words(cr, text, w / 2, 4 + band / 2, band * 0.52, kPaper, 2.5);
}

// A menu card: a wooden frame around cream paper with a thin inner rule.
void card(cairo_t* cr, double w, double h) {
    // The shadow is offset 4 right and 6 down from the frame. For w=440 the frame spans x 3 to
    // 433, the paper x 15 to 421 (12 px inside the frame) and the dashed rule x 23 to 413 (8 px
    // inside the paper).
    roundRect(cr, 7, 9, w - 10, h - 12, 22);
    set(cr, {0.15, 0.08, 0.05}, 0.3);
    cairo_fill(cr);
    roundRect(cr, 3, 3, w - 10, h - 12, 22);
    paint(cr, kBoard, 3, h - 9, 2.5);
    roundRect(cr, 15, 15, w - 34, h - 36, 14);
    paint(cr, kPaper, 15, h - 21, 2);
    roundRect(cr, 23, 23, w - 50, h - 52, 10);
    set(cr, shade(kPaper, 0.82));
    cairo_set_line_width(cr, 1.5);
    // The dash pattern is 6 px on and 4 px off; it is cleared at 156 so later strokes on this
    // context are solid.
    cairo_set_dash(cr, (const double[]){6, 4}, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A darker disc 1.5 px below the face gives the coin its edge thickness. An inner ring at 62% of
// the radius and a shine toward the upper left finish the face.
void coin(cairo_t* cr, double cx, double cy, double r, Rgb metal) {
    ellipse(cr, cx, cy + 1.5, r, r);
    flat(cr, shade(metal, 0.6), 1.5);
    ellipse(cr, cx, cy, r, r);
    paint(cr, metal, cy - r, cy + r, 1.5);
    ellipse(cr, cx, cy, r * 0.62, r * 0.62);
    set(cr, shade(metal, 0.78));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    shine(cr, cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.18);
}

// ---- The status bar ---------------------------------------------------------------------------------

// The top board is 50 pixels high; the tab under the day's plate hangs 10 below it.
constexpr int kTopW = 344, kTopH = 60, kBoardH = 50, kBottomW = 236, kBottomH = 50;

// The tab under the day's plate, where the game writes what the number counts (a day or a stage).
void plateTab(cairo_t* cr, double cx, double top) {
    // The tab is 58×17 with 5 px V-notches cut into both ends. The outline lambda rebuilds the
    // same shape at dy=2 for the shadow and at dy=0 for the tab itself.
    const double w = 58, h = 17, notch = 5;
    auto outline = [&](double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w / 2, top + dy);
        cairo_line_to(cr, cx + w / 2, top + dy);
        cairo_line_to(cr, cx + w / 2 - notch, top + h / 2 + dy);
        cairo_line_to(cr, cx + w / 2, top + h + dy);
        cairo_line_to(cr, cx - w / 2, top + h + dy);
        cairo_line_to(cr, cx - w / 2 + notch, top + h / 2 + dy);
        cairo_close_path(cr);
    };
    outline(2);
    set(cr, {0.15, 0.08, 0.05}, 0.3);
    cairo_fill(cr);
    outline(0);
    paint(cr, kTomato, top, top + h, 1.6);
    // The highlight runs only between the notches, so it never crosses the cut ends.
    cairo_rectangle(cr, cx - w / 2 + notch, top + 2, w - 2 * notch, h * 0.25);
    set(cr, {1, 1, 1}, 0.2);
    cairo_fill(cr);
}

void drawTopBoard(cairo_t* cr) {
    // The board spans x 44 to 340 and y 2 to 44, leaving the left 44 px of the sheet empty.
    board(cr, 44, 2, kTopW - 48, kBoardH - 8, 12);
    slot(cr, 64, 6, 106, 19);    // the score
    slot(cr, 92, 26, 78, 17);    // the goal
    slot(cr, 176, 10, 108, 28);  // the goal bar's tray sits here
    // The tab spans y 39 to 56 (58 with its shadow) inside the 60 px height. It is drawn before
    // the plate so the plate, reaching down to y 43, covers the tab's top 4 px.
    plateTab(cr, 314, 39);
    ellipse(cr, 314, 23, 20, 20);  // the day's plate
    // The gradient range 3..43 is the plate's vertical extent, 23 ± 20.
    paint(cr, kPaper, 3, 43, 2);
    ellipse(cr, 314, 23, 14, 14);
    set(cr, shade(kPaper, 0.85));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void drawBottomBoard(cairo_t* cr) {
    board(cr, 2, 4, kBottomW - 6, kBottomH - 6, 14);
    slot(cr, 10, 10, 108, 32);  // the stars' shelf
}

// The clock face: a plate with twelve marks; the elapsed part of the day fills in warm red.
void drawClockFrame(cairo_t* cr, double x, double y, int frame, int frames) {
    // Each frame fills a 64×64 cell at (x, y); the face is centred at +32 with radius 27.
    const double cx = x + 32, cy = y + 32, r = 27;
    // The save and restore keep the round line cap set at 248 from carrying into the next frame's
    // tick marks.
    cairo_save(cr);
    ellipse(cr, cx + 1.5, cy + 2.5, r, r);
    set(cr, {0.15, 0.08, 0.05}, 0.28);
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r);
    paint(cr, kTomato, cy - r, cy + r, 2.5);
    ellipse(cr, cx, cy, r - 5, r - 5);
    paint(cr, kPaper, cy - r, cy + r, 1.5);
    // elapsed runs from 0 on the first frame to 1 on the last, so frames must be at least 2. With
    // 16 frames, frame 5 gives 5/15 ≈ 0.33, a wedge of 120°.
    const double elapsed = double(frame) / (frames - 1);
    if (elapsed > 0) {
        cairo_move_to(cr, cx, cy);
        // The wedge sweeps clockwise from twelve o'clock, 7 px inside the rim.
        cairo_arc(cr, cx, cy, r - 7, -M_PI / 2, -M_PI / 2 + 2 * M_PI * elapsed);
        cairo_close_path(cr);
        set(cr, elapsed > 0.8 ? kTomato : kGold, 0.75);
        cairo_fill(cr);
    }
    // Twelve ticks at 30° steps start at three o'clock and run inward from r-7. Those with i%3==0,
    // at the quarter hours, are 5 px long and the rest 3 px.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + (r - 7) * std::cos(a), cy + (r - 7) * std::sin(a));
        cairo_line_to(cr, cx + (r - (i % 3 ? 10 : 12)) * std::cos(a), cy + (r - (i % 3 ? 10 : 12)) * std::sin(a));
    }
    set(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The hand uses the same angle as the wedge's leading edge and is r-10 = 17 px long.
    const double hand = -M_PI / 2 + 2 * M_PI * elapsed;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + (r - 10) * std::cos(hand), cy + (r - 10) * std::sin(hand));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, cx, cy, 3, 3);
    flat(cr, kInk, 0);
    // The bell on top.
    roundRect(cr, cx - 6, y + 1, 12, 6, 2);
    // The bell is drawn last so it sits over the red rim at the top of the face.
    paint(cr, kGold, y + 1, y + 7, 1.5);
    cairo_restore(cr);
}

void drawStar(cairo_t* cr, bool full) {
    // The star is centred at (16, 17) in its 32×32 picture, with a 14 px tip radius.
    star(cr, 16, 17, 14, 6.2);
    if (full) {
        paint(cr, kGold, 3, 31, 2);
        shine(cr, 12, 11, 3.5, 2);
    } else {
        set(cr, shade(kBoard, 0.45), 0.85);
        cairo_fill_preserve(cr);
        set(cr, shade(kBoard, 0.3));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// A coloured stroke 6 px wide is laid down first, then a 2 px white line at 70% opacity along the
// same circle, inset 5 px from the picture's edge.
void drawRing(cairo_t* cr, double size, Rgb colour) {
    const double c = size / 2;
    ellipse(cr, c, c, c - 5, c - 5);
    set(cr, colour);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    set(cr, {1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawGoalIcon(cairo_t* cr, bool expert) {
    // The expert mark is a red ribbon V above a gold disc with a lighter star, all inside the
    // 30×30 picture.
    if (expert) {  // a little medal
        cairo_move_to(cr, 8, 2);
        cairo_line_to(cr, 13, 12);
        cairo_line_to(cr, 17, 12);
        cairo_line_to(cr, 22, 2);
        cairo_close_path(cr);
        flat(cr, kTomato, 1.5);
        ellipse(cr, 15, 17, 8, 8);
        paint(cr, kGold, 9, 25, 1.8);
        star(cr, 15, 17, 4.5, 2);
        flat(cr, shade(kGold, 1.3), 0);
        return;
    }
    // A money bag.
    cairo_move_to(cr, 10, 8);
    cairo_curve_to(cr, 2, 14, 3, 26, 15, 26);
    cairo_curve_to(cr, 27, 26, 28, 14, 20, 8);
    cairo_close_path(cr);
    paint(cr, {0.85, 0.70, 0.45}, 8, 26, 1.8);
    roundRect(cr, 9, 3, 12, 6, 3);
    paint(cr, {0.85, 0.70, 0.45}, 3, 9, 1.5);
    // The "$" uses a 0.6 px outline, thin enough for an 11 px glyph.
    words(cr, "$", 15, 18, 11, kLeaf, 0.6);
}

void drawGoalTray(cairo_t* cr) {
    // An outer rounded tray of 100×22 surrounds a darker 92×14 groove, 4 px in from each side.
    roundRect(cr, 2, 2, 100, 22, 10);
    paint(cr, shade(kBoard, 0.62), 2, 24, 1.8);
    roundRect(cr, 6, 6, 92, 14, 7);
    set(cr, shade(kBoard, 0.45));
    cairo_fill(cr);
}

// The silver coins puff away as the goal is reached: sparkles that grow and fade.
void drawSilverHide(cairo_t* cr, double x, double y, int frame) {
    // t runs from 1/8 on frame 0 to 1 on frame 7, so the last frame's alpha, max(0, 1-t), is zero
    // and the sparkles have gone.
    const double t = (frame + 1) / 8.0;
    cairo_save(cr);
    // Each frame is clipped to its own 104×28 cell so growing sparkles do not bleed into
    // neighbouring frames of the sheet.
    cairo_rectangle(cr, x, y, 104, 28);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        // Six points sit 17 px apart from x+10; odd ones rise 6t px and even ones 3.6t px, so the
        // puff spreads unevenly.
        const double cx = x + 10 + i * 17, cy = y + 14 - 6 * t * ((i % 2) ? 1 : 0.6);
        // The coin shrinks with t and is drawn only while t < 0.6, which holds for frames 0 to 3
        // (t up to 0.5); from frame 4 (t=0.625) only sparkles remain.
        if (t < 0.6) coin(cr, cx, cy, 6 * (1 - t), kSilver);
        // The sparkle grows from a tip radius of 3 to 9 as t rises.
        star(cr, cx, cy, 3 + 6 * t, 1.2 + 2 * t);
        set(cr, {1, 1, 0.85}, std::max(0.0, 1 - t));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The upgrade button: a round shop bell on a plate.
void drawUpgradeButton(cairo_t* cr, int look) {
    // look follows the order of `looks` at 834: 0 disabled is grey, 1 normal is leaf green, 2
    // hover is lighter and 3 pressed is darker.
    const Rgb base = look == 0 ? kGreyHud : look == 2 ? shade(kLeaf, 1.2) : look == 3 ? shade(kLeaf, 0.8) : kLeaf;
    // The pressed look moves the face 2 px down and omits the shadow disc, so the button reads as
    // pushed in.
    const double sink = look == 3 ? 2 : 0;
    if (look != 3) {
        ellipse(cr, 30, 33, 26, 26);
        flat(cr, shade(base, 0.6));
    }
    ellipse(cr, 30, 30 + sink, 26, 26);
    // The gradient range stays at 4..56 even when the face sinks.
    paint(cr, base, 4, 56, 2.5);
    // An arrow up: the restaurant grows.
    cairo_move_to(cr, 30, 12 + sink);
    cairo_line_to(cr, 44, 28 + sink);
    cairo_line_to(cr, 36, 28 + sink);
    cairo_line_to(cr, 36, 44 + sink);
    cairo_line_to(cr, 24, 44 + sink);
    cairo_line_to(cr, 24, 28 + sink);
    cairo_line_to(cr, 16, 28 + sink);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The arrow is gold except on the disabled look, which uses a lighter grey.
    paint(cr, look == 0 ? shade(kGreyHud, 1.3) : kGold, 12, 44, 2);
    shine(cr, 21, 17 + sink, 6, 3);
}

// ---- Panels -----------------------------------------------------------------------------------------

void drawMedal(cairo_t* cr) {
    // Two ribbon strips, red on the left and blue on the right, narrow from 20 px at the top to 14
    // px at y 46 and lean toward the middle.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 52 : 28;
        cairo_move_to(cr, x - 10, 2);
        cairo_line_to(cr, x + 10, 2);
        cairo_line_to(cr, x + (side ? -6 : 6), 46);
        cairo_line_to(cr, x + (side ? -20 : 20) - (side ? 0 : 0), 46);
        cairo_close_path(cr);
        paint(cr, side ? kSky : kTomato, 2, 46, 2);
    }
    // The disc is centred at (40, 62) with radius 28, reaching y 90 in the 96 px picture, and it
    // covers the ribbons' lower ends.
    ellipse(cr, 40, 62, 28, 28);
    paint(cr, kGold, 34, 90, 2.5);
    ellipse(cr, 40, 62, 20, 20);
    set(cr, shade(kGold, 0.75));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    star(cr, 40, 63, 14, 6);
    paint(cr, shade(kGold, 1.25), 49, 77, 1.5);
    shine(cr, 30, 48, 6, 3.5);
}

// The game-over form of the results card shows no figures: its ribbon carries the three lost
// stars and a word to the player below it, filling the card above the button.
constexpr int kGameOverW = 400, kGameOverH = 290;

void drawGameOver(cairo_t* cr) {
    cairo_save(cr);
    // The translation of (400-320)/2 = 40 centres the ribbon on the card; the restore at 388
    // undoes it before the stars are placed.
    cairo_translate(cr, (kGameOverW - 320) / 2.0, 0);
    ribbon(cr, 320, 64, kBerry, "Game over");
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {
        // The stars sit 62 px apart at x 138, 200 and 262; the middle one is raised 8 px.
        const double cx = kGameOverW / 2.0 + (i - 1) * 62, cy = 122 + (i == 1 ? -8 : 0);
        star(cr, cx, cy, 26, 11.5);
        set(cr, shade(kGreyHud, 1.2));
        cairo_fill_preserve(cr);
        set(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    const char* lines[] = {"No stars left: the restaurant", "closes its doors for now.",
                           "Take a short break, then open", "again from the main menu!"};
    // The text is plain, with no outline; the font is set once for all four lines.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 17);
    for (int i = 0; i < 4; ++i) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, lines[i], &e);
        // Each line is centred the same way as in words(). The baselines fall at 186 and 212, then
        // at 248 and 274 after an extra 10 px gap between the two sentences.
        cairo_move_to(cr, kGameOverW / 2.0 - e.width / 2 - e.x_bearing, 186 + i * 26 + (i >= 2 ? 10 : 0));
        set(cr, {0.29, 0.18, 0.12});
        cairo_show_text(cr, lines[i]);
    }
}

// The veil behind the pause panel: the restaurant dimmed, warm at the centre.
void drawVeil(cairo_t* cr) {
    // The gradient is centred on (400, 300), the middle of the 800×600 picture, with radii 80 and
    // 520. The farthest corner is √(400²+300²) = 500 px away, so the whole frame lies within the
    // ramp from 0.45 to 0.72 alpha.
    cairo_pattern_t* p = cairo_pattern_create_radial(400, 300, 80, 400, 300, 520);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.12, 0.07, 0.04, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.04, 0.02, 0.72);
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The pattern is released after the fill; while it was the source, the context held its own
    // reference.
    cairo_pattern_destroy(p);
}

// ---- Start pictures of the days ---------------------------------------------------------------------

constexpr int kSceneW = 176, kSceneH = 112;

// A framed little scene: the background, then what the day brings drawn on it.
void scene(cairo_t* cr, Rgb sky, const std::function<void()>& subject) {
    // The order matters here. The sky fill comes first, then a clip to the rounded frame, then the
    // floor and the subject. The frame's ink outline is stroked last so it covers any subject
    // edges.
    roundRect(cr, 3, 3, kSceneW - 6, kSceneH - 6, 12);
    paint(cr, sky, 3, kSceneH - 3, 0);
    cairo_save(cr);
    roundRect(cr, 3, 3, kSceneW - 6, kSceneH - 6, 12);
    cairo_clip(cr);
    // The floor is the bottom 30 px (y 82 to 112), and the clip rounds its corners.
    cairo_rectangle(cr, 0, kSceneH - 30, kSceneW, 30);  // the floor
    paint(cr, {0.80, 0.56, 0.34}, kSceneH - 30, kSceneH, 0);
    // The subject draws inside the clip and may repaint the floor, as carScene does with grey
    // road.
    subject();
    cairo_restore(cr);
    roundRect(cr, 3, 3, kSceneW - 6, kSceneH - 6, 12);
    set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void tableWithPlate(cairo_t* cr, double cx, double cy) {
    // The shadow ellipse sits 16 px below the table's centre.
    ellipse(cr, cx, cy + 16, 38, 8);
    set(cr, {0.15, 0.08, 0.05}, 0.25);
    cairo_fill(cr);
    roundRect(cr, cx - 40, cy - 10, 80, 24, 8);
    paint(cr, kPaper, cy - 10, cy + 14, 2);
    // The plate and the red food on it are layered from the largest ellipse to the smallest, so
    // each covers the one before it.
    ellipse(cr, cx, cy - 2, 14, 6);
    paint(cr, {1, 1, 1}, cy - 8, cy + 4, 1.5);
    ellipse(cr, cx, cy - 4, 8, 3.5);
    paint(cr, kTomato, cy - 8, cy, 1.2);
}

void doorScene(cairo_t* cr) {
    scene(cr, {0.93, 0.80, 0.62}, [&] {
        // The door spans y 14 to 86 and stands on the floor line at 82.
        roundRect(cr, 62, 14, 52, 72, 6);
        paint(cr, {0.55, 0.34, 0.20}, 14, 86, 2);
        roundRect(cr, 70, 22, 36, 30, 4);
        paint(cr, kSky, 22, 52, 1.5);
        ellipse(cr, 100, 60, 3, 3);
        flat(cr, kGold, 1);
        roundRect(cr, 64, 58, 48, 16, 3);  // the "open" sign
        paint(cr, kLeaf, 58, 74, 1.5);
        // OPEN is drawn with a 1 px outline at size 9 so it fits the 48×16 sign.
        words(cr, "OPEN", 88, 66, 9, kPaper, 1);
    });
}

void cupScene(cairo_t* cr) {
    scene(cr, {0.96, 0.86, 0.70}, [&] {
        // The cups stand at x 42, 88 and 134; the middle one is blue and the others red.
        for (int i = 0; i < 3; ++i) {
            const double x = 42 + i * 46;
            roundRect(cr, x - 13, 40, 26, 34, 6);
            paint(cr, i == 1 ? kSky : kTomato, 40, 74, 2);
            ellipse(cr, x, 41, 13, 4);
            paint(cr, {0.45, 0.27, 0.16}, 37, 45, 1.5);
        }
    });
}

void snackScene(cairo_t* cr) {
    scene(cr, {0.97, 0.88, 0.74}, [&] {
        tableWithPlate(cr, 88, 74);
        // The cookies are drawn bottom first, each 8 px higher, so each upper cookie overlaps the
        // one below it.
        for (int i = 0; i < 3; ++i) {  // a stack of cookies
            ellipse(cr, 88, 52 - i * 8, 20, 7);
            paint(cr, {0.86, 0.62, 0.32}, 45 - i * 8, 59 - i * 8, 1.8);
        }
    });
}

void carScene(cairo_t* cr) {
    scene(cr, kSky, [&] {
        // The floor is repainted grey as road over the scene's wooden floor.
        cairo_rectangle(cr, 0, kSceneH - 30, kSceneW, 30);
        paint(cr, {0.42, 0.44, 0.50}, kSceneH - 30, kSceneH, 0);
        roundRect(cr, 36, 52, 104, 30, 10);
        paint(cr, kTomato, 52, 82, 2);
        roundRect(cr, 56, 36, 60, 24, 8);
        paint(cr, kTomato, 36, 60, 2);
        roundRect(cr, 62, 40, 22, 14, 4);
        paint(cr, kSky, 40, 54, 1.5);
        roundRect(cr, 88, 40, 22, 14, 4);
        paint(cr, kSky, 40, 54, 1.5);
        // The wheels are centred at y 84 with radius 10, so they sit on the road.
        for (double x : {62.0, 114.0}) {
            ellipse(cr, x, 84, 10, 10);
            paint(cr, {0.25, 0.22, 0.22}, 74, 94, 2);
        }
    });
}

void phoneScene(cairo_t* cr) {
    scene(cr, {0.93, 0.84, 0.76}, [&] {
        roundRect(cr, 58, 44, 60, 36, 10);
        paint(cr, kBerry, 44, 80, 2);
        roundRect(cr, 50, 28, 76, 16, 8);
        paint(cr, kBerry, 28, 44, 2);
        ellipse(cr, 88, 62, 11, 11);
        paint(cr, kPaper, 51, 73, 1.5);
        // For radii 48, 56 and 64, one short arc is drawn upper left and one upper right of (88,
        // 36). new_sub_path stops each arc from being joined to the last by a line, and all of
        // them are stroked together at 527.
        for (int i = 0; i < 3; ++i) {  // the ring
            cairo_arc(cr, 88, 36, 48 + i * 8, -2.4, -2.0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 88, 36, 48 + i * 8, -1.1, -0.7);
            cairo_new_sub_path(cr);
        }
        set(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
}

void podiumScene(cairo_t* cr) {
    scene(cr, {0.90, 0.78, 0.86}, [&] {
        roundRect(cr, 48, 62, 80, 24, 6);
        paint(cr, {0.55, 0.34, 0.20}, 62, 86, 2);
        // The microphone stand rises from the podium top at y 62 to y 30, where the grey head
        // sits.
        cairo_move_to(cr, 88, 62);
        cairo_line_to(cr, 88, 30);
        set(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        ellipse(cr, 88, 26, 7, 8);
        paint(cr, kGreyHud, 18, 34, 2);
        // Two notes are placed, the second 22 px right and 12 px lower. Each has a filled head and
        // a stem with a flag.
        for (int i = 0; i < 2; ++i) {  // two notes
            const double x = 120 + i * 22, y = 30 + i * 12;
            ellipse(cr, x, y + 14, 6, 4.5);
            flat(cr, kInk, 0);
            cairo_move_to(cr, x + 5, y + 14);
            cairo_line_to(cr, x + 5, y - 2);
            cairo_line_to(cr, x + 12, y + 2);
            set(cr, kInk);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
    });
}

void catScene(cairo_t* cr) {
    scene(cr, {0.95, 0.86, 0.72}, [&] {
        ellipse(cr, 88, 74, 30, 16);
        paint(cr, {0.95, 0.62, 0.30}, 58, 90, 2);
        ellipse(cr, 64, 56, 15, 13);
        paint(cr, {0.95, 0.62, 0.30}, 43, 69, 2);
        // side takes only -1 and 1, giving the left and right ears and then the left and right
        // eyes.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 64 + side * 6, 46);
            cairo_line_to(cr, 64 + side * 13, 36);
            cairo_line_to(cr, 64 + side * 14, 50);
            cairo_close_path(cr);
            paint(cr, {0.95, 0.62, 0.30}, 36, 50, 2);
        }
        for (int side = -1; side <= 1; side += 2) {
            ellipse(cr, 64 + side * 5, 55, 1.8, 2.4);
            flat(cr, kInk, 0);
        }
        // The tail curve is stroked 7 px in ink, then 4 px in orange on the preserved path,
        // leaving a 1.5 px outline on each side.
        cairo_move_to(cr, 116, 74);
        cairo_curve_to(cr, 140, 70, 140, 46, 128, 42);
        set(cr, kInk);
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        set(cr, {0.95, 0.62, 0.30});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    });
}

void busyScene(cairo_t* cr) {
    scene(cr, {0.96, 0.84, 0.66}, [&] {
        // Two tables at x 50 and 126 frame the gold star between them.
        tableWithPlate(cr, 50, 72);
        tableWithPlate(cr, 126, 72);
        star(cr, 88, 32, 16, 7);
        paint(cr, kGold, 16, 48, 2);
    });
}

// World 2's bistro: a brick front with a green striped awning and the chalkboard by the door.
void bistroScene(cairo_t* cr) {
    scene(cr, {0.74, 0.38, 0.28}, [&] {
        set(cr, {0.45, 0.20, 0.15}, 0.6), cairo_set_line_width(cr, 1);
        // Brick courses are 9 px tall from y 8 to the floor at 82. The vertical joints shift 10 px
        // on alternate rows, with int(y/9)%2 giving 0, 1, 0…, to stagger the bricks. The +0.5 puts
        // 1 px lines on pixel centres.
        for (double y = 8; y < kSceneH - 30; y += 9) {
            cairo_move_to(cr, 0, y + 0.5), cairo_line_to(cr, kSceneW, y + 0.5);
            for (double x = (int(y / 9) % 2) * 10; x < kSceneW; x += 20)
                cairo_move_to(cr, x + 0.5, y), cairo_line_to(cr, x + 0.5, y + 9);
        }
        cairo_stroke(cr);
        roundRect(cr, 30, 40, 58, 46, 4);  // the shop window, warm inside
        paint(cr, {0.99, 0.86, 0.56}, 40, 86, 2);
        // Six 13 px stripes cover x 22 to 100; even ones are green and odd ones cream.
        for (int i = 0; i < 6; ++i) {  // the awning's green and cream stripes
            cairo_move_to(cr, 22 + i * 13, 22), cairo_line_to(cr, 35 + i * 13, 22);
            cairo_line_to(cr, 35 + i * 13, 38), cairo_line_to(cr, 22 + i * 13, 38), cairo_close_path(cr);
            set(cr, i % 2 ? Rgb{0.98, 0.95, 0.86} : Rgb{0.20, 0.50, 0.34}), cairo_fill(cr);
        }
        // One outline around the whole awning keeps the stripe edges from being stroked one by
        // one.
        roundRect(cr, 22, 22, 78, 16, 2);
        set(cr, kInk), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        roundRect(cr, 112, 40, 40, 46, 3);  // the chalkboard on its easel
        paint(cr, {0.20, 0.26, 0.23}, 40, 86, 2.5);
        // The zero outline width means the chalk word is drawn as a fill only.
        words(cr, "SOUP", 132, 52, 8, kPaper, 0);
        cairo_move_to(cr, 118, 64), cairo_line_to(cr, 146, 64);
        cairo_move_to(cr, 118, 72), cairo_line_to(cr, 140, 72);
        set(cr, kPaper, 0.7), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
        // The table sits in front of the window, partly on the floor.
        tableWithPlate(cr, 60, 88);
    });
}

// World 3's grand room by the sea: the sea and a sail through a tall arched window.
void seaScene(cairo_t* cr) {
    scene(cr, {0.96, 0.94, 0.90}, [&] {
        // The arched outline is built twice: here to paint the glass, and at 631 as a clip so the
        // sea, sail and sun stay inside the window.
        cairo_move_to(cr, 48, 86), cairo_line_to(cr, 48, 36);  // the arched window
        cairo_arc(cr, 88, 36, 40, M_PI, 2 * M_PI);
        cairo_line_to(cr, 128, 86), cairo_close_path(cr);
        paint(cr, {0.66, 0.84, 0.96}, 0, 86, 3);
        // The restore at 648 removes only this window clip; the scene's rounded clip, saved
        // earlier in scene(), still holds.
        cairo_save(cr);
        cairo_move_to(cr, 48, 86), cairo_line_to(cr, 48, 36);
        cairo_arc(cr, 88, 36, 40, M_PI, 2 * M_PI);
        cairo_line_to(cr, 128, 86), cairo_close_path(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, 40, 56, 100, 32);  // the sea with its waves
        paint(cr, {0.16, 0.42, 0.66}, 56, 88, 0);
        set(cr, {1, 1, 1}, 0.7), cairo_set_line_width(cr, 1.5);
        // Wave rows sit at y 62, 70 and 78. Their start x is 52 plus y mod 16, giving 14, 6 and
        // 14, so the rows alternate. Each wave is 9 px wide and they repeat every 22 px.
        for (double y = 62; y < 86; y += 8)
            for (double x = 52 + (int(y) % 16); x < 128; x += 22)
                cairo_move_to(cr, x, y), cairo_curve_to(cr, x + 3, y - 3, x + 6, y - 3, x + 9, y);
        cairo_stroke(cr);
        cairo_move_to(cr, 96, 56), cairo_line_to(cr, 96, 28), cairo_line_to(cr, 112, 52), cairo_close_path(cr);
        paint(cr, {1, 1, 1}, 28, 56, 1.5);  // a sail
        cairo_move_to(cr, 84, 56), cairo_line_to(cr, 114, 56), cairo_line_to(cr, 108, 62), cairo_line_to(cr, 90, 62);
        cairo_close_path(cr);
        paint(cr, {0.14, 0.22, 0.42}, 56, 62, 1.5);
        ellipse(cr, 66, 26, 9, 9), flat(cr, {0.99, 0.88, 0.42}, 1.2);  // the sun
        cairo_restore(cr);
        // The bars are drawn after the clip is removed, so the vertical bar runs from y 0; ink 4.5
        // px under gold 2 px gives them a dark edge.
        cairo_move_to(cr, 88, 0), cairo_line_to(cr, 88, 86);  // the window's brass bars
        cairo_move_to(cr, 48, 56), cairo_line_to(cr, 128, 56);
        set(cr, kInk), cairo_set_line_width(cr, 4.5), cairo_stroke_preserve(cr);
        set(cr, kGold), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        // The drapes hang at x 22 and 154, outside the window on either side.
        for (double x : {22.0, 154.0}) {  // navy drapes
            roundRect(cr, x - 12, 6, 24, 80, 8);
            paint(cr, {0.16, 0.24, 0.46}, 6, 86, 2);
        }
    });
}

void endlessScene(cairo_t* cr) {
    scene(cr, {0.86, 0.80, 0.92}, [&] {
        // The loop is built around the origin and stretched 1.6 times wide. Restoring the matrix
        // before stroking keeps the stretched path, but the 9 px and 5 px line widths are then not
        // stretched as well.
        cairo_save(cr);
        cairo_translate(cr, 88, 56);
        cairo_scale(cr, 1.6, 1);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 10, -22, 30, -14, 22, 0);
        cairo_curve_to(cr, 14, 14, -14, -14, -22, 0);
        cairo_curve_to(cr, -30, 14, -10, 22, 0, 0);
        cairo_restore(cr);
        set(cr, kInk);
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        set(cr, kGold);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    });
}

// ---- Upgrades ---------------------------------------------------------------------------------------

constexpr int kBadge = 96;

// The cases follow the order of `kinds` at 843: table, podium, drink, gas, waiter, mood. Any kind
// other than 0 to 4 falls to the speaker.
void upgradeIcon(cairo_t* cr, int kind) {
    switch (kind) {
        case 0:  // a table for four
            ellipse(cr, 48, 58, 26, 10);
            set(cr, {0.15, 0.08, 0.05}, 0.2);
            cairo_fill(cr);
            roundRect(cr, 22, 36, 52, 26, 8);
            paint(cr, kPaper, 36, 62, 2);
            for (double x : {16.0, 80.0}) {
                roundRect(cr, x - 6, 40, 12, 18, 4);
                paint(cr, kTomato, 40, 58, 1.5);
            }
            break;
        case 1:  // a microphone
            cairo_move_to(cr, 48, 50);
            cairo_line_to(cr, 48, 74);
            set(cr, kInk);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            roundRect(cr, 36, 72, 24, 6, 3);
            paint(cr, kGreyHud, 72, 78, 1.5);
            roundRect(cr, 38, 22, 20, 32, 10);
            paint(cr, kSilver, 22, 54, 2);
            break;
        case 2:  // a drink with a straw
            cairo_move_to(cr, 34, 32);
            cairo_line_to(cr, 62, 32);
            cairo_line_to(cr, 57, 74);
            cairo_line_to(cr, 39, 74);
            cairo_close_path(cr);
            paint(cr, kSky, 32, 74, 2);
            cairo_move_to(cr, 52, 40);
            cairo_line_to(cr, 62, 18);
            set(cr, kTomato);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            break;
        case 3:  // a pot on a flame
            // Three flames at x 36, 48 and 60 are drawn before the pot so the pot covers their
            // bases.
            for (int i = 0; i < 3; ++i) {
                const double x = 36 + i * 12;
                cairo_move_to(cr, x - 5, 76);
                cairo_curve_to(cr, x - 6, 68, x, 64, x, 60);
                cairo_curve_to(cr, x, 64, x + 6, 68, x + 5, 76);
                cairo_close_path(cr);
                paint(cr, kGold, 60, 76, 1.5);
            }
            roundRect(cr, 26, 36, 44, 26, 6);
            paint(cr, kSteel, 36, 62, 2);
            roundRect(cr, 22, 32, 52, 8, 4);
            paint(cr, kSteel, 32, 40, 1.8);
            break;
        case 4:  // a running shoe with a speed line
            cairo_move_to(cr, 24, 62);
            cairo_curve_to(cr, 24, 40, 40, 40, 44, 48);
            cairo_curve_to(cr, 56, 52, 72, 52, 74, 62);
            cairo_close_path(cr);
            paint(cr, kTomato, 40, 62, 2);
            roundRect(cr, 22, 60, 54, 8, 4);
            paint(cr, kPaper, 60, 68, 1.5);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 10, 42 + i * 8);
                cairo_line_to(cr, 20, 42 + i * 8);
            }
            set(cr, kInk);
            cairo_set_line_width(cr, 2.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        default:  // a speaker with music
            roundRect(cr, 24, 32, 30, 44, 6);
            paint(cr, {0.45, 0.30, 0.22}, 32, 76, 2);
            ellipse(cr, 39, 62, 9, 9);
            paint(cr, kInk, 53, 71, 1);
            ellipse(cr, 39, 44, 5, 5);
            paint(cr, kInk, 39, 49, 1);
            ellipse(cr, 66, 56, 5, 4);
            flat(cr, kInk, 0);
            cairo_move_to(cr, 70, 56);
            cairo_line_to(cr, 70, 36);
            cairo_line_to(cr, 78, 40);
            set(cr, kInk);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
    }
}

// A round badge with the kind's picture and a star for each level it brings the restaurant to.
void drawUpgrade(cairo_t* cr, int kind, int level) {
    // rims is indexed by kind, so kind must be 0 to 5 here, unlike upgradeIcon's default case.
    const Rgb rims[] = {kLeaf, kBerry, kSky, kTomato, kGold, {0.55, 0.45, 0.80}};
    // The shadow disc sits 4 px below the rim.
    ellipse(cr, 48, 51, 44, 44);
    set(cr, {0.15, 0.08, 0.05}, 0.25);
    cairo_fill(cr);
    ellipse(cr, 48, 47, 44, 44);
    paint(cr, rims[kind], 3, 91, 2.5);
    ellipse(cr, 48, 47, 35, 35);
    paint(cr, kPaper, 12, 82, 1.8);
    upgradeIcon(cr, kind);
    // A level gives level+1 stars centred on x 48: level 0 gives 48, level 1 gives 40 and 56, and
    // level 2 gives 32, 48 and 64.
    for (int i = 0; i <= level; ++i) {
        const double x = 48 + (i - level / 2.0) * 16;
        star(cr, x, 86, 8, 3.6);
        paint(cr, kGold, 78, 94, 1.5);
    }
}

// ---- The set ----------------------------------------------------------------------------------------

struct HudPicture {
    // The path is relative to the output root given to runHud, and is also the entry written to
    // the stamp list.
    std::string path;
    int width, height;
    // draw receives a fresh context on a canvas of width×height and draws the whole picture.
    std::function<void(cairo_t*)> draw;
};

// Both hudPicturePaths and runHud rebuild this list, so the paths reported and the files written
// come from the same entries in the same order.
std::vector<HudPicture> hudSet() {
    const std::string g = "data/interface/game/";
    std::vector<HudPicture> set = {
        {g + "status_top.dds", kTopW, kTopH, drawTopBoard},
        {g + "status_bottom.dds", kBottomW, kBottomH, drawBottomBoard},
        {g + "timer.dds", 256, 256,
         [](cairo_t* cr) {
             // The 16 frames fill a 4×4 grid of 64 px cells, row by row: frame f is at column f%4
             // and row f/4, so frame 6 lands at (128, 64).
             for (int f = 0; f < 16; ++f) drawClockFrame(cr, (f % 4) * 64, (f / 4) * 64, f, 16);
         }},
        {g + "star.dds", 32, 32, [](cairo_t* cr) { drawStar(cr, true); }},
        {g + "star_empty.dds", 32, 32, [](cairo_t* cr) { drawStar(cr, false); }},
        {g + "star_circle.dds", 64, 64, [](cairo_t* cr) { drawRing(cr, 64, kGold); }},
        {g + "upgrade_circle.dds", 96, 96, [](cairo_t* cr) { drawRing(cr, 96, kLeaf); }},
        {g + "goal_normal.dds", 30, 30, [](cairo_t* cr) { drawGoalIcon(cr, false); }},
        {g + "goal_expert.dds", 30, 30, [](cairo_t* cr) { drawGoalIcon(cr, true); }},
        {g + "goal_tray.dds", 104, 26, drawGoalTray},
        {g + "coin_silver.dds", 18, 18, [](cairo_t* cr) { coin(cr, 9, 8.5, 7, kSilver); }},
        {g + "coin_gold.dds", 18, 18, [](cairo_t* cr) { coin(cr, 9, 8.5, 7, kGold); }},
        {g + "silver_hide.dds", 208, 112,
         [](cairo_t* cr) {
             // The 8 frames fill 2 columns by 4 rows of 104×28 cells; frame 5 lands at (104, 56),
             // within the 208×112 sheet.
             for (int f = 0; f < 8; ++f) drawSilverHide(cr, (f % 2) * 104, (f / 2) * 28, f);
         }},
        {g + "medal.dds", 80, 96, drawMedal},
        {g + "panel_start.dds", 440, 380, [](cairo_t* cr) { card(cr, 440, 380); }},
        {g + "panel_esc.dds", 800, 600,
         [](cairo_t* cr) {
             // The veil covers the whole 800×600 picture. The translation of (240, 150) then
             // centres the 320×300 card, since (800-320)/2 = 240 and (600-300)/2 = 150.
             drawVeil(cr);
             cairo_translate(cr, 240, 150);
             card(cr, 320, 300);
         }},
        {g + "panel_results.dds", 460, 400, [](cairo_t* cr) { card(cr, 460, 400); }},
        {g + "logo_start.dds", 300, 64, [](cairo_t* cr) { ribbon(cr, 300, 64, kTomato, "Today's menu"); }},
        {g + "logo_endless.dds", 300, 64, [](cairo_t* cr) { ribbon(cr, 300, 64, kBerry, "Endless shift"); }},
        {g + "logo_pause.dds", 260, 64, [](cairo_t* cr) { ribbon(cr, 260, 64, kSky, "Paused"); }},
        {g + "logo_complete.dds", 320, 64, [](cairo_t* cr) { ribbon(cr, 320, 64, kLeaf, "Day complete!"); }},
        {g + "logo_try_again.dds", 320, 64, [](cairo_t* cr) { ribbon(cr, 320, 64, kTomato, "Not quite..."); }},
        {g + "logo_game_over.dds", kGameOverW, kGameOverH, drawGameOver},
    };
    // The index here is the `look` passed to drawUpgradeButton; each lambda captures its own copy.
    const char* looks[] = {"disabled", "normal", "hover", "pressed"};
    for (int look = 0; look < 4; ++look)
        set.push_back(
            {g + "upgrade_" + looks[look] + ".dds", 60, 60, [look](cairo_t* cr) { drawUpgradeButton(cr, look); }});
    // Each name becomes start_<name>.dds at the 176×112 scene size.
    const std::pair<const char*, void (*)(cairo_t*)> scenes[] = {
        {"door", doorScene},       {"cups", cupScene},      {"snack", snackScene}, {"car", carScene},
        {"phone", phoneScene},     {"podium", podiumScene}, {"cat", catScene},     {"busy", busyScene},
        {"endless", endlessScene}, {"bistro", bistroScene}, {"sea", seaScene}};
    for (const auto& [name, draw] : scenes) set.push_back({g + "start_" + name + ".dds", kSceneW, kSceneH, draw});
    // This order must match upgradeIcon's cases and drawUpgrade's rims.
    const char* kinds[] = {"table", "podium", "drink", "gas", "waiter", "mood"};
    // 6 kinds × 3 levels make 18 badges. The file number is level+1, so kind 3 at level 2 is
    // written as upgrades/gas_3.dds.
    for (int kind = 0; kind < 6; ++kind)
        for (int level = 0; level < 3; ++level)
            set.push_back({g + "upgrades/" + kinds[kind] + "_" + std::to_string(level + 1) + ".dds", kBadge, kBadge,
                           [kind, level](cairo_t* cr) { drawUpgrade(cr, kind, level); }});
    // The 540 px card is centred across, (800-540)/2 = 130, and placed 150 px from the top.
    set.push_back({g + "panel_upgrade.dds", 800, 600, [](cairo_t* cr) {
                       drawVeil(cr);
                       cairo_translate(cr, 130, 150);
                       card(cr, 540, 330);
                   }});
    set.push_back(
        {g + "logo_upgrade.dds", 400, 64, [](cairo_t* cr) { ribbon(cr, 400, 64, kLeaf, "Grow your restaurant"); }});
    // The vector returned by hintPictures lives until the loop ends; its entries are moved in
    // rather than copied, since nothing reads it afterwards.
    for (HintPicture& hint : hintPictures(g + "hints/"))
        set.push_back({std::move(hint.path), hint.width, hint.height, std::move(hint.draw)});
    return set;
}

}  // namespace

// Lists every picture's path without drawing anything, in the order runHud writes them.
std::vector<std::string> hudPicturePaths() {
    std::vector<std::string> paths;
    for (const HudPicture& p : hudSet()) paths.push_back(p.path);
    return paths;
}

// content hud OUT_ROOT STAMP: draws the in-game interface's pictures.
int runHud(const std::vector<std::string>& a) {
    // Exactly two arguments are expected, the output root and the stamp file. Otherwise the usage
    // line is printed and 2 returned, through the comma expression.
    if (a.size() != 2) return std::fprintf(stderr, "usage: tumblewick-tool content hud OUT_ROOT STAMP\n"), 2;
    std::string list;
    for (const HudPicture& p : hudSet()) {
        // Each picture gets its own canvas and context, so state changes made while drawing, such
        // as the panels' translations, never carry into the next picture.
        cairo_surface_t* s = canvas(p.width, p.height);
        cairo_t* cr = cairo_create(s);
        p.draw(cr);
        cairo_destroy(cr);
        // The file is written under the output root joined with '/'. The surface is destroyed
        // before the result is checked, so it is released on failure too.
        const bool ok = writeDds(s, a[0] + "/" + p.path);
        cairo_surface_destroy(s);
        // The first failed write ends the run with 1. Pictures written before it stay on disk, but
        // the stamp is not written.
        if (!ok) return 1;
        list += p.path + "\n";
    }
    // The stamp, one path per line, is written only after every picture has succeeded; the result
    // is 0 if it was written and 1 if not.
    return writeText(a[1], list) ? 0 : 1;
}

}  // namespace content
