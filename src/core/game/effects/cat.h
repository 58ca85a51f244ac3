#pragma once
// The cat that wanders through some days: it comes in a set number of times, sits down, turns
// its head after the mouse, flicks its tail, answers a click and walks out again. It takes no
// part in the service (clicking it queues nothing). Its target glow means it takes part in the
// day.
#include "engine/anim_bitmap.h"
#include "game/model/object.h"

class StateTrace;

class CCat : public cObject {
public:
    enum Phase : int { kWalkingIn = 0, kSittingDown = 1, kSitting = 2, kClicked = 3, kWalkingOut = 5, kAway = 7 };

    CCat(bool present, double comeIn, double stayTime, double tailDelay, int visits, double headSpeed);
    ~CCat() override = default;
    int GetType() override { return kTypeCat; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;
    bool TakesPart() const { return targetGlow; }
    // The frame size of the current sheet (the picking size).
    Point2D SpriteSize() const { return Point2D(anim_.frameWidth, anim_.frameHeight); }

    int Phase() const { return phase_; }
    double HeadFrame() const { return frame_; }
    bool Clickable() const { return clickable_; }
    bool TailPlaying() const { return tailPlaying_; }
    int VisitsLeft() const { return visits_; }
    double ComeIn() const { return comeIn_; }
    double StayTime() const { return stayTime_; }
    double TailDelay() const { return tailDelay_; }
    double HeadSpeed() const { return headSpeed_; }
    void FoldState(StateTrace& trace) const;

private:
    void EnterPhase(int phase);
    void HandleClick();
    void Sit();
    void TurnHead();

    int phase_ = kAway;
    AnimDesc anim_, tail_;
    const char* sheet_ = nullptr;
    double frame_ = 0;
    double comeIn_, stayTime_, tailDelay_;
    double awayTimer_ = 0, sitTimer_ = 0, tailTimer_ = 0;
    bool clickable_ = false;
    bool clickArmed_ = true;
    bool tailPlaying_ = false;
    int visits_;
    double headTarget_ = 16;
    double headSpeed_;
};
