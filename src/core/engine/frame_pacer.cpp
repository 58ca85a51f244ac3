#include "engine/frame_pacer.h"

#include <algorithm>

namespace {
constexpr int kAssumedDisplayHz = 60;
// Frames whose typical interval is at least this share of the display's period are held by it.
constexpr double kVsyncShare = 0.75;
}  // namespace

void FramePacer::configure(int capFps, bool vsyncAsked, int displayHz) {
    capFps_ = std::max(0, capFps);
    vsyncAsked_ = vsyncAsked;
    displayHz_ = displayHz > 0 ? displayHz : kAssumedDisplayHz;
    periodMs_ = capFps_ > 0 ? 1000.0 / capFps_ : 0;
    restart();
}

void FramePacer::restart() {
    nextMs_ = -1;
    probed_ = 0;
    if (capFps_ == 0)
        state_ = State::Off;
    else
        state_ = vsyncAsked_ ? State::Probing : State::Capping;
}

double FramePacer::afterFrame(double nowMs) {
    if (state_ == State::Off) return 0;
    if (state_ == State::Probing) {
        probe_[probed_++] = nowMs;
        if (probed_ == static_cast<int>(probe_.size())) decideFromProbe();
        return 0;
    }
    // Each frame may start a period after the previous one was due to. A frame more than a
    // period late starts the schedule afresh instead of racing to catch up, and so does a clock
    // that went back (it wraps): the wait is never more than a period.
    nextMs_ = nextMs_ < 0 ? nowMs : nextMs_ + periodMs_;
    if (nowMs > nextMs_ + periodMs_ || nowMs < nextMs_ - periodMs_) nextMs_ = nowMs;
    return std::clamp(nextMs_ - nowMs, 0.0, periodMs_);
}

// The median interval ignores the odd slow frame (a picture loaded, the window moved).
void FramePacer::decideFromProbe() {
    std::array<double, kProbeFrames> intervals{};
    for (int i = 0; i < kProbeFrames; ++i) intervals[i] = probe_[i + 1] - probe_[i];
    std::nth_element(intervals.begin(), intervals.begin() + kProbeFrames / 2, intervals.end());
    const double typical = intervals[kProbeFrames / 2];
    const bool displayHolds = typical >= kVsyncShare * 1000.0 / displayHz_;
    state_ = displayHolds ? State::Off : State::Capping;
}
