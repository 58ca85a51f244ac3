/*
 * Places the drive-through window at its tuned cell and window position with state 5, table number
 * 0 and count 0. It neither updates nor draws itself. It holds only an enabled flag, the scheduled
 * car times and a car phase, which the shown members only read.
 */
#pragma once
// The drive-through window: cars order, wait for food and pay.
#include "game/object.h"
#include "game/tuning.h"

#include <vector>

class CDrive : public cObject {
public:
    CDrive() {
        SetCell(Tuning.drive.pnt);
        SetPosition(Tuning.drive.posWindow);
        SetState(5);
        SetTableNumber(0);
        SetCount(0);
    }
    ~CDrive() override = default;
    int GetType() override { return kTypeDrive; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    void DrawBehindBackground() {}
    void DrawInFrontOfBackground() {}
    Point2D GetMarkerOffset() override { return Tuning.drive.offsetFlag; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool Enabled() const { return enabled_; }
    // Times are appended in call order, unsorted, and duplicates are kept.
    void ScheduleCar(double atTicks) { carTimes_.push_back(atTicks); }
    const std::vector<double>& CarTimes() const { return carTimes_; }
    int CarPhase() const { return carPhase_; }
    // Any nonzero phase counts as a car at the window.
    bool CarAtWindow() const { return carPhase_ != 0; }

private:
    bool enabled_ = false;
    int carPhase_ = 0;
    std::vector<double> carTimes_;
};
