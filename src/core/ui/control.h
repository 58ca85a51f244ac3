#pragma once
// A view with a place on the screen: position (its centre), size (its hit rectangle), angle,
// colour, scale, depth and a widget state. Every widget derives from cControl.
#include "ui/view.h"

#include <cstdint>

class iControl : public cView {
public:
    using cView::cView;

    // Reads the common keys: position, size, scale, angle, colour and depth.
    void LoadLayout(const cXmlNode& element) override;
    virtual void OnPositionChanged() = 0;

    void SetPosition(int x, int y);
    void SetSize(int w, int h);
    // Stores the depth and, when the view is in the display list, moves it to its new place.
    void SetDepth(double depth);
    void SetColor(uint32_t color) { color_ = color; }
    void SetScaleX(double scale) { scaleX_ = scale; }
    void SetScaleY(double scale) { scaleY_ = scale; }
    void SetAngle(double angle) { angle_ = angle; }
    void SetState(int state) { state_ = state; }
    void SetTracksMouse(bool tracks) { tracksMouse_ = tracks; }

    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetWidth() const { return w_; }
    int GetHeight() const { return h_; }
    double GetDepth() const { return deep_; }
    uint32_t GetColor() const { return color_; }
    uint32_t GetAlpha() const { return color_ >> 24; }
    double GetScaleX() const { return scaleX_; }
    double GetScaleY() const { return scaleY_; }
    double GetAngle() const { return angle_; }
    int GetState() const { return state_; }
    bool TracksMouse() const { return tracksMouse_; }

    double DrawDepth() const override { return deep_; }
    // The hit rectangle: both bounds inclusive, halves rounded toward zero, scale and angle ignored.
    bool Contains(ScreenPoint point) const;
    bool ContainsMouse() const { return Contains(GetMousePosition()); }

protected:
    int x_ = 0, y_ = 0;
    int w_ = 0, h_ = 0;
    double angle_ = 0.0;
    uint32_t color_ = 0xFFFFFFFF;
    double scaleX_ = 1.0, scaleY_ = 1.0;
    double deep_ = 0.0;
    int state_ = Hidden;
    bool tracksMouse_ = true;
};

// Places a child widget at its owner's position, one step above it, before the child's own
// element is read: a layout that leaves out the child's place gets the expected one.
void placeChildOnOwner(const iControl& owner, iControl& child);

class cControl : public iControl {
public:
    using iControl::iControl;
    ViewType GetType() const override { return ViewType::Control; }
    void OnPositionChanged() override {}
};
