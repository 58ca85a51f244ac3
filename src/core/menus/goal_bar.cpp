/*
 * Drives the goal bar's coins from the game counters. LoadLayout builds one silver row and one
 * gold row of equal length from template elements and records their layout heights so that
 * SetSlide can move them together. Refresh runs as the bar's frame callback and shows a leading
 * run of one row. In play mode 1, silver fills from PreviousGoal to Goal. Otherwise silver fills
 * from 0 to Goal; once Score reaches Goal the silver row hides, the vanishing animation starts
 * once, and gold fills from Goal to ExpertGoal.
 */
#include "menus/goal_bar.h"

#include "base/app_state.h"
#include "game/model/counters.h"
#include "resources/xml.h"
#include "ui/layout.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMaxCoins = 64;

// Loads `count` coins from the element, each size_between further right, each one deeper.
void loadCoins(std::vector<cPicture*>& coins, iView* parent, const cXmlNode* element, int count, int between) {
    for (int i = 0; i < count; ++i) {
        auto* coin = new cPicture(parent);
        if (element) coin->LoadLayout(*element);
        // With between 20, coin i = 2 sits 40 right of the template and 4 deeper than it, so each
        // later coin lies deeper.
        coin->SetPosition(coin->GetX() + i * between, coin->GetY());
        coin->SetDepth(coin->GetDepth() + 2 + i);
        coins.push_back(coin);
    }
}
}  // namespace

cGoalBar::cGoalBar(iView* parent) : cPicture(parent) {
    silverHide_ = new cAnimPicture(this);
    silverHide_->SetLooping(false);
    silverHide_->Hide();
    SetFrameCallback([this] { Refresh(); });
    RegisterInstance(this);
}

cGoalBar::~cGoalBar() = default;

void cGoalBar::LoadLayout(const cXmlNode& element) {
    cPicture::LoadLayout(element);
    int between = 0, count = 0;
    layoutInt(element, u"size_between", between);
    layoutInt(element, u"max_count", count);
    // A negative max_count gives no coins and anything above 64 gives 64, which bounds what the
    // layout can create.
    count = std::clamp(count, 0, kMaxCoins);
    maxCount_ = count;
    loadCoins(silverCoins_, this, optionalLayoutChild(element, "Silver_Coin"), count, between);
    loadCoins(goldCoins_, this, optionalLayoutChild(element, "Gold_Coin"), count, between);
    if (const cXmlNode* hide = layoutChild(element, "SilverHide", "Goal bar")) silverHide_->LoadLayout(*hide);
    silverHide_->SetLooping(false);
    // The heights come from the first coin, since loadCoins keeps every coin at the template's
    // height.
    silverBaseY_ = silverCoins_.empty() ? 0 : silverCoins_.front()->GetY();
    goldBaseY_ = goldCoins_.empty() ? 0 : goldCoins_.front()->GetY();
    hideBaseY_ = silverHide_->GetY();
    for (cPicture* coin : silverCoins_) coin->Hide();
    for (cPicture* coin : goldCoins_) coin->Hide();
}

void cGoalBar::SetSlide(int offset) {
    // Positions are measured from the stored heights, not the current ones, so repeated calls do
    // not add up.
    for (cPicture* coin : silverCoins_) coin->SetPosition(coin->GetX(), silverBaseY_ - offset);
    for (cPicture* coin : goldCoins_) coin->SetPosition(coin->GetX(), goldBaseY_ - offset);
    silverHide_->SetPosition(silverHide_->GetX(), hideBaseY_ - offset);
}

int cGoalBar::CoinsFor(int score, int from, int to, int count) {
    // An empty or reversed span gives no coins and avoids dividing by zero.
    if (to - from <= 0) return 0;
    // Example: score 150, from 100, to 300, count 10 gives progress 0.25, and 2.5 truncates to 2
    // coins; scores outside the span clamp to 0 or to all 10.
    const double progress = std::clamp(double(score - from) / double(to - from), 0.0, 1.0);
    return static_cast<int>(std::trunc(progress * count));
}

void cGoalBar::ShowCoins(std::vector<cPicture*>& coins, int shown) {
    // Shows the first `shown` coins and hides the rest; a count above the row's size shows them
    // all.
    for (int i = 0; i < static_cast<int>(coins.size()); ++i) i < shown ? coins[i]->Show() : coins[i]->Hide();
}

void cGoalBar::Refresh() {
    if (PlayMode == 1) {
        silverHide_->Hide();
        silverHideStarted_ = false;
        ShowCoins(goldCoins_, 0);
        ShowCoins(silverCoins_, CoinsFor(Score, PreviousGoal, Goal, maxCount_));
        return;
    }
    if (Score < Goal) {
        silverHide_->Hide();
        silverHideStarted_ = false;
        ShowCoins(goldCoins_, 0);
        ShowCoins(silverCoins_, CoinsFor(Score, 0, Goal, maxCount_));
        return;
    }
    // The animation restarts from frame 0 only when the goal is first reached; the flag clears
    // when the score drops below Goal or in mode 1.
    if (!silverHideStarted_) {
        silverHideStarted_ = true;
        silverHide_->SetFrame(0);
        silverHide_->Show();
    }
    ShowCoins(silverCoins_, 0);
    ShowCoins(goldCoins_, CoinsFor(Score, Goal, ExpertGoal, maxCount_));
}

int cGoalBar::SilverShown() const {
    // Counts the coins left visible by the last Refresh.
    return static_cast<int>(
        std::count_if(silverCoins_.begin(), silverCoins_.end(), [](const cPicture* c) { return c->IsVisible(); }));
}

int cGoalBar::GoldShown() const {
    return static_cast<int>(
        std::count_if(goldCoins_.begin(), goldCoins_.end(), [](const cPicture* c) { return c->IsVisible(); }));
}
