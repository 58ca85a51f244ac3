#pragma once
// The cook behind the counter. Whenever a job starts it walks its round from its stand to the
// order window, the refrigerator, the board (where the dish shows for a moment) and the stove,
// and back; purely an animation, the kitchen's jobs keep the time.
#include "engine/anim_bitmap.h"
#include "game/model/object.h"

#include <string>

class CCook : public cObject {
public:
    // The points of the round, in the order they are walked.
    enum Point : int { kIdleStand = 0, kGetOrder = 1, kRefrigerator = 2, kBoard = 3, kGas = 4, kPoints = 5 };
    enum Animation : int { kStand = 0, kCooking = 1, kRunUp = 2, kRunDown = 3 };

    CCook();
    ~CCook() override = default;
    int GetType() override { return kTypeCook; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;

    // A job was ordered: the pot boils for the cooking time and the round starts when the cook
    // is back at its stand.
    void StartJob();

    bool JobStarted() const { return jobStarted_; }
    bool PotOn() const { return potOn_; }
    bool DoorOpen() const { return doorOpen_; }
    double PotTime() const { return potTime_; }
    int Animation() const { return animation_; }
    int CurrentPoint() const { return currentPoint_; }
    int TargetPoint() const { return targetPoint_; }
    Point2D Direction() const { return direction_; }
    double FoodTime() const { return foodTime_; }
    double FoodAlpha() const { return foodAlpha_; }
    int FoodFade() const { return foodFade_; }
    bool IdlePlaying() const { return idlePlaying_; }
    static Point2D RoundPoint(int index);

private:
    void SetAnimation(int animation);
    void RunIdleTimer();
    void ShowFood();
    void Walk();
    void ArriveAt(int point);
    void DrawBody();
    void DrawIdle();

    bool jobStarted_ = false;
    bool potOn_ = false;
    bool doorOpen_ = false;
    double potTime_ = 0;
    int animation_ = kStand;
    AnimDesc bodyAnim_;
    AnimDesc potAnim_, doorAnim_, foodAnim_;
    bool idlePlaying_ = false;
    double idleDelay_ = 0;
    int idleRepeats_ = 0;
    double idlePause_ = 0;
    int currentPoint_ = kIdleStand;
    int targetPoint_ = kIdleStand;
    Point2D direction_;
    double foodTime_ = 0;
    double foodAlpha_ = 0;
    int foodFade_ = 0;
    std::string doorPicture_, potPicture_;
};
