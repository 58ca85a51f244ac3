/*
 * Gives each cObject a creation number from one shared counter, clamps upgrade levels, and works
 * out the colour and sheet a station is drawn with. DrawStation chooses among the running one-shot
 * action, the highlight frame for hover or glow, and the still base animation. StationSpriteSize
 * reports the highlight sheet's size when no action runs and the station is hovered or glowing,
 * else the base sheet's size. The OneShot carries the action from frame to frame, so the caller
 * keeps one instance per station across calls.
 */
#include "game/model/object.h"

#include "engine/anim_bitmap.h"

namespace {
// Shared by both constructors; the pre-increment makes the first object's number 1.
uint64_t nextCreationNumber = 0;
}

cObject::cObject() : creationNumber_(++nextCreationNumber) {}

// A copy is a new object: it takes every field but gets its own identity.
cObject::cObject(const cObject& other)
    : CBase(other),
      hovered(other.hovered),
      targetGlow(other.targetGlow),
      state(other.state),
      tableNumber(other.tableNumber),
      count(other.count),
      queuedVisits(other.queuedVisits),
      cell(other.cell),
      position(other.position),
      alpha(other.alpha),
      upgradeLevel(other.upgradeLevel),
      creationNumber_(++nextCreationNumber) {}

// Clamped to 0..3, so Upgrade at level 3 leaves the level at 3.
void cObject::SetUpgradeLevel(int level) { upgradeLevel = level < 0 ? 0 : (level > 3 ? 3 : level); }

uint32_t FadeColour(double alpha) {
    // The negated test also catches NaN, giving fully transparent white.
    if (!(alpha > 0)) return 0x00FFFFFF;
    if (alpha > 255) alpha = 255;
    // Alpha fills the top byte over white: 128.7 truncates to 128, giving 0x80FFFFFF.
    return (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
}

uint32_t ObjectColour(const cObject& object) {
    constexpr uint32_t kLockedGrey = 0xFF9A9A9Au;
    const uint32_t colour = FadeColour(object.alpha);
    // The mask keeps the alpha byte and cuts each colour channel from 0xFF to 0x9A.
    return object.locked ? colour & kLockedGrey : colour;
}

void DrawStation(const cObject& station, std::string_view basePath, AnimDesc& base, std::string_view activePath,
                 const AnimDesc& active, OneShot& shot) {
    const uint32_t colour = ObjectColour(station);
    if (shot.busy) {
        CBase::DrawAnimation(basePath, base, station.position, colour, false);
        // After the last frame has played, the pause grows by the animation speed each step; at
        // 1.0 the action ends and the frame rewinds for the next shot.
        if (base.frame >= base.numFrames) {
            shot.pause += base.animSpeed * CBase::AnimStep();
            if (shot.pause >= 1.0) {
                shot.busy = false;
                shot.pause = 0;
                base.frame = 0;
            }
        }
    } else if (station.hovered) {
        CBase::DrawAnimationFrame(activePath, active, 1, station.position, colour);
    } else if (station.targetGlow && !station.locked) {
        CBase::DrawAnimationFrame(activePath, active, 0, station.position, colour);
    } else {
        CBase::DrawAnimation(basePath, base, station.position, colour, false, 0);
    }
}

Point2D StationSpriteSize(const cObject& station, const AnimDesc& base, const AnimDesc& active, const OneShot& shot) {
    const AnimDesc& shown = !shot.busy && (station.hovered || station.targetGlow) ? active : base;
    return Point2D(shown.frameWidth, shown.frameHeight);
}
