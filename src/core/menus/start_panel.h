#pragma once
// The panel that opens each day: the day's picture and two lines about it, the goal and the
// expert goal (career) or the endless sign, and Play. The restaurant fades in behind it first.
#include "menus/game_panel.h"
#include "ui/singleton.h"

class cButton;
class cText2D;

class cStartPanel final : public cGamePanel, public iSingleton<cStartPanel> {
public:
    cStartPanel(cGameInterface& owner, iView* parent);
    ~cStartPanel() override;

    // The day's picture and texts from levels.xml (see DayElement).
    void Prepare();
    // Before a showing: transparent, the level faded out, the game running.
    void Reset();
    void SetGoalTexts(int goal, int expertGoal);
    // What the Play button does.
    void Play();
    // A run without a player presses Play once the panel has appeared.
    void SetPressesPlay(bool presses) { pressesPlay_ = presses; }

    cPicture& DayPicture() { return *dayPicture_; }
    cText2D& DayText(int i) { return *dayTexts_[i]; }
    cButton& PlayButton() { return *playButton_; }
    bool Waiting() const { return waiting_; }

protected:
    void LoadPanel(const cXmlNode& root) override;
    bool AppearStep(double dt) override;
    bool Disappeared(double dt) override;

private:
    void ShowModeWidgets();

    cPicture* background_;
    cPicture* logo_;
    cPicture* logoEndless_;
    cButton* playButton_;
    cText2D* goalText_;
    cText2D* expertText_;
    cText2D* goalLabel_;
    cText2D* expertLabel_;
    cPicture* dayPicture_;
    cText2D* dayTexts_[2];
    // The endless shift's rules, where the career shows its goals (optional in the layout).
    cText2D* endlessRules_[2];
    double pauseBeforeStart_ = 30;
    double countdown_ = 0;
    bool waiting_ = true;
    bool pressesPlay_ = false;
};

class cXmlNode;
// The day's element of levels.xml: career "World_<w>/Level_<d>", endless "EndLess/World_<d>"
// (d the difficulty); null when the document has none.
const cXmlNode* DayElement(const cXmlNode& levels, bool endless, int world, int level);
