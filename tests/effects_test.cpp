// The cat's visits, head and clicks; flying scores fading in, holding and out; the coin and
// pop particles of payments, goals and action texts.
#include "customer_fixture.h"
#include "game/data/tuning_anims.h"
#include "game/effects/cat.h"
#include "game/effects/fly_score.h"
#include "game/effects/game_particles.h"

namespace {

class EffectsTest : public CustomerTest {
protected:
    // The cat walks from (0,100) to (50,100) at speed 5, every cat animation has 3 frames at speed
    // 0.5, and the mouse button starts released. A copy of Anims is kept so TearDown can undo
    // these changes.
    void SetUp() override {
        CustomerTest::SetUp();
        savedAnims_ = std::make_unique<GameAnims>(Anims);
        CatTuning& c = Tuning.cat;
        c.startPos = Point2D(0, 100);
        c.endPos = Point2D(50, 100);
        c.speed = 5;
        for (AnimDesc& d : Anims.cat) {
            d.numFrames = 3;
            d.animSpeed = 0.5;
            d.frame = 0;
        }
        Input.mouseState.buttons[0] = 0;
        RenderPass = false;
    }
    void TearDown() override {
        Anims = *savedAnims_;
        Input.mouseState.buttons[0] = 0;
        CustomerTest::TearDown();
    }
    // One step as the level runs it: the update, then the animation pass of the drawing.
    static void Step(CCat& cat, int n = 1) {
        for (int i = 0; i < n; ++i) {
            cat.Update();
            cat.Draw();
        }
    }
    // Steps until the cat is in a phase; false when it never got there.
    static bool StepUntil(CCat& cat, int phase, int limit = 1000) {
        // Stops as soon as the phase is reached, or after limit steps.
        for (int i = 0; i < limit && cat.Phase() != phase; ++i) Step(cat);
        return cat.Phase() == phase;
    }

private:
    std::unique_ptr<GameAnims> savedAnims_;
};

TEST_F(EffectsTest, TheCatVisitsAsOftenAsItIsToldAndThenStaysAway) {
    struct Case {
        int visits;
        int expected;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        // The second argument is the time away; a 0 there keeps the cat from ever coming. The
        // fifth argument is the number of visits.
        CCat cat(true, 20, 30, 10, c.visits, 1);
        int entries = 0;
        for (int i = 0; i < 2000 && cat.TakesPart(); ++i) {
            const int before = cat.Phase();
            Step(cat);
            // A visit is counted only at the step where the cat goes from away to walking in.
            entries += before == CCat::kAway && cat.Phase() == CCat::kWalkingIn;
        }
        EXPECT_EQ(entries, c.expected) << c.visits;
        EXPECT_FALSE(cat.TakesPart()) << c.visits;
        // Once its visits are used up, 100 more steps must leave the cat away and back at its
        // start position.
        Step(cat, 100);
        EXPECT_EQ(cat.Phase(), CCat::kAway);
        EXPECT_EQ(cat.position, Tuning.cat.startPos);
    }
    CCat never(true, 0, 30, 10, 3, 1);  // no time away given: it never comes
    Step(never, 100);
    EXPECT_FALSE(never.TakesPart());
    EXPECT_EQ(never.Phase(), CCat::kAway);
}

TEST_F(EffectsTest, TheSittingCatAnswersOneClickPerPress) {
    CCat cat(true, 5, 500, 1000, 1, 1);
    ASSERT_TRUE(StepUntil(cat, CCat::kSitting));
    EXPECT_TRUE(cat.Clickable());
    cat.hovered = true;
    // 0x80 in the button state is what the test treats as pressed.
    Input.mouseState.buttons[0] = 0x80;
    Step(cat);
    EXPECT_EQ(cat.Phase(), CCat::kClicked);
    // effects.count("cat") counts the cat sounds or effects the fixture recorded.
    EXPECT_EQ(effects.count("cat"), 1);
    ASSERT_TRUE(StepUntil(cat, CCat::kSitting));
    // Holding the button does not click again; the button has to be released and pressed again,
    // which gives the second count.
    Step(cat, 20);  // the button is still held: no second reaction
    EXPECT_EQ(cat.Phase(), CCat::kSitting);
    EXPECT_EQ(effects.count("cat"), 1);
    Input.mouseState.buttons[0] = 0;
    Step(cat);
    Input.mouseState.buttons[0] = 0x80;
    Step(cat);
    EXPECT_EQ(effects.count("cat"), 2);
}

TEST_F(EffectsTest, TheCatsHeadFollowsTheMouseOnItsRightOnly) {
    CCat cat(true, 5, 5000, 1000, 1, 0.5);
    ASSERT_TRUE(StepUntil(cat, CCat::kSitting));
    // 16 is the head's frame at rest.
    EXPECT_EQ(cat.HeadFrame(), 16);
    Input.mouseX = 10;  // left of the cat at x 50
    Input.mouseY = 300;
    // A mouse to the left of the cat, which sits at x 50, leaves the head where it was.
    Step(cat, 50);
    EXPECT_EQ(cat.HeadFrame(), 16);
    Input.mouseX = 150;  // right and level: straight ahead
    Input.mouseY = 100;
    Step(cat, 1);
    // Here the head moves half a frame per step: 16, then 15.5, then 15 for a mouse straight ahead
    // on the right.
    EXPECT_EQ(cat.HeadFrame(), 15.5);
    Step(cat, 1);
    EXPECT_EQ(cat.HeadFrame(), 15);
    Input.mouseX = 50;  // straight above: 30
    Input.mouseY = 0;
    Step(cat, 100);
    // A mouse straight above the cat turns the head to frame 30.
    EXPECT_EQ(cat.HeadFrame(), 30);
    Input.mouseY = 100;  // exactly on the cat: the head keeps its angle
    // With the mouse on the cat's own point there is no angle to follow, so frame 30 stays.
    Step(cat, 5);
    EXPECT_EQ(cat.HeadFrame(), 30);
}

TEST_F(EffectsTest, AFlyingScoreFadesInHoldsFadesOutAndFinishes) {
    CFlyScore score(u"50", 100, 200, 0, -0.5, 10, 10, 255, 50, 0xFFFFFFFF);
    // With SimStep at 0, an update leaves alpha at 0 and y at 200.
    SimStep = 0;  // paused: nothing moves or fades
    score.Update();
    EXPECT_EQ(score.Alpha(), 0);
    EXPECT_EQ(score.Position().y, 200);
    SimStep = 1;
    int steps = 0;
    while (!score.Finished() && steps < 500) {
        score.Update();
        ++steps;
    }
    // 26 steps to pass full opacity, 50 held (the first with it), 26 to pass 0.
    EXPECT_EQ(steps, 26 + 49 + 26);
    EXPECT_EQ(score.Alpha(), 0);
    // y falls by 0.5 on each of the 101 steps: 200 - 50.5 = 149.5.
    EXPECT_DOUBLE_EQ(score.Position().y, 200 - 0.5 * steps);
}

TEST_F(EffectsTest, ACoinFallsBouncesOnceAndFadesAfterTheBounce) {
    Anims.effects[kEffectCoins].numFrames = 3;
    Anims.effects[kEffectCoins].animSpeed = 0.2;
    CGameParticles particles;
    particles.Spawn(kEffectGoldCoins, Point2D(300, 400));
    ASSERT_EQ(particles.List(kEffectGoldCoins).size(), 1u);
    const Particle& coin = particles.List(kEffectGoldCoins)[0];
    // A coin spawned at y 400 starts 65 pixels higher, at 335.
    EXPECT_EQ(coin.y, 335);
    int bounces = 0;
    double lastSpeed = 0;
    int steps = 0;
    while (!particles.List(kEffectGoldCoins).empty() && steps < 500) {
        const double before = particles.List(kEffectGoldCoins)[0].motion.velocityY;
        particles.Update();
        ++steps;
        if (particles.List(kEffectGoldCoins).empty()) break;
        const Particle& p = particles.List(kEffectGoldCoins)[0];
        // A bounce is counted where the vertical speed turns from downward (positive) to upward
        // (negative).
        if (p.motion.velocityY < 0 && before > 0) ++bounces;
        // extra[0] of 0 is the coin's first fall, which stays on animation frame 0.
        if (p.extra[0] == 0) {
            EXPECT_EQ(p.anim.frame, 0) << "falls on its first frame";
        }
        if (p.alpha.alpha < 255) {
            // The coin starts fading only once it is falling again faster than 4.5.
            EXPECT_GT(p.motion.velocityY, 4.5) << "fades only after the bounce";
        }
        lastSpeed = p.motion.velocityY;
    }
    EXPECT_EQ(bounces, 1);
    EXPECT_GT(lastSpeed, 4.5);
    EXPECT_TRUE(particles.List(kEffectGoldCoins).empty());
    // SpawnedCount stays at 1 even though the list is empty: it counts spawns, not live particles.
    EXPECT_EQ(particles.SpawnedCount(kEffectGoldCoins), 1);
}

TEST_F(EffectsTest, APopShrinksSwellsSettlesHoldsAndFades) {
    struct Case {
        int kind;
        double hold;
    };
    // The two kinds differ only in how long they hold: 60 steps for a goal message, 120 for a pay
    // text.
    for (Case c : {Case{kEffectGoalMessage, 60}, Case{kEffectPayText, 120}}) {
        CGameParticles particles;
        particles.Spawn(c.kind, Point2D(400, 300));
        const ParticleList& list = particles.List(c.kind);
        double smallest = 10, largest = 0;
        int settledAt = -1, fadingAt = -1, steps = 0;
        while (!list.empty() && steps < 2000) {
            particles.Update();
            ++steps;
            if (list.empty()) break;
            const Particle& p = list[0];
            // Until it settles, the pop's scale is tracked; it has to dip no lower than 0.9 and
            // swell past 1.3.
            if (settledAt < 0) {
                smallest = std::min(smallest, p.scale.scale);
                largest = std::max(largest, p.scale.scale);
            }
            // extra[0] of 3 marks the settled phase, which has to begin at a scale of exactly 1.0.
            if (settledAt < 0 && p.extra[0] == 3) {
                settledAt = steps;
                EXPECT_EQ(p.scale.scale, 1.0);
            }
            // The fade is looked for only after settling, so nothing before the hold counts as
            // fading.
            if (fadingAt < 0 && p.alpha.alpha < 255 && settledAt > 0) fadingAt = steps;
        }
        EXPECT_TRUE(list.empty()) << c.kind;
        EXPECT_GT(largest, 1.3) << c.kind;
        EXPECT_GE(smallest, 0.9) << c.kind;
        ASSERT_GT(settledAt, 0) << c.kind;
        // It holds, then grows by 0.03 per tick past 1.2 (in the hold's last tick and six more)
        // before it fades.
        EXPECT_EQ(fadingAt - settledAt, static_cast<int>(c.hold) + 6) << c.kind;
    }
}

}  // namespace
