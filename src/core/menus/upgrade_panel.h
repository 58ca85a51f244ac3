#pragma once
// The upgrade panel of the endless mode: up to three upgrades for the restaurant, drawn by the
// kinds' weights among those not yet at their last level, and Later. Upgrade points are earned
// at the endless goal steps; the chosen upgrades are handed to the game one at a time.
#include "menus/game_panel.h"
#include "ui/singleton.h"

#include <deque>
#include <string>

class cButton;
class cText2D;

class cUPanel final : public cGamePanel, public iSingleton<cUPanel> {
public:
    static constexpr int kKinds = 6;
    static constexpr int kMaxLevel = 3;
    static constexpr int kOffers = 3;

    cUPanel(cGameInterface& owner, iView* parent);
    ~cUPanel() override;

    // Earns a point unless every upgrade is already taken; true when one was earned.
    bool GrantPoint();
    // New offers when the last choice used the old ones, then the panel opens.
    void PrepareOffers();
    void Choose(int button);
    void Later();
    // Before a day: every kind back at level 0, no points, nothing chosen.
    void ResetUpgrades();
    // Hands the next chosen kind to the game once it has applied the one before.
    void PassChoiceToTheGame();

    int Points() const { return points_; }
    int Offer(int i) const { return offers_[i]; }
    int Level(int kind) const { return kind >= 1 && kind <= kKinds ? kinds_[kind - 1].level : 0; }
    void SetLevel(int kind, int level) {
        if (kind >= 1 && kind <= kKinds) kinds_[kind - 1].level = level;
    }
    void SetWeight(int kind, int weight) {
        if (kind >= 1 && kind <= kKinds) kinds_[kind - 1].weight = weight;
    }
    cButton& OfferButton(int i) { return *buttons_[i]; }
    cText2D& OfferText(int i) { return *texts_[i]; }
    cButton& LaterButton() { return *laterButton_; }
    // The upgrades still possible: levels left over the kinds that can be drawn.
    int UpgradesLeft() const;

protected:
    void LoadPanel(const cXmlNode& root) override;
    bool AppearStep(double dt) override;
    bool Disappeared(double dt) override;

private:
    struct Kind {
        std::string pictures[kMaxLevel];
        std::u16string texts[kMaxLevel];
        int weight = 0;
        int level = 0;
    };
    int DrawKind(const bool taken[kKinds]) const;
    void ShowOffers();
    void PlaceText(int i);

    Kind kinds_[kKinds];
    cPicture* background_;
    cPicture* background1_;
    cButton* buttons_[kOffers];
    cButton* laterButton_;
    cText2D* texts_[kOffers];
    int textX_[kOffers] = {}, textY_[kOffers] = {};
    std::u16string defaultText_;
    int points_ = 0;
    int offers_[kOffers] = {};
    bool needsNewOffers_ = true;
    bool justChosen_ = false;
    std::deque<int> chosen_;
};
