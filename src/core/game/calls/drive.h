#pragma once
// The drive-through window in the street wall: at their scheduled times cars drive up and wait,
// first to order and then for the food (the order goes to the kitchen as table 99); served,
// a car pays and drives off. Waiting lowers its mood step by step; at 0 it leaves angry and
// costs the day's loss penalty. Two cars pass in the street for decoration.
#include "game/model/object.h"

#include <string>
#include <vector>

class StateTrace;

class CDrive : public cObject {
public:
    enum CarPhase : int {
        kNoCar = 0,
        kDrivingUp = 1,
        kStopping = 2,
        kLeavingAngry = 3,
        kLeavingPaid = 4,
        kDrivingOff = 5,
        kAtWindow = 6
    };
    static constexpr int kDriveNumber = 99;

    CDrive();
    ~CDrive() override = default;
    int GetType() override { return kTypeDrive; }
    int Load() override { return 0; }
    void Update() override;
    // The parts inside the restaurant are drawn with the background (below); nothing here.
    void Draw() override {}
    // The window and door seen through the wall, behind the background.
    void DrawBehindBackground();
    // The street cars, the car, the window, the number badge, the wish icon and the mood.
    void DrawInFrontOfBackground();
    // 5 in state 4: the order was taken (the car waits for food). 5 in state 9: the dish was
    // served (the car pays and leaves). Other values are stored.
    bool SetState(int value) override;
    Point2D GetMarkerOffset() override;
    // The frame size of the window drawn now (the picking size).
    Point2D SpriteSize() const;

    void SetEnabled(bool value) { enabled_ = value; }
    bool Enabled() const { return enabled_; }
    // A car at this many ticks from now.
    void ScheduleCar(double atTicks) { schedule_.push_back(atTicks); }
    const std::vector<double>& CarTimes() const { return schedule_; }
    int CarPhase() const { return carPhase_; }
    // A car waits at the window: only then can the window be picked.
    bool CarAtWindow() const { return carPhase_ == kAtWindow; }
    Point2D CarPosition() const { return carPos_; }
    int Mood() const { return mood_; }
    bool CarAngry() const { return carAngry_; }
    double Patience() const { return patience_; }
    int CarVariant() const { return carVariant_; }
    void FoldState(StateTrace& trace) const;

private:
    void RefillEndless();
    void MoveStreetCars();
    void StartDueCar();
    void Pulse();
    void MoveCar();
    void ArriveAtWindow();
    void Wait();
    void LeaveAngry();
    void DrawCar();
    void DrawMood();
    void DrawWish();

    bool enabled_ = false;
    double patience_;
    double carTimer_ = 0;
    Point2D carPos_;
    int carPhase_ = kNoCar;
    bool carAngry_ = false;
    int carVariant_ = 0;
    int mood_ = 9;
    std::vector<double> schedule_;
    float wishScale_ = 1.0f, moodScale_ = 1.0f;
    int wishDirection_ = 1, moodDirection_ = 1;
    double laneDelay_[2] = {};
    bool laneMoving_[2] = {};
    int laneVariant_[2] = {};
    double laneX_[2] = {};
    bool poolUsed_[16] = {};
    std::string windowBackPicture_, windowBackCarPicture_, doorBackPicture_, windowPicture_, windowActivePicture_,
        carHappyPicture_, carAngryPicture_, carMaskPicture_, foodPicture_;
};
