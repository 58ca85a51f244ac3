#pragma once
// A counter place of the kitchen, where a cooked dish waits for the waiter. Empty it shows the
// waiter nothing to do; with a dish it asks to be fetched. A new dish
// fades in, a withdrawn one fades out before the place is free again.
#include "game/model/object.h"

// The place's states: the service code a dish asks for, or nothing to do.
enum class PlaceState : int { kDish = 0, kEmpty = 5 };

class cPlace : public cObject {
public:
    // Fade of a dish that has just appeared (fully hidden), and of a dish that has gone.
    static constexpr double kAppearingFade = 300.0;
    static constexpr double kGoneFade = 255.0;

    cPlace() = default;
    ~cPlace() override = default;
    int GetType() override { return kTypePlace; }
    int Load() override { return 0; }
    void Update() override;
    // The kitchen draws the dishes on its counter.
    void Draw() override {}
    Point2D GetMarkerOffset() override { return markerOffset_; }
    void SetMarkerOffset(Point2D offset) { markerOffset_ = offset; }

    // A cooked dish for a table (or the drive-through) appears on the empty place.
    void PutDish(int table);
    // The dish's guests have gone: it fades away and the place is free at once for the waiter.
    void Withdraw();

    bool HasDish() const { return Is(PlaceState::kDish); }
    // A dish is drawn while it is on the place or still fading away.
    bool ShowsDish() const { return (HasDish() || vanishing_) && fade_ < kGoneFade; }
    // 0 = fully visible; above 0 = the dish is fading in or out.
    double Fade() const { return fade_; }
    bool Vanishing() const { return vanishing_; }
    // The table whose dish is drawn (kept while a withdrawn dish fades away).
    int DishTable() const { return dishTable_; }

private:
    double fade_ = 0;
    bool vanishing_ = false;
    int dishTable_ = 0;
    Point2D markerOffset_;
};
