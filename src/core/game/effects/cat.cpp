/*
 * Runs the cat as a phase machine. The cat is away, walks in, sits down, sits, can be clicked,
 * walks out and is away again. Update moves it and runs the away, stay and tail timers by SimStep.
 * Draw draws the sheet of the current phase. Outside the render pass, Draw also moves from the
 * one-shot sit-down and clicked animations to sitting once their frames run out, and ends a tail
 * flick. EnterPhase is the one place that swaps sheet and animation and resets the per-phase
 * state. FoldState adds the phase, x, head frame and visits left to a state trace.
 */
#include "game/effects/cat.h"

#include "engine/input.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by the cat animation numbers. animationOf picks the body sheet, and Draw uses the tail
// entry directly.
constexpr const char* kSheets[kCatAnimations] = {
    "data/game/characters/cat/move.dds",     "data/game/characters/cat/sit_down.dds",
    "data/game/characters/cat/sit.dds",      "data/game/characters/cat/clicked.dds",
    "data/game/characters/cat/stand_up.dds", "data/game/characters/cat/tail.dds"};
constexpr double kHeadDown = 0, kHeadAhead = 15, kHeadUp = 30;
constexpr double kLookingAtMouse = 31;  // the frame of the cat looking at the player
constexpr double kHeadAtRest = 16;

// Walking in, walking out and away all use the move sheet; walking out is drawn mirrored.
int animationOf(int phase) {
    switch (phase) {
        case CCat::kSittingDown: return kCatSitDown;
        case CCat::kSitting: return kCatSit;
        case CCat::kClicked: return kCatClicked;
        default: return kCatMove;
    }
}

}  // namespace

// comeIn becomes the away countdown on every return to kAway, so it is the wait before each visit,
// not only the first.
CCat::CCat(bool present, double comeIn, double stayTime, double tailDelay, int visits, double headSpeed)
    : comeIn_(comeIn), stayTime_(stayTime), tailDelay_(tailDelay), visits_(visits), headSpeed_(headSpeed) {
    targetGlow = present;
    tail_ = Anims.cat[kCatTail];
    EnterPhase(kAway);
}

// Every phase restarts its animation at frame 0. Only sitting makes the cat clickable.
void CCat::EnterPhase(int phase) {
    phase_ = phase;
    const int animation = animationOf(phase);
    sheet_ = kSheets[animation];
    anim_ = Anims.cat[animation];
    anim_.frame = 0;
    if (phase == kSitting) {
        clickable_ = true;
        // The head starts at 31 (looking at the player) when the mouse is over the cat, otherwise
        // at 16.
        frame_ = hovered ? kLookingAtMouse : kHeadAtRest;
        tail_.frame = 0;
        tailTimer_ = tailDelay_;
        return;
    }
    clickable_ = false;
    frame_ = 0;
    // Only kAway resets position and timers. So the stay timer is not restarted when a click
    // returns the cat to sitting, and the click does not lengthen the visit.
    if (phase != kAway) return;
    SetPosition(Tuning.cat.startPos);
    awayTimer_ = comeIn_;
    sitTimer_ = stayTime_;
}

void CCat::Update() {
    // A cat that no longer takes part neither moves nor answers clicks.
    if (!targetGlow) return;
    HandleClick();
    switch (phase_) {
        case kWalkingIn:
            position.x += Tuning.cat.speed * SimStep;
            // Snapping to endPos removes any overshoot from the last step.
            if (position.x >= Tuning.cat.endPos.x) {
                SetPosition(Tuning.cat.endPos);
                EnterPhase(kSittingDown);
            }
            break;
        case kSitting: Sit(); break;
        // Disarms the click, so a button still held when sitting resumes must be released before
        // it counts again.
        case kClicked: clickArmed_ = false; break;
        case kWalkingOut:
            position.x -= Tuning.cat.speed * SimStep;
            // EnterPhase(kAway) puts the cat back at startPos, so the overshoot is dropped.
            if (position.x <= Tuning.cat.startPos.x) EnterPhase(kAway);
            break;
        case kAway:
            // After its last visit, or when it was never to come, the cat stays away.
            if (visits_ < 1 || comeIn_ <= 0) {
                targetGlow = false;
                break;
            }
            // Example: with visits 2 the cat walks in twice. After the second return visits_ is 0,
            // and targetGlow goes false for the rest of the day.
            awayTimer_ -= SimStep;
            if (awayTimer_ > 0) break;
            --visits_;
            EnterPhase(kWalkingIn);
            break;
        default: break;
    }
}

// A press counts once: the button must be up again before the next one.
void CCat::HandleClick() {
    if (!clickable_) return;
    // The high bit of button 0's state means the button is down.
    const bool down = (Input.mouseState.buttons[0] & 0x80) != 0;
    if (!down) {
        clickArmed_ = true;
        return;
    }
    if (!clickArmed_ || !hovered) return;
    clickArmed_ = false;
    EnterPhase(kClicked);
    serviceEffects().playSound("cat");
}

void CCat::Sit() {
    // The stay ends on time even in the middle of a tail flick.
    sitTimer_ -= SimStep;
    if (sitTimer_ <= 0) {
        EnterPhase(kWalkingOut);
        return;
    }
    TurnHead();
    // The tail timer only runs between flicks; Draw ends a flick after its last frame.
    if (tailPlaying_) return;
    tailTimer_ -= SimStep;
    if (tailTimer_ > 0) return;
    tailTimer_ = tailDelay_;
    tail_.frame = 0;
    tailPlaying_ = true;
}

// The head follows the mouse on the cat's right: frame 0 looks down, 15 ahead, 30 up. Under
// the mouse the cat looks at the player.
void CCat::TurnHead() {
    if (hovered) {
        frame_ = kLookingAtMouse;
        return;
    }
    const double dx = Input.mouseX - position.x, dy = Input.mouseY - position.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (dx < 0 || d == 0) return;
    // Example: mouse at dx 3, dy −4 gives d 5 and target 15 − 15·(−0.8) = 27. Straight right gives
    // 15, straight above 30, straight below 0.
    headTarget_ = std::clamp(kHeadAhead - kHeadAhead * (dy / d), kHeadDown, kHeadUp);
    // Leaving the looking-at-the-player frame restarts the turn from frame 0 instead of turning
    // down from 31.
    if (frame_ == kLookingAtMouse) frame_ = 0;
    const double turn = headSpeed_ * SimStep;
    // Snaps to the target when it is within one step of headSpeed·SimStep, so the frame never
    // overshoots.
    if (std::abs(headTarget_ - frame_) <= turn)
        frame_ = headTarget_;
    else
        frame_ += frame_ < headTarget_ ? turn : -turn;
}

void CCat::Draw() {
    if (!targetGlow) return;
    const uint32_t colour = FadeColour(alpha);
    switch (phase_) {
        case kWalkingIn: DrawAnimation(sheet_, anim_, position, colour); break;
        case kWalkingOut: DrawAnimationMirrored(sheet_, anim_, position, colour); break;
        case kSittingDown:
        case kClicked:
            DrawAnimation(sheet_, anim_, position, colour, false);
            // Only the non-render pass advances frames, so only that pass ends the one-shot
            // animation and starts sitting.
            if (!RenderPass && anim_.frame >= anim_.numFrames) EnterPhase(kSitting);
            break;
        case kSitting: {
            DrawAnimationFrame(sheet_, anim_, static_cast<int>(frame_), position, colour);
            const Point2D tailAt(position.x + Tuning.cat.offTailOfCat.x, position.y + Tuning.cat.offTailOfCat.y);
            DrawAnimation(kSheets[kCatTail], tail_, tailAt, colour, false, tailPlaying_ ? -1 : 0);
            // The flick ends in the frame-advancing pass once its frames are used up, and its
            // frame is rewound for the next one.
            if (!RenderPass && tailPlaying_ && tail_.frame >= tail_.numFrames) {
                tailPlaying_ = false;
                tail_.frame = 0;
            }
            break;
        }
        default: break;
    }
}

// Folds only phase, x, head frame and visits. Timers and y are left out of the trace.
void CCat::FoldState(StateTrace& trace) const {
    trace.foldValue(phase_);
    trace.foldReal(position.x);
    trace.foldReal(frame_);
    trace.foldValue(visits_);
}
