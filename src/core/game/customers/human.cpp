/*
 * Drives one figure of a customer group through its poses, its fade-in and its walk away, and
 * draws it from picture paths built once. StartPose is the only place a pose begins: it resets the
 * done flag, the looping flag and a random idle timer. SetPose drops the queue before starting a
 * pose, while EnqueuePose plays it after those already waiting. Step runs each tick. While
 * startDelay counts down, nothing else moves. While leaving, only the walk advances, until the
 * figure becomes kAway. Otherwise the body animation advances and AdvancePose picks the next pose.
 * Draw turns startDelay and leaveTimer into alpha, and DrawBody picks the pictures through
 * pictureSet.
 */
#include "game/customers/human.h"

#include "base/log.h"
#include "engine/render.h"
#include "game/data/tuning.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "game/model/random.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "resources/resource_manager.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Section prefixes in people.ini, indexed by GroupState for the drawable poses 0..13. kSitSnack
// and kSitWave both read SIT_HELLO, and both also show sit/hello below, so this array and the next
// must keep that same order.
const char* const kPosePrefixes[kPoseCount] = {
    "STAND",     "STAND_ANGRY1", "STAND_ANGRY2", "STAND_HELLO", "STAND_TO_ANGRY", "STAND_TO_HAPPY", "SIT",
    "SIT_ORDER", "SIT_HELLO",    "SIT_EAT",      "SIT_DRINK",   "SIT_HELLO",      "SIT_TO_ANGRY",   "SIT_TO_HAPPY"};
// Picture of each pose under the figure's folder.
const char* const kPosePictures[kPoseCount] = {
    "stand/stand", "stand/angry", "stand/angry2", "stand/hello", "stand/to_angry", "stand/to_happy", "sit/sit",
    "sit/order",   "sit/hello",   "sit/eat",      "sit/drink",   "sit/hello",      "sit/to_angry",   "sit/to_happy"};
// Indexed by pictureSet's result, parallel to kFootFrames.
const char* const kFigureFolders[4] = {"girl1", "man1", "girl2", "man2"};
// The walking feet of each picture set: a cycle of steps (the tall man takes one more).
constexpr int kFootFrames[4] = {6, 6, 6, 7};
// Size of PosePaths::foot, so it must be at least every kFootFrames entry.
constexpr int kMaxFootFrames = 7;
constexpr double kTicksPerStep = 6.0;  // ticks a frame of the walking feet shows
constexpr double kWalkBob = 2.0;       // pixels the body rises between two steps

// startDelay and leaveTimer both shrink by this much per unit of SimStep.
constexpr double kStartDelayStep = 5.0;  // per tick, for the fade-in and the walk away
// Starting leaveTimer and the divisor of the leaving fade: at 5 per tick the walk lasts 400 / 5 =
// 80 ticks and moves the figure 80 × 1.5 = 120 pixels down.
constexpr double kLeaveDistance = 400.0;
constexpr double kLeaveSpeed = 1.5;  // pixels per tick while walking away

// Built-in descriptors, the same for every pose, kept for any section people.ini does not
// describe.
PeopleAnimations animations = [] {
    PeopleAnimations a;
    for (AnimDesc& d : a.pose) d = AnimDesc{7, 8, 0, 48, 96, 0.1};
    a.sitGlow = AnimDesc{7, 8, 0, 48, 96, 0.1};
    a.mood = AnimDesc{6, 7, 0, 32, 32, 0};
    return a;
}();

// Folder of a customer type's pictures; the VIP timings' type wears the pictures of type 1.
int pictureSet(int type) { return type >= 0 && type < 4 ? type : 1; }

// Full picture paths, built once: [set][pose][plain, mask].
struct PosePaths {
    std::string body[4][kPoseCount][2];
    std::string sitGlow[4][2];
    std::string foot[4][kMaxFootFrames];
    PosePaths() {
        for (int s = 0; s < 4; ++s) {
            const std::string base = std::string("data/game/characters/") + kFigureFolders[s] + "/";
            for (int p = 0; p < kPoseCount; ++p) {
                // For example, set 0 and pose kSit give data/game/characters/girl1/sit/sit.dds and
                // its sit_mask.dds.
                body[s][p][0] = base + kPosePictures[p] + ".dds";
                body[s][p][1] = base + kPosePictures[p] + "_mask.dds";
            }
            sitGlow[s][0] = base + "sit/sit_glow.dds";
            sitGlow[s][1] = base + "sit/sit_mask_glow.dds";
            // Only the first kFootFrames[s] slots are filled; the tall set's seventh slot is the
            // only one the others leave empty.
            for (int i = 0; i < kFootFrames[s]; ++i) foot[s][i] = base + "foot/foot_" + std::to_string(i) + ".dds";
        }
    }
};

const PosePaths& posePaths() {
    // A function-local static, so the strings are built on the first call and shared afterwards.
    static const PosePaths paths;
    return paths;
}

// The idle time range of a pose in ticks; {0, 0} for none.
void idleRange(int pose, int& low, int& high) {
    // Poses not listed get {0, 0}, which StartPose reads as no idle timer.
    low = high = 0;
    switch (pose) {
        case kStand: low = 1275, high = 1700; break;
        case kStandAngry1: low = 850, high = 1275; break;
        case kStandAngry2:
        case kSit: low = 425, high = 850; break;
        case kSitOrder: low = 85, high = 200; break;
        default:
            // This range also covers kSitDrink and the two sitting reactions, which are not idle,
            // so they must both finish their animation and wait out this short timer.
            if (pose >= kSitSnack && pose <= kSitToHappy) low = 1, high = 21;
            break;
    }
}

}  // namespace

const PeopleAnimations& peopleAnimations() { return animations; }

void LoadPeopleAnimations() {
    const IniFile ini = IniFile::load(dataPath("data/config/people.ini"));
    // A pose the file does not describe keeps the frames it had; the log names the gap.
    auto read = [&ini](AnimDesc& desc, const std::string& prefix) {
        if (!ini.find(prefix, prefix + "_NumFrames"))
            logWrite("data/config/people.ini: no %s animation; it keeps its frames\n", prefix.c_str());
        readAnimDescOrKeep(desc, ini, prefix);
    };
    // Fills the poses in GroupState order, so kSitSnack and kSitWave both take the SIT_HELLO
    // section.
    for (int p = 0; p < kPoseCount; ++p) read(animations.pose[p], kPosePrefixes[p]);
    read(animations.sitGlow, "SIT_GLOW");
    read(animations.mood, "MOOD");
}

// Body and feet both start from the stand descriptor. poseTimer stays 0, so a new standing figure
// is ready to take a queued pose on its first step.
CHuman::CHuman(int customerType, int customerColour) : type(customerType), colour(customerColour) {
    bodyAnim = animations.pose[kStand];
    footAnim = animations.pose[kStand];
}

bool CHuman::IdlePose(int p) {
    switch (p) {
        case kStand:
        case kStandAngry1:
        case kStandAngry2:
        case kSit:
        case kSitOrder:
        case kSitSnack:
        case kSitEat:
        case kSitWave: return true;
        default: return false;
    }
}

// Example: kStand gets an idle time between 1275 and 1700 ticks, while a non-idle pose outside the
// idle ranges gets 0 and only waits for its animation. An out-of-range pose keeps the previous
// bodyAnim.
void CHuman::StartPose(int newPose) {
    previousPose = pose;
    pose = newPose;
    poseDone = false;
    looping = IdlePose(newPose);
    int low = 0, high = 0;
    idleRange(newPose, low, high);
    poseTimer = high > 0 ? RandomInRange(low, high) : 0;
    if (newPose >= 0 && newPose < kPoseCount) bodyAnim = animations.pose[newPose];
}

void CHuman::SetPose(int newPose) {
    queuedPoses = 0;
    StartPose(newPose);
}

// The queue holds eight poses. With eight queued, entries 1..7 move down to 0..6 and the new pose
// goes last.
void CHuman::EnqueuePose(int newPose) {
    if (queuedPoses == static_cast<int>(poseQueue.size())) {
        // A full queue forgets its oldest pose: the latest reactions matter.
        for (int i = 1; i < queuedPoses; ++i) poseQueue[i - 1] = poseQueue[i];
        --queuedPoses;
    }
    poseQueue[queuedPoses++] = newPose;
}

bool CHuman::PoseQueued(int p) const {
    for (int i = 0; i < queuedPoses; ++i)
        if (poseQueue[i] == p) return true;
    return false;
}

// A second call is ignored. The pose becomes 15 or 16, outside the drawable range, so IdlePose is
// false and DrawBody falls back to the standing picture.
void CHuman::StartLeaving(int leavePose) {
    if (leaving) return;
    leaving = true;
    previousPose = pose;
    pose = leavePose;
    leaveTimer = kLeaveDistance;
    queuedPoses = 0;
    // A leaving figure shows neither the hover scale nor the grab glow.
    highlighted = grabbed = false;
}

void CHuman::Step(int fallbackPose) {
    if (pose == kAway) return;
    // While fading in, the figure neither advances its pose nor counts its timers.
    if (startDelay > 0) {
        startDelay -= kStartDelayStep * SimStep;
        if (startDelay < 0) startDelay = 0;
        return;
    }
    if (leaving) {
        leaveTimer -= kStartDelayStep * SimStep;
        position.y += kLeaveSpeed * SimStep;
        footAnim.frame += footAnim.animSpeed * SimStep;
        if (footAnim.frame > footAnim.numFrames + 1.0) footAnim.frame = 0;
        // From kAway on, Step returns at once and Draw shows nothing.
        if (leaveTimer <= 0) {
            leaveTimer = 0;
            pose = kAway;
        }
        return;
    }
    if (poseTimer > 0) poseTimer -= SimStep;
    // Only idle poses loop; a one-shot pose stops on its last frame until the next pose starts.
    advanceFrame(bodyAnim, bodyAnim.animSpeed * SimStep, looping, true);
    if (!looping && bodyAnim.frame >= bodyAnim.numFrames) poseDone = true;
    // A hovered figure holds its idle pose, so the figure under the mouse does not change under
    // it.
    if (highlighted && IdlePose(pose)) return;
    AdvancePose(fallbackPose);
}

// An idle pose gives way at once to a pose queued behind it: a served group starts eating and a
// change of mood shows as it happens, not after the idle pose's random time.
void CHuman::AdvancePose(int fallbackPose) {
    // Readiness depends on the kind of pose. kStandHello is always ready. An idle pose is ready
    // when its timer runs out or something is queued. A one-shot pose needs both its animation
    // done and its timer expired.
    bool ready;
    if (pose == kStandHello)
        ready = true;
    else if (IdlePose(pose))
        ready = poseTimer <= 0 || queuedPoses > 0;
    else
        ready = poseDone && poseTimer <= 0;
    if (!ready) return;
    // The queue plays first in, first out.
    if (queuedPoses > 0) {
        const int next = poseQueue[0];
        for (int i = 1; i < queuedPoses; ++i) poseQueue[i - 1] = poseQueue[i];
        --queuedPoses;
        StartPose(next);
    } else if (!IdlePose(pose) && fallbackPose >= 0 && fallbackPose < kPoseCount && fallbackPose != pose) {
        StartPose(fallbackPose);
    }
}

void CHuman::Draw() {
    // A startDelay above 255 would give a negative alpha, so the figure is skipped entirely.
    if (!Services || !RenderPass || pose == kAway || startDelay > 255) return;
    // Example: startDelay 55 gives alpha 200, rising to 255 as the delay reaches 0.
    double shown = startDelay > 0 ? 255 - startDelay : 255;
    // The fade follows the remaining walk: at leaveTimer 200 of 400, alpha 255 becomes 127.5.
    if (leaving) shown = shown * (leaveTimer / kLeaveDistance);
    if (shown > alpha) shown = alpha;
    // Negative values clamp to 0. The cast drops the fraction, and the result becomes the top byte
    // of the ARGB colour.
    const uint32_t alphaBits = static_cast<uint32_t>(shown < 0 ? 0 : shown) << 24;
    DrawBody(position.x + shakeX, position.y, alphaBits);
}

void CHuman::DrawBody(double x, double y, uint32_t alphaBits) {
    const PosePaths& paths = posePaths();
    const int set = pictureSet(type);
    const int shownPose = leaving || pose < 0 || pose >= kPoseCount ? kStand : pose;
    AnimOptions options;
    options.timeScale = 0;
    options.loop = looping;
    options.sprite.centred = true;
    options.sprite.mirror = sitSide;
    // The figure is tinted with its customer colour's RGB under the computed alpha.
    options.sprite.colour = alphaBits | (CustomerColourArgb(colour) & 0x00FFFFFFu);
    // Only standing poses grow when hovered.
    if (highlighted && shownPose < kSit) options.sprite.scale = std::array<float, 2>{1.06f, 1.06f};
    // A grabbed figure shown sitting is one in a seating preview. Its glow is drawn first, so it
    // lies under the body.
    if (grabbed && shownPose == kSit) {
        AnimDesc glow = animations.sitGlow;
        // The glow follows the body's frame while that frame exists in the glow sheet, and
        // otherwise shows frame 0.
        glow.frame = bodyAnim.frame <= glow.numFrames ? bodyAnim.frame : 0;
        AnimBitmap* glowBody = Services->resources.getAnimBitmap(paths.sitGlow[set][0]);
        AnimBitmap* glowMask = Services->resources.getAnimBitmap(paths.sitGlow[set][1]);
        if (glowBody && glowMask) drawAnimAdd(Services->render, *glowBody, glow, *glowMask, x, y, options);
    }
    AnimBitmap* body = Services->resources.getAnimBitmap(paths.body[set][shownPose][0]);
    AnimBitmap* mask = Services->resources.getAnimBitmap(paths.body[set][shownPose][1]);
    if (!leaving) {
        if (body && mask) drawAnimAdd(Services->render, *body, bodyAnim, *mask, x, y, options);
        return;
    }
    // Walking away: the body rises and falls with each step and the stepping feet are drawn
    // over its standing ones.
    const double walked = (kLeaveDistance - leaveTimer) / kStartDelayStep;
    const int step = static_cast<int>(walked / kTicksPerStep) % kFootFrames[set];
    // With step 2 of 6, bob = 2 × |sin(2π·2/6)| ≈ 1.73 pixels.
    const double bob = kWalkBob * std::fabs(std::sin(std::numbers::pi * 2 * step / kFootFrames[set]));
    if (body && mask) drawAnimAdd(Services->render, *body, animations.pose[kStand], *mask, x, y - bob, options);
    // The feet are drawn after the body, untinted and with the same alpha, at offsetHeadOfFoot
    // from the figure.
    if (Bitmap* feet = Services->resources.getBitmap(paths.foot[set][step])) {
        SpriteOptions footOptions;
        footOptions.centred = true;
        footOptions.colour = alphaBits | 0x00FFFFFFu;
        Services->render.drawSprite(*feet, x + Tuning.people.offsetHeadOfFoot.x, y + Tuning.people.offsetHeadOfFoot.y,
                                    footOptions);
    }
}
