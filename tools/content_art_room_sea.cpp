// The room of world 3, a grand restaurant by the sea: white marble, navy and brass, tall windows
// onto the sea, portholes, palms in brass pots and a navy carpet down the aisle. The kitchen, the
// stage and the street wall stand where world 1 has them, in the grand room's materials.
#include <cairo.h>

#include <cmath>
#include <string>

#include "content_art_draw.h"
#include "content_art_room.h"
#include "content_layout.h"

namespace content::art {
namespace {

const Rgb kNavy{0.14, 0.22, 0.42}, kMarble{0.95, 0.94, 0.91}, kMarbleGrey{0.86, 0.88, 0.90}, kSea{0.18, 0.45, 0.68},
    kSky{0.66, 0.84, 0.96}, kWhiteWall{0.96, 0.95, 0.92};

room::RoomLook seaLook() {
    room::RoomLook look;
    look.street = {0.48, 0.50, 0.55};
    look.outsideWall = {0.93, 0.92, 0.88};  // white stucco
    // Bricks stay off here because the outside wall is white stucco; any RoomLook fields not set
    // in seaLook keep whatever values RoomLook starts with.
    look.bricks = false;
    look.windowFrame = kNavy;
    look.kitchenTile = {0.84, 0.90, 0.95};
    look.kitchenWall = {0.70, 0.80, 0.90};
    look.curtain = kNavy;
    look.stageFloor = {0.48, 0.28, 0.18};
    return look;
}

// Large marble slabs with faint grey veins, and a small navy diamond where four slabs meet.
void marbleFloor(cairo_t* cr, double x, double y, double w, double h) {
    // The clip keeps slabs, veins and diamonds that overrun the area inside it. For example, the
    // lobby's 128-pixel width holds slabs at 0, 48 and 96, and the last one is cut off at 128. The
    // 624 x 384 dining floor holds exactly 13 x 8 slabs.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const double size = 48;
    for (double ty = y; ty < y + h; ty += size)
        for (double tx = x; tx < x + w; tx += size) {
            // i and j count slabs from the area's corner, and their sum picks the checkerboard
            // colour. Both are zero or more, so the seed below falls in 0..10.
            const int i = int((tx - x) / size), j = int((ty - y) / size);
            cairo_rectangle(cr, tx, ty, size, size);
            set(cr, (i + j) % 2 ? kMarbleGrey : kMarble);
            cairo_fill(cr);
            // Two veins across the slab, each slab its own.
            const int seed = (i * 37 + j * 53) % 11;
            cairo_move_to(cr, tx + 4 + seed * 2, ty);
            cairo_curve_to(cr, tx + 20, ty + 14 + seed, tx + 10 + seed, ty + 30, tx + 30 + seed, ty + size);
            cairo_move_to(cr, tx, ty + 10 + seed * 3);
            cairo_curve_to(cr, tx + 16, ty + 20, tx + 30, ty + 8 + seed, tx + size, ty + 22 + seed);
            set(cr, {0.55, 0.58, 0.64}, 0.18), cairo_set_line_width(cr, 1), cairo_stroke(cr);
        }
    set(cr, {0.50, 0.52, 0.58}, 0.3), cairo_set_line_width(cr, 1);
    // The loops run to <= x + w so that the far edge also gets a grout line when the size is a
    // whole number of slabs.
    for (double tx = x; tx <= x + w; tx += size) cairo_move_to(cr, tx + 0.5, y), cairo_line_to(cr, tx + 0.5, y + h);
    for (double ty = y; ty <= y + h; ty += size) cairo_move_to(cr, x, ty + 0.5), cairo_line_to(cr, x + w, ty + 0.5);
    cairo_stroke(cr);
    // A diamond sits on every grid crossing, including those on the border, where the clip cuts it
    // in half.
    for (double ty = y; ty <= y + h; ty += size)
        for (double tx = x; tx <= x + w; tx += size) {
            cairo_move_to(cr, tx, ty - 5), cairo_line_to(cr, tx + 5, ty), cairo_line_to(cr, tx, ty + 5),
                cairo_line_to(cr, tx - 5, ty), cairo_close_path(cr);
            set(cr, kNavy), cairo_fill(cr);
        }
    cairo_restore(cr);
}

// A white wall with a navy dado and a brass rail between them.
void navyBand(cairo_t* cr, double x, double y, double w, double h) {
    // The white fill covers the whole band, and the navy dado then covers its lower 42%. For a
    // 48-high band, the dado and the brass rail start 27.84 below the top.
    cairo_rectangle(cr, x, y, w, h);
    paint(cr, kWhiteWall, y, y + h, 0);
    cairo_rectangle(cr, x, y + h * 0.58, w, h * 0.42);
    paint(cr, kNavy, y + h * 0.58, y + h, 0);
    cairo_move_to(cr, x, y + h * 0.58), cairo_line_to(cr, x + w, y + h * 0.58);
    set(cr, kBrass), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    // A 3-pixel strip in darkened white forms the wall's top edge, matching the edge drawn on the
    // bistro's brick.
    cairo_rectangle(cr, x, y, w, 3);
    set(cr, shade(kWhiteWall, 0.6));
    cairo_fill(cr);
}

// The sea seen through a pane: sky, a line of sea with a few white crests, maybe a sail.
void seaView(cairo_t* cr, double x, double y, double w, double h, bool sail) {
    cairo_rectangle(cr, x, y, w, h);
    paint(cr, kSky, y, y + h, 0);
    // The horizon always sits halfway down the rectangle passed in, however much of it a clip
    // leaves visible.
    const double horizon = y + h * 0.5;
    cairo_rectangle(cr, x, horizon, w, y + h - horizon);
    paint(cr, kSea, horizon, y + h, 0);
    set(cr, {1, 1, 1}, 0.75), cairo_set_line_width(cr, 1.2);
    // Crests come in rows 7 apart, starting 5 below the horizon. Each row is shifted by fmod(cy *
    // 3, 9), in 0..9, so the rows do not line up in columns.
    for (double cy = horizon + 5; cy < y + h - 2; cy += 7)
        for (double cx = x + 3 + std::fmod(cy * 3, 9); cx + 6 < x + w; cx += 14)
            cairo_move_to(cr, cx, cy), cairo_curve_to(cr, cx + 2, cy - 2, cx + 4, cy - 2, cx + 6, cy);
    cairo_stroke(cr);
    // A sail is drawn only on panes wider than 20. Its mast stands 62% of the way across and
    // reaches 32% of the height above the horizon. On a 34 x 40 window that is 12.8 high.
    if (sail && w > 20) {
        const double sx = x + w * 0.62, sy = horizon;
        cairo_move_to(cr, sx, sy - 1), cairo_line_to(cr, sx, sy - h * 0.32), cairo_line_to(cr, sx + w * 0.18, sy - 1);
        cairo_close_path(cr);
        paint(cr, {1, 1, 1}, sy - h * 0.32, sy, 1);
    }
}

// A tall arched window onto the sea, framed in white with brass glazing bars.
void archWindow(cairo_t* cr, double x, double y, double w, double h, bool sail) {
    // r is half the width, so the top is a full semicircle. outline(inset) starts a fresh path and
    // shrinks the sides, bottom and arc radius by inset. The arc runs from pi through the top to 2
    // pi, because cairo's y axis points down.
    const double r = w / 2;
    auto outline = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + inset, y + h - inset);
        cairo_line_to(cr, x + inset, y + r);
        cairo_arc(cr, x + r, y + r, r - inset, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + w - inset, y + h - inset);
        cairo_close_path(cr);
    };
    outline(0);
    paint(cr, kWhiteWall, y, y + h, 1.5);
    // The view gets the window's full rectangle but is clipped to the frame's inner outline. This
    // leaves a 4-pixel white frame showing around it.
    cairo_save(cr);
    outline(4);
    cairo_clip(cr);
    seaView(cr, x, y, w, h, sail);
    cairo_restore(cr);
    cairo_move_to(cr, x + r, y + 4), cairo_line_to(cr, x + r, y + h - 4);
    cairo_move_to(cr, x + 4, y + h * 0.62), cairo_line_to(cr, x + w - 4, y + h * 0.62);
    set(cr, kBrass), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    // The outline is rebuilt because the stroke of the glazing bars used up the path.
    outline(4);
    set(cr, kInk, 0.6), cairo_set_line_width(cr, 1), cairo_stroke(cr);
}

// A round porthole with a brass rim and its bolts.
void porthole(cairo_t* cr, double cx, double cy, double r) {
    // The rim is the 4-pixel band between r and r - 4. The glass shows a square sea view with no
    // sail, clipped to the inner circle.
    ellipse(cr, cx, cy, r, r);
    paint(cr, kBrass, cy - r, cy + r, 1.5);
    cairo_save(cr);
    ellipse(cr, cx, cy, r - 4, r - 4);
    cairo_clip(cr);
    seaView(cr, cx - r, cy - r, 2 * r, 2 * r, false);
    cairo_restore(cr);
    ellipse(cr, cx, cy, r - 4, r - 4);
    set(cr, kInk), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    // There are six bolts, 60 degrees apart, on radius r - 2, which is the middle of the rim. For
    // the right wall's r = 18 that radius is 16.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        ellipse(cr, cx + std::cos(a) * (r - 2), cy + std::sin(a) * (r - 2), 1, 1);
        set(cr, shade(kBrass, 0.6)), cairo_fill(cr);
    }
}

// A palm in a brass pot.
void palm(cairo_t* cr, double cx, double cy) {
    dropShadow(cr, cx, cy + 12, 16, 5);
    // Seven fronds fan out in 0.5-radian steps around straight up (-pi/2). Each is closed from two
    // curves that leave (cx, cy - 4) and return to it. The pot is drawn afterwards, over their
    // bases.
    for (int i = 0; i < 7; ++i) {
        const double a = -M_PI / 2 + (i - 3) * 0.5;
        const double ex = cx + std::cos(a) * 20, ey = cy - 8 + std::sin(a) * 16;
        cairo_move_to(cr, cx, cy - 4);
        cairo_curve_to(cr, cx + std::cos(a - 0.4) * 12, cy - 4 + std::sin(a - 0.4) * 12, ex, ey - 4, ex, ey);
        cairo_curve_to(cr, ex - 2, ey + 4, cx + std::cos(a + 0.4) * 10, cy - 4 + std::sin(a + 0.4) * 10, cx, cy - 4);
        cairo_close_path(cr);
        paint(cr, shade(kLeaf, 0.85 + 0.05 * (i % 3)), cy - 26, cy, 1.2);
    }
    cairo_move_to(cr, cx - 9, cy - 2), cairo_line_to(cr, cx + 9, cy - 2), cairo_line_to(cr, cx + 7, cy + 13),
        cairo_line_to(cr, cx - 7, cy + 13), cairo_close_path(cr);
    paint(cr, kBrass, cy - 2, cy + 13, 1.5);
}

// A life ring hung on the wall.
void lifeRing(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx, cy, r, r);
    ellipse(cr, cx, cy, r * 0.55, r * 0.55);
    // With the even-odd rule the two ellipses fill only the ring between them. The rule is put
    // back to winding so that later fills are not holed.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    paint(cr, {0.98, 0.97, 0.94}, cy - r, cy + r, 1.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Four red bands sit at 45 degrees plus quarter turns, each 0.6 radians wide. Each is built
    // from the outer arc forward and the inner arc back, pulled 0.8 in from both edges of the
    // ring.
    for (int i = 0; i < 4; ++i) {  // red bands
        const double a = i * M_PI / 2 + M_PI / 4;
        cairo_arc(cr, cx, cy, r - 0.8, a - 0.3, a + 0.3);
        cairo_arc_negative(cr, cx, cy, r * 0.55 + 0.8, a + 0.3, a - 0.3);
        cairo_close_path(cr);
        set(cr, {0.86, 0.26, 0.22}), cairo_fill(cr);
    }
}

void rightWall(cairo_t* cr, const Layout& layout) {
    cairo_rectangle(cr, 736, 144, 64, 368);
    paint(cr, kWhiteWall, 144, 512, 0);
    for (const char* name : {"drink", "snack", "phone"}) {
        // All three names must be present in the layout, since the result is dereferenced
        // directly. Fixture cells are 16 pixels, and the navy frame reaches 2 left of the fixture,
        // 4 above it and 8 larger overall.
        const Fixture* f = layout.fixture(name);
        const double x = f->area.column * 16 - 2, y = f->area.row * 16 - 4;
        roundRect(cr, x, y, f->pixelWidth() + 8, f->pixelHeight() + 8, 6);
        paint(cr, kNavy, y, y + f->pixelHeight() + 8, 1.5);
        roundRect(cr, x + 3, y + 3, f->pixelWidth() + 2, f->pixelHeight() + 2, 4);
        set(cr, kBrass), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    }
    porthole(cr, 768, 448, 18);
}

// The lobby: marble with a compass rose set in the floor, a white door with brass, brass posts
// and a navy rope.
void lobby(cairo_t* cr) {
    marbleFloor(cr, 0, 40, 128, 488);
    // The rose's four points lie at quarter turns. Their tips rest on a 30 x 18 ellipse and their
    // bases at plus and minus 0.5 radians on a 6 x 4 one. Angle 0 is east and pi/2 is south, so
    // east and west come out gold and south and north white.
    const double cx = 64, cy = 110;
    ellipse(cr, cx, cy, 40, 26);
    paint(cr, kNavy, cy - 26, cy + 26, 1.5);
    ellipse(cr, cx, cy, 34, 21);
    set(cr, kBrass), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * 30, cy + std::sin(a) * 18);
        cairo_line_to(cr, cx + std::cos(a + 0.5) * 6, cy + std::sin(a + 0.5) * 4);
        cairo_line_to(cr, cx + std::cos(a - 0.5) * 6, cy + std::sin(a - 0.5) * 4);
        cairo_close_path(cr);
        set(cr, i % 2 ? kWhiteWall : kGold), cairo_fill(cr);
    }
    // The band is drawn after the floor and before the door, so the door overlaps both.
    navyBand(cr, 0, 0, 128, 40);
    roundRect(cr, 20, 2, 88, 40, 4);  // the white door with brass trim
    paint(cr, kWhiteWall, 2, 42);
    for (double x : {28.0, 66.0}) {
        roundRect(cr, x, 6, 34, 34, 2), paint(cr, kGlass, 6, 40, 1.5);
        cairo_move_to(cr, x + 6, 34), cairo_line_to(cr, x + 18, 10);
        set(cr, {1, 1, 1}, 0.5), cairo_set_line_width(cr, 3), cairo_stroke(cr);
    }
    roundRect(cr, 44, 12, 40, 11, 3);
    paint(cr, kNavy, 12, 23, 1.2);
    label(cr, "OPEN", 64, 17.5, 8, kGold, 0);
    // The posts stand at 150, 210 and so on up to 510, seven in all. The rope loop below uses <
    // 510, so it draws six sagging spans, each from one post to the next.
    for (double y = 150; y <= 510; y += 60) {
        dropShadow(cr, 132, y + 8, 6, 3);
        ellipse(cr, 130, y, 4, 4);
        flat(cr, kBrass, 1.5);
    }
    set(cr, kNavy);
    cairo_set_line_width(cr, 3);
    for (double y = 150; y < 510; y += 60) {
        cairo_move_to(cr, 130, y);
        cairo_curve_to(cr, 134, y + 20, 134, y + 40, 130, y + 60);
    }
    cairo_stroke(cr);
}

void walls(cairo_t* cr) {
    navyBand(cr, 128, 0, 128, 48);
    navyBand(cr, 720, 0, 80, 144);
    // Two small arches flank the life ring in the back band. The tall right-hand arch, 52 x 104,
    // fits inside the 144-high right band.
    archWindow(cr, 142, 3, 34, 40, true);
    archWindow(cr, 208, 3, 34, 40, false);
    lifeRing(cr, 192, 22, 10);
    archWindow(cr, 734, 8, 52, 104, true);
    room::sconce(cr, 12, 16);
    room::sconce(cr, 116, 16);
}

void diningRoom(cairo_t* cr, const Layout& layout) {
    marbleFloor(cr, 128, 144, 624, 384);
    rightWall(cr, layout);
    cairo_rectangle(cr, 320, 144, 336, 6);  // the counter's shadow on the floor
    set(cr, {0.2, 0.1, 0.05}, 0.18);
    cairo_fill(cr);
    // A navy carpet down the aisle with a gold border and gold stars.
    const double aisle = room::aisleY(layout);
    // The carpet is 32 high and centred on the aisle, with its gold border inset 4. The stars fall
    // every 48 from 196 up to 676, eleven in all.
    roundRect(cr, 160, aisle - 16, 576, 32, 4);
    paint(cr, kNavy, aisle - 16, aisle + 16, 1.2);
    roundRect(cr, 164, aisle - 12, 568, 24, 3);
    set(cr, kGold, 0.85), cairo_set_line_width(cr, 1.4), cairo_stroke(cr);
    for (double x = 196; x < 720; x += 48) {
        star(cr, x, aisle, 6, 2.5, 4);
        set(cr, kGold, 0.7), cairo_fill(cr);
    }
    // The chandeliers' pools of light over the tables.
    for (const TableSpot& spot : layout.spots)
        glow(cr, spot.column * 16 + 8, spot.row * 16 - 46, 10, 90, {1, 0.96, 0.84}, 0.14);
    palm(cr, 150, 492);
    palm(cr, 764, 236);
}

void drawGrandRoom(cairo_t* cr, const Layout& layout) {
    const room::RoomLook look = seaLook();
    // Every layer is drawn over the last, so the order sets what covers what. The street comes
    // first, the walls go over the dining floor and lobby, and roomLight is applied last over
    // everything. Both street calls get true as their third argument.
    room::street(cr, layout, true, look);
    diningRoom(cr, layout);
    lobby(cr);
    walls(cr);
    room::kitchen(cr, layout, true, look);
    room::stage(cr, layout, look);
    room::streetWall(cr, layout, true, look);
    room::roomLight(cr, 0.08, {0.95, 0.97, 1.0});
}

}  // namespace

void addSeaRoomArt(ArtList& list, const ArtContext& context) {
    // World 3's files use the third entry of context.worlds. The pointer is captured by value, so
    // that layout must still exist whenever the drawing callbacks run.
    const Layout* layout = context.worlds[2];
    const std::string back = "data/game/worlds/3/back/";
    list.push_back({back + "restaurant1.dds", [layout](cairo_t* cr, const Frame&) { drawGrandRoom(cr, *layout); }});
    room::CounterLook counter;
    counter.body = kNavy;
    // Only one restaurant picture is listed, and its drawing ignores the Frame. The bar, by
    // contrast, draws to the frame's own width and height.
    counter.tiledTop = {0.95, 0.94, 0.91};  // a marble top
    list.push_back({back + "bar1.dds",
                    [counter](cairo_t* cr, const Frame& f) { room::drawCounter(cr, f.w, f.h, true, counter); }});
}

}  // namespace content::art
