// The start-up pictures: the studio's logo and the game's title for the logo sequence, the
// loading screen's frame and its bar, and the background the loading screen stands on while the
// game starts.
#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content_dds.h"
#include "content_story.h"
#include "content_story_book.h"
#include "content_story_draw.h"

namespace content {
namespace {
using namespace story;

const std::string kCook = "data/game/characters/cook/";
// The bar's slot inside the loading frame (the bar picture fills exactly this).
constexpr double kSlotX = 22, kSlotY = 72, kSlotW = 212, kSlotH = 30;

// The loading sign: a small wooden board on two cords with "Setting the tables..." and an empty
// slot that the bar fills from the left.
void drawLoadingFrame(cairo_t* cr) {
    for (double x : {60.0, 196.0}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 14);
        strokeInk(cr, 2.5);
    }
    roundRect(cr, 6, 14, 244, 106, 14);
    set(cr, {0.1, 0.05, 0.02}, 0.35);
    cairo_fill(cr);
    roundRect(cr, 3, 10, 244, 106, 14);
    paint(cr, kWood, 10, 116, 3);
    roundRect(cr, 11, 18, 228, 90, 9);
    paint(cr, kPaper, 18, 108, 2);
    lettering(cr, "Setting the tables...", 125, 56, 19, kRed, 0);
    roundRect(cr, kSlotX - 2, kSlotY - 2, kSlotW + 4, kSlotH + 4, 9);
    paint(cr, {0.55, 0.42, 0.32}, kSlotY, kSlotY + kSlotH, 2.5);
    roundRect(cr, kSlotX + 2, kSlotY + 2, kSlotW - 4, 6, 3);
    set(cr, {0, 0, 0}, 0.18);
    cairo_fill(cr);
}

// The bar: warm tomato-and-gold stripes with a shine, only inside the slot.
void drawLoadingBar(cairo_t* cr) {
    cairo_save(cr);
    roundRect(cr, kSlotX, kSlotY, kSlotW, kSlotH, 8);
    cairo_clip(cr);
    gradient(cr, kSlotX, kSlotY, kSlotW, kSlotH, {0.98, 0.62, 0.30}, {0.86, 0.30, 0.18});
    for (double x = kSlotX - 30; x < kSlotX + kSlotW + 30; x += 24) {
        cairo_move_to(cr, x, kSlotY + kSlotH);
        cairo_line_to(cr, x + 12, kSlotY + kSlotH);
        cairo_line_to(cr, x + 30, kSlotY);
        cairo_line_to(cr, x + 18, kSlotY);
        cairo_close_path(cr);
        set(cr, kGold, 0.45);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, kSlotX, kSlotY + 4, kSlotW, 6);
    set(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    roundRect(cr, kSlotX, kSlotY, kSlotW, kSlotH, 8);
    strokeInk(cr, 2);
}

void drawTitle(cairo_t* cr, double cx, double baseline, double size) {
    lettering(cr, "Tumblewick", cx + 4, baseline + 5, size, {0.1, 0.05, 0.02}, 0);
    lettering(cr, "Tumblewick", cx, baseline, size, kGold, size * 0.16);
}

// The start-up background: the dining room at opening time, the title over it, the waiter and
// the cook ready on either side; the loading sign hangs in the free middle.
void drawBackground(cairo_t* cr, const ArtBook& book) {
    gradient(cr, 0, 0, 800, 470, {0.96, 0.82, 0.60}, {0.90, 0.68, 0.46});
    for (double x = 0; x < 800; x += 48) {  // wallpaper stripes
        cairo_rectangle(cr, x, 0, 20, 470);
        set(cr, {1, 1, 1}, 0.10);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 400, 800, 70);
    paint(cr, kWood, 400, 470, 2.5);
    gradient(cr, 0, 470, 800, 130, {0.72, 0.50, 0.32}, {0.52, 0.33, 0.20});
    cairo_move_to(cr, 0, 470);
    cairo_line_to(cr, 800, 470);
    strokeInk(cr, 2.5);
    stringLights(cr, 0, 800, 20, 50, 16);
    drawTitle(cr, 400, 150, 92);
    lettering(cr, "a little restaurant that grows", 400, 196, 24, kPaper, 4);
    plant(cr, 60, 480, 60);
    plant(cr, 740, 480, 60);
    ArtBook::Placing waiter;
    waiter.cx = 170, waiter.bottom = 560, waiter.scale = 2.6;
    book.drawWaiterCarrying(cr, 2, waiter);
    ArtBook::Placing cook;
    cook.cx = 630, cook.bottom = 556, cook.scale = 2.4;
    book.draw(cr, kCook + "stand.dds", cook);
}

// Our studio: a copper pot with a heart of steam, and its name.
void drawStudioLogo(cairo_t* cr) {
    const double cx = 256, cy = 150;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 150);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.55, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.55, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    for (int s = -1; s <= 1; s += 2) {  // handles
        ellipse(cr, cx + s * 92, cy + 20, 20, 12);
        paint(cr, {0.55, 0.30, 0.18}, cy + 8, cy + 32, 2.5);
    }
    cairo_move_to(cr, cx - 86, cy - 10);
    cairo_curve_to(cr, cx - 90, cy + 70, cx + 90, cy + 70, cx + 86, cy - 10);
    cairo_close_path(cr);
    paint(cr, {0.85, 0.48, 0.28}, cy - 10, cy + 60, 3);
    ellipse(cr, cx, cy - 10, 90, 16);
    paint(cr, {0.95, 0.62, 0.38}, cy - 26, cy + 6, 3);
    ellipse(cr, cx, cy - 10, 74, 10);
    paint(cr, {0.45, 0.22, 0.14}, cy - 20, cy, 2);
    cairo_move_to(cr, cx - 60, cy + 12);  // a shine on the copper
    cairo_curve_to(cr, cx - 56, cy + 34, cx - 40, cy + 44, cx - 24, cy + 48);
    set(cr, {1, 1, 1}, 0.5);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int w = -1; w <= 1; ++w) {  // steam
        cairo_move_to(cr, cx + w * 30, cy - 30);
        cairo_curve_to(cr, cx + w * 30 - 14, cy - 50, cx + w * 30 + 14, cy - 64, cx + w * 30, cy - 84);
        set(cr, {1, 1, 1}, 0.85);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    heart(cr, cx, cy - 104, 22, kRed);
    lettering(cr, "PEPPERPOT", cx, cy + 108, 44, kPaper, 5);
    lettering(cr, "S T U D I O", cx, cy + 140, 20, kGold, 3);
}

// The game's title card: the name in gold, a ribbon, the waiter with two plates. The waiter
// stands wholly inside the card, left of the name, his plates clear of its first letter.
void drawTitleLogo(cairo_t* cr, const ArtBook& book) {
    const double cx = 440;  // the name's and the ribbon's centre
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 40, 150, 10, cx - 40, 150, 150);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.5, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.5, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    for (int s = 0; s < 6; ++s) sparkle(cr, 230 + s * 80, 40 + (s % 2) * 210, 10, kPaper);
    drawTitle(cr, cx, 150, 72);
    // The ribbon under the name.
    roundRect(cr, cx - 150, 180, 300, 44, 10);
    paint(cr, kRed, 180, 224, 2.5);
    lettering(cr, "a restaurant story", cx, 210, 22, kPaper, 3);
    ArtBook::Placing waiter;
    waiter.cx = 96, waiter.bottom = 286, waiter.scale = 2.2;
    book.drawWaiterCarrying(cr, 2, waiter);
}

// The stories' button bar: a wooden shelf across the bottom of the screen.
void drawStoryPanel(cairo_t* cr) {
    cairo_rectangle(cr, 0, 8, 800, 80);
    paint(cr, kWood, 8, 88, 0);
    for (double y = 8; y < 88; y += 20) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, 800, y + 0.5);
        set(cr, shade(kWood, 0.7), 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    gradient(cr, 0, 0, 800, 10, {0.12, 0.06, 0.03}, {0.12, 0.06, 0.03});
    cairo_move_to(cr, 0, 9.5);
    cairo_line_to(cr, 800, 9.5);
    strokeInk(cr, 3);
}

struct StartPicture {
    std::string path;
    int width, height;
    std::function<void(cairo_t*, const ArtBook&)> draw;
};

std::vector<StartPicture> startPictures() {
    return {
        {"data/menu/surfaces/loading.dds", 256, 128, [](cairo_t* cr, const ArtBook&) { drawLoadingFrame(cr); }},
        {"data/menu/surfaces/loading1.dds", 256, 128, [](cairo_t* cr, const ArtBook&) { drawLoadingBar(cr); }},
        {"data/menu/surfaces/background1.dds", 800, 600, drawBackground},
        {"data/logo/studio.dds", 512, 320, [](cairo_t* cr, const ArtBook&) { drawStudioLogo(cr); }},
        {"data/logo/title.dds", 720, 300, drawTitleLogo},
        {"data/comics/panel.dds", 800, 88, [](cairo_t* cr, const ArtBook&) { drawStoryPanel(cr); }},
    };
}

}  // namespace

std::vector<std::string> startPicturePaths() {
    std::vector<std::string> paths;
    for (const StartPicture& p : startPictures()) paths.push_back(p.path);
    return paths;
}

bool writeStartPictures(const std::string& root, const ArtBook& book, std::string& list) {
    for (const StartPicture& p : startPictures()) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
        cairo_t* cr = cairo_create(s);
        p.draw(cr, book);
        cairo_destroy(cr);
        const bool ok = writeDds(s, root + "/" + p.path);
        cairo_surface_destroy(s);
        if (!ok) return false;
        list += p.path + "\n";
    }
    return true;
}

}  // namespace content
