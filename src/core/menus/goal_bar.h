#pragma once
// The goal bar of the status bar: silver coins fill up toward the goal, then the silver coins
// vanish and gold coins fill up toward the expert goal. In the endless mode silver coins fill
// from the last goal step to the next.
#include "ui/anim_picture.h"
#include "ui/picture.h"
#include "ui/singleton.h"

#include <vector>

class cGoalBar final : public cPicture, public iSingleton<cGoalBar> {
public:
    explicit cGoalBar(iView* parent);
    ~cGoalBar() override;

    ViewType GetType() const override { return ViewType::Picture; }
    // The bar's picture keys, "size_between", "max_count", and "Silver_Coin", "Gold_Coin" and
    // "SilverHide" inside.
    void LoadLayout(const cXmlNode& element) override;
    // Moves the coins and the vanishing silver up by the offset from their layout heights.
    void SetSlide(int offset);
    // The coins shown for the game's values (the bar's frame callback).
    void Refresh();

    int MaxCount() const { return maxCount_; }
    int SilverShown() const;
    int GoldShown() const;
    bool SilverHideShown() const { return silverHide_->IsVisible(); }

    // How many of `count` coins a score fills between `from` and `to` (0 when the span is empty).
    static int CoinsFor(int score, int from, int to, int count);

private:
    void ShowCoins(std::vector<cPicture*>& coins, int shown);

    std::vector<cPicture*> silverCoins_, goldCoins_;
    cAnimPicture* silverHide_;
    int maxCount_ = 0;
    bool silverHideStarted_ = false;
    int silverBaseY_ = 0, goldBaseY_ = 0, hideBaseY_ = 0;
};
