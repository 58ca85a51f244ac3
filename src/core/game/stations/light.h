#pragma once
// One stage light of the podium. Switched on it rises to its target brightness and is lit;
// dimming, it holds a moment and then fades out. Its brightness is the object's alpha, its
// being lit the target glow.
#include "game/model/object.h"

#include <cstdint>
#include <string>

class cLight : public cObject {
public:
    cLight();
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;

    void SwitchOn();
    // Starts the hold-then-fade of a light that shines; a light already dimming or dark keeps
    // its course.
    void StartDimming();
    // Dark, not rising and not dimming.
    void TurnOff();

    void SetColour(uint32_t argb) { colour_ = argb; }
    void SetPicture(const std::string& path) { picture_ = path; }
    void SetTarget(double value) { target_ = value; }
    uint32_t Colour() const { return colour_; }
    double Target() const { return target_; }
    bool Lit() const { return targetGlow; }
    bool Rising() const { return rising_; }
    bool Dimming() const { return dimming_; }
    double HoldTime() const { return holdTime_; }

private:
    uint32_t colour_ = 0xFFFFFFFFu;
    double target_ = 255.0;
    bool rising_ = false;
    bool dimming_ = false;
    double holdTime_ = 0;
    std::string picture_;
};
