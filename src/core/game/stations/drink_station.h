#pragma once
// The drink station: brews one drink at a time (state 5) and offers it to the waiter when it is
// ready (state 1). The brewing time is a whole number of passes of its animation; upgrades
// shorten it.
#include "game/model/object.h"

#include <string>

struct AnimDesc;

// Ticks of one pass of an animation: (frames) / speed. A speed of 0 or less never completes a
// pass (infinite).
double AnimationCycle(const AnimDesc& desc);
// A brewing time cut down to whole cycles, never below 0; an infinite cycle (or one of 0 ticks)
// leaves it as it is.
double WholeCycles(double ticks, double cycle);

class CDrinkStation : public cObject {
public:
    CDrinkStation();
    ~CDrinkStation() override = default;
    int GetType() override { return kTypeDrinkStation; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;
    Point2D GetMarkerOffset() override;
    // From the second upgrade on, each one brews 2 seconds faster (in whole cycles).
    void Upgrade() override;
    // The frame size of the sheet drawn now (the picking size).
    Point2D SpriteSize() const;
    // Ticks brewed of the current drink.
    double BrewTime() const { return brewTime_; }
    bool DrinkReady() const { return state == 1; }

private:
    std::string picture_, activePicture_;
    double brewTime_ = 0;
};
