/*
 * Keeps the particle lists that the effects own. emitParticle appends a particle and copies its
 * position into the start fields. updateParticles advances the chosen properties by a step of
 * ticks, and removeFinishedParticles drops the particles that meet one end criterion.
 * drawParticles writes each particle's alpha into the top byte of its colour, then hands its
 * animation state to drawAnim. The list is a std::vector, so the reference that emitParticle
 * returns may dangle once the list grows or has particles erased.
 */
#include "engine/particles.h"

#include "engine/timer.h"

#include <algorithm>
#include <cmath>

Particle& emitParticle(ParticleList& list, const AnimDesc& anim, double x, double y, const ParticleBlocks& blocks,
                       bool loop, bool mirror, uint32_t colour) {
    Particle& p = list.emplace_back();
    p.x = p.startX = x;
    p.y = p.startY = y;
    // Each block that is present replaces the whole default block, so a motion block given with
    // only velocityX set still sets velocityY to whatever that block holds.
    if (blocks.motion) p.motion = *blocks.motion;
    if (blocks.scale) p.scale = *blocks.scale;
    if (blocks.rotation) p.rotation = *blocks.rotation;
    if (blocks.alpha) p.alpha = *blocks.alpha;
    if (blocks.extra) p.extra = *blocks.extra;
    p.loop = loop;
    p.mirror = mirror;
    p.colour = colour;
    p.anim = anim;
    return p;
}

namespace {

// Moves the scale toward targetScale by step × scaleSpeed and clamps it at the target, so it never
// overshoots: scale 0.5, speed 0.2, step 2 and target 0.8 give 0.9, which is cut back to 0.8. With
// direction 1, a scale already above the target is set straight to it. Any direction other than 1
// or -1 leaves the scale as it is.
void stepScale(ParticleScale& s, double step) {
    if (s.direction == 1) {
        if (s.scale < s.targetScale) s.scale += step * s.scaleSpeed;
        if (s.scale > s.targetScale) s.scale = s.targetScale;
    } else if (s.direction == -1) {
        if (s.scale > s.targetScale) s.scale -= step * s.scaleSpeed;
        if (s.scale < s.targetScale) s.scale = s.targetScale;
    }
}

// Alpha is held within 0..255 only on the side it moves toward: an alpha of 250 fading in at 10
// per tick stops at 255 after one tick.
void stepAlpha(ParticleAlpha& a, double step) {
    if (a.direction == 1) {
        a.alpha = std::min(255.0, a.alpha + step * a.alphaSpeed);
    } else if (a.direction == -1) {
        a.alpha = std::max(0.0, a.alpha - step * a.alphaSpeed);
    }
}

}  // namespace

// Each flag gates one property for the whole list, so an effect can move and fade its particles
// while their scale stays fixed. The speeds are per tick and step counts ticks.
void updateParticles(ParticleList& list, double step, bool move, bool scale, bool rotate, bool fade) {
    for (Particle& p : list) {
        if (move) {
            p.x += step * p.motion.velocityX;
            p.y += step * p.motion.velocityY;
        }
        if (scale) stepScale(p.scale, step);
        if (rotate) p.rotation.angle += step * p.rotation.angleSpeed;
        if (fade) stepAlpha(p.alpha, step);
    }
}

bool particleFinished(const Particle& p, ParticleEnd criterion) {
    switch (criterion) {
        // A looping particle never ends by animation. A non-looping one ends only when its frame
        // equals numFrames exactly.
        case ParticleEnd::AnimationEnded: return !p.loop && p.anim.frame == p.anim.numFrames;
        case ParticleEnd::ScaleReached:
            return (p.scale.direction == 1 && p.scale.scale >= p.scale.targetScale) ||
                   (p.scale.direction == -1 && p.scale.scale <= p.scale.targetScale);
        case ParticleEnd::FadeEnded:
            // At or past the ends: an alpha set outside 0..255 by an effect ends as well.
            return (p.alpha.direction == 1 && p.alpha.alpha >= 255) || (p.alpha.direction == -1 && p.alpha.alpha <= 0);
    }
    // Reached only for a criterion outside the enumeration, which never counts as finished.
    return false;
}

void removeFinishedParticles(ParticleList& list, ParticleEnd criterion) {
    // std::erase_if removes in place and keeps the survivors in their order, so the draw order
    // stays the order of emission.
    std::erase_if(list, [criterion](const Particle& p) { return particleFinished(p, criterion); });
}

void drawParticles(GE_Render& render, ParticleList& list, const AnimBitmap& anim, double timeScale, bool visible,
                   bool linearFilter, double originX, double originY) {
    // A time scale of -1 asks for the engine's FrameStep.
    if (timeScale == -1) timeScale = FrameStep;
    // The sentinel on either axis is enough; any other origin shifts both coordinates.
    const bool ownPositions = originX == kNoParticleOrigin || originY == kNoParticleOrigin;
    AnimOptions options;
    options.timeScale = timeScale;
    options.speed = -1;
    options.forward = true;
    options.sprite.visible = visible;
    options.sprite.centred = true;
    options.sprite.linearFilter = linearFilter;
    // One options object serves every particle. Loop, mirror, colour, scale and angle are
    // overwritten for each particle, and the other settings are shared.
    for (Particle& p : list) {
        // Alpha is truncated, then clamped: 127.9 gives 127 and -3 gives 0, so an out-of-range
        // alpha still yields a valid byte. The byte is written back into p.colour, and red, green
        // and blue are kept.
        const double alpha = std::clamp(std::trunc(p.alpha.alpha), 0.0, 255.0);
        p.colour = (p.colour & 0x00FFFFFFu) | static_cast<uint32_t>(alpha) << 24;
        const double x = ownPositions ? p.x : p.x - std::trunc(originX);
        const double y = ownPositions ? p.y : p.y - std::trunc(originY);
        options.loop = p.loop;
        options.sprite.mirror = p.mirror;
        options.sprite.colour = p.colour;
        // The particle's single scale is used on both axes.
        options.sprite.scale =
            std::array<float, 2>{static_cast<float>(p.scale.scale), static_cast<float>(p.scale.scale)};
        options.sprite.angle = static_cast<float>(p.rotation.angle);
        drawAnim(render, anim, p.anim, x, y, options);
    }
}
