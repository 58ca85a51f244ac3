#pragma once
// The drawn art's shared palette and drawing helpers, and the registry that the picture groups
// (room, furniture, fixtures, items, badges, effects, figures) add their pictures to. Warm flat
// cartoon colours, clean dark outlines and soft shading, seen from above at three quarters.
#include <cairo.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content_cairo.h"

namespace content {

struct Layout;

namespace art {

// The palette's base (Rgb, kInk, kLine) and the first helpers (shade, set, ellipse, paint, flat,
// dropShadow) are shared with the interface pictures in content_cairo.h.
using content::dropShadow;
using content::ellipse;
using content::flat;
using content::kInk;
using content::kLine;
using content::paint;
using content::Rgb;
using content::set;
using content::shade;

// Shared materials.
constexpr Rgb kWood{0.80, 0.56, 0.34}, kWoodDark{0.55, 0.34, 0.20}, kWall{0.93, 0.80, 0.62}, kBrick{0.72, 0.36, 0.26},
    kSteel{0.78, 0.80, 0.82}, kSteelDark{0.50, 0.53, 0.57}, kBrass{0.93, 0.74, 0.32}, kCream{0.98, 0.95, 0.89},
    kGlass{0.72, 0.86, 0.92}, kLeaf{0.36, 0.62, 0.30}, kTerracotta{0.78, 0.42, 0.28}, kGold{0.98, 0.80, 0.28},
    kHighlight{1.0, 0.86, 0.36};

Rgb mix(Rgb a, Rgb b, double t);
// A star of `points` points as a closed sub-path.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void heart(cairo_t* cr, double cx, double cy, double size);

// Strokes the current path in ink, with round joins and caps.
void inkLine(cairo_t* cr, double width);
// A shadow on the floor of the given strength.
void dropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A soft round glow of colour c fading out from the centre.
void glow(cairo_t* cr, double cx, double cy, double inner, double outer, Rgb c, double alpha);
// A shine across the upper part of the current path's extents (glass, metal, cloth).
void shine(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.35);

// A small cabinet seen from above at three quarters: its top face (y from top to top + depth)
// and its front down to bottom, with two doors and a plinth.
void cabinet(cairo_t* cr, double x, double w, double top, double depth, double bottom, Rgb body, Rgb worktop);
// Text in DejaVu Sans Bold, centred on (cx, cy), filled with c inside an ink outline.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb c, double outline = 2.0,
           Rgb outlineColour = kInk);

// The waiter's head and shoulders, the head centred on (cx, cy), about 30 x 45 pixels (the
// game's icon).
void drawWaiterPortrait(cairo_t* cr, double cx, double cy);

// Paints a tinted thing (a customer, a car) either as its picture or as its mask. The game adds
// the mask, multiplied by the customer's colour, to the picture, and multiplies their alphas:
// the mask is opaque black everywhere except the tinted parts (clothes, a car's body), which it
// holds as light greys (their shading), and the picture keeps those parts black so that they
// show exactly the customer's colour.
struct FigurePainter {
    cairo_t* cr;
    bool mask;
    double line = 1.6;

    void ink(double width) {
        if (mask)
            cairo_set_source_rgb(cr, 0, 0, 0);
        else
            set(cr, kInk);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // A part in a fixed colour, shaded top to bottom.
    void part(Rgb c, double top, double bottom) {
        if (mask) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill_preserve(cr);
            ink(line);
        } else {
            paint(cr, c, top, bottom, line);
        }
    }
    void solid(Rgb c) {
        if (mask)
            cairo_set_source_rgb(cr, 0, 0, 0);
        else
            set(cr, c);
        cairo_fill(cr);
    }
    // A part in the customer's colour; depth < 1 darkens it (folds, sashes).
    void cloth(double top, double bottom, double depth = 1) {
        if (mask) {
            cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
            cairo_pattern_add_color_stop_rgb(p, 0, depth, depth, depth);
            cairo_pattern_add_color_stop_rgb(p, 1, depth * 0.74, depth * 0.74, depth * 0.74);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
        } else {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill_preserve(cr);
        }
        ink(line);
    }
    // A soft highlight added on top of the customer's colour (picture only).
    void sheen(double cx, double cy, double r) {
        if (mask) return;
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    void shadow(double cx, double cy, double rx, double ry) {
        if (mask) return;
        dropShadow(cr, cx, cy, rx, ry);
    }
    void limb(double x1, double y1, double x2, double y2, Rgb c, double width) {
        cairo_move_to(cr, x1, y1), cairo_line_to(cr, x2, y2);
        ink(width + 2 * line);
        cairo_move_to(cr, x1, y1), cairo_line_to(cr, x2, y2);
        if (mask)
            cairo_set_source_rgb(cr, 0, 0, 0);
        else
            set(cr, c);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
};

// ---- The registry ------------------------------------------------------------------------

// One frame of a picture: its size, and for sheets its number among the sheet's frames.
struct Frame {
    double w, h;
    int index = 0, count = 1;
    double phase() const { return double(index) / count; }  // 0 .. 1 over the animation
    bool last() const { return index == count - 1; }
};
using FramePainter = std::function<void(cairo_t*, const Frame&)>;

// A soft rim of light around the silhouette of what `base` draws, `radius` pixels wide (the
// picture itself is not drawn).
void drawHalo(cairo_t* cr, const Frame& frame, const FramePainter& base, Rgb colour, double radius, double strength);
// The look of a clickable object when hovered or wanted: `base` drawn with a soft rim of light
// around its silhouette, `radius` pixels wide, and a touch brighter; its outline stays as it is.
void withHalo(cairo_t* cr, const Frame& frame, const FramePainter& base, Rgb colour, double radius, double strength);
// Frame 0 of an active sheet is the "wanted" glow, frame 1 the hover look; later frames pulse.
FramePainter activeLook(FramePainter base);
// The hover look alone, for active pictures of a single frame.
FramePainter hoverLook(FramePainter base);

// A drawn picture: the path it is written to; its size and frame grid come from the asset
// table (so from the descriptors), and the painter draws one frame at a time at the origin.
struct ArtPicture {
    std::string path;
    FramePainter draw;
    bool compressed = false;  // DXT5, for soft pictures where the loss does not show
};
using ArtList = std::vector<ArtPicture>;

// What the painters may read: the layout (null when only the paths are wanted), the built
// tuning files and the customer colours of people.ini (none, red, green, blue, yellow, purple, VIP).
struct ArtContext {
    const Layout* layout = nullptr;         // world 1's restaurant, whose fixtures every world shares
    std::array<const Layout*, 3> worlds{};  // each world's restaurant (its table spots)
    std::string configDir;                  // the built tuning files (hand anchors and the like)
    std::array<Rgb, 7> colours{};
};
std::array<Rgb, 7> customerColours(const std::string& configDir);

// The groups of pictures, each in its own module.
void addRoomArt(ArtList& list, const ArtContext& context);          // world 1's backgrounds and counters
void addBistroRoomArt(ArtList& list, const ArtContext& context);    // world 2's
void addSeaRoomArt(ArtList& list, const ArtContext& context);       // world 3's
void addFurnitureArt(ArtList& list, const ArtContext& context);     // tables and chairs
void addFixtureArt(ArtList& list, const ArtContext& context);       // trash, order board, stations, kitchen
void addStageArt(ArtList& list, const ArtContext& context);         // podium, its lights and items
void addCallArt(ArtList& list, const ArtContext& context);          // phone and drive-through
void addItemArt(ArtList& list, const ArtContext& context);          // carried items and dishes
void addBadgeArt(ArtList& list, const ArtContext& context);         // the shared pictures of data/game/common
void addEffectArt(ArtList& list, const ArtContext& context);        // coins and messages
void addCustomerArt(ArtList& list, const ArtContext& context);      // the four customer types
void addMoodArt(ArtList& list, const ArtContext& context);          // mood badges and wish bubbles
void addWaiterArt(ArtList& list, const ArtContext& context);        // the waiter
void addKitchenStaffArt(ArtList& list, const ArtContext& context);  // the cook and the cat
// Every group above in one list.
ArtList artSet(const ArtContext& context);

}  // namespace art
}  // namespace content
