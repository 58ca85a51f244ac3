#pragma once
// The parts of a restaurant's room that every world draws, each in the world's own materials:
// the floors' boards and tiles, the street with the drive-through bay, the street wall with its
// hatch, the kitchen behind the counter, the stage, the lamps and plants, the room's light and
// the kitchen counter. The worlds' rooms (content_art_room*.cpp) compose them.
#include <cairo.h>

#include "content_art_draw.h"

namespace content {
struct Layout;
}

namespace content::art::room {

// The materials of a world's shared parts; the defaults are world 1's.
struct RoomLook {
    Rgb street{0.42, 0.44, 0.50};
    Rgb outsideWall = kBrick;  // the street wall seen from the street
    bool bricks = true;        // drawn with its bricks
    Rgb windowFrame = kWoodDark;
    Rgb kitchenTile{0.84, 0.89, 0.88};
    Rgb kitchenWall{0.70, 0.80, 0.80};
    Rgb curtain{0.66, 0.18, 0.22};  // the stage's
    Rgb stageFloor = kWoodDark;
};

// The kitchen counter's materials; the defaults are world 1's.
struct CounterLook {
    Rgb body = kWoodDark;
    Rgb rail{0.93, 0.74, 0.32};
    Rgb woodTop{0.90, 0.76, 0.56};
    Rgb tiledTop{0.96, 0.94, 0.89};
};

void planks(cairo_t* cr, double x, double y, double w, double h, bool warm);
// A checkerboard of square tiles of colour a and a shade darker.
void tiles(cairo_t* cr, double x, double y, double w, double h, Rgb a, double size);
void plant(cairo_t* cr, double cx, double cy);
void sconce(cairo_t* cr, double x, double y);
void menuBoard(cairo_t* cr, double x, double y, double w, double h);

// The street below the restaurant; with the hatch, the bay where the cars stop is painted on it.
void street(cairo_t* cr, const Layout& layout, bool hatch, const RoomLook& look);
// The street wall seen from outside, its windows glowing with the warm room; with the hatch, the
// drive-through window's opening is left clear so that what lies behind the wall shows through.
void streetWall(cairo_t* cr, const Layout& layout, bool hatch, const RoomLook& look);
// The kitchen behind the counter (the refrigerator, the stove, the plating board and the sink at
// the cook's points); furnished adds a pan on the stove.
void kitchen(cairo_t* cr, const Layout& layout, bool furnished, const RoomLook& look);
void stage(cairo_t* cr, const Layout& layout, const RoomLook& look);
// The middle of the aisle between the upper row's service cells and the tops of the lower row's
// largest tables.
double aisleY(const Layout& layout);
// A soft light over the whole room, brightest in the middle, of the given strength and tint.
void roomLight(cairo_t* cr, double strength, Rgb tint);

// The kitchen counter seen from the dining room: the worktop's top face (tiled or wooden), its
// front lip and the panelled front with a foot rail.
void drawCounter(cairo_t* cr, double w, double h, bool tiled, const CounterLook& look);

}  // namespace content::art::room
