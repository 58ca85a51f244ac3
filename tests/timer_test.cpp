/*
 * Tests how GE_Timer turns clock readings into the shared FrameStep and InterfaceStep tick counts.
 * The first reading only primes the timer. After that, elapsed milliseconds divided by the tick
 * length become steps, capped at 6. Pausing stops only the game step, slow motion slows each step
 * separately, and a wrapped clock still gives the right step. countFrame reports 0 fps for the
 * first second and then the rate over its recent frames.
 */
#include "engine/timer.h"

#include <gtest/gtest.h>

namespace {

struct TimerFixture : ::testing::Test {
    void SetUp() override {
        // The steps and flags are globals, so each test starts from and leaves a known state.
        FrameStep = InterfaceStep = 0;
        GamePaused = GameSlowMotion = UiSlowMotion = false;
    }
    void TearDown() override { GamePaused = GameSlowMotion = UiSlowMotion = false; }
    GE_Timer timer;
};

TEST_F(TimerFixture, FirstCallOnlyRecordsTheTime) {
    timer.updateTimer(5000);
    EXPECT_EQ(FrameStep, 0);
    EXPECT_EQ(InterfaceStep, 0);
    EXPECT_EQ(timer.last(), 5000u);
}

TEST_F(TimerFixture, ElapsedTimeBecomesTicks) {
    struct Case {
        double elapsed;
        double step;
    } cases[] = {{11.76471, 1.0}, {23.5, 23.5 / 11.76471}, {2000, 6.0}, {70.0, 70.0 / 11.76471}, {0, 0}};
    uint64_t now = msToClockUnits(1000);
    timer.updateTimer(now);
    for (const Case& c : cases) {
        now += msToClockUnits(c.elapsed);
        timer.updateTimer(now);
        EXPECT_EQ(FrameStep, c.step) << c.elapsed;
        EXPECT_EQ(InterfaceStep, c.step) << c.elapsed;
    }
}

TEST_F(TimerFixture, ExactTickLengthGivesExactlyOne) {
    uint64_t now = msToClockUnits(1000);
    timer.updateTimer(now);
    for (int i = 0; i < 1000; ++i) {
        now += msToClockUnits(kMsPerTick);
        timer.updateTimer(now);
        ASSERT_EQ(FrameStep, 1.0);
    }
}

TEST_F(TimerFixture, PausedGameKeepsInterfaceRunning) {
    timer.updateTimer(msToClockUnits(1000));
    GamePaused = true;
    timer.updateTimer(msToClockUnits(1000 + 2 * kMsPerTick));
    EXPECT_EQ(FrameStep, 0);
    EXPECT_DOUBLE_EQ(InterfaceStep, 2.0);
}

// In slow motion a step is the elapsed milliseconds divided by 270: 270 ms gives 1.0 and 135 ms
// gives 0.5.
TEST_F(TimerFixture, SlowMotionDividesBy270Separately) {
    timer.updateTimer(msToClockUnits(1000));
    GameSlowMotion = true;
    timer.updateTimer(msToClockUnits(1270));
    EXPECT_DOUBLE_EQ(FrameStep, 1.0);
    EXPECT_DOUBLE_EQ(InterfaceStep, 6.0);  // 270 ms of interface time is clamped
    GameSlowMotion = false;
    UiSlowMotion = true;
    timer.updateTimer(msToClockUnits(1270 + 135));
    EXPECT_DOUBLE_EQ(InterfaceStep, 0.5);
}

TEST_F(TimerFixture, ClockWrapsAround) {
    timer.updateTimer(kClockWrapUnits - msToClockUnits(5));
    // Five milliseconds before the wrap plus 6.76471 ms after it make 11.76471 ms, exactly one
    // tick.
    timer.updateTimer(msToClockUnits(6.76471));
    EXPECT_EQ(FrameStep, 1.0);
}

TEST(FrameRate, ZeroDuringTheFirstSecondThenTheLastWindow) {
    GE_Timer timer;
    uint64_t now = msToClockUnits(1000);
    double fps = 0;
    // 50 frames 10 ms apart cover only 500 ms, so the rate is still 0. The next 60 frames give
    // about 100 per second.
    for (int i = 0; i < 50; ++i, now += msToClockUnits(10)) fps = timer.countFrame(now);
    EXPECT_EQ(fps, 0);  // 500 ms
    for (int i = 0; i < 60; ++i, now += msToClockUnits(10)) fps = timer.countFrame(now);
    EXPECT_NEAR(fps, 100.0, 1.0);
}

}  // namespace
