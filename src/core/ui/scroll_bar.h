#pragma once
// A scroll bar: a value between a minimum and a maximum, two arrow buttons that step it and a
// slider that shows it and can be dragged. The slider travels from minPoint to maxPoint,
// velocity pixels per value step; a horizontal velocity of 0 makes a vertical bar.
#include "ui/button.h"
#include "ui/picture.h"

#include <string>

class cScrollBar : public cPicture {
public:
    explicit cScrollBar(iView* parent);

    ViewType GetType() const override { return ViewType::ScrollBar; }
    // The picture keys, "namePicDisabled", "namePicNormal", "velocitySlider_X",
    // "velocitySlider_Y", "currValue", "minValue", "maxValue", "minPoint_X", "minPoint_Y",
    // "maxPoint_X", "maxPoint_Y", and the children "ButtonBack", "ButtonNext", "ButtonSlider".
    void LoadLayout(const cXmlNode& element) override;
    void Update() override;

    // Clamps to [minimum, maximum] and places the slider.
    void SetValue(int value);
    int GetValue() const { return value_; }
    // A maximum below the minimum counts as the minimum; the value is clamped again.
    void SetMax(int maximum);
    void SetMin(int minimum);
    int GetMin() const { return minValue_; }
    int GetMax() const { return maxValue_; }
    void SetTravel(ScreenPoint minPoint, ScreenPoint maxPoint, double velocityX, double velocityY);
    // A list's bar: when the values do not fit the track at the layout's step, the step shrinks
    // so that the last value sits at the track's end (and dragging there reaches it).
    void SetStepFitsTrack(bool fits);
    double StepY() const { return velocityY_; }
    bool Vertical() const { return velocityX_ == 0; }

    cButton& BackArrow() { return *back_; }
    cButton& NextArrow() { return *next_; }
    cButton& Slider() { return *slider_; }

    void Draw(GE_Render& render) override;
    void AcquireResources() override;
    void ReleaseResources() override;

private:
    void PlaceSlider();
    void FitStep();
    void FollowMouseWithSlider();

    cButton* back_;
    cButton* next_;
    cButton* slider_;
    std::string picDisabled_, picNormal_;
    double velocityX_ = 0, velocityY_ = 0;
    double layoutVelocityX_ = 0, layoutVelocityY_ = 0;
    bool stepFitsTrack_ = false;
    int value_ = 0, minValue_ = 0, maxValue_ = 0;
    ScreenPoint minPoint_, maxPoint_;
};
