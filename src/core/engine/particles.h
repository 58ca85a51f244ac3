#pragma once
// Particle lists: animated sprites with a position and velocity, a uniform scale growing or
// shrinking toward a target, a rotation and a fading alpha. The effects keep one list each.
#include "engine/anim_bitmap.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct ParticleMotion {
    double velocityX = 0, velocityY = 0;  // pixels per tick
    std::array<double, 3> extra{};        // carried, never read by the list operations
};

struct ParticleScale {
    double scale = 1, scaleSpeed = 0, targetScale = 1;
    int32_t direction = 1;  // 1 grows toward targetScale, -1 shrinks toward it
};

struct ParticleRotation {
    double angle = 0, angleSpeed = 0;  // radians, radians per tick
};

struct ParticleAlpha {
    double alpha = 255, alphaSpeed = 0;
    int32_t direction = -1;  // 1 fades in toward 255, -1 fades out toward 0
};

struct Particle {
    double x = 0, y = 0;
    double startX = 0, startY = 0;
    ParticleMotion motion;
    ParticleScale scale;
    ParticleRotation rotation;
    ParticleAlpha alpha;
    uint32_t colour = 0xFFFFFFFF;  // the top byte is replaced by alpha at each draw
    bool mirror = false;
    bool loop = false;
    std::array<double, 20> extra{};  // carried, never read by the list operations
    AnimDesc anim;
};

using ParticleList = std::vector<Particle>;

// The optional blocks of emitParticle; an absent block keeps the defaults above.
struct ParticleBlocks {
    std::optional<ParticleMotion> motion = std::nullopt;
    std::optional<ParticleScale> scale = std::nullopt;
    std::optional<ParticleRotation> rotation = std::nullopt;
    std::optional<ParticleAlpha> alpha = std::nullopt;
    std::optional<std::array<double, 20>> extra = std::nullopt;
};

enum class ParticleEnd { AnimationEnded = 0, ScaleReached = 1, FadeEnded = 2 };

inline constexpr double kNoParticleOrigin = -10000000;

// Appends one particle; anim gives its frame grid, starting frame and speed.
Particle& emitParticle(ParticleList& list, const AnimDesc& anim, double x, double y, const ParticleBlocks& blocks,
                       bool loop, bool mirror, uint32_t colour);

// Advances every particle by step ticks; the flags choose which properties change.
void updateParticles(ParticleList& list, double step, bool move, bool scale, bool rotate, bool fade);

void removeFinishedParticles(ParticleList& list, ParticleEnd criterion);
bool particleFinished(const Particle& particle, ParticleEnd criterion);

// Draws every particle centred with the sheet (advancing its animation). An origin of exactly
// kNoParticleOrigin on either axis draws at the particles' own positions, else they are
// shifted by the truncated origin.
void drawParticles(GE_Render& render, ParticleList& list, const AnimBitmap& anim, double timeScale, bool visible,
                   bool linearFilter, double originX = kNoParticleOrigin, double originY = kNoParticleOrigin);
