// The room of world 2, a busy city bistro: exposed brick, a floor of cream and green tiles, dark
// wood, chalkboards, a green door and green awnings over the street windows. The kitchen, the
// stage and the street wall stand where world 1 has them, in the bistro's materials.
#include <cairo.h>

#include <cmath>
#include <string>

#include "content_art_draw.h"
#include "content_art_room.h"
#include "content_layout.h"

namespace content::art {
namespace {

const Rgb kBistroGreen{0.20, 0.45, 0.32}, kBistroCream{0.95, 0.91, 0.80}, kBistroWood{0.42, 0.26, 0.16},
    kBistroBrick{0.68, 0.32, 0.24}, kBistroTileGreen{0.62, 0.72, 0.60};

room::RoomLook bistroLook() {
    room::RoomLook look;
    look.street = {0.36, 0.37, 0.42};
    look.outsideWall = kBistroBrick;
    look.windowFrame = kBistroGreen;
    look.kitchenTile = {0.93, 0.93, 0.90};
    look.kitchenWall = {0.80, 0.86, 0.82};
    look.curtain = {0.18, 0.42, 0.30};
    look.stageFloor = kBistroWood;
    return look;
}

// Exposed brick: courses of 8-pixel bricks, each a touch lighter or darker, in mortar lines.
void brickWall(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    set(cr, {0.78, 0.70, 0.62});  // the mortar
    cairo_paint(cr);
    for (int course = 0; y + course * 8 < y + h; ++course) {
        const double by = y + course * 8;
        for (double bx = x - (course % 2) * 12; bx < x + w; bx += 24) {
            const int k = (int(bx * 7 + by * 13) % 5 + 5) % 5;
            cairo_rectangle(cr, bx + 1, by + 1, 22, 6);
            set(cr, shade(kBistroBrick, 0.9 + 0.05 * k));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    cairo_rectangle(cr, x, y, w, 3);  // the wall's top edge, seen from above
    set(cr, shade(kBistroBrick, 0.55));
    cairo_fill(cr);
}

// A brick wall band with a dark wooden skirting at its foot.
void brickBand(cairo_t* cr, double x, double y, double w, double h) {
    brickWall(cr, x, y, w, h);
    cairo_rectangle(cr, x, y + h - 5, w, 5);
    set(cr, kBistroWood);
    cairo_fill(cr);
}

// The dining floor: cream and green tiles set square, with a dark border along the walls.
void tiledFloor(cairo_t* cr) {
    room::tiles(cr, 128, 144, 624, 384, kBistroCream, 24);
    set(cr, kBistroTileGreen);
    for (double ty = 144; ty < 528; ty += 24)
        for (double tx = 128; tx < 752; tx += 24)
            if ((int((tx - 128) / 24) + int((ty - 144) / 24)) % 2) cairo_rectangle(cr, tx, ty, 24, 24);
    cairo_fill(cr);
    set(cr, {0.35, 0.30, 0.25}, 0.25), cairo_set_line_width(cr, 1);  // the grout
    for (double tx = 128; tx <= 752; tx += 24) cairo_move_to(cr, tx + 0.5, 144), cairo_line_to(cr, tx + 0.5, 528);
    for (double ty = 144; ty <= 528; ty += 24) cairo_move_to(cr, 128, ty + 0.5), cairo_line_to(cr, 752, ty + 0.5);
    cairo_stroke(cr);
}

// The right wall of brick, its alcoves framed in green-painted wood.
void rightWall(cairo_t* cr, const Layout& layout) {
    brickWall(cr, 736, 144, 64, 368);
    for (const char* name : {"drink", "snack", "phone"}) {
        const Fixture* f = layout.fixture(name);
        const double x = f->area.column * 16 - 2, y = f->area.row * 16 - 4;
        roundRect(cr, x, y, f->pixelWidth() + 8, f->pixelHeight() + 8, 4);
        paint(cr, kBistroGreen, y, y + f->pixelHeight() + 8, 1.5);
        roundRect(cr, x + 4, y + 4, f->pixelWidth(), f->pixelHeight(), 3);
        paint(cr, {0.88, 0.84, 0.74}, y + 4, y + 4 + f->pixelHeight(), 1.2);
    }
}

// The lobby: small white and green mosaic, a green door with two glass leaves, brass posts with
// a green rope keeping the queue in line.
void lobby(cairo_t* cr) {
    room::tiles(cr, 0, 40, 128, 488, {0.96, 0.95, 0.90}, 16);
    set(cr, kBistroGreen, 0.55);
    for (double y = 48; y < 528; y += 32)
        for (double x = 8; x < 128; x += 32) {
            cairo_move_to(cr, x + 8, y), cairo_line_to(cr, x + 16, y + 8), cairo_line_to(cr, x + 8, y + 16),
                cairo_line_to(cr, x, y + 8), cairo_close_path(cr);
        }
    cairo_fill(cr);
    roundRect(cr, 24, 46, 80, 16, 4);  // the doormat
    paint(cr, kBistroGreen, 46, 62, 1.5);
    label(cr, "BISTRO", 64, 54, 8, kBistroCream, 0);
    brickBand(cr, 0, 0, 128, 40);
    roundRect(cr, 20, 2, 88, 40, 4);  // the door
    paint(cr, kBistroGreen, 2, 42);
    for (double x : {28.0, 66.0}) {
        roundRect(cr, x, 6, 34, 34, 2), paint(cr, kGlass, 6, 40, 1.5);
        cairo_move_to(cr, x + 6, 34), cairo_line_to(cr, x + 18, 10);
        set(cr, {1, 1, 1}, 0.5), cairo_set_line_width(cr, 3), cairo_stroke(cr);
    }
    roundRect(cr, 44, 12, 40, 11, 3);
    paint(cr, {0.90, 0.30, 0.24}, 12, 23, 1.2);
    label(cr, "OPEN", 64, 17.5, 8, {1, 0.98, 0.9}, 0);
    for (double y = 150; y <= 510; y += 60) {
        dropShadow(cr, 132, y + 8, 6, 3);
        ellipse(cr, 130, y, 4, 4);
        flat(cr, kBrass, 1.5);
    }
    set(cr, kBistroGreen);
    cairo_set_line_width(cr, 3);
    for (double y = 150; y < 510; y += 60) {
        cairo_move_to(cr, 130, y);
        cairo_curve_to(cr, 134, y + 20, 134, y + 40, 130, y + 60);
    }
    cairo_stroke(cr);
}

// A large chalkboard with the day's dishes and prices chalked on it.
void chalkboard(cairo_t* cr, double x, double y, double w, double h, const char* title) {
    roundRect(cr, x, y, w, h, 3);
    paint(cr, kBistroWood, y, y + h, 1.5);
    cairo_rectangle(cr, x + 3, y + 3, w - 6, h - 6);
    paint(cr, {0.20, 0.26, 0.23}, y + 3, y + h - 3, 1);
    label(cr, title, x + w / 2, y + 10, 7.5, {0.98, 0.96, 0.90}, 0);
    set(cr, {0.95, 0.93, 0.85}, 0.75), cairo_set_line_width(cr, 0.9);
    for (int i = 0; y + 19 + i * 6 < y + h - 4; ++i) {
        const double ly = y + 19 + i * 6;
        cairo_move_to(cr, x + 7, ly), cairo_line_to(cr, x + w * (0.45 + 0.05 * (i % 3)), ly);
        cairo_move_to(cr, x + w - 14, ly), cairo_line_to(cr, x + w - 7, ly);
    }
    cairo_stroke(cr);
}

// A bare bulb on a cord, glowing.
void bulb(cairo_t* cr, double x, double y) {
    glow(cr, x, y, 2, 16, {1, 0.85, 0.5}, 0.6);
    cairo_move_to(cr, x, y - 10), cairo_line_to(cr, x, y - 3);
    set(cr, kInk), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    ellipse(cr, x, y, 3, 3.6);
    flat(cr, {1, 0.92, 0.62}, 1);
}

void walls(cairo_t* cr) {
    brickBand(cr, 128, 0, 128, 48);
    brickBand(cr, 720, 0, 80, 144);
    chalkboard(cr, 138, 4, 58, 38, "TODAY");
    chalkboard(cr, 732, 14, 56, 62, "WINE");
    bulb(cr, 214, 16);
    bulb(cr, 238, 22);
    bulb(cr, 12, 16);
    bulb(cr, 116, 16);
    room::plant(cr, 760, 112);
}

// A wooden crate of herbs and a bicycle leant against the wall: the street has come inside.
void herbCrate(cairo_t* cr, double x, double y) {
    dropShadow(cr, x + 20, y + 18, 22, 5);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, x + 6 + i * 7, y - 2 + (i % 2) * 3, 6, 5);
        paint(cr, shade(kLeaf, 0.9 + 0.06 * (i % 3)), y - 8, y + 4, 1.2);
    }
    roundRect(cr, x, y, 40, 16, 2);
    paint(cr, kWood, y, y + 16, 1.5);
    cairo_move_to(cr, x + 2, y + 8.5), cairo_line_to(cr, x + 38, y + 8.5);
    set(cr, kWoodDark), cairo_set_line_width(cr, 1), cairo_stroke(cr);
}

void diningRoom(cairo_t* cr, const Layout& layout) {
    tiledFloor(cr);
    rightWall(cr, layout);
    cairo_rectangle(cr, 320, 144, 336, 6);  // the counter's shadow on the floor
    set(cr, {0.2, 0.1, 0.05}, 0.18);
    cairo_fill(cr);
    // A dark wooden strip along the aisle, as in an old bistro's floor.
    const double aisle = room::aisleY(layout);
    roundRect(cr, 160, aisle - 10, 576, 20, 3);
    paint(cr, kBistroWood, aisle - 10, aisle + 10, 1.2);
    set(cr, {1, 0.9, 0.7}, 0.25), cairo_set_line_width(cr, 1);
    for (double x = 184; x < 736; x += 48) cairo_move_to(cr, x + 0.5, aisle - 9), cairo_line_to(cr, x + 0.5, aisle + 9);
    cairo_stroke(cr);
    // The pools of light of the bulbs hanging over the tables.
    for (const TableSpot& spot : layout.spots)
        glow(cr, spot.column * 16 + 8, spot.row * 16 - 46, 10, 80, {1, 0.88, 0.6}, 0.16);
    herbCrate(cr, 144, 488);
    room::plant(cr, 768, 470);
}

// Green and cream striped awnings over the street windows.
void awnings(cairo_t* cr) {
    for (double x : {172.0, 316.0, 460.0}) {
        for (int i = 0; i < 8; ++i) {
            cairo_rectangle(cr, x + i * 11, 530, 11, 7);
            set(cr, i % 2 ? kBistroCream : kBistroGreen);
            cairo_fill(cr);
        }
        cairo_move_to(cr, x, 530);
        for (int i = 0; i < 8; ++i) cairo_curve_to(cr, x + i * 11 + 3, 541, x + i * 11 + 8, 541, x + i * 11 + 11, 537);
        cairo_line_to(cr, x + 88, 530);
        cairo_close_path(cr);
        set(cr, kInk), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    }
}

void drawBistro(cairo_t* cr, const Layout& layout, bool hatch) {
    const room::RoomLook look = bistroLook();
    room::street(cr, layout, hatch, look);
    diningRoom(cr, layout);
    lobby(cr);
    walls(cr);
    room::kitchen(cr, layout, true, look);
    room::stage(cr, layout, look);
    room::streetWall(cr, layout, hatch, look);
    awnings(cr);
    room::roomLight(cr, 0.10, {1, 0.90, 0.70});
}

}  // namespace

void addBistroRoomArt(ArtList& list, const ArtContext& context) {
    const Layout* layout = context.worlds[1];
    const std::string back = "data/game/worlds/2/back/";
    for (int i = 0; i < 2; ++i)
        list.push_back({back + "restaurant" + std::to_string(i + 1) + ".dds",
                        [layout, i](cairo_t* cr, const Frame&) { drawBistro(cr, *layout, i == 1); }});
    room::CounterLook counter;
    counter.body = kBistroWood;
    counter.tiledTop = {0.30, 0.32, 0.30};  // a zinc bar top
    list.push_back({back + "bar1.dds",
                    [counter](cairo_t* cr, const Frame& f) { room::drawCounter(cr, f.w, f.h, true, counter); }});
}

}  // namespace content::art
