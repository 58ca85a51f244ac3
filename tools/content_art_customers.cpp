// The four customer types, standing in the queue and sitting at the tables, each pose an
// animation sheet with its "_mask" twin (the clothes that take the customer's colour), the glow
// of a grabbed sitting figure and the walking feet. One figure painter draws every type and
// pose from a stance (where the arms, the body and the face are in a frame); the types differ in
// silhouette, hair, skin and clothes.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "content_art_draw.h"

namespace content::art {
namespace {

// ---- Types -------------------------------------------------------------------------------------

enum class Kind { kGirl1, kMan1, kGirl2, kMan2 };

// One customer type's fixed appearance. The colours here go to the painter's part calls. The
// clothes drawn through cloth calls get no colour from this table.
struct Look {
    Kind kind;
    const char* folder;
    Rgb skin, hair, shoes, legs;  // legs: stockings, trousers or jeans (not tinted)
    double shoulders;             // half width of the shoulders
    // Picks the leg drawing only: stockings below the skirt hem for true, trousers from the hip
    // down for false. The torso is chosen by kind, not by this flag.
    bool female;
};

// The painter switches on each entry's own kind, not on its index, so this order only sets the
// order of the art list. Shoulder half-widths of 10, 12, 10 and 14 give torsos 20 to 28 wide.
const Look kLooks[4] = {
    {Kind::kGirl1, "girl1", {0.99, 0.81, 0.66}, {0.52, 0.26, 0.14}, {0.62, 0.22, 0.20}, {0.99, 0.81, 0.66}, 10, true},
    {Kind::kMan1, "man1", {0.96, 0.76, 0.60}, {0.22, 0.15, 0.11}, {0.14, 0.12, 0.12}, {0.28, 0.28, 0.32}, 12, false},
    {Kind::kGirl2, "girl2", {0.62, 0.42, 0.30}, {0.16, 0.11, 0.10}, {0.20, 0.30, 0.45}, {0.24, 0.30, 0.42}, 10, true},
    {Kind::kMan2, "man2", {0.90, 0.66, 0.50}, {0.58, 0.30, 0.16}, {0.42, 0.26, 0.16}, {0.30, 0.42, 0.62}, 14, false},
};

// ---- Stances -------------------------------------------------------------------------------------

enum class Face { kCalm, kSmile, kBlink, kFrown, kAngry, kFurious, kJoy, kOpen, kChew, kRead, kSip };
// Fork and glass are held only by the near right hand (index 1). The menu is drawn apart from any
// hand, between the torso and that arm.
enum class Prop { kNone, kMenu, kFork, kGlass };

// Where everything is in one frame. Arm angles are measured from hanging straight down,
// positive outwards from the body (pi is straight up); the forearm's angle is absolute too.
struct Stance {
    // Switches the legs, the arm anchors and the hip height (68 instead of 66), and moves the head
    // one unit towards the table.
    bool sitting = false;
    double bob = 0;                                                // the upper body sinks by this much (breathing)
    double jump = 0;                                               // the whole figure rises by this much
    double armUpper[2] = {0.18, 0.18}, armFore[2] = {0.12, 0.12};  // [left, right] as seen
    // Standing only: raises that foot by this many units. seatedLegs never reads it.
    double footLift[2] = {0, 0};
    double sway = 0;  // hair and hem
    double look = 0;  // eyes and mouth shift sideways (sitting figures look towards the table)
    // Range 0 .. 1. It mixes the face skin towards red with weight redness·0.6, in the picture
    // only, never in the mask.
    double redness = 0;
    // Sets eyes and mouth together. kBlink and kSip close the eyes and kRead lowers them.
    Face face = Face::kCalm;
    Prop prop = Prop::kNone;
    // Each flag adds one mark over the picture in marks(); none of them reach the mask.
    bool steam = false, vein = false, sparkle = false, waveLines = false, sweat = false;
    // Radians added to the menu's fixed -0.25 tilt. Only menu() reads it.
    double propTilt = 0;
};

// ---- The figure painter -------------------------------------------------------------------------

class Figure {
public:
    // Keeps references to look and s, so both must outlive the Figure; drawFigure builds it as a
    // temporary around a local stance. All heights are frame units measured from a fixed ground.
    // For example, w = 48 puts the centre line at x = 24.
    Figure(cairo_t* cr, const Look& look, const Stance& s, double w, bool mask)
        : cr_(cr), p_{cr, mask}, look_(look), s_(s), cx_(w / 2), mask_(mask) {
        // Outline width for the painter. sleeve() also widens its ink stroke by twice this, so the
        // outline shows on both sides of the cloth.
        p_.line = 1.6;
        // top_ is negative while jumping and is added to every height below. A jump of 3 lifts the
        // head centre from y 25 to 22.
        top_ = -s.jump;
        headX_ = cx_ + (s.sitting ? 1 : 0);
        // bob moves the head and shoulders but not the hip, so breathing squashes only the upper
        // body while the legs stay put.
        headY_ = 25 + s.bob + top_;
        shoulderY_ = 44 + s.bob + top_;
        hipY_ = (s.sitting ? 68 : 66) + top_;
    }

    // The painting order is the layering: hair behind, legs, neck, far arm, torso, menu, near arm,
    // head, and marks last. marks() reads the hand position that arm(1, false) stores, so it must
    // stay after the arms.
    void draw() {
        p_.shadow(cx_ + (s_.sitting ? 4 : 0), 90, s_.sitting ? 17 : 15, 4);
        hairBack();
        if (s_.sitting)
            seatedLegs();
        else
            standingLegs();
        roundRect(cr_, headX_ - 3.5, headY_ + 6, 7, shoulderY_ - headY_ - 3, 3);  // the neck
        p_.part(shade(look_.skin, 0.9), headY_ + 6, shoulderY_ + 3);
        // For a standing figure this call returns at once, so both standing arms end up over the
        // torso.
        arm(0, true);  // the far arm first when sitting
        torso();
        // Drawn before the right arm, so that hand lands on top of the card.
        if (s_.prop == Prop::kMenu) menu();
        arm(1, false);
        if (!s_.sitting) arm(0, false);
        // The head comes after the arms, so raised arms (hello, happy, furious) pass behind it.
        head();
        marks();
    }

private:
    // ---- Body parts ----
    void standingLegs() {
        // hemY is taken before top_ is added, and each stocking starts 6 above it, so its top
        // stays under the skirt. Girl1's standing hem is at 78 and girl2's at 80.
        const double hemY = look_.kind == Kind::kGirl1 ? 76 : 70;
        for (int i = 0; i < 2; ++i) {
            const double side = i ? 1 : -1, lift = s_.footLift[i];
            const double x = cx_ + side * (look_.kind == Kind::kMan2 ? 6.5 : 5);
            // Feet rest at 88. A jump lifts both through top_, and footLift raises one alone.
            const double footY = 88 + top_ - lift;
            if (look_.female) {
                roundRect(cr_, x - 3, hemY - 6 + top_, 6, footY - hemY + 6, 3);
                p_.part(look_.legs, hemY + top_, footY);
            } else {
                // Trousers run from 4 above the hip to 3 below the ankle, where the shoe covers
                // the end.
                roundRect(cr_, x - 4.5, hipY_ - 4, 9, footY - hipY_ + 3, 3.5);
                p_.part(look_.legs, hipY_, footY);
            }
            // Each shoe is nudged half a unit outwards by side.
            ellipse(cr_, x + side * 0.5, footY + 1, look_.kind == Kind::kMan2 ? 6 : 5, 3);
            p_.part(look_.shoes, footY - 2, footY + 4);
        }
    }

    void seatedLegs() {
        // Thighs forward (to the right, towards the table), shins down to the floor.
        for (int i = 0; i < 2; ++i) {
            // i = 0 is the far leg: it starts 1 left and 1 higher and is shaded to 0.8. It is
            // painted first, so the near leg covers it.
            const double far = i == 0, x0 = cx_ - 2 + (far ? -1 : 1), y0 = hipY_ - (far ? 1 : 0);
            // The knees rise and fall with hipY_. The shins reach down to a fixed 86 and the shoes
            // sit at a fixed 88, so a seated jump (to_angry, to_happy) stretches the shins while
            // the feet stay on the floor.
            const double knee = cx_ + 13, kneeY = hipY_ + (far ? 0 : 1.5);
            const Rgb legs = far ? shade(look_.legs, 0.8) : look_.legs;
            // Width is 5.5 for women, 8 for man1 and 9 for man2. Each shin is one narrower than
            // its thigh.
            const double width = look_.female ? 5.5 : (look_.kind == Kind::kMan2 ? 9 : 8);
            p_.limb(x0, y0, knee, kneeY, legs, width);
            p_.limb(knee, kneeY, knee + 1, 86, legs, width - 1);
            ellipse(cr_, knee + 4, 88, 5.5, 2.8);
            p_.part(far ? shade(look_.shoes, 0.8) : look_.shoes, 85, 91);
        }
    }

    void torso() {
        // t, w and hip are this frame's shoulder line, half shoulder width and hip line.
        const double t = shoulderY_, w = look_.shoulders, hip = hipY_;
        switch (look_.kind) {
            case Kind::kGirl1: {  // a dress with a flared skirt, a sash and a white collar
                // Standing, the hem hangs at 78 and follows the jump. Sitting, it falls 6 below
                // the hip across the lap. hs shifts only the lower skirt points, so the bodice
                // stays still while the hem swings.
                const double hem = s_.sitting ? hip + 6 : 78 + top_, hs = s_.sway;
                cairo_move_to(cr_, cx_ - w + 1, t);
                cairo_curve_to(cr_, cx_ - 4, t + 2, cx_ + 4, t + 2, cx_ + w - 1, t);
                cairo_line_to(cr_, cx_ + w, t + 12);
                // Seated, the skirt sweeps right over the thighs to x + 19 and back under to x -
                // 12.
                if (s_.sitting) {
                    cairo_curve_to(cr_, cx_ + 16, hip - 4, cx_ + 19, hip, cx_ + 19, hip + 4);
                    cairo_curve_to(cr_, cx_ + 10, hem + 2, cx_ - 6, hem + 2, cx_ - 12, hip + 2);
                } else {
                    cairo_curve_to(cr_, cx_ + 14, t + 20, cx_ + 17 + hs, t + 28, cx_ + 18 + hs, hem - 2);
                    cairo_curve_to(cr_, cx_ + 12 + hs, hem + 2, cx_ + 6 + hs, hem - 1, cx_ + hs, hem + 1);
                    cairo_curve_to(cr_, cx_ - 6 + hs, hem - 1, cx_ - 12 + hs, hem + 2, cx_ - 18 + hs, hem - 2);
                    cairo_curve_to(cr_, cx_ - 17 + hs, t + 28, cx_ - 14, t + 20, cx_ - w, t + 12);
                }
                cairo_close_path(cr_);
                // Each painter call here is given the vertical span its shape covers: shoulder
                // line to hem + 2 for the dress, four units for the sash.
                p_.cloth(t, hem + 2);
                cairo_rectangle(cr_, cx_ - w, t + 11, 2 * w, 4);  // the sash, a darker shade
                p_.cloth(t + 11, t + 15, 0.62);
                // The bodice goes over the top of the dress, with corners rounded by 4.
                roundRect(cr_, cx_ - w + 1, t, 2 * w - 2, 12, 4);
                p_.sheen(cx_ - 4, t + 3, 10);
                for (int side : {-1, 1}) {  // puffed sleeves
                    ellipse(cr_, cx_ + side * (w + 0.5), t + 3, 4.5, 4);
                    p_.cloth(t - 1, t + 7);
                }
                collar(t);
                break;
            }
            case Kind::kMan1: {  // a suit jacket over a white shirt and a tie
                // The jacket reaches 3 below the hip, hiding the top of the trousers at hip - 4.
                roundRect(cr_, cx_ - w, t, 2 * w, hip - t + 3, 6);
                p_.cloth(t, hip + 3);
                // A V of white shirt from the shoulders down 16 to the centre, then the red tie
                // inside it. The lapel lines follow the V's edges.
                cairo_move_to(cr_, cx_ - 5, t), cairo_line_to(cr_, cx_, t + 16), cairo_line_to(cr_, cx_ + 5, t);
                cairo_close_path(cr_);
                p_.part({0.99, 0.98, 0.95}, t, t + 16);
                cairo_move_to(cr_, cx_ - 1.6, t + 2), cairo_line_to(cr_, cx_ + 1.6, t + 2);
                cairo_line_to(cr_, cx_ + 2.2, t + 13), cairo_line_to(cr_, cx_, t + 15.5);
                cairo_line_to(cr_, cx_ - 2.2, t + 13), cairo_close_path(cr_);
                p_.part({0.72, 0.14, 0.18}, t, t + 15);
                for (int side : {-1, 1}) {  // lapels
                    cairo_move_to(cr_, cx_ + side * 5, t), cairo_line_to(cr_, cx_ + side * 1, t + 16);
                    p_.ink(1.2);
                }
                // Two buttons just right of the centre line, at 18 and 23 below the shoulders.
                for (int i = 0; i < 2; ++i) ellipse(cr_, cx_ + 2.5, t + 18 + i * 5, 1, 1), p_.solid(kInk);
                p_.sheen(cx_ - 5, t + 5, 9);
                break;
            }
            case Kind::kGirl2: {  // a blouse with a round neck, and a long skirt
                // Girl2's skirt hangs at 80 standing and swings with half the sway of girl1's.
                const double hem = s_.sitting ? hip + 6 : 80 + top_, hs = s_.sway * 0.5;
                // The skirt is drawn first, in a fixed dark colour rather than the customer's, so
                // the blouse painted next overlaps its waistband.
                cairo_move_to(cr_, cx_ - 8, hip - 2);
                if (s_.sitting) {
                    cairo_line_to(cr_, cx_ + 8, hip - 2);
                    cairo_curve_to(cr_, cx_ + 18, hip - 1, cx_ + 20, hip + 3, cx_ + 19, hem);
                    cairo_line_to(cr_, cx_ - 12, hem);
                } else {
                    cairo_line_to(cr_, cx_ + 8, hip - 2);
                    cairo_line_to(cr_, cx_ + 12 + hs, hem);
                    cairo_curve_to(cr_, cx_ + 4, hem + 2, cx_ - 4, hem + 2, cx_ - 12 + hs, hem);
                }
                cairo_close_path(cr_);
                p_.part({0.22, 0.24, 0.36}, hip - 2, hem);
                // The blouse ends 1 below the hip line, just over the skirt's top at hip - 2.
                roundRect(cr_, cx_ - w, t, 2 * w, hip - t + 1, 6);
                p_.cloth(t, hip + 1);
                // A skin ellipse makes the round neckline. Three light buttons follow down the
                // centre, 5 apart.
                ellipse(cr_, cx_, t + 1, 5, 2.5);
                p_.part(look_.skin, t - 1, t + 3);
                for (int i = 0; i < 3; ++i) ellipse(cr_, cx_, t + 7 + i * 5, 1, 1), p_.solid({0.98, 0.96, 0.90});
                p_.sheen(cx_ - 4, t + 5, 9);
                break;
            }
            case Kind::kMan2: {  // a thick sweater with a stripe across the chest, a round belly
                // The sweater bulges 2 to 3 past the shoulders between t + 16 and the hip, which
                // makes the belly.
                cairo_move_to(cr_, cx_ - w, t + 4);
                cairo_curve_to(cr_, cx_ - w, t - 1, cx_ + w, t - 1, cx_ + w, t + 4);
                cairo_curve_to(cr_, cx_ + w + 3, t + 16, cx_ + w + 2, hip, cx_ + w - 2, hip + 3);
                cairo_line_to(cr_, cx_ - w + 2, hip + 3);
                cairo_curve_to(cr_, cx_ - w - 2, hip, cx_ - w - 3, t + 16, cx_ - w, t + 4);
                cairo_close_path(cr_);
                p_.cloth(t, hip + 3);
                // The cream stripe has a fixed colour and overhangs the sweater by 1 on each side.
                cairo_rectangle(cr_, cx_ - w - 1, t + 9, 2 * w + 2, 4);
                p_.part({0.97, 0.95, 0.88}, t + 9, t + 13);
                cairo_rectangle(cr_, cx_ - w + 1, hip, 2 * w - 2, 3);  // the ribbed hem
                p_.cloth(hip, hip + 3, 0.7);
                p_.sheen(cx_ - 5, t + 5, 10);
                break;
            }
        }
    }

    // A white two-lobed collar, 14 wide and 5 deep. Only girl1's torso calls it.
    void collar(double t) {
        cairo_move_to(cr_, cx_ - 7, t);
        cairo_curve_to(cr_, cx_ - 5, t + 5, cx_ - 1, t + 5, cx_, t + 2);
        cairo_curve_to(cr_, cx_ + 1, t + 5, cx_ + 5, t + 5, cx_ + 7, t);
        cairo_close_path(cr_);
        p_.part({1, 0.98, 0.94}, t, t + 5);
    }

    // Arm i (0 left, 1 right as seen); `behind`: the far arm of a sitting figure, drawn darker.
    void arm(int i, bool behind) {
        // Only sitting figures have a far arm. draw() makes this call for standing figures too,
        // and it ends here.
        if (behind && !s_.sitting) return;
        // Standing, the arms hang at the sides; sitting in profile, both reach towards the table
        // (to the right), the far one from behind the body.
        const double side = s_.sitting ? 1 : (i ? 1 : -1);
        // Standing, each shoulder joint sits 1 outside the torso edge. Sitting in profile, both
        // arms start near the centre: x - 3 for the far arm, x + 4 for the near one.
        const double sx = s_.sitting ? cx_ + (i ? 4 : -3) : cx_ + side * (look_.shoulders + 1), sy = shoulderY_ + 3;
        const double upper = 10, fore = 9;
        // side mirrors the left arm, so a positive angle swings away from the body. For example, a
        // standing left arm at 0.18 puts the elbow 10·sin 0.18 ≈ 1.8 outwards and 10·cos 0.18 ≈
        // 9.8 below the shoulder.
        const double ex = sx + side * std::sin(s_.armUpper[i]) * upper, ey = sy + std::cos(s_.armUpper[i]) * upper;
        // The forearm angle is absolute, not added to the upper one. With armFore = -1.45
        // (standAngry), sin ≈ -0.99 carries the hand about 8.9 inwards and cos ≈ 0.12 only 1.1
        // down, so the forearms cross.
        const double hx = ex + side * std::sin(s_.armFore[i]) * fore, hy = ey + std::cos(s_.armFore[i]) * fore;
        // Only girl1 shows bare arms. The other three get sleeves 5 wide, or 6.5 for man2.
        const bool sleeveTinted = look_.kind != Kind::kGirl1;
        const double width = look_.kind == Kind::kMan2 ? 6.5 : 5;
        const Rgb skin = behind ? shade(look_.skin, 0.85) : look_.skin;
        if (sleeveTinted) {  // long sleeves in the customer's colour
            sleeve(sx, sy, ex, ey, width, behind);
            sleeve(ex, ey, hx, hy, width - 0.5, behind);
        } else {
            p_.limb(sx, sy, ex, ey, skin, 4.5);
            p_.limb(ex, ey, hx, hy, skin, 4.2);
        }
        ellipse(cr_, hx, hy + 0.5, 3.1, 3.1);
        p_.part(skin, hy - 3, hy + 3.5);
        // Kept for marks(), which draws the wave lines around the right hand.
        hand_[i][0] = hx, hand_[i][1] = hy;
        // Only the near right hand carries the fork or glass, drawn over the arm.
        if (i == 1 && !behind) prop(hx, hy);
    }

    // A limb in the customer's colour: its outline, then the cloth.
    void sleeve(double x1, double y1, double x2, double y2, double width, bool behind) {
        cairo_move_to(cr_, x1, y1), cairo_line_to(cr_, x2, y2);
        // The ink stroke is two outline widths wider than the cloth, so after the cloth stroke a
        // line of width p_.line shows on each side.
        p_.ink(width + 2 * p_.line);
        cairo_move_to(cr_, x1, y1), cairo_line_to(cr_, x2, y2);
        // The mask's sleeve grey is 0.7 for the far arm and 0.92 for the near one.
        const double grey = behind ? 0.7 : 0.92;
        if (mask_)
            cairo_set_source_rgb(cr_, grey, grey, grey);
        else
            cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, width);
        // Round caps give the sleeve rounded ends at the shoulder, elbow and wrist.
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr_);
    }

    // hx, hy is the hand centre. Both props reach up from it: the fork to hy - 10, the glass rim
    // to hy - 10 with its straw to hy - 15.
    void prop(double hx, double hy) {
        if (s_.prop == Prop::kFork) {
            cairo_move_to(cr_, hx - 1, hy + 2), cairo_line_to(cr_, hx - 3, hy - 9);
            p_.ink(2.6);
            // The same line again for the steel core, stroked over the ink outline in the picture
            // only.
            cairo_move_to(cr_, hx - 1, hy + 2), cairo_line_to(cr_, hx - 3, hy - 9);
            if (!mask_) set(cr_, kSteel), cairo_set_line_width(cr_, 1.2), cairo_stroke(cr_);
            // In the mask the steel stroke is skipped and its path is left standing. Clearing it
            // keeps that line out of the path for the food on the fork.
            cairo_new_path(cr_);
            ellipse(cr_, hx - 3, hy - 10, 2.5, 1.8);
            p_.part({0.99, 0.86, 0.50}, hy - 12, hy - 8);
        } else if (s_.prop == Prop::kGlass) {
            // A tapered glass, 7 wide at the rim and 5.6 at the base, with the rim 10 above the
            // hand.
            cairo_move_to(cr_, hx - 3.5, hy - 10), cairo_line_to(cr_, hx + 3.5, hy - 10);
            cairo_line_to(cr_, hx + 2.8, hy + 1), cairo_line_to(cr_, hx - 2.8, hy + 1);
            cairo_close_path(cr_);
            p_.part({0.99, 0.66, 0.25}, hy - 10, hy + 1);
            // The straw leans right, out of the glass.
            cairo_move_to(cr_, hx + 1, hy - 9), cairo_line_to(cr_, hx + 3, hy - 15);
            p_.ink(1.6);
        }
    }

    // The menu card held open in both hands in front of the body.
    void menu() {
        // The card's centre is 13 right of the body centre and 7 below the shoulders; it rotates
        // about that point.
        const double mx = cx_ + 13, my = shoulderY_ + 7;
        cairo_save(cr_);
        cairo_translate(cr_, mx, my);
        // A constant tilt of -0.25 rad plus the pose's small wobble.
        cairo_rotate(cr_, -0.25 + s_.propTilt);
        roundRect(cr_, -7, -9, 14, 17, 1.5);
        // A red cover 14 by 17, then a cream page inset 1.5 inside it.
        p_.part({0.78, 0.20, 0.20}, -9, 8);
        roundRect(cr_, -5.5, -7.5, 11, 14, 1);
        p_.part({0.99, 0.97, 0.90}, -7.5, 6.5);
        if (!mask_) {
            set(cr_, kInk, 0.5), cairo_set_line_width(cr_, 0.8);
            for (int l = 0; l < 4; ++l)
                cairo_move_to(cr_, -3.5, -5 + l * 3), cairo_line_to(cr_, 3.5 - (l % 2) * 2, -5 + l * 3);
            cairo_stroke(cr_);
        }
        // Restoring undoes the translate and rotate, so the near arm is drawn in frame space
        // again.
        cairo_restore(cr_);
    }

    // ---- Head ----
    void hairBack() {
        // Called first in draw(), before the body, so these shapes sit behind the head and torso.
        // Men draw nothing here.
        const double hx = headX_, hy = headY_, sw = s_.sway;
        switch (look_.kind) {
            case Kind::kGirl1:  // the ponytail, swinging
                cairo_move_to(cr_, hx + 8, hy - 9);
                // The ponytail's tip moves 1.4 times the sway, further than its root, so it swings
                // from the head.
                cairo_curve_to(cr_, hx + 22 + sw, hy - 11, hx + 22 + sw, hy + 9, hx + 15 + sw * 1.4, hy + 19);
                cairo_curve_to(cr_, hx + 13 + sw, hy + 11, hx + 12, hy + 3, hx + 6, hy - 1);
                cairo_close_path(cr_);
                p_.part(look_.hair, hy - 11, hy + 19);
                break;
            case Kind::kGirl2:  // a big round cloud of curls
                for (int i = 0; i < 9; ++i) {
                    // Nine curls spaced 1.1π/8 apart, from -1.05π to 0.05π. They form the upper
                    // half of a 14 by 13 ring around the head, reaching a little past each side.
                    const double a = -M_PI * 1.05 + i * M_PI * 1.1 / 8;
                    ellipse(cr_, hx + std::cos(a) * 14, hy + 1 + std::sin(a) * 13, 6.5, 6.5);
                }
                // A solid core fills the gaps between the curls, and all ten shapes are painted in
                // one call.
                ellipse(cr_, hx, hy + 2, 15, 13);
                p_.part(look_.hair, hy - 19, hy + 12);
                break;
            default: break;
        }
    }

    void head() {
        const double hx = headX_, hy = headY_;
        switch (look_.kind) {
            // Girl1's hair first gets a full disc behind the face; the fringe is added later in
            // hairFront.
            case Kind::kGirl1: ellipse(cr_, hx, hy - 1, 15, 15), p_.part(look_.hair, hy - 16, hy + 14); break;
            case Kind::kMan1:
            case Kind::kMan2:
                // Ears sit 12.5 either side of the head centre. They are drawn before the face, so
                // it covers their inner half.
                for (int side : {-1, 1})
                    ellipse(cr_, hx + side * 12.5, hy + 2, 2.5, 3.2), p_.part(look_.skin, hy - 1, hy + 5);
                break;
            default: break;
        }
        // The face is 25 wide and 24 tall, centred 2 below the head centre.
        ellipse(cr_, hx, hy + 2, 12.5, 12);
        Rgb skin = look_.skin;
        // For example, redness 0.7, the end of to_angry, gives a mix weight of 0.42.
        if (s_.redness > 0 && !mask_) skin = mix(skin, {0.95, 0.35, 0.30}, s_.redness * 0.6);
        p_.part(skin, hy - 10, hy + 14);
        // The beard goes on before the features, so the eyes and mouth land on top of it.
        if (look_.kind == Kind::kMan2) beard();
        hairFront();
        face();
        // Hats come last, so they cover the hairline.
        hat();
    }

    void hairFront() {
        const double hx = headX_, hy = headY_;
        switch (look_.kind) {
            case Kind::kGirl1:
                cairo_move_to(cr_, hx - 14, hy + 1);
                // The fringe is an arc over the head with a notch at the parting near hx + 1.
                cairo_curve_to(cr_, hx - 15, hy - 16, hx + 15, hy - 16, hx + 14, hy + 1);
                cairo_curve_to(cr_, hx + 10, hy - 5, hx + 5, hy - 7, hx + 1, hy - 4);
                cairo_curve_to(cr_, hx - 4, hy - 7, hx - 10, hy - 5, hx - 14, hy + 1);
                cairo_close_path(cr_);
                p_.part(look_.hair, hy - 14, hy);
                // Two triangles meet at the knot (hx + 10, hy - 9), one wing each side; the right
                // wing sits 4 higher than the left.
                for (int side : {-1, 1}) {  // the bow in the customer's colour
                    cairo_move_to(cr_, hx + 10, hy - 9);
                    cairo_line_to(cr_, hx + 10 + side * 5, hy - 13 - side * 2);
                    cairo_line_to(cr_, hx + 10 + side * 5, hy - 5 - side * 2);
                    cairo_close_path(cr_);
                    p_.cloth(hy - 15, hy - 3);
                }
                ellipse(cr_, hx + 10, hy - 9, 2, 2);
                p_.cloth(hy - 11, hy - 7, 0.7);
                break;
            case Kind::kMan1:  // neat short hair with a side parting
                cairo_move_to(cr_, hx - 13, hy);
                // The parting sits left of centre, where the lower edge of the hair rises to hy -
                // 6.
                cairo_curve_to(cr_, hx - 15, hy - 17, hx + 14, hy - 19, hx + 13, hy - 1);
                cairo_curve_to(cr_, hx + 9, hy - 8, hx + 2, hy - 9, hx - 3, hy - 6);
                cairo_curve_to(cr_, hx - 6, hy - 5, hx - 10, hy - 4, hx - 13, hy);
                cairo_close_path(cr_);
                p_.part(look_.hair, hy - 16, hy);
                break;
            case Kind::kGirl2:
                // Five curls 4.5 apart across the forehead, every other one 1.5 higher.
                for (int i = 0; i < 5; ++i) {  // curls over the forehead
                    ellipse(cr_, hx - 9 + i * 4.5, hy - 8 - (i % 2) * 1.5, 4, 3.5);
                }
                p_.part(look_.hair, hy - 13, hy - 4);
                break;
            case Kind::kMan2: break;  // the cap covers it
        }
    }

    void beard() {
        const double hx = headX_, hy = headY_;
        // The beard runs ear to ear and down past the chin to about hy + 16. Its inner edge rises
        // to hy + 9 in the middle, so man2's mouth at hy + 7.5 sits just above it.
        cairo_move_to(cr_, hx - 12, hy + 1);
        cairo_curve_to(cr_, hx - 12, hy + 16, hx + 12, hy + 16, hx + 12, hy + 1);
        cairo_curve_to(cr_, hx + 8, hy + 5, hx + 4, hy + 9, hx, hy + 9);
        cairo_curve_to(cr_, hx - 4, hy + 9, hx - 8, hy + 5, hx - 12, hy + 1);
        cairo_close_path(cr_);
        p_.part(look_.hair, hy, hy + 15);
    }

    void hat() {
        const double hx = headX_, hy = headY_;
        if (look_.kind == Kind::kGirl2) {  // a beret in the customer's colour
            // A beret 24 wide, shifted 3 right, with a small knob on top.
            ellipse(cr_, hx + 3, hy - 13, 12, 5.5);
            p_.cloth(hy - 18, hy - 8);
            ellipse(cr_, hx + 4, hy - 18.5, 1.6, 1.6);
            p_.cloth(hy - 20, hy - 17, 0.7);
        } else if (look_.kind == Kind::kMan2) {  // a flat cap in the customer's colour
            // The cap's crown runs from the ear line up to about hy - 19. A darker peak follows
            // and sticks out 4 past the right side of the head.
            cairo_move_to(cr_, hx - 13, hy - 3);
            cairo_curve_to(cr_, hx - 14, hy - 19, hx + 13, hy - 20, hx + 13, hy - 5);
            cairo_line_to(cr_, hx - 13, hy - 3);
            cairo_close_path(cr_);
            p_.cloth(hy - 19, hy - 3);
            cairo_move_to(cr_, hx - 12, hy - 3);
            cairo_curve_to(cr_, hx - 4, hy - 7, hx + 10, hy - 7, hx + 17, hy - 2);
            cairo_curve_to(cr_, hx + 10, hy + 0.5, hx - 4, hy + 0.5, hx - 12, hy - 3);
            cairo_close_path(cr_);
            p_.cloth(hy - 6, hy, 0.7);
        }
    }

    void face() {
        // look shifts the eyes, brows, cheeks and mouth but not the head. A seated figure's look
        // of 2.5 turns the face towards the table.
        const double hx = headX_ + s_.look, hy = headY_;
        const Face f = s_.face;
        // Only girl2 has glasses, drawn as rings around the eyes with a bridge between them.
        const bool glasses = look_.kind == Kind::kGirl2;
        for (int side : {-1, 1}) {
            // The eyes are 9 apart and 2.5 below the head centre.
            const double ex = hx + side * 4.5, ey = hy + 2.5;
            switch (f) {
                case Face::kBlink:
                case Face::kSip:
                    cairo_move_to(cr_, ex - 2, ey + 0.5), cairo_line_to(cr_, ex + 2, ey + 0.5), p_.ink(1.2);
                    break;
                // An upper arc from 1.1π to 1.9π gives closed, smiling eyes.
                case Face::kJoy: cairo_arc(cr_, ex, ey + 1.5, 2.2, M_PI * 1.1, M_PI * 1.9), p_.ink(1.3); break;
                case Face::kRead:
                    // The pupil is set low under a lid line, so the eyes look down at the menu.
                    ellipse(cr_, ex + 0.5, ey + 1.5, 1.7, 1.4), p_.solid(kInk);
                    cairo_move_to(cr_, ex - 2.2, ey + 0.3), cairo_line_to(cr_, ex + 2.4, ey + 0.3), p_.ink(1);
                    break;
                default:
                    // The default open eye, with a white highlight up and to the right.
                    ellipse(cr_, ex, ey, 1.8, 2.5), p_.solid(kInk);
                    ellipse(cr_, ex + 0.6, ey - 0.9, 0.7, 0.7), p_.solid({1, 1, 1});
            }
            // Brows tell the temper.
            const double tilt = f == Face::kAngry ? 1.8 : f == Face::kFurious ? 2.6 : f == Face::kFrown ? 1.0 : 0;
            // Frown 1, angry 1.8, furious 2.6. The end nearest the nose sits 0.6·tilt above ey -
            // 4.5 and the outer end 0.8·tilt below it, mirrored by side. Furious gives 1.56 above
            // and 2.08 below.
            if (tilt > 0) {
                cairo_move_to(cr_, ex - side * 2.6, ey - 4.5 - tilt * 0.6);
                cairo_line_to(cr_, ex + side * 2.2, ey - 4.5 + tilt * 0.8);
                p_.ink(1.5);
            }
            if (glasses) {
                ellipse(cr_, ex, ey, 3.4, 3.2);
                p_.ink(1.1);
            }
            // Cheeks: rosy, or red with anger.
            ellipse(cr_, hx + side * 8, hy + 6.5, 2.3, 1.4);
            // The cheek is filled only in the picture, fainter on girl2 (0.35 against 0.55). In
            // the mask its path is dropped, so it cannot join the next shape.
            if (!mask_)
                set(cr_, {0.96, 0.50, 0.50}, look_.kind == Kind::kGirl2 ? 0.35 : 0.55), cairo_fill(cr_);
            else
                cairo_new_path(cr_);
        }
        if (glasses) cairo_move_to(cr_, hx - 1.2, hy + 2), cairo_line_to(cr_, hx + 1.2, hy + 2), p_.ink(1);
        // The mouth sits 7 below the head centre, half a unit lower on man2.
        const double mx = hx, my = hy + 7 + (look_.kind == Kind::kMan2 ? 0.5 : 0);
        switch (f) {
            case Face::kCalm:
            case Face::kBlink:
            case Face::kRead: cairo_arc(cr_, mx, my - 0.5, 2.4, 0.3, M_PI - 0.3), p_.ink(1.2); break;
            case Face::kSmile: cairo_arc(cr_, mx, my - 1, 3.2, 0.2, M_PI - 0.2), p_.ink(1.4); break;
            case Face::kFrown:
                cairo_move_to(cr_, mx - 2.5, my + 0.5), cairo_line_to(cr_, mx + 2.5, my), p_.ink(1.3);
                break;
            case Face::kAngry: cairo_arc(cr_, mx, my + 3, 3, M_PI * 1.2, M_PI * 1.8), p_.ink(1.4); break;
            case Face::kFurious:
            case Face::kOpen:
            case Face::kJoy: {
                // Furious shouts with a squared mouth and, in the picture only, a white row of
                // teeth. Open and joy get a rounded open mouth.
                const bool shout = f == Face::kFurious;
                if (shout) {
                    roundRect(cr_, mx - 3.5, my - 2, 7, 4.5, 1.5);
                } else {
                    cairo_move_to(cr_, mx - 3.5, my - 1.5);
                    cairo_curve_to(cr_, mx - 3, my + 4, mx + 3, my + 4, mx + 3.5, my - 1.5);
                    cairo_close_path(cr_);
                }
                p_.part({0.55, 0.12, 0.12}, my - 2, my + 3);
                if (!mask_ && shout) {
                    cairo_rectangle(cr_, mx - 2.8, my - 1.4, 5.6, 1.3);
                    set(cr_, {1, 1, 1}), cairo_fill(cr_);
                }
                break;
            }
            // Chew is a small flat oval; sip is a round pucker.
            case Face::kChew: ellipse(cr_, mx, my, 2.2, 1.5), p_.part({0.55, 0.12, 0.12}, my - 1.5, my + 1.5); break;
            case Face::kSip: ellipse(cr_, mx, my, 1.3, 1.3), p_.part({0.55, 0.12, 0.12}, my - 1.3, my + 1.3); break;
        }
    }

    // ---- Marks over the figure (picture only) ----
    void marks() {
        if (mask_) return;
        const double hx = headX_, hy = headY_;
        // Each side of the head gets a puff, with a smaller one further out and up; the right-hand
        // pair sits 2 higher.
        if (s_.steam)
            for (int side : {-1, 1}) {
                ellipse(cr_, hx + side * 13, hy - 15 - (side > 0 ? 2 : 0), 3.5, 3);
                set(cr_, {1, 1, 1}, 0.9), cairo_fill_preserve(cr_);
                inkLine(cr_, 0.9);
                ellipse(cr_, hx + side * 17, hy - 20 - (side > 0 ? 2 : 0), 2.2, 2);
                set(cr_, {1, 1, 1}, 0.9), cairo_fill_preserve(cr_);
                inkLine(cr_, 0.9);
            }
        if (s_.vein) {  // the cross-shaped anger mark
            const double vx = hx + 10, vy = hy - 12;
            // Four strokes at quarter turns from 45°, running from radius 1.2 to 4, which leaves a
            // gap in the middle.
            for (int k = 0; k < 4; ++k) {
                const double a = k * M_PI / 2 + M_PI / 4;
                cairo_move_to(cr_, vx + std::cos(a) * 1.2, vy + std::sin(a) * 1.2);
                cairo_line_to(cr_, vx + std::cos(a) * 4, vy + std::sin(a) * 4);
            }
            set(cr_, {0.90, 0.15, 0.15}), cairo_set_line_width(cr_, 1.8), cairo_stroke(cr_);
        }
        if (s_.sweat) {
            // A drop at the left temple, pointed at the top.
            const double dx = hx - 12, dy = hy - 6;
            cairo_move_to(cr_, dx, dy - 4);
            cairo_curve_to(cr_, dx + 3, dy, dx + 2, dy + 3, dx, dy + 3);
            cairo_curve_to(cr_, dx - 2, dy + 3, dx - 3, dy, dx, dy - 4);
            set(cr_, {0.55, 0.80, 1.0}), cairo_fill_preserve(cr_);
            inkLine(cr_, 0.8);
        }
        if (s_.sparkle)
            for (int k = 0; k < 3; ++k) {
                // Three four-pointed stars over the head, 14 apart; the middle one sits 4 higher.
                star(cr_, hx - 14 + k * 14, hy - 17 - (k % 2) * 4, 3.2, 1.1, 4);
                set(cr_, {1, 0.93, 0.45}), cairo_fill_preserve(cr_);
                inkLine(cr_, 0.7);
            }
        if (s_.waveLines) {
            // hand_[1] was stored when draw() painted arm(1, false) earlier in this frame.
            const double wx = hand_[1][0], wy = hand_[1][1];
            for (int k = 0; k < 2; ++k) {
                // Two arcs, of radius 6 and 9, up and right of the hand. Starting a new sub-path
                // stops cairo joining the second arc to the end of the first.
                cairo_arc(cr_, wx, wy, 6 + k * 3, -M_PI * 0.45, -M_PI * 0.05);
                cairo_new_sub_path(cr_);
            }
            inkLine(cr_, 1.1);
        }
    }

    cairo_t* cr_;
    FigurePainter p_;
    const Look& look_;
    const Stance& s_;
    // cx_ is the frame's centre line. The others are this frame's heights, already shifted by jump
    // and bob.
    double cx_, top_, headX_, headY_, shoulderY_, hipY_;
    bool mask_;
    // The hand centres from the last arm() calls: [i][0] is x and [i][1] is y, i = 0 left and 1
    // right.
    double hand_[2][2] = {{0, 0}, {0, 0}};
};

// ---- Poses -----------------------------------------------------------------------------------------

using PoseFn = Stance (*)(const Frame&);

// turns sets the number of sine cycles per unit of phase. With turns = 2 a pose taps or shakes
// twice as often.
double wave(const Frame& f, double turns = 1) { return std::sin(f.phase() * 2 * M_PI * turns); }
// 0 .. 1 over a one-shot animation (the last frame reaches 1).
double progress(const Frame& f) { return f.count > 1 ? double(f.index) / (f.count - 1) : 1; }

// A breathing loop: the body sinks by up to 1 either way, the hair sways by up to 1.5 and the arms
// swing by 0.04 rad, all in step.
Stance standIdle(const Frame& f) {
    Stance s;
    s.bob = wave(f);
    s.sway = wave(f) * 1.5;
    s.armUpper[0] = s.armUpper[1] = 0.18 + wave(f) * 0.04;
    // One frame per sheet blinks: frame 6 of 8. With a single frame, 1·3/4 is 0, so that frame
    // blinks.
    s.face = f.index == f.count * 3 / 4 ? Face::kBlink : Face::kCalm;
    return s;
}

Stance standAngry(const Frame& f) {  // arms crossed, tapping a foot, a drop of sweat
    Stance s;
    // Clamping at 0 keeps only the positive half of each cycle, so the body dips in short beats
    // and rests between them. The right foot taps on the same beats.
    s.bob = std::max(0.0, wave(f, 2)) * 0.8;
    // A forearm angle of -1.45 swings each forearm inwards across the body, which crosses the
    // arms.
    for (int i = 0; i < 2; ++i) s.armUpper[i] = 0.25, s.armFore[i] = -1.45;
    s.footLift[1] = std::max(0.0, wave(f, 2)) * 3;
    s.face = Face::kFrown;
    s.sweat = true;
    return s;
}

Stance standFurious(const Frame& f) {  // fists up and shaking, stamping, red in the face, steaming
    Stance s;
    const double shake = wave(f, 2);
    // Upper arms at 2.0 rad, nearly overhead, shaking in opposite directions; forearms at 2.7
    // point up.
    for (int i = 0; i < 2; ++i) s.armUpper[i] = 2.0 + shake * 0.25 * (i ? 1 : -1), s.armFore[i] = 2.7;
    // The lifted foot changes each frame: even frames lift the left foot, odd frames the right.
    s.footLift[f.index % 2] = 2.5;
    // The absolute value makes the figure hop on both halves of the wave.
    s.jump = std::fabs(shake) * 1.5;
    s.face = Face::kFurious;
    s.redness = 1;
    s.steam = true;
    return s;
}

Stance standHello(const Frame& f) {
    Stance s;
    s.armUpper[1] = 2.5;
    // The right arm is raised to 2.5, and the forearm waves ±0.45 around 2.8.
    s.armFore[1] = 2.8 + wave(f, 2) * 0.45;
    s.face = Face::kOpen;
    s.waveLines = true;
    s.bob = wave(f) * 0.5;
    return s;
}

Stance standToAngry(const Frame& f) {  // the temper rises: hands to the hips, a stamp, a vein
    Stance s;
    const double t = progress(f);
    // Over the sheet the upper arms open to 0.68 and the forearms swing to -0.98, inwards to the
    // hips.
    for (int i = 0; i < 2; ++i) s.armUpper[i] = 0.18 + t * 0.5, s.armFore[i] = 0.12 - t * 1.1;
    // One hop, peaking at 3 halfway through (t = 0.5).
    s.jump = std::sin(t * M_PI) * 3;
    // With 5 frames, t runs 0, .25, .5, .75, 1. The first two frames frown, and from frame 2 on
    // the face is angry and the vein shows (t > 0.4).
    s.face = t < 0.3 ? Face::kFrown : Face::kAngry;
    s.redness = t * 0.7;
    s.vein = t > 0.4;
    return s;
}

Stance standToHappy(const Frame& f) {  // a little jump with both arms up
    Stance s;
    // up goes 0 → 1 → 0 over the sheet. At the top the jump is 7 and the arms reach 2.68 and 2.92.
    const double t = progress(f), up = std::sin(t * M_PI);
    s.jump = up * 7;
    for (int i = 0; i < 2; ++i) s.armUpper[i] = 0.18 + up * 2.5, s.armFore[i] = 0.12 + up * 2.8;
    s.face = Face::kJoy;
    s.sparkle = t > 0.2;
    s.sway = -up * 2;
    return s;
}

// The base of every sitting pose: in profile, looking 2.5 towards the table, both hands forward.
Stance seated() {
    Stance s;
    s.sitting = true;
    s.look = 2.5;
    // With 0.75 for the upper arm and 1.55 for the forearm, sin 1.55 ≈ 1, so the forearms lie
    // level and point right onto the table.
    s.armUpper[0] = s.armUpper[1] = 0.75;  // hands forward on the table
    s.armFore[0] = s.armFore[1] = 1.55;
    return s;
}

Stance sitIdle(const Frame& f) {
    Stance s = seated();
    s.bob = wave(f) * 0.8;
    s.face = f.index == f.count * 3 / 4 ? Face::kBlink : Face::kCalm;
    return s;
}

Stance sitRead(const Frame& f) {  // reading the menu held in both hands
    Stance s = seated();
    s.bob = wave(f) * 0.5;
    s.armUpper[0] = s.armUpper[1] = 0.55;
    s.armFore[0] = s.armFore[1] = 2.0;
    s.prop = Prop::kMenu;
    s.face = Face::kRead;
    s.look = 2.5 + wave(f) * 1.2;
    s.propTilt = wave(f, 2) * 0.05;
    return s;
}

Stance sitHello(const Frame& f) {  // a hand up to call the waiter
    Stance s = seated();
    s.armUpper[1] = 2.2;
    s.armFore[1] = 2.7 + wave(f, 2) * 0.4;
    s.face = Face::kOpen;
    s.waveLines = true;
    return s;
}

Stance sitEat(const Frame& f) {  // fork from the plate to the mouth, chewing
    Stance s = seated();
    // A cosine rise from 0 at phase 0 to 1 and back, so the fork starts and ends at the plate.
    const double up = (1 - std::cos(f.phase() * 2 * M_PI)) / 2;
    s.armUpper[1] = 0.75 + up * 0.75;
    s.armFore[1] = 1.55 + up * 1.45;
    s.prop = Prop::kFork;
    // The mouth opens as the fork nears it (up > 0.6) and chews the rest of the time.
    s.face = up > 0.6 ? Face::kOpen : Face::kChew;
    s.bob = up * 0.8;
    return s;
}

Stance sitDrink(const Frame& f) {  // the glass to the lips and back
    Stance s = seated();
    // Uses progress, not the phase, so the sheet plays one sweep up and back. The sip shows while
    // up > 0.5.
    const double up = std::sin(progress(f) * M_PI);
    s.armUpper[1] = 0.75 + up * 0.75;
    s.armFore[1] = 1.55 + up * 1.35;
    s.prop = Prop::kGlass;
    s.face = up > 0.5 ? Face::kSip : Face::kSmile;
    return s;
}

Stance sitToAngry(const Frame& f) {
    Stance s = seated();
    const double t = progress(f);
    // The hands draw back slightly from the table, to 0.55 and 1.25 at the end.
    s.armUpper[0] = s.armUpper[1] = 0.75 - t * 0.2;
    s.armFore[0] = s.armFore[1] = 1.55 - t * 0.3;
    // Seated, the hop is 2 at most.
    s.jump = std::sin(t * M_PI) * 2;
    s.face = t < 0.3 ? Face::kFrown : Face::kAngry;
    s.redness = t * 0.7;
    s.vein = t > 0.4;
    return s;
}

Stance sitToHappy(const Frame& f) {
    Stance s = seated();
    const double t = progress(f), up = std::sin(t * M_PI);
    // Both arms rise to 2.55 and 2.85 at the top.
    for (int i = 0; i < 2; ++i) s.armUpper[i] = 0.75 + up * 1.8, s.armFore[i] = 1.55 + up * 1.3;
    s.jump = up * 2;
    s.face = Face::kJoy;
    s.sparkle = t > 0.2;
    return s;
}

// ---- Sheets -------------------------------------------------------------------------------------

void drawFigure(cairo_t* cr, const Frame& f, const Look& look, PoseFn pose, bool mask) {
    if (mask) cairo_set_source_rgb(cr, 0, 0, 0), cairo_paint(cr);  // opaque: the picture's alpha shapes it
    // The stance is built once per frame and passed by reference to a Figure that lives only for
    // this call.
    const Stance s = pose(f);
    Figure(cr, look, s, f.w, mask).draw();
}

// The walking feet of a figure leaving the restaurant: two shoes stepping.
void drawFeet(cairo_t* cr, const Frame& f, const Look& look) {
    // The two shoes move in opposite directions by ±2, and the raised one lifts up to 4 more.
    const double cx = f.w / 2, step = std::sin(f.phase() * 2 * M_PI) * 4;
    dropShadow(cr, cx, f.h - 6, 13, 3, 0.25);
    for (int side : {-1, 1}) {
        // Only one foot lifts at a time. With step = 4, the right shoe sits at y = h - 11 and
        // lifts 4 more, while the left rests at h - 7.
        const double x = cx + side * 5, y = f.h - 9 - side * step * 0.5, lift = std::max(0.0, side * step);
        ellipse(cr, x + 1, y - lift, 5.5, 3.2);
        paint(cr, look.shoes, y - lift - 3, y - lift + 3, 1.4);
    }
}

// The glow of a grabbed sitting figure: its silhouette spread into a soft rim of light.
void drawSitGlow(cairo_t* cr, const Frame& f, const Look& look) {
    // The glow is built from the idle sitting picture (mask false), drawn for each frame drawHalo
    // passes in.
    drawHalo(
        cr, f, [&look](cairo_t* c, const Frame& g) { drawFigure(c, g, look, sitIdle, false); }, kHighlight, 4, 1);
}

// A sheet's file name inside its group folder, and the pose that fills its frames.
struct PoseSheet {
    const char* file;
    PoseFn pose;
};

// hello, to_angry and to_happy recur in kSitting, but the two groups write into different folders
// (stand/ and sit/).
const PoseSheet kStanding[] = {{"stand", standIdle},  {"angry", standAngry},      {"angry2", standFurious},
                               {"hello", standHello}, {"to_angry", standToAngry}, {"to_happy", standToHappy}};
const PoseSheet kSitting[] = {{"sit", sitIdle},    {"order", sitRead},       {"hello", sitHello},     {"eat", sitEat},
                              {"drink", sitDrink}, {"to_angry", sitToAngry}, {"to_happy", sitToHappy}};

}  // namespace

// For each look, adds a picture and a mask per pose sheet, the sit glow pair, and a picture plus a
// glow per walking step. That is 12 + 14 + 2 + 12 = 40 entries, or 42 for man2.
void addCustomerArt(ArtList& list, const ArtContext&) {
    for (const Look& look : kLooks) {
        // For example, base "data/game/characters/girl1/" yields ".../girl1/stand/angry.dds" and
        // ".../girl1/stand/angry_mask.dds".
        const std::string base = std::string("data/game/characters/") + look.folder + "/";
        // Both tuples hold their array as a pointer with its size, so one loop walks both groups.
        for (const auto& [group, sheets, count] :
             {std::tuple{"stand/", kStanding, std::size(kStanding)}, {"sit/", kSitting, std::size(kSitting)}}) {
            for (size_t i = 0; i < count; ++i) {
                const PoseFn pose = sheets[i].pose;
                const std::string path = base + group + sheets[i].file;
                // look is captured by reference into the static kLooks, so it stays valid after
                // this function returns; pose is captured by value.
                list.push_back({path + ".dds",
                                [&look, pose](cairo_t* cr, const Frame& f) { drawFigure(cr, f, look, pose, false); }});
                list.push_back({path + "_mask.dds",
                                [&look, pose](cairo_t* cr, const Frame& f) { drawFigure(cr, f, look, pose, true); }});
            }
        }
        // The glow uses the sit pose; its mask is solid black.
        list.push_back({base + "sit/sit_glow.dds", [&look](cairo_t* cr, const Frame& f) { drawSitGlow(cr, f, look); }});
        list.push_back({base + "sit/sit_mask_glow.dds", [](cairo_t* cr, const Frame&) {
                            cairo_set_source_rgb(cr, 0, 0, 0);  // the glow takes no colour
                            cairo_paint(cr);
                        }});
        // man2 walks in 7 steps, the others in 6. Each step is written to its own file.
        const int steps = look.kind == Kind::kMan2 ? 7 : 6;
        for (int i = 0; i < steps; ++i) {
            const std::string foot = base + "foot/foot_" + std::to_string(i);
            // step fixes this file's place in the walk: the lambdas pair its index and count with
            // the size of the frame they are given.
            const Frame step{48, 32, i, steps};
            list.push_back({foot + ".dds", [&look, step](cairo_t* cr, const Frame& f) {
                                drawFeet(cr, {f.w, f.h, step.index, step.count}, look);
                            }});
            // The glow file holds the halo of this step's feet, with the feet painted back on top
            // of it.
            list.push_back({foot + "_glow.dds", [&look, step](cairo_t* cr, const Frame& f) {
                                drawHalo(
                                    cr, f,
                                    [&look, step](cairo_t* c, const Frame& g) {
                                        drawFeet(c, {g.w, g.h, step.index, step.count}, look);
                                    },
                                    kHighlight, 3, 1);
                                drawFeet(cr, {f.w, f.h, step.index, step.count}, look);
                            }});
        }
    }
}

}  // namespace content::art
