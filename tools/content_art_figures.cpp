// The figures: the girl1 customer standing and the waiter standing and running.
#include <cairo.h>

#include <cmath>
#include <string>

#include "content_art_draw.h"

namespace content::art {
namespace {

const Rgb kSkin{0.99, 0.81, 0.66}, kHair{0.52, 0.26, 0.14};

// The girl1 customer standing: a big round head with a swinging ponytail and a
// bow, a flared dress with puffed sleeves (the clothes take the customer's colour), a breathing
// bob, swaying arms and hem, and a blink on frame 6. The frame's centre is her waist.
void drawGirl(cairo_t* cr, const Frame& frame, bool mask) {
    FigurePainter p{cr, mask};
    const double t = frame.phase() * 2 * M_PI, bob = std::sin(t) * 1.0, sway = std::sin(t) * 1.5,
                 swing = std::sin(t + 0.8) * 2.5;
    const double cx = frame.w / 2;
    const bool blink = frame.index == frame.count * 3 / 4;
    p.shadow(cx, 90, 15, 4);
    for (int s : {-1, 1}) {  // legs and shoes
        roundRect(cr, cx + s * 5 - 3, 72, 6, 16, 3);
        p.part(kSkin, 72, 88);
        ellipse(cr, cx + s * 5.5, 89, 5, 3);
        p.part({0.62, 0.22, 0.20}, 86, 92);
    }
    // Ponytail behind the head, swinging.
    cairo_move_to(cr, cx + 8, 16 + bob);
    cairo_curve_to(cr, cx + 22 + swing, 14 + bob, cx + 22 + swing, 34 + bob, cx + 15 + swing * 1.4, 44 + bob);
    cairo_curve_to(cr, cx + 13 + swing, 36 + bob, cx + 12, 28 + bob, cx + 6, 24 + bob);
    cairo_close_path(cr);
    p.part(kHair, 14, 44);
    // Arms, swaying a little.
    for (int s : {-1, 1}) p.limb(cx + s * 11, 48 + bob, cx + s * (14 + sway * s * 0.5), 64 + bob, kSkin, 4.5);
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * (14 + sway * s * 0.5), 66 + bob, 3, 3);
        p.part(kSkin, 63, 69);
    }
    // The dress: a bodice and a flared skirt whose hem sways.
    const double hem = 78, hs = sway * 0.6;
    cairo_move_to(cr, cx - 9, 44 + bob);
    cairo_curve_to(cr, cx - 4, 46 + bob, cx + 4, 46 + bob, cx + 9, 44 + bob);
    cairo_line_to(cr, cx + 10, 56 + bob);
    cairo_curve_to(cr, cx + 14, 64, cx + 17 + hs, 72, cx + 18 + hs, hem - 2);
    cairo_curve_to(cr, cx + 12 + hs, hem + 2, cx + 6 + hs, hem - 1, cx + hs, hem + 1);
    cairo_curve_to(cr, cx - 6 + hs, hem - 1, cx - 12 + hs, hem + 2, cx - 18 + hs, hem - 2);
    cairo_curve_to(cr, cx - 17 + hs, 72, cx - 14, 64, cx - 10, 56 + bob);
    cairo_close_path(cr);
    p.cloth(44, hem + 2);
    cairo_move_to(cr, cx - 6 + hs * 0.5, 62 + bob),
        cairo_curve_to(cr, cx - 8 + hs, 70, cx - 9 + hs, 74, cx - 8 + hs, 77);
    cairo_move_to(cr, cx + 5 + hs * 0.5, 62 + bob),
        cairo_curve_to(cr, cx + 7 + hs, 70, cx + 8 + hs, 74, cx + 8 + hs, 77);
    p.ink(0.9);                                     // folds of the skirt
    cairo_rectangle(cr, cx - 10, 55 + bob, 20, 4);  // sash, a darker shade of the dress
    p.cloth(55, 59, 0.62);
    roundRect(cr, cx - 9, 44 + bob, 18, 12, 4);
    p.sheen(cx - 4, 47 + bob, 10);
    for (int s : {-1, 1}) {  // puffed sleeves
        ellipse(cr, cx + s * 10.5, 47 + bob, 4.5, 4);
        p.cloth(43, 51);
    }
    // A little round white collar.
    cairo_move_to(cr, cx - 7, 44 + bob);
    cairo_curve_to(cr, cx - 5, 49 + bob, cx - 1, 49 + bob, cx, 46 + bob);
    cairo_curve_to(cr, cx + 1, 49 + bob, cx + 5, 49 + bob, cx + 7, 44 + bob);
    cairo_close_path(cr);
    p.part({1, 0.98, 0.94}, 44, 49);
    // Head: hair behind, the face, then the fringe over the forehead.
    const double hy = 25 + bob;
    ellipse(cr, cx, hy - 1, 15, 15);
    p.part(kHair, hy - 16, hy + 14);
    ellipse(cr, cx, hy + 2, 12.5, 12);
    p.part(kSkin, hy - 10, hy + 14);
    cairo_move_to(cr, cx - 14, hy + 1);
    cairo_curve_to(cr, cx - 15, hy - 16, cx + 15, hy - 16, cx + 14, hy + 1);
    cairo_curve_to(cr, cx + 10, hy - 5, cx + 5, hy - 7, cx + 1, hy - 4);
    cairo_curve_to(cr, cx - 4, hy - 7, cx - 10, hy - 5, cx - 14, hy + 1);
    cairo_close_path(cr);
    p.part(kHair, hy - 14, hy);
    cairo_move_to(cr, cx - 6, hy - 11), cairo_curve_to(cr, cx - 2, hy - 13, cx + 4, hy - 13, cx + 8, hy - 10);
    if (!mask)
        set(cr, {1, 0.85, 0.7}, 0.45), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);  // shine on the hair
    else
        cairo_new_path(cr);
    // The bow on the ponytail, in the customer's colour.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + 10, hy - 9);
        cairo_line_to(cr, cx + 10 + s * 5, hy - 13 - s * 2);
        cairo_line_to(cr, cx + 10 + s * 5, hy - 5 - s * 2);
        cairo_close_path(cr);
        p.cloth(hy - 15, hy - 3);
    }
    ellipse(cr, cx + 10, hy - 9, 2, 2);
    p.cloth(hy - 11, hy - 7, 0.7);
    // Face.
    for (int s : {-1, 1}) {
        if (blink) {
            cairo_move_to(cr, cx + s * 4.5 - 2, hy + 3), cairo_line_to(cr, cx + s * 4.5 + 2, hy + 3);
            p.ink(1.2);
        } else {
            ellipse(cr, cx + s * 4.5, hy + 2.5, 1.8, 2.5);
            p.solid(kInk);
            ellipse(cr, cx + s * 4.5 + 0.6, hy + 1.6, 0.7, 0.7);
            p.solid({1, 1, 1});
        }
        ellipse(cr, cx + s * 8, hy + 6.5, 2.3, 1.4);
        if (!mask)
            set(cr, {0.96, 0.50, 0.50}, 0.55), cairo_fill(cr);
        else
            cairo_new_path(cr);
    }
    cairo_arc(cr, cx, hy + 6.5, 2.6, 0.25, M_PI - 0.25);
    p.ink(1.2);
}

const Rgb kShirt{0.99, 0.98, 0.95}, kVest{0.16, 0.18, 0.26}, kTrousers{0.22, 0.22, 0.28}, kWaiterHair{0.24, 0.15, 0.10},
    kApron{0.97, 0.96, 0.92}, kBowTie{0.82, 0.16, 0.20}, kShoe{0.10, 0.09, 0.10};

void waiterHead(FigurePainter& p, double cx, double cy, bool side) {
    cairo_t* cr = p.cr;
    if (side) {
        ellipse(cr, cx + 12, cy + 2.5, 2.4, 2);  // nose, half hidden by the face
        p.part(kSkin, cy, cy + 4);
        ellipse(cr, cx, cy, 13, 13.5);
        p.part(kSkin, cy - 13, cy + 13);
        cairo_move_to(cr, cx - 14, cy + 2);  // hair, swept back by the run
        cairo_curve_to(cr, cx - 17, cy - 14, cx + 6, cy - 20, cx + 14, cy - 6);
        cairo_curve_to(cr, cx + 6, cy - 8, cx, cy - 6, cx - 4, cy - 3);
        cairo_curve_to(cr, cx - 6, cy, cx - 8, cy + 4, cx - 14, cy + 2);
        cairo_close_path(cr);
        p.part(kWaiterHair, cy - 16, cy + 4);
        ellipse(cr, cx - 5, cy + 2.5, 2, 2.6), p.part(kSkin, cy, cy + 5);  // ear
        ellipse(cr, cx + 7, cy, 1.6, 2.3), p.solid(kInk);
        cairo_move_to(cr, cx + 5, cy - 4.5), cairo_line_to(cr, cx + 9, cy - 4), p.ink(1.2);
        cairo_arc(cr, cx + 7, cy + 5, 3, 0.2, M_PI / 2), p.ink(1.2);
        return;
    }
    for (int s : {-1, 1}) ellipse(cr, cx + s * 12.5, cy + 2, 2.5, 3.2), p.part(kSkin, cy - 1, cy + 5);  // ears
    ellipse(cr, cx, cy, 12.5, 13);
    p.part(kSkin, cy - 13, cy + 13);
    cairo_move_to(cr, cx - 13, cy);  // neat short hair with a side parting and a small quiff
    cairo_curve_to(cr, cx - 15, cy - 17, cx + 14, cy - 19, cx + 13, cy - 1);
    cairo_curve_to(cr, cx + 9, cy - 8, cx + 2, cy - 9, cx - 3, cy - 6);
    cairo_curve_to(cr, cx - 6, cy - 5, cx - 10, cy - 4, cx - 13, cy);
    cairo_close_path(cr);
    p.part(kWaiterHair, cy - 16, cy);
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * 4.5, cy + 1.5, 1.7, 2.4), p.solid(kInk);
        cairo_move_to(cr, cx + s * 4.5 - 2, cy - 3.5), cairo_line_to(cr, cx + s * 4.5 + 2, cy - 3.8 + s * 0.3),
            p.ink(1.1);
    }
    cairo_arc(cr, cx, cy + 5.5, 3.2, 0.3, M_PI - 0.3);
    p.ink(1.2);
}

// Vest over a white shirt with a red bow tie; centred on cx, from top (shoulders) to bottom.
void waiterTorso(FigurePainter& p, double cx, double top, double bottom) {
    cairo_t* cr = p.cr;
    roundRect(cr, cx - 14, top, 28, bottom - top, 8);
    p.part(kShirt, top, bottom);
    cairo_move_to(cr, cx - 14, top + 7);
    cairo_curve_to(cr, cx - 12, top + 2, cx - 8, top + 1, cx - 5, top + 1);
    cairo_line_to(cr, cx, top + 13);
    cairo_line_to(cr, cx + 5, top + 1);
    cairo_curve_to(cr, cx + 8, top + 1, cx + 12, top + 2, cx + 14, top + 7);
    cairo_line_to(cr, cx + 13, bottom);
    cairo_line_to(cr, cx - 13, bottom);
    cairo_close_path(cr);
    p.part(kVest, top, bottom);
    for (int i = 0; i < 2; ++i) ellipse(cr, cx, top + 16 + i * 5, 1.1, 1.1), p.solid({0.85, 0.75, 0.45});  // buttons
    cairo_move_to(cr, cx - 6, top + 1), cairo_line_to(cr, cx + 6, top + 5.5), cairo_line_to(cr, cx + 6, top + 1),
        cairo_line_to(cr, cx - 6, top + 5.5);
    cairo_close_path(cr);
    p.part(kBowTie, top, top + 6);
}

// The long white bistro apron from the waist down, its hem swinging by `swing` pixels.
void waiterApron(FigurePainter& p, double cx, double top, double bottom, double swing) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, cx - 13, top);
    cairo_line_to(cr, cx + 13, top);
    cairo_line_to(cr, cx + 14 + swing, bottom);
    cairo_curve_to(cr, cx + 5 + swing, bottom + 2, cx - 5 + swing, bottom + 2, cx - 14 + swing, bottom);
    cairo_close_path(cr);
    p.part(kApron, top, bottom);
    cairo_move_to(cr, cx - 4, top + 4), cairo_line_to(cr, cx - 5 + swing, bottom - 2);
    cairo_move_to(cr, cx + 5, top + 4), cairo_line_to(cr, cx + 6 + swing, bottom - 2);
    cairo_set_source_rgba(cr, 0.5, 0.45, 0.4, 0.5), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    cairo_rectangle(cr, cx - 14, top - 1, 28, 3);  // waistband
    p.part({0.90, 0.88, 0.84}, top - 1, top + 2);
}

// The waiter at rest: breathing, with a towel over his forearm.
void drawWaiterStand(cairo_t* cr, const Frame& frame) {
    FigurePainter p{cr, false};
    const double cx = frame.w / 2, bob = std::sin(frame.phase() * 2 * M_PI) * 0.8;
    p.shadow(cx, 90, 18, 4.5);
    for (int s : {-1, 1}) {
        p.limb(cx + s * 6, 66, cx + s * 6, 85, kTrousers, 8);
        ellipse(cr, cx + s * 7, 88, 6.5, 3.2), p.part(kShoe, 85, 91);
    }
    for (int s : {-1, 1}) p.limb(cx + s * 14, 44 + bob, cx + s * 17, 63 + bob, kShirt, 6);
    for (int s : {-1, 1}) ellipse(cr, cx + s * 17, 66 + bob, 3.5, 3.5), p.part(kSkin, 62, 70);
    waiterTorso(p, cx, 37 + bob, 64 + bob);
    waiterApron(p, cx, 62 + bob * 0.5, 80, 0);
    roundRect(cr, cx + 13, 57 + bob, 10, 8, 2);  // towel over the forearm
    p.part({0.96, 0.96, 0.98}, 57, 65);
    cairo_move_to(cr, cx + 14, 61 + bob), cairo_line_to(cr, cx + 22, 61 + bob);
    cairo_set_source_rgba(cr, 0.35, 0.5, 0.8, 0.8), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    waiterHead(p, cx, 24 + bob, false);
}

// The waiter running to the right: a long stride with bent knees, arms swinging
// against the legs, leaning into the run.
void drawWaiterRunRight(cairo_t* cr, const Frame& frame) {
    FigurePainter p{cr, false};
    const double phase = frame.phase() * 2 * M_PI, lift = std::fabs(std::cos(phase)) * 2.5;
    const double cx = frame.w / 2 - 2, hipY = 64 - lift;
    p.shadow(cx + 1, 90, 16, 4);
    auto leg = [&](double a, bool far) {             // a > 0: leg forward
        const double knee = a < 0 ? 1.5 * -a : 0.1;  // the trailing leg lifts its heel
        const double kx = cx + std::sin(a) * 11, ky = hipY + std::cos(a) * 11;
        const double fx = kx + std::sin(a - knee) * 11, fy = ky + std::cos(a - knee) * 11;
        const Rgb trousers = far ? shade(kTrousers, 0.78) : kTrousers;
        p.limb(cx, hipY, kx, ky, trousers, 8);
        p.limb(kx, ky, fx, fy, trousers, 7);
        ellipse(cr, fx + 3, fy + 2, 6, 3);
        p.part(far ? shade(kShoe, 0.8) : kShoe, fy - 1, fy + 5);
    };
    const double stride = std::sin(phase) * 0.6;
    leg(-stride, true);
    p.limb(cx + 1, 44 - lift, cx - std::sin(phase) * 9 + 1, 58 - lift, shade(kShirt, 0.85), 5.5);  // far arm
    leg(stride, false);
    waiterApron(p, cx + 2, hipY - 2, 78 - lift, -stride * 6);
    cairo_save(cr);
    cairo_translate(cr, cx + 1, hipY);
    cairo_rotate(cr, 0.14);  // leaning into the run
    waiterTorso(p, 0, -27, 0);
    cairo_restore(cr);
    const double handX = cx + std::sin(phase) * 10 + 3, handY = 58 - lift - std::fabs(std::sin(phase)) * 2;
    p.limb(cx + 3, 43 - lift, handX, handY, kShirt, 5.5);  // near arm
    ellipse(cr, handX, handY + 2, 3.3, 3.3), p.part(kSkin, handY - 2, handY + 6);
    waiterHead(p, cx + 6, 24 - lift, true);
}

}  // namespace

void addFigureArt(ArtList& list, const ArtContext&) {
    const std::string girl = "data/game/characters/girl1/stand/";
    list.push_back({girl + "stand.dds", [](cairo_t* cr, const Frame& f) { drawGirl(cr, f, false); }});
    list.push_back({girl + "stand_mask.dds", [](cairo_t* cr, const Frame& f) {
                        cairo_set_source_rgb(cr, 0, 0, 0);  // opaque: the picture's alpha alone shapes the figure
                        cairo_paint(cr);
                        drawGirl(cr, f, true);
                    }});
    const std::string waiter = "data/game/characters/waiter/";
    list.push_back({waiter + "waiter_stand.dds", drawWaiterStand});
    list.push_back({waiter + "waiter_run_right.dds", drawWaiterRunRight});
}

}  // namespace content::art
