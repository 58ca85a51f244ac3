/*
 * Builds the tutorial hint pictures for one folder: a card for each entry in the static table and
 * one sheet of arrow frames. hintPictures pairs every HintCard with a file name and a painter that
 * calls drawHintCard, which draws a shadowed paper card, clips a round badge on the left and calls
 * drawIcon inside it, then centres the card's text lines to the right. drawIcon composes small
 * helpers (guest, plate, slip and others), each drawing around the point it is given, so every
 * icon is laid out around the badge's centre after one translate. The arrow is eight 48-pixel
 * frames side by side, each painted by drawArrowFrame into its own clipped cell.
 */
#include "content_art_hints.h"

#include <cmath>

#include "content_cairo.h"

namespace content {
namespace {

// The palette every picture here draws from; the names sit in an unnamed namespace, so they belong
// to this file alone.
const Rgb kPaper{0.99, 0.95, 0.84}, kTomato{0.91, 0.42, 0.22}, kGold{0.98, 0.76, 0.26}, kLeaf{0.38, 0.70, 0.30},
    kBerry{0.62, 0.26, 0.42}, kSky{0.55, 0.76, 0.90}, kSteel{0.78, 0.80, 0.82}, kWood{0.80, 0.56, 0.34},
    kWoodDark{0.55, 0.34, 0.20}, kSkin{0.98, 0.80, 0.64}, kBrown{0.45, 0.27, 0.16};

// What a card's little picture shows.
enum class Icon {
    // Each value picks one case of drawIcon; cards may share an icon, as kOrder serves two steps
    // of the first tutorial.
    kGuests,
    kSeat,
    kMenu,
    kWave,
    kOrder,
    kBoard,
    kPot,
    kDish,
    kTwoDishes,
    kServe,
    kCoins,
    kPlates,
    kBin,
    kTwoTables,
    kStar,
    kHeart,
    kCar,
    kPhone,
    kSong,
    kVip,
    kClock,
    kHouse,
};

// tutorial and index both count from 0; the file name adds 1 to tutorial only, so {0, 0} becomes
// hint1_0.dds. Each entry of lines is one text row, set 20 pixels below the one before.
struct HintCard {
    int tutorial, index;
    Icon icon;
    std::vector<std::string> lines;
};

// The words and the picture of every tutorial hint, in the order of each tutorial's steps.
const std::vector<HintCard>& hintCards() {
    // A function-local static, built once on the first call and handed out by reference; its order
    // only sets the order of the pictures in the returned list.
    static const std::vector<HintCard> cards = {
        {0, 0, Icon::kGuests, {"Guests are here!", "Drag them onto a table."}},
        {0, 1, Icon::kSeat, {"Let go over the free table", "to seat them."}},
        {0, 2, Icon::kMenu, {"They read the menu.", "Wait until they wave."}},
        {0, 3, Icon::kWave, {"They are ready! Click", "the table to take the order."}},
        {0, 4, Icon::kBoard, {"Hand the order in", "at the kitchen board."}},
        {0, 5, Icon::kPot, {"The cook is at work.", "The dish comes to the counter."}},
        {0, 6, Icon::kDish, {"The dish is ready:", "click it on the counter."}},
        {0, 7, Icon::kServe, {"Now click the table", "to serve the dish."}},
        {0, 8, Icon::kHeart, {"Enjoy! When they wave", "again, they want to pay."}},
        {0, 9, Icon::kCoins, {"Click the table", "to collect the money."}},
        {0, 10, Icon::kStar, {"Well done!", "The guests are leaving."}},
        {0, 11, Icon::kPlates, {"Dirty plates: click", "the table to clear them."}},
        {0, 12, Icon::kBin, {"Drop the plates", "in the bin."}},
        {0, 13, Icon::kGuests, {"More guests are coming.", "Seat them too."}},
        {0, 14, Icon::kTwoTables, {"Give every table", "its guests."}},
        {0, 15, Icon::kOrder, {"When they wave, take", "the order of this table."}},
        {0, 16, Icon::kOrder, {"You have two hands:", "take the second order too."}},
        {0, 17, Icon::kBoard, {"Hand both orders in", "at the kitchen board."}},
        {0, 18, Icon::kTwoDishes, {"Pick up both dishes", "before you serve."}},
        {0, 19, Icon::kServe, {"Serve each table", "its own dish."}},
        {0, 20, Icon::kClock, {"Let them eat. Wait until", "every table waves to pay."}},
        {0, 21, Icon::kCoins, {"Collect the money", "from every table."}},
        {0, 22, Icon::kPlates, {"Clear both tables, then", "carry the plates to the bin."}},
        {0, 23, Icon::kStar, {"You run the place now!", "Reach the goal by closing time."}},
        {1, 0, Icon::kHouse, {"A full house!", "Seat every group."}},
        {1, 1, Icon::kOrder, {"Take every order,", "then hand them in."}},
        {1, 2, Icon::kServe, {"Serve every table", "its dish."}},
        {1, 3, Icon::kCoins, {"Collect", "every bill."}},
        {1, 4, Icon::kPlates, {"Clear all", "the tables."}},
        {1, 5, Icon::kStar, {"The stations are open", "again. Good luck!"}},
        {2, 0, Icon::kHeart, {"Watch the hearts:", "happy guests tip more."}},
        {3, 0, Icon::kCar, {"A car! Click the window", "to take the order, then", "bring the dish back there."}},
        {4, 0, Icon::kSong, {"Guests getting restless?", "Sing for them on the stage."}},
        {5, 0, Icon::kPhone, {"The phone rings! Answer", "it to book a VIP table."}},
        {5, 1, Icon::kVip, {"Seat the VIP group", "at the reserved table."}},
    };
    return cards;
}

// Uses and clears the current path. The round cap and join stay set on the context afterwards, so
// later strokes on the same card keep them unless they lie inside a save and restore.
void stroke(cairo_t* cr, double width) {
    set(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// ---- Small things the pictures are made of (drawn around their own centre) ----------------------

// A guest seen from the front: head and shoulders in a colour of their own.
void guest(cairo_t* cr, double x, double y, Rgb clothes, double s = 1) {
    // Translate and scale let the figure be drawn at unit size around (x, y); s = 0.6 makes the
    // 22-wide shoulders 13.2 wide.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -11, 16);
    cairo_curve_to(cr, -11, 2, 11, 2, 11, 16);
    cairo_close_path(cr);
    paint(cr, clothes, 2, 16, 1.8);
    ellipse(cr, 0, -3, 7.5, 8);
    paint(cr, kSkin, -11, 5, 1.8);
    // Both eyes go into one path, so the single fill that follows inks them together.
    ellipse(cr, -2.6, -3, 1.1, 1.5);
    ellipse(cr, 2.6, -3, 1.1, 1.5);
    set(cr, kInk);
    cairo_fill(cr);
    // With y growing downwards, an arc from 0.3 to π − 0.3 radians runs under the centre and reads
    // as a smile.
    cairo_arc(cr, 0, 0, 3, 0.3, M_PI - 0.3);
    stroke(cr, 1.2);
    cairo_restore(cr);
}

// A round table top from above at three quarters, with a cloth edge.
void tableTop(cairo_t* cr, double x, double y, double rx) {
    // The same ellipse 5 pixels lower, in dark wood, is drawn first so the paper top covers all
    // but a rim that reads as the table's thickness; the 0.42 ratio gives the three-quarter view.
    ellipse(cr, x, y + 5, rx, rx * 0.42);
    paint(cr, kWoodDark, y, y + 10, 1.8);
    ellipse(cr, x, y, rx, rx * 0.42);
    paint(cr, kPaper, y - rx * 0.42, y + rx * 0.42, 1.8);
}

void plate(cairo_t* cr, double x, double y, double r, bool food) {
    ellipse(cr, x, y, r, r * 0.55);
    paint(cr, {1, 1, 1}, y - r * 0.55, y + r * 0.55, 1.6);
    ellipse(cr, x, y, r * 0.62, r * 0.34);
    set(cr, shade(kSteel, 1.05));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // An empty plate keeps only its rim and inner ring.
    if (!food) return;
    ellipse(cr, x - r * 0.15, y - r * 0.12, r * 0.45, r * 0.3);
    paint(cr, kTomato, y - r * 0.4, y + r * 0.2, 1.4);
    ellipse(cr, x + r * 0.3, y - r * 0.05, r * 0.2, r * 0.14);
    flat(cr, kLeaf, 1.2);
}

void coin(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x, y, r, r);
    paint(cr, kGold, y - r, y + r, 1.6);
    ellipse(cr, x, y, r * 0.62, r * 0.62);
    set(cr, shade(kGold, 0.72));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// An order slip with a bent corner and written lines.
void slip(cairo_t* cr, double x, double y, double w, double h, double turn) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    // The top right corner is cut by 5 pixels to show the bent corner; for w = 12 the top edge
    // runs from −6 to 1 and the cut ends at (6, −4).
    cairo_move_to(cr, -w / 2, -h / 2);
    cairo_line_to(cr, w / 2 - 5, -h / 2);
    cairo_line_to(cr, w / 2, -h / 2 + 5);
    cairo_line_to(cr, w / 2, h / 2);
    cairo_line_to(cr, -w / 2, h / 2);
    cairo_close_path(cr);
    paint(cr, {1, 1, 0.97}, -h / 2, h / 2, 1.6);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -w / 2 + 4, -h / 2 + 7 + i * 5);
        // Rows sit at −h/2 + 7, +12 and +17; for h = 18 that is −2, 3 and 8, all inside the slip,
        // and the last row stops 6 pixels short like the end of a note.
        cairo_line_to(cr, w / 2 - 4 - (i == 2 ? 6 : 0), -h / 2 + 7 + i * 5);
    }
    set(cr, kSky);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void star(cairo_t* cr, double x, double y, double outer, double inner, Rgb c) {
    // Ten points alternate outer and inner radius, π/5 apart, starting straight up at −π/2; the
    // first cairo_line_to on an empty path acts as a move, so no cairo_move_to is needed.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? inner : outer;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
    paint(cr, c, y - outer, y + outer, 1.8);
}

void heart(cairo_t* cr, double x, double y, double s, Rgb c) {
    // Two mirrored curves run from the tip at y + 0.9·s up to the dip at y − 0.45·s and back, so
    // the shape is symmetric about x.
    cairo_move_to(cr, x, y + s * 0.9);
    cairo_curve_to(cr, x - s * 1.4, y - s * 0.1, x - s * 0.7, y - s * 1.2, x, y - s * 0.45);
    cairo_curve_to(cr, x + s * 0.7, y - s * 1.2, x + s * 1.4, y - s * 0.1, x, y + s * 0.9);
    cairo_close_path(cr);
    paint(cr, c, y - s, y + s, 1.8);
}

// A hand held up in greeting, the wave of a guest who wants the waiter.
void raisedHand(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, 0.25);
    roundRect(cr, -6, -4, 12, 14, 4);
    paint(cr, kSkin, -4, 10, 1.5);
    // Fingers are spaced 3.2 apart and the outer two start 3 pixels lower, giving a rounded
    // fingertip line.
    for (int f = 0; f < 4; ++f) {
        roundRect(cr, -6 + f * 3.2, -13 + (f == 0 || f == 3 ? 3 : 0), 3, 11, 1.5);
        paint(cr, kSkin, -13, -2, 1.2);
    }
    cairo_restore(cr);
    // The marks are drawn after the restore, so they are not tilted with the hand; one arc sits
    // above left (−2.6 to −2.0 radians) and one above right (−1.1 to −0.5).
    for (int i = 0; i < 2; ++i) {  // the motion marks
        cairo_arc(cr, x, y - 2, 13 + i * 4, -2.6, -2.0);
        // Starting a new sub-path keeps cairo_arc from joining the end of one arc to the start of
        // the next with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y - 2, 13 + i * 4, -1.1, -0.5);
        cairo_new_sub_path(cr);
    }
    stroke(cr, 1.4);
}

void bin(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x - 12, y - 8);
    cairo_line_to(cr, x + 12, y - 8);
    cairo_line_to(cr, x + 9, y + 16);
    cairo_line_to(cr, x - 9, y + 16);
    cairo_close_path(cr);
    paint(cr, kLeaf, y - 8, y + 16, 1.8);
    // Three ribs lean inwards as they go down (x + i·5 at the top, x + i·4 at the bottom),
    // following the narrowing body.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * 5, y - 3);
        cairo_line_to(cr, x + i * 4, y + 12);
    }
    set(cr, shade(kLeaf, 0.7));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The lid is 30 wide against the body's 24, so it overhangs by 3 on each side.
    roundRect(cr, x - 15, y - 14, 30, 7, 3);
    paint(cr, shade(kLeaf, 0.9), y - 14, y - 7, 1.8);
}

void pot(cairo_t* cr, double x, double y) {
    // Each steam wisp is an S-curve from 10 to 23 pixels above the centre, stroked in white before
    // the pot body is painted.
    for (int i = -1; i <= 1; ++i) {  // the steam
        cairo_move_to(cr, x + i * 7, y - 10);
        cairo_curve_to(cr, x + i * 7 - 4, y - 15, x + i * 7 + 4, y - 18, x + i * 7, y - 23);
    }
    set(cr, {1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    roundRect(cr, x - 14, y - 6, 28, 20, 5);
    paint(cr, kSteel, y - 6, y + 14, 1.8);
    for (int side = -1; side <= 1; side += 2) {
        // The left handle is moved 5 further left so both sit outside the body: x − 19 to x − 14
        // on the left, x + 14 to x + 19 on the right.
        roundRect(cr, x + side * 14 - (side < 0 ? 5 : 0), y - 2, 5, 4, 1.5);
        flat(cr, kSteel, 1.4);
    }
    ellipse(cr, x, y - 6, 14, 3.5);
    paint(cr, shade(kSteel, 0.85), y - 9, y - 3, 1.6);
}

void board(cairo_t* cr, double x, double y) {
    roundRect(cr, x - 17, y - 14, 34, 28, 3);
    paint(cr, {0.30, 0.33, 0.30}, y - 14, y + 14, 1.8);
    // The same outline is stroked in wood 3 pixels wide; half of the stroke falls outside the dark
    // face and reads as the frame.
    roundRect(cr, x - 17, y - 14, 34, 28, 3);
    set(cr, kWood);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    slip(cr, x - 6, y + 1, 12, 18, -0.12);
    slip(cr, x + 7, y - 1, 12, 18, 0.1);
}

void car(cairo_t* cr, double x, double y) {
    roundRect(cr, x - 21, y - 2, 42, 14, 5);
    paint(cr, kTomato, y - 2, y + 12, 1.8);
    roundRect(cr, x - 12, y - 12, 24, 12, 5);
    paint(cr, kTomato, y - 12, y, 1.8);
    roundRect(cr, x - 9, y - 10, 8, 7, 2);
    flat(cr, kSky, 1.2);
    roundRect(cr, x + 1, y - 10, 8, 7, 2);
    flat(cr, kSky, 1.2);
    for (double wx : {x - 12.0, x + 12.0}) {
        ellipse(cr, wx, y + 12, 5, 5);
        paint(cr, {0.25, 0.22, 0.22}, y + 7, y + 17, 1.6);
    }
}

void phone(cairo_t* cr, double x, double y) {
    roundRect(cr, x - 13, y - 2, 26, 16, 5);
    paint(cr, kBerry, y - 2, y + 14, 1.8);
    roundRect(cr, x - 17, y - 10, 34, 8, 4);
    paint(cr, kBerry, y - 10, y - 2, 1.8);
    ellipse(cr, x, y + 6, 5, 5);
    flat(cr, kPaper, 1.4);
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, x, y - 6, 21 + i * 4, -2.5, -2.0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y - 6, 21 + i * 4, -1.1, -0.6);
        cairo_new_sub_path(cr);
    }
    stroke(cr, 1.6);
}

void note(cairo_t* cr, double x, double y) {
    ellipse(cr, x, y + 9, 4.5, 3.4);
    set(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, x + 4, y + 9);
    cairo_line_to(cr, x + 4, y - 6);
    cairo_line_to(cr, x + 10, y - 2);
    stroke(cr, 1.8);
}

void clock(cairo_t* cr, double x, double y) {
    ellipse(cr, x, y, 17, 17);
    paint(cr, kPaper, y - 17, y + 17, 2);
    // Ticks at hours 0, 3, 6 and 9; x uses sin and y uses −cos so hour 0 points up and hours run
    // clockwise: h = 3 gives a = π/2 and a tick from x + 13 to x + 15 on the centre line.
    for (int h = 0; h < 12; h += 3) {
        const double a = h * M_PI / 6;
        cairo_move_to(cr, x + 13 * std::sin(a), y - 13 * std::cos(a));
        cairo_line_to(cr, x + 15 * std::sin(a), y - 15 * std::cos(a));
    }
    stroke(cr, 1.4);
    // The long hand points straight up 11 pixels; the short one runs to (x + 8, y + 3).
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 11);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 8, y + 3);
    stroke(cr, 2);
}

// ---- The pictures ----------------------------------------------------------------------------------

void drawIcon(cairo_t* cr, Icon icon) {
    // Coordinates are relative to the badge centre; drawHintCard clips to radius 29, so anything
    // past that is cut off.
    switch (icon) {
        case Icon::kGuests:
            guest(cr, -9, -2, kBerry);
            guest(cr, 9, 0, kSky);
            break;
        case Icon::kSeat:
            tableTop(cr, 0, 10, 17);
            guest(cr, 0, -10, kSky, 0.9);
            break;
        case Icon::kMenu:
            guest(cr, 0, -6, kBerry);
            roundRect(cr, -12, 4, 24, 16, 2);
            paint(cr, kTomato, 4, 20, 1.6);
            cairo_move_to(cr, 0, 4);
            cairo_line_to(cr, 0, 20);
            stroke(cr, 1.2);
            break;
        case Icon::kWave:
            guest(cr, -6, 2, kLeaf);
            raisedHand(cr, 11, -10);
            break;
        case Icon::kOrder: slip(cr, 0, 0, 26, 32, -0.1); break;
        case Icon::kBoard: board(cr, 0, 2); break;
        case Icon::kPot: pot(cr, 0, 6); break;
        case Icon::kDish:
            plate(cr, 0, 6, 18, true);
            for (int i = -1; i <= 1; i += 2) {  // it shines: ready
                cairo_move_to(cr, i * 14, -10);
                cairo_line_to(cr, i * 18, -16);
            }
            cairo_move_to(cr, 0, -12);
            cairo_line_to(cr, 0, -19);
            stroke(cr, 1.8);
            break;
        case Icon::kTwoDishes:
            plate(cr, -8, -4, 13, true);
            plate(cr, 8, 8, 13, true);
            break;
        case Icon::kServe:
            tableTop(cr, 0, 10, 18);
            plate(cr, 0, 8, 10, true);
            guest(cr, 0, -14, kBerry, 0.75);
            break;
        case Icon::kCoins:
            coin(cr, -8, 6, 10);
            coin(cr, 7, 10, 9);
            coin(cr, 3, -6, 10);
            break;
        case Icon::kPlates:
            for (int i = 0; i < 3; ++i) plate(cr, 0, 10 - i * 6, 17, false);
            for (int i = 0; i < 4; ++i) {  // crumbs
                ellipse(cr, -6 + i * 4, -2 + (i % 2) * 2, 1.4, 1.0);
                set(cr, kBrown);
                cairo_fill(cr);
            }
            break;
        case Icon::kBin: bin(cr, 0, 2); break;
        case Icon::kTwoTables:
            tableTop(cr, -10, 6, 10);
            tableTop(cr, 11, 12, 10);
            guest(cr, -10, -8, kSky, 0.6);
            guest(cr, 11, -2, kTomato, 0.6);
            break;
        case Icon::kStar: star(cr, 0, 0, 20, 8.5, kGold); break;
        case Icon::kHeart: heart(cr, 0, 2, 15, kTomato); break;
        case Icon::kCar: car(cr, 0, 2); break;
        case Icon::kPhone: phone(cr, 0, 4); break;
        case Icon::kSong:
            guest(cr, -6, 4, kLeaf);
            note(cr, 10, -14);
            note(cr, 16, -2);
            break;
        case Icon::kVip:
            tableTop(cr, 0, 10, 18);
            star(cr, 0, -8, 13, 5.5, kGold);
            break;
        case Icon::kClock: clock(cr, 0, 0); break;
        case Icon::kHouse:
            // Three small guests stand at x −13, 0 and 13, the middle one 6 lower and in tomato,
            // and the table drawn after them covers their lower bodies.
            for (int i = 0; i < 3; ++i) guest(cr, -13 + i * 13, -4 + (i % 2) * 6, i == 1 ? kTomato : kSky, 0.7);
            tableTop(cr, 0, 16, 20);
            break;
    }
}

// The badge spans x 16 to 76 and y 11 to 71 on the 340 by 88 card.
constexpr int kHintW = 340, kHintH = 88;
constexpr double kBadgeX = 46, kBadgeY = 41, kBadgeR = 30;

void drawHintCard(cairo_t* cr, const HintCard& card) {
    // The shadow is the card's shape moved 3 right and 5 down from the card at (3, 3), so it shows
    // below and to the right.
    roundRect(cr, 6, 8, kHintW - 10, kHintH - 12, 14);
    set(cr, {0.15, 0.08, 0.05}, 0.28);
    cairo_fill(cr);
    roundRect(cr, 3, 3, kHintW - 10, kHintH - 12, 14);
    // The card runs from y 3 to 79, so kHintH − 9 matches its bottom edge.
    paint(cr, kPaper, 3, kHintH - 9, 2.5);
    // The picture sits on a round plate of its own at the left.
    ellipse(cr, kBadgeX, kBadgeY, kBadgeR, kBadgeR);
    paint(cr, {0.99, 0.86, 0.62}, kBadgeY - kBadgeR, kBadgeY + kBadgeR, 2);
    cairo_save(cr);
    // The clip sits 1 pixel inside the badge so the icon stays within its rim; the restore below
    // drops both the clip and the translate before the text is set.
    ellipse(cr, kBadgeX, kBadgeY, kBadgeR - 1, kBadgeR - 1);
    cairo_clip(cr);
    cairo_translate(cr, kBadgeX, kBadgeY);
    drawIcon(cr, card.icon);
    cairo_restore(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    // textLeft = 46 + 30 + 8 = 84 and textWidth = 340 − 14 − 84 = 242; each line is centred
    // horizontally in that band.
    const double textLeft = kBadgeX + kBadgeR + 8, textWidth = kHintW - 14 - textLeft;
    // The block of lines is centred on the card's middle, 39.5: one line sits at 39.5, two at 29.5
    // and 49.5, three at 19.5, 39.5 and 59.5.
    const double top = (kHintH - 9) / 2.0 - (card.lines.size() - 1) * 10.0;
    for (size_t i = 0; i < card.lines.size(); ++i) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, card.lines[i].c_str(), &e);
        // Subtracting the bearings places the ink of each line, not its origin, centred on the
        // given point.
        cairo_move_to(cr, textLeft + (textWidth - e.width) / 2 - e.x_bearing,
                      top + i * 20 - e.height / 2 - e.y_bearing);
        set(cr, {0.29, 0.18, 0.12});
        cairo_show_text(cr, card.lines[i].c_str());
    }
}

// The hint arrow, pointing down, bobbing over eight frames.
void drawArrowFrame(cairo_t* cr, double x, int frame) {
    // One full sine over eight frames: frame 0 gives 0, frame 2 gives +6 (lowest), frame 6 gives
    // −6 (highest).
    const double bob = 6 * std::sin(2 * M_PI * frame / 8);
    cairo_save(cr);
    // Clipping to the frame's 48 by 64 cell keeps the outline from bleeding into the neighbouring
    // frames.
    cairo_rectangle(cr, x, 0, 48, 64);
    cairo_clip(cr);
    // The shape spans y −24 to 22 around 30 + bob, so at bob = ±6 it stays between 0 and 58 of the
    // 64-pixel height, and ±18 across keeps it within the 48-pixel cell.
    cairo_translate(cr, x + 24, 30 + bob);
    cairo_move_to(cr, -8, -24);
    cairo_line_to(cr, 8, -24);
    cairo_line_to(cr, 8, 2);
    cairo_line_to(cr, 18, 2);
    cairo_line_to(cr, 0, 22);
    cairo_line_to(cr, -18, 2);
    cairo_line_to(cr, -8, 2);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint(cr, kTomato, -24, 22, 2.5);
    // A translucent white bar down the left of the shaft serves as its highlight.
    cairo_rectangle(cr, -5, -21, 4, 20);
    set(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

std::vector<HintPicture> hintPictures(const std::string& folder) {
    // folder is prefixed as it stands, so it must already end with a separator.
    std::vector<HintPicture> set;
    for (const HintCard& card : hintCards())
        set.push_back({folder + "hint" + std::to_string(card.tutorial + 1) + "_" + std::to_string(card.index) + ".dds",
                       kHintW, kHintH, [card](cairo_t* cr) { drawHintCard(cr, card); }});
    // 384 = 8 × 48: the arrow sheet holds the eight bobbing frames in one row.
    set.push_back({folder + "arrow.dds", 384, 64, [](cairo_t* cr) {
                       for (int f = 0; f < 8; ++f) drawArrowFrame(cr, f * 48, f);
                   }});
    return set;
}

}  // namespace content
