#pragma once
// The automatic player's hand on the mouse: it travels to a target at a person's speed, waits
// until the game shows that the pointer is over the target, presses, and releases (for a drag,
// over a second target). Between two presses it rests as long as a quick person would.
#include "bot/bot_target.h"

#include <cstdint>

// What the hand asks of the one who reads the game: where a target is now (false: it is gone),
// and whether the game already shows the pointer over it: before the press, ready to be
// pressed; with the button held, taken (a grabbed group) or ready to let go (a seat shown).
class BotEyes {
public:
    virtual ~BotEyes() = default;
    virtual bool Locate(const BotTarget& target, int& x, int& y) = 0;
    virtual bool UnderPointer(const BotTarget& target, bool pressed) = 0;
};

class BotHand {
public:
    // Pixels the pointer travels in one frame (about 2000 pixels a second at 85 frames).
    static constexpr int kTravelPerFrame = 24;
    // Frames the pointer rests on a target before pressing, and a button is held at least.
    static constexpr int kSettleFrames = 2;
    static constexpr int kHoldFrames = 2;
    // Frames from one release to the next press: no person clicks faster than about four
    // times a second.
    static constexpr int kRestFrames = 20;
    // A target that the game does not show under the pointer within this many frames is given up.
    static constexpr int kPatienceFrames = 40;

    BotHand(int x, int y) : x_(x), y_(y) {}

    // Starts a click on the target, or a drag from one target to another.
    void Click(const BotTarget& target);
    void Drag(const BotTarget& from, const BotTarget& to);
    // Moves the pointer one frame's worth; call once per frame.
    void Step(BotEyes& eyes);

    // True while a gesture runs or the hand rests after one.
    bool Busy() const { return phase_ != Phase::Idle || rest_ > 0; }
    bool Pressed() const { return pressed_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    // The pointer was placed from outside (the game warped the cursor).
    void PlaceAt(int x, int y) {
        x_ = x;
        y_ = y;
    }
    // Gestures finished with a press and release, and gestures given up.
    uint64_t Completed() const { return completed_; }
    uint64_t GivenUp() const { return givenUp_; }

private:
    enum class Phase { Idle, Travel, Settle, Hold, Carry, Drop };

    bool TravelTo(const BotTarget& target, BotEyes& eyes);
    void GiveUp();
    void Finish();

    Phase phase_ = Phase::Idle;
    BotTarget first_, second_;
    bool dragging_ = false;
    bool pressed_ = false;
    int x_, y_;
    int frames_ = 0;
    int rest_ = 0;
    uint64_t completed_ = 0, givenUp_ = 0;
};
