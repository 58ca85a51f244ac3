// Particle lists: emission defaults, the update rules, the three end criteria and drawing.
#include "engine/particles.h"
#include "recording_device.h"

#include <gtest/gtest.h>

namespace {

// Every particle here shares this descriptor. Its fields are frame count, frames per line,
// starting frame, frame width and height, and speed, in the order the frame-selection test below
// spells out for its own descriptor.
const AnimDesc kAnim{3, 4, 0, 8, 8, 1};

TEST(Particles, EmittedWithoutBlocksStandsStill) {
    ParticleList list;
    // Passing empty blocks gives the defaults checked below: scale 1 and alpha 255 with direction
    // -1. The ten updates that follow, with every block switched on, move nothing and fade
    // nothing.
    Particle& p = emitParticle(list, kAnim, 10, 20, {}, false, false, 0xFF112233);
    EXPECT_EQ(p.startX, 10);
    EXPECT_EQ(p.scale.scale, 1);
    EXPECT_EQ(p.alpha.alpha, 255);
    EXPECT_EQ(p.alpha.direction, -1);
    // The four flags after the step switch on motion, scale, rotation and alpha in that order, as
    // the later tests show by turning them on one at a time.
    for (int i = 0; i < 10; ++i) updateParticles(list, 1, true, true, true, true);
    EXPECT_EQ(list[0].x, 10);
    EXPECT_EQ(list[0].alpha.alpha, 255);
    // The default scale already equals its target of 1, so the scale criterion removes the
    // particle without any update.
    removeFinishedParticles(list, ParticleEnd::ScaleReached);  // scale 1 = target 1: done
    EXPECT_TRUE(list.empty());
}

TEST(Particles, FadeOutIsRemovedAfter51Steps) {
    ParticleList list;
    // Alpha 255 falls by 5 per step and reaches 0 after 255 / 5 = 51 updates. The loop stops at
    // 100 steps so that a particle that never finishes cannot hang the test.
    emitParticle(list, kAnim, 0, 0, {.alpha = ParticleAlpha{255, 5, -1}}, false, false, 0xFFFFFFFF);
    int steps = 0;
    while (!list.empty() && steps < 100) {
        updateParticles(list, 1, false, false, false, true);
        ++steps;
        removeFinishedParticles(list, ParticleEnd::FadeEnded);
    }
    EXPECT_EQ(steps, 51);
}

TEST(Particles, UpdateRules) {
    ParticleList list;
    // A step of 2 doubles every speed. Position becomes (2, -1) × 2 = (4, -2). Scale 0.5 + 0.3 × 2
    // = 1.1 is held at the target 1. Alpha 250 + 4 × 2 = 258 is held at 255.
    emitParticle(list, kAnim, 0, 0,
                 {.motion = ParticleMotion{2, -1, {}},
                  .scale = ParticleScale{0.5, 0.3, 1, 1},
                  .rotation = ParticleRotation{0, 0.25},
                  .alpha = ParticleAlpha{250, 4, 1}},
                 false, false, 0);
    // This one shrinks: direction -1 takes 2 down by 0.75 × 2 = 1.5 to 0.5, past the target 1, so
    // it stops at 1.
    emitParticle(list, kAnim, 0, 0, {.scale = ParticleScale{2, 0.75, 1, -1}}, false, false, 0);
    updateParticles(list, 2, true, true, false, true);
    const Particle& a = list[0];
    EXPECT_EQ(a.x, 4);
    EXPECT_EQ(a.y, -2);
    EXPECT_DOUBLE_EQ(a.scale.scale, 1.0) << "0.5 + 0.6 stops at the target";
    EXPECT_EQ(a.rotation.angle, 0) << "rotation not asked for";
    EXPECT_EQ(a.alpha.alpha, 255) << "fading in stops at 255";
    EXPECT_DOUBLE_EQ(list[1].scale.scale, 1.0);

    // Growing by 0.3 from 0.5 toward 1 reaches exactly 1 on the second step.
    ParticleList grow;
    emitParticle(grow, kAnim, 0, 0, {.scale = ParticleScale{0.5, 0.3, 1, 1}}, false, false, 0);
    updateParticles(grow, 1, false, true, false, false);
    // After one step the scale is 0.8, still short of 1, so the particle stays.
    removeFinishedParticles(grow, ParticleEnd::ScaleReached);
    ASSERT_EQ(grow.size(), 1u);
    updateParticles(grow, 1, false, true, false, false);
    EXPECT_EQ(grow[0].scale.scale, 1.0);
    removeFinishedParticles(grow, ParticleEnd::ScaleReached);
    EXPECT_TRUE(grow.empty());
}

TEST(Particles, AnimationEndAndDrawing) {
    RecordingDevice device;
    GE_Render render;
    render.useDevice(&device);
    std::vector<uint8_t> pixels(32 * 8 * 4, 0xFF);
    AnimBitmap sheet;
    ASSERT_TRUE(makeAnimBitmap(sheet, device, pixels.data(), 32, 8));

    ParticleList list;
    // The first bool sets looping and the second mirroring; this particle is mirrored and does not
    // loop. Its alpha speed is 0, so the 300 stays and is only clamped when written into the
    // colour.
    emitParticle(list, kAnim, 100, 100, {.alpha = ParticleAlpha{300, 0, -1}}, false, true, 0x00102030);
    emitParticle(list, kAnim, 200, 100, {}, true, false, 0x00FFFFFF);
    // Each call steps both animations by one frame at speed 1 and time scale 1. Only the fifth
    // call sets the flag that follows the time scale, and the flush below finds a single recorded
    // call.
    for (int i = 0; i < 5; ++i) drawParticles(render, list, sheet, 1, i == 4, false, 50, kNoParticleOrigin);
    EXPECT_EQ(list[0].anim.frame, 3) << "a non-looping animation stops on its last frame";
    EXPECT_EQ(list[1].anim.frame, 1) << "a looping one wraps";
    EXPECT_EQ(list[0].colour, 0xFF102030u) << "alpha above 255 is clamped into the top byte";
    render.flush();
    ASSERT_EQ(device.calls.size(), 1u);
    const auto& v = device.calls[0].vertices;
    // Vertex x is measured from 400, so the midpoint of the top edge plus 400 gives back the
    // particle's x of 100.
    EXPECT_FLOAT_EQ((v[0].x + v[1].x) / 2 + 400, 100) << "origin with the marker: own positions";
    EXPECT_GT(v[0].x, v[1].x) << "mirrored";

    // The origin 50.7, 10.2 is cut to 50, 10. This moves the particle from (100, 100) to (50, 90),
    // and y is read as 300 minus the vertex midpoint.
    drawParticles(render, list, sheet, 0, true, false, 50.7, 10.2);
    render.flush();
    const auto& shifted = device.calls[1].vertices;
    EXPECT_FLOAT_EQ((shifted[0].x + shifted[1].x) / 2 + 400, 50) << "shifted by the truncated origin";
    EXPECT_FLOAT_EQ(300 - (shifted[0].y + shifted[3].y) / 2, 90);

    // Only the non-looping particle, stopped on its last frame, counts as ended.
    removeFinishedParticles(list, ParticleEnd::AnimationEnded);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].loop) << "a looping animation is never removed";
}

}  // namespace
