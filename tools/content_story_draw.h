#pragma once
// Drawing helpers of the picture stories and the start-up pictures: skies, streets, the fronts
// of the three restaurants, captions and signs, in the art set's warm flat cartoon with ink
// outlines and soft shading.
#include <cairo.h>

#include <string>
#include <vector>

#include "content_cairo.h"

namespace content::story {

constexpr Rgb kPaper{0.99, 0.95, 0.85}, kCaptionInk{0.29, 0.18, 0.12}, kBrick{0.74, 0.36, 0.25},
    kWood{0.56, 0.35, 0.20}, kDarkWood{0.38, 0.22, 0.13}, kGreen{0.30, 0.55, 0.32}, kRed{0.82, 0.24, 0.20},
    kGold{0.98, 0.80, 0.28}, kSky{0.55, 0.78, 0.92}, kCream{0.98, 0.93, 0.80}, kStone{0.80, 0.76, 0.70},
    kTeal{0.25, 0.62, 0.62}, kNight{0.20, 0.22, 0.38}, kLamp{1.0, 0.86, 0.50};

void strokeInk(cairo_t* cr, double width);
// Bold lettering centred on (cx, baseline): filled with a soft shade of `fill`, outlined in ink
// when outline > 0.
void lettering(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb fill,
               double outline = 4, bool bold = true);
double textWidth(cairo_t* cr, const std::string& text, double size, bool bold = true);

// A vertical gradient over the rectangle.
void gradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
void cloud(cairo_t* cr, double cx, double cy, double size);
// The pavement and kerb from `top` down to the page's bottom.
void street(cairo_t* cr, double w, double top, double h);
void tree(cairo_t* cr, double cx, double bottom, double size);
void plant(cairo_t* cr, double cx, double bottom, double size);
// Pennants in a gentle sag between two points.
void bunting(cairo_t* cr, double x0, double x1, double y, double sag, int flags);
void stringLights(cairo_t* cr, double x0, double x1, double y, double sag, int bulbs);
// Striped awning over a front from x to x + w hanging from y.
void awning(cairo_t* cr, double x, double w, double y, double depth, Rgb stripe);
// A window: glass (lit or dull), panes and frame; dusty windows get boards across.
void window(cairo_t* cr, double x, double y, double w, double h, bool lit, bool boarded = false);
// A door with its glass and handle; a sign hangs on it ("OPEN", "CLOSED" or none).
void door(cairo_t* cr, double x, double y, double w, double h, const char* sign);
// A painted shop sign board with the text.
void signBoard(cairo_t* cr, double cx, double cy, double w, double h, const std::string& text, Rgb board, Rgb ink,
               double size);
void car(cairo_t* cr, double cx, double bottom, double scale, Rgb body, bool facingLeft);
void confetti(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed);
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c);
void star(cairo_t* cr, double cx, double cy, double r, Rgb colour, double line = 2.5);
void heart(cairo_t* cr, double cx, double cy, double size, Rgb colour);
// A speech bubble with a few words, its tail pointing at (tx, ty).
void speech(cairo_t* cr, double x, double y, double w, double h, double tx, double ty, const std::string& text,
            double size);

// The page's frame: cream paper, a dark rounded border, and the caption box across the top with
// its lines of text.
void pageFrame(cairo_t* cr, double w, double h);
void caption(cairo_t* cr, double x, double y, double w, const std::vector<std::string>& lines, double size = 21);
// Clips to the page's picture area (inside the frame).
void clipToPicture(cairo_t* cr, double w, double h);

}  // namespace content::story
