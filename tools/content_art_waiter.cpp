// The waiter: standing (empty-handed, with one or two things held up), tired, singing on the
// podium, on the phone, and running in six directions with empty hands, one hand or both hands
// full. The holding hands sit exactly on the hand anchors of waiter.ini, where the game draws
// the carried items, in every frame.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content_art_draw.h"
#include "platform/ini.h"

namespace content::art {
namespace {

const Rgb kSkin{0.99, 0.81, 0.66}, kShirt{0.99, 0.98, 0.95}, kVest{0.16, 0.18, 0.26}, kTrousers{0.22, 0.22, 0.28},
    kHair{0.24, 0.15, 0.10}, kApron{0.97, 0.96, 0.92}, kBowTie{0.82, 0.16, 0.20}, kShoe{0.10, 0.09, 0.10};

// Which way the waiter faces: seen from the side (running right; left is its mirror), from
// the front (running down), from the back (running up), and the two diagonals.
enum class View { kSide, kFront, kBack, kFrontLeft, kBackRight };

struct Anchor {
    double x = 0, y = 0;
};
// Hand anchors of one animation: hand 0 (left) and hand 1 (right), from the frame's centre.
struct Hands {
    int held = 0;  // 0, 1 or 2 hands hold something
    Anchor at[2];
};

// ---- Parts -------------------------------------------------------------------------------------

void head(FigurePainter& p, double cx, double cy, View view, int mouth = 0) {
    cairo_t* cr = p.cr;
    if (view == View::kSide) {
        ellipse(cr, cx + 12, cy + 2.5, 2.4, 2);  // the nose, half hidden by the face
        p.part(kSkin, cy, cy + 4);
        ellipse(cr, cx, cy, 13, 13.5);
        p.part(kSkin, cy - 13, cy + 13);
        cairo_move_to(cr, cx - 14, cy + 2);  // hair, swept back by the run
        cairo_curve_to(cr, cx - 17, cy - 14, cx + 6, cy - 20, cx + 14, cy - 6);
        cairo_curve_to(cr, cx + 6, cy - 8, cx, cy - 6, cx - 4, cy - 3);
        cairo_curve_to(cr, cx - 6, cy, cx - 8, cy + 4, cx - 14, cy + 2);
        cairo_close_path(cr);
        p.part(kHair, cy - 16, cy + 4);
        ellipse(cr, cx - 5, cy + 2.5, 2, 2.6), p.part(kSkin, cy, cy + 5);  // the ear
        ellipse(cr, cx + 7, cy, 1.6, 2.3), p.solid(kInk);
        cairo_move_to(cr, cx + 5, cy - 4.5), cairo_line_to(cr, cx + 9, cy - 4), p.ink(1.2);
        cairo_arc(cr, cx + 7, cy + 5, 3, 0.2, M_PI / 2), p.ink(1.2);
        return;
    }
    const bool back = view == View::kBack || view == View::kBackRight;
    const double turn = view == View::kFrontLeft ? -3 : view == View::kBackRight ? 3 : 0;
    for (int s : {-1, 1}) {  // ears
        if (turn * s > 0 && !back) continue;
        ellipse(cr, cx + s * 12.5 + turn * 0.3, cy + 2, 2.5, 3.2), p.part(kSkin, cy - 1, cy + 5);
    }
    ellipse(cr, cx, cy, 12.5, 13);
    p.part(kSkin, cy - 13, cy + 13);
    if (back) {  // the back of the head: all hair, a little neck showing
        cairo_move_to(cr, cx - 13, cy + 6);
        cairo_curve_to(cr, cx - 16, cy - 18, cx + 16, cy - 18, cx + 13, cy + 6);
        cairo_curve_to(cr, cx + 6, cy + 10, cx - 6, cy + 10, cx - 13, cy + 6);
        cairo_close_path(cr);
        p.part(kHair, cy - 16, cy + 9);
        cairo_move_to(cr, cx - 3, cy - 10), cairo_curve_to(cr, cx, cy - 6, cx + 2, cy - 2, cx + 1, cy + 4);
        p.ink(0.8);
        return;
    }
    cairo_move_to(cr, cx - 13, cy);  // neat short hair with a side parting and a small quiff
    cairo_curve_to(cr, cx - 15, cy - 17, cx + 14, cy - 19, cx + 13, cy - 1);
    cairo_curve_to(cr, cx + 9, cy - 8, cx + 2, cy - 9, cx - 3, cy - 6);
    cairo_curve_to(cr, cx - 6, cy - 5, cx - 10, cy - 4, cx - 13, cy);
    cairo_close_path(cr);
    p.part(kHair, cy - 16, cy);
    const double fx = cx + turn;
    for (int s : {-1, 1}) {
        if (mouth == 3) {  // eyes shut while singing
            cairo_arc(cr, fx + s * 4.5, cy + 2.5, 2, M_PI * 1.1, M_PI * 1.9), p.ink(1.2);
        } else {
            ellipse(cr, fx + s * 4.5, cy + 1.5, 1.7, 2.4), p.solid(kInk);
        }
        cairo_move_to(cr, fx + s * 4.5 - 2, cy - 3.5), cairo_line_to(cr, fx + s * 4.5 + 2, cy - 3.8 + s * 0.3);
        p.ink(1.1);
    }
    if (mouth == 0) {
        cairo_arc(cr, fx, cy + 5.5, 3.2, 0.3, M_PI - 0.3);
        p.ink(1.2);
    } else {  // talking or singing: an open mouth
        ellipse(cr, fx, cy + 6.5, mouth == 3 ? 2.8 : 2.4, mouth == 1 ? 1.2 : 2.6);
        p.part({0.55, 0.12, 0.12}, cy + 4, cy + 9);
    }
}

// Vest over a white shirt with a red bow tie; from the back, the vest's strap.
void torso(FigurePainter& p, double cx, double top, double bottom, bool back) {
    cairo_t* cr = p.cr;
    roundRect(cr, cx - 14, top, 28, bottom - top, 8);
    p.part(back ? kVest : kShirt, top, bottom);
    if (back) {
        cairo_rectangle(cr, cx - 13, top + 14, 26, 4);  // the vest's strap and buckle
        p.part(shade(kVest, 1.3), top + 14, top + 18);
        roundRect(cr, cx - 2.5, top + 13.5, 5, 5, 1), p.part({0.85, 0.75, 0.45}, top + 13, top + 19);
        cairo_rectangle(cr, cx - 5, top - 1, 10, 3), p.part(kShirt, top - 1, top + 2);  // the collar
        return;
    }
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

// The long white bistro apron, its hem swinging; from the back only its strings and bow.
void apron(FigurePainter& p, double cx, double top, double bottom, double swing, bool back) {
    cairo_t* cr = p.cr;
    if (back) {
        cairo_rectangle(cr, cx - 14, top - 1, 28, 3);
        p.part({0.90, 0.88, 0.84}, top - 1, top + 2);
        for (int s : {-1, 1}) {
            ellipse(cr, cx + s * 4, top + 1, 4, 2.5);
            p.part(kApron, top - 2, top + 4);
            cairo_move_to(cr, cx + s * 1, top + 2), cairo_line_to(cr, cx + s * 4 + swing * 0.5, top + 12);
            p.ink(2.6);
        }
        return;
    }
    cairo_move_to(cr, cx - 13, top);
    cairo_line_to(cr, cx + 13, top);
    cairo_line_to(cr, cx + 14 + swing, bottom);
    cairo_curve_to(cr, cx + 5 + swing, bottom + 2, cx - 5 + swing, bottom + 2, cx - 14 + swing, bottom);
    cairo_close_path(cr);
    p.part(kApron, top, bottom);
    cairo_move_to(cr, cx - 4, top + 4), cairo_line_to(cr, cx - 5 + swing, bottom - 2);
    cairo_move_to(cr, cx + 5, top + 4), cairo_line_to(cr, cx + 6 + swing, bottom - 2);
    cairo_set_source_rgba(cr, 0.5, 0.45, 0.4, 0.5), cairo_set_line_width(cr, 1), cairo_stroke(cr);
    cairo_rectangle(cr, cx - 14, top - 1, 28, 3);  // the waistband
    p.part({0.90, 0.88, 0.84}, top - 1, top + 2);
}

// An arm from the shoulder to the hand, bending its elbow outwards and down when the hand is
// nearer than the arm is long.
void armTo(FigurePainter& p, double sx, double sy, double hx, double hy, double out, bool far = false) {
    const double upper = 11, fore = 10, dx = hx - sx, dy = hy - sy, d = std::hypot(dx, dy);
    double ex = sx + dx / 2, ey = sy + dy / 2;
    if (d < upper + fore && d > 0.01) {
        const double along = (upper * upper - fore * fore + d * d) / (2 * d);
        const double across = std::sqrt(std::max(0.0, upper * upper - along * along));
        double nx = -dy / d, ny = dx / d;                 // a normal of the shoulder-hand line
        if (nx * out + ny * 0.6 < 0) nx = -nx, ny = -ny;  // the elbow goes out and down
        ex = sx + dx / d * along + nx * across, ey = sy + dy / d * along + ny * across;
    }
    const Rgb sleeve = far ? shade(kShirt, 0.85) : kShirt;
    p.limb(sx, sy, ex, ey, sleeve, 6);
    p.limb(ex, ey, hx, hy, sleeve, 5.5);
    ellipse(p.cr, hx, hy, 3.4, 3.4);
    p.part(far ? shade(kSkin, 0.85) : kSkin, hy - 3.5, hy + 3.5);
}

// ---- Standing, tired, singing, speaking --------------------------------------------------------

struct Pose {
    double bob = 0, slump = 0;  // breathing; the tired waiter sinks and leans forward
    int mouth = 0;              // 0 smile, 1 and 2 talking, 3 singing
};

void standingBody(FigurePainter& p, double cx, const Pose& pose) {
    cairo_t* cr = p.cr;
    p.shadow(cx, 90, 18, 4.5);
    for (int s : {-1, 1}) {
        p.limb(cx + s * 6, 66, cx + s * 6, 85, kTrousers, 8);
        ellipse(cr, cx + s * 7, 88, 6.5, 3.2), p.part(kShoe, 85, 91);
    }
    const double top = 37 + pose.bob + pose.slump;
    torso(p, cx, top, 64 + pose.bob, false);
    apron(p, cx, 62 + pose.bob * 0.5, 80, 0, false);
}

// Standing with `hands.held` hands up at their anchors; a free right hand carries the towel.
void drawStand(cairo_t* cr, const Frame& f, const Hands& hands) {
    FigurePainter p{cr, false};
    const double cx = f.w / 2, cy = f.h / 2, bob = std::sin(f.phase() * 2 * M_PI) * 0.8;
    Pose pose;
    pose.bob = bob;
    for (int s : {-1, 1}) {  // free arms hang behind the torso's sides
        const int hand = s < 0 ? 0 : 1;
        if (hand < hands.held) continue;
        p.limb(cx + s * 14, 44 + bob, cx + s * 17, 63 + bob, kShirt, 6);
        ellipse(cr, cx + s * 17, 66 + bob, 3.5, 3.5), p.part(kSkin, 62, 70);
    }
    standingBody(p, cx, pose);
    if (hands.held < 2) {  // the towel over the free right forearm
        roundRect(cr, cx + 13, 57 + bob, 10, 8, 2);
        p.part({0.96, 0.96, 0.98}, 57, 65);
        cairo_move_to(cr, cx + 14, 61 + bob), cairo_line_to(cr, cx + 22, 61 + bob);
        cairo_set_source_rgba(cr, 0.35, 0.5, 0.8, 0.8), cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    }
    head(p, cx, 24 + bob, View::kFront);
    for (int h = 0; h < hands.held; ++h) {
        const double s = h == 0 ? -1 : 1;
        armTo(p, cx + s * 13, 44 + bob, cx + hands.at[h].x, cy + hands.at[h].y, s);
    }
}

// Tired after a long walk: he sags, wipes his brow with the towel, sweats, and straightens.
void drawTired(cairo_t* cr, const Frame& f) {
    FigurePainter p{cr, false};
    const double cx = f.w / 2, t = f.count > 1 ? double(f.index) / (f.count - 1) : 0;
    const double sag = std::sin(t * M_PI) * 4, wipe = t > 0.25 && t < 0.75 ? std::sin((t - 0.25) * 2 * M_PI) : 0;
    Pose pose;
    pose.bob = sag;
    p.limb(cx - 14, 44 + sag, cx - 16, 63 + sag, kShirt, 6);
    ellipse(cr, cx - 16, 66 + sag, 3.5, 3.5), p.part(kSkin, 62, 70);
    standingBody(p, cx, pose);
    head(p, cx, 25 + sag * 1.2, View::kFront, sag > 2 ? 1 : 0);
    // The right hand comes up to the forehead with the towel.
    const double hx = cx + 17 - wipe * 12, hy = 64 + sag - wipe * 46;
    armTo(p, cx + 13, 44 + sag, hx, hy, 1);
    roundRect(cr, hx - 4, hy - 3, 9, 7, 2);
    p.part({0.96, 0.96, 0.98}, hy - 3, hy + 4);
    if (sag > 1.5) {  // sweat drops flying off
        for (int s : {-1, 1}) {
            const double dx = cx + s * 16, dy = 12 + sag;
            cairo_move_to(cr, dx, dy - 4);
            cairo_curve_to(cr, dx + 3, dy, dx + 2, dy + 3, dx, dy + 3);
            cairo_curve_to(cr, dx - 2, dy + 3, dx - 3, dy, dx, dy - 4);
            set(cr, {0.55, 0.80, 1.0}), cairo_fill_preserve(cr);
            inkLine(cr, 0.8);
        }
    }
}

void musicNote(cairo_t* cr, double x, double y, double alpha) {
    ellipse(cr, x, y, 2.6, 2), set(cr, kInk, alpha), cairo_fill(cr);
    cairo_move_to(cr, x + 2.2, y), cairo_line_to(cr, x + 2.2, y - 8), cairo_line_to(cr, x + 5.5, y - 6);
    set(cr, kInk, alpha), cairo_set_line_width(cr, 1.3), cairo_stroke(cr);
}

// Singing on the podium: swaying, arms opening wide and closing to the heart, notes rising.
void drawEntertain(cairo_t* cr, const Frame& f) {
    FigurePainter p{cr, false};
    const double t = f.phase() * 2 * M_PI, cx = f.w / 2 + std::sin(t) * 2, bob = std::sin(t * 2) * 1;
    Pose pose;
    pose.bob = bob;
    pose.mouth = 3;
    standingBody(p, cx, pose);
    head(p, cx, 24 + bob, View::kFront, 3);
    const double open = (std::sin(t) + 1) / 2;
    for (int s : {-1, 1}) {
        const double hx = cx + s * (8 + open * 19), hy = 50 - open * 22 + bob;
        armTo(p, cx + s * 13, 44 + bob, hx, hy, s);
    }
    for (int k = 0; k < 3; ++k) {
        const double rise = std::fmod(f.phase() + k / 3.0, 1.0);
        const double x = k == 0 ? cx - 25 : cx + 15 + k * 5;  // beside the head, never across the face
        musicNote(cr, x + std::sin(rise * 6 + k) * 2, 20 - rise * 16, 1 - rise * 0.7);
    }
}

// On the phone: the red handset at his ear, the other hand talking along.
void drawSpeak(cairo_t* cr, const Frame& f) {
    FigurePainter p{cr, false};
    const double t = f.phase() * 2 * M_PI, cx = f.w / 2, bob = std::sin(t) * 0.6;
    Pose pose;
    pose.bob = bob;
    pose.mouth = f.index % 2 ? 1 : 2;
    standingBody(p, cx, pose);
    head(p, cx, 24 + bob, View::kFront, pose.mouth);
    armTo(p, cx - 13, 44 + bob, cx - 13, 30 + bob, -1);  // the hand at the ear
    cairo_save(cr);
    cairo_translate(cr, cx - 13, 26 + bob);
    cairo_rotate(cr, 1.35);
    roundRect(cr, -9, -2.5, 18, 5, 2.5);
    paint(cr, {0.86, 0.22, 0.20}, -2.5, 2.5, 1.4);
    cairo_restore(cr);
    const double gesture = std::sin(t * 2);
    armTo(p, cx + 13, 44 + bob, cx + 20 + gesture * 3, 56 - gesture * 6 + bob, 1);
}

// ---- Running -------------------------------------------------------------------------------

// The body running in a view, without the arms that hold things; the free arms swing.
void runBody(FigurePainter& p, const Frame& f, View view, const Hands& hands) {
    cairo_t* cr = p.cr;
    const double phase = f.phase() * 2 * M_PI, lift = std::fabs(std::cos(phase)) * 2.5;
    const double cx = f.w / 2, hipY = 64 - lift, stride = std::sin(phase);
    const bool back = view == View::kBack || view == View::kBackRight;
    const double diagonal = view == View::kFrontLeft ? -1 : view == View::kBackRight ? 1 : 0;
    p.shadow(cx, 90, 17, 4.5);
    // Legs seen from the front or the back: the lifted foot rises and comes towards the eye.
    for (int s : {-1, 1}) {
        const double up = std::max(0.0, s * stride) * (back ? 5 : 7), x = cx + s * 6 + diagonal * s * stride * 3;
        const double footY = 87 - up;
        p.limb(cx + s * 6, hipY, x, footY - 3, s * stride > 0 ? kTrousers : shade(kTrousers, 0.85), 8);
        ellipse(cr, x + diagonal * 2, footY, 6.5, back ? 2.6 : 3.4);
        p.part(kShoe, footY - 3, footY + 3);
    }
    // Free arms swing against the legs, behind the torso when seen from the back.
    auto freeArm = [&](int hand) {
        if (hand < hands.held) return;
        const double s = hand == 0 ? -1 : 1, swing = -s * stride * (back ? -1 : 1);
        const double hx = cx + s * 18, hy = 62 - lift + swing * 4;
        p.limb(cx + s * 13, 44 - lift, hx, hy, kShirt, 6);
        ellipse(cr, hx, hy + 2, 3.4, 3.4), p.part(kSkin, hy - 2, hy + 6);
    };
    freeArm(0), freeArm(1);
    torso(p, cx + diagonal, 37 - lift, hipY, back);
    apron(p, cx + diagonal, hipY - 2, 80 - lift, -stride * 2 * diagonal, back);
    head(p, cx + diagonal * 2, 24 - lift, view);
}

// The run seen from the side (to the right): a long stride, a lean, the far arm behind.
void runSide(FigurePainter& p, const Frame& f, const Hands& hands) {
    cairo_t* cr = p.cr;
    const double phase = f.phase() * 2 * M_PI, lift = std::fabs(std::cos(phase)) * 2.5;
    const double cx = f.w / 2 - 2, hipY = 64 - lift;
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
    if (hands.held < 1)
        p.limb(cx + 1, 44 - lift, cx - std::sin(phase) * 9 + 1, 58 - lift, shade(kShirt, 0.85), 5.5);  // far arm
    leg(stride, false);
    apron(p, cx + 2, hipY - 2, 78 - lift, -stride * 6, false);
    cairo_save(cr);
    cairo_translate(cr, cx + 1, hipY);
    cairo_rotate(cr, 0.14);  // leaning into the run
    torso(p, 0, -27, 0, false);
    cairo_restore(cr);
    if (hands.held < 2) {
        const double handX = cx + std::sin(phase) * 10 + 3, handY = 58 - lift - std::fabs(std::sin(phase)) * 2;
        p.limb(cx + 3, 43 - lift, handX, handY, kShirt, 5.5);  // near arm
        ellipse(cr, handX, handY + 2, 3.3, 3.3), p.part(kSkin, handY - 2, handY + 6);
    }
    head(p, cx + 6, 24 - lift, View::kSide);
}

// Running in a view; holding hands go to their anchors (drawn last, over the body).
void drawRun(cairo_t* cr, const Frame& f, View view, const Hands& hands, bool mirrored) {
    if (mirrored) {
        cairo_translate(cr, f.w, 0);
        cairo_scale(cr, -1, 1);
    }
    FigurePainter p{cr, false};
    const double lift = std::fabs(std::cos(f.phase() * 2 * M_PI)) * 2.5, cx = f.w / 2, cy = f.h / 2;
    if (view == View::kSide)
        runSide(p, f, hands);
    else
        runBody(p, f, view, hands);
    for (int h = 0; h < hands.held; ++h) {
        // Anchors are given on screen; in a mirrored sheet they are mirrored back.
        const double ax = mirrored ? -hands.at[h].x : hands.at[h].x, ay = hands.at[h].y;
        const double s = ax < 0 ? -1 : 1;
        const double sx = view == View::kSide ? cx - 1 + (ax > 0 ? 4 : -1) : cx + s * 13;
        armTo(p, sx, 44 - lift, cx + ax, cy + ay, s, view == View::kBack || view == View::kBackRight);
    }
}

// ---- The sheets and their anchors ------------------------------------------------------------------

Hands readHands(const IniFile& ini, const std::string& prefix, int held) {
    Hands h;
    h.held = held;
    for (int i = 0; i < 2; ++i) {
        const std::string side = i ? "_right" : "_left";
        h.at[i].x = ini.getInt("OFFSET", prefix + side + "_x", 0);
        h.at[i].y = ini.getInt("OFFSET", prefix + side + "_y", 0);
    }
    return h;
}

}  // namespace

void drawWaiterPortrait(cairo_t* cr, double cx, double cy) {
    FigurePainter p{cr, false};
    torso(p, cx, cy + 11, cy + 30, false);
    head(p, cx, cy, View::kFront);
}

void addWaiterArt(ArtList& list, const ArtContext& context) {
    const IniFile ini = IniFile::load(context.configDir + "/waiter.ini");
    const std::string w = "data/game/characters/waiter/waiter_";
    for (int held = 0; held <= 2; ++held) {
        const std::string n = held ? std::to_string(held) : "";
        const Hands hands = readHands(ini, "STAND" + n, held);
        list.push_back({w + "stand" + n + ".dds", [hands](cairo_t* cr, const Frame& f) { drawStand(cr, f, hands); }});
    }
    list.push_back({w + "stand_tired.dds", drawTired});
    list.push_back({w + "entertain.dds", drawEntertain});
    list.push_back({w + "speak.dds", drawSpeak});
    struct Run {
        const char* file;
        const char* prefix;
        View view;
        bool mirrored;
    };
    const Run runs[] = {
        {"up", "RUN_UP", View::kBack, false},      {"up_right", "RUN_UP_RIGHT", View::kBackRight, false},
        {"down", "RUN_DOWN", View::kFront, false}, {"down_left", "RUN_DOWN_LEFT", View::kFrontLeft, false},
        {"left", "RUN_LEFT", View::kSide, true},   {"right", "RUN_RIGHT", View::kSide, false}};
    for (const Run& run : runs)
        for (int held = 0; held <= 2; ++held) {
            const std::string n = held ? std::to_string(held) : "";
            const Hands hands = readHands(ini, run.prefix + n, held);
            const View view = run.view;
            const bool mirrored = run.mirrored;
            list.push_back({w + "run_" + run.file + n + ".dds", [hands, view, mirrored](cairo_t* cr, const Frame& f) {
                                drawRun(cr, f, view, hands, mirrored);
                            }});
        }
}

}  // namespace content::art
