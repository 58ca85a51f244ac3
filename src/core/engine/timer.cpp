/*
 * Converts clock readings into per-frame steps in game ticks, kept in the global FrameStep and
 * InterfaceStep. It also counts frames per second over windows of just over one second.
 */
#include "engine/timer.h"

#include <algorithm>
#include <cmath>

double FrameStep = 0;
double InterfaceStep = 0;
bool UiSlowMotion = false;
bool GameSlowMotion = false;
bool GamePaused = false;

// Rounds to the nearest unit, so 11.76471 ms gives 1176471 units.
uint64_t msToClockUnits(double ms) { return static_cast<uint64_t>(std::llround(ms * kClockUnitsPerMs)); }

double elapsedMs(uint64_t now, uint64_t last) {
    // A smaller now means the clock wrapped: with last 100000 units short of the wrap and now
    // 50000, 150000 units pass, which is 1.5 ms.
    uint64_t units = now >= last ? now - last : now + kClockWrapUnits - last;
    return static_cast<double>(units) / kClockUnitsPerMs;
}

void GE_Timer::updateTimer(uint64_t nowMs) {
    if (last_ != 0) {
        double elapsed = elapsedMs(nowMs, last_);
        InterfaceStep = elapsed / (UiSlowMotion ? kMsPerSlowTick : kMsPerTick);
        FrameStep = GamePaused ? 0.0 : elapsed / (GameSlowMotion ? kMsPerSlowTick : kMsPerTick);
        InterfaceStep = std::min(InterfaceStep, kMaxStep);
        // A 100 ms stall gives 8.5 ticks, which is held to 6.
        FrameStep = std::min(FrameStep, kMaxStep);
    }
    last_ = nowMs;
}

double GE_Timer::countFrame(uint64_t nowMs) {
    if (!windowStarted_) {
        windowStart_ = nowMs;
        windowStarted_ = true;
    }
    double sinceStart = elapsedMs(nowMs, windowStart_);
    if (sinceStart > 1000.0) {
        fps_ = frameCount_ * 1000.0 / sinceStart;
        windowStart_ = nowMs;
        frameCount_ = 0;
    }
    ++frameCount_;
    return fps_;
}
