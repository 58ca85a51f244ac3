#pragma once
// Frame timing: the time of the last frame turned into ticks of 1/85 s for the game world
// (FrameStep) and for the interface (InterfaceStep), and the frame-rate counter.
#include <cstdint>

// The game's clock runs in ticks of 1/85 s: times in the tuning files are seconds times this.
inline constexpr double kTicksPerSecond = 85.0;
inline constexpr double kMsPerTick = 11.76471;  // 1000 / kTicksPerSecond, as the clock counts it
inline constexpr double kMsPerSlowTick = 270.0;
inline constexpr double kMaxStep = 6.0;

extern double FrameStep;
extern double InterfaceStep;

// Debug switches toggled with cheats on (Insert, Home and Pause).
extern bool UiSlowMotion;
extern bool GameSlowMotion;
extern bool GamePaused;

// Clock readings count units of 10 ns, so that a frame of exactly 11.76471 ms is a whole number
// of units and gives a step of exactly 1. The clock wraps where a 32-bit millisecond counter would.
inline constexpr uint64_t kClockUnitsPerMs = 100000;
inline constexpr uint64_t kClockWrapUnits = (uint64_t(1) << 32) * kClockUnitsPerMs;
uint64_t msToClockUnits(double ms);
// Elapsed milliseconds between two clock readings, with the wrap-around.
double elapsedMs(uint64_t now, uint64_t last);

class GE_Timer {
public:
    // Reads the clock and sets both steps; the first call only records the time.
    void updateTimer(uint64_t now);
    // Counts one frame and returns the rate of the last complete window of more than 1 s.
    double countFrame(uint64_t now);

    uint64_t last() const { return last_; }

private:
    uint64_t last_ = 0;
    uint64_t windowStart_ = 0;
    int32_t frameCount_ = 0;
    double fps_ = 0;
    bool windowStarted_ = false;
};
