#pragma once
// The drive-through window: cars order, wait for food and pay.
#include "game/data/init_game.h"
#include "game/data/tuning_anims.h"
#include "game/model/object.h"

#include <string>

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
    // The window and the door seen through the wall, behind the background.
    void DrawBehindBackground() {
        if (!enabled_) return;
        const uint32_t colour = FadeColour(alpha);
        DrawPicture(carPhase_ != 0 ? windowBackCarPicture_ : windowBackPicture_, Tuning.drive.posWindowBack, colour);
        DrawPicture(doorBackPicture_, Tuning.drive.posDoorBack, colour);
    }
    // The window (its highlight when hovered or glowing) and the number badge.
    void DrawInFrontOfBackground() {
        if (!enabled_) return;
        const uint32_t colour = FadeColour(alpha);
        if (hovered || targetGlow)
            DrawAnimation(windowActivePicture_, Anims.driveWindowActive, position, colour);
        else
            DrawPicture(windowPicture_, position, colour);
        DrawPicture(targetGlow ? kNumberActivePicture : kNumberPicture, Tuning.drive.posDriveNum, colour);
    }
    Point2D SpriteSize() const {
        return hovered || targetGlow ? FrameSize(Anims.driveWindowActive) : PictureSize(windowPicture_);
    }
    Point2D GetMarkerOffset() override { return Tuning.drive.offsetFlag; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool Enabled() const { return enabled_; }
    void ScheduleCar(double atTicks) { carTimes_.push_back(atTicks); }
    const std::vector<double>& CarTimes() const { return carTimes_; }
    int CarPhase() const { return carPhase_; }
    bool CarAtWindow() const { return carPhase_ != 0; }

private:
    bool enabled_ = false;
    int carPhase_ = 0;
    std::vector<double> carTimes_;
    static constexpr const char* kNumberPicture = "data/game/common/drive_num.dds";
    static constexpr const char* kNumberActivePicture = "data/game/common/drive_num_active.dds";
    std::string windowBackPicture_ = WorldPicture("drive/window_back.dds");
    std::string windowBackCarPicture_ = WorldPicture("drive/window_back1.dds");
    std::string doorBackPicture_ = WorldPicture("drive/door_back.dds");
    std::string windowPicture_ = WorldPicture("drive/window.dds");
    std::string windowActivePicture_ = WorldPicture("drive/window_active.dds");
};
