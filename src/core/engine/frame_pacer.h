#pragma once
// Holds the frame loop to a frame cap when the display does not: with vertical sync off, or
// asked for but not honoured (a virtual display, some drivers), the loop would otherwise draw
// as fast as the processor allows. With vertical sync asked for, the first frames are measured:
// when they come at about the display's rate, the display paces the loop and the cap stays off.
#include <array>
#include <cstdint>

class FramePacer {
public:
    // capFps 0 turns the cap off; displayHz 0 means the display's rate is unknown (60 assumed).
    void configure(int capFps, bool vsyncAsked, int displayHz);
    // Measure again (after a display change such as a full-screen switch).
    void restart();
    // Called after every frame with the clock in milliseconds; the time to wait before the
    // next frame starts.
    double afterFrame(double nowMs);
    bool capping() const { return state_ == State::Capping; }

    // Frames measured before deciding whether vertical sync holds the rate.
    static constexpr int kProbeFrames = 24;

private:
    enum class State { Off, Probing, Capping };
    void decideFromProbe();

    State state_ = State::Off;
    int capFps_ = 0;
    bool vsyncAsked_ = false;
    int displayHz_ = 0;
    double periodMs_ = 0;
    double nextMs_ = -1;  // when the frame in hand was due to start; -1 before the first capped frame
    std::array<double, kProbeFrames + 1> probe_{};
    int probed_ = 0;
};
