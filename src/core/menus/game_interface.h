#pragma once
// The in-game interface over the restaurant: the status bar (score, goal, day, clock, stars, the
// goal bar, the pause and upgrade buttons), which slides in and out with the level fade, and the
// panels: start, pause, results, upgrades and hints.
#include "engine/timer.h"
#include "game/model/game_services.h"
#include "ui/callbacks.h"
#include "ui/singleton.h"
#include "ui/view.h"

#include <string>

class cAnimPicture;
class cButton;
class cButtonEx;
class cEscPanel;
class cGoalBar;
class cHintPanel;
class cLCPanel;
class cPicture;
class cStartPanel;
class cText2D;
class cUPanel;

class cGameInterface final : public cView, public InGameInterface, public iSingleton<cGameInterface> {
public:
    static constexpr int kMaxStars = 8;

    cGameInterface();
    ~cGameInterface() override;

    // Reads "data/config/gameinterface.xml" and each panel's own file.
    void LoadLayout();
    void LoadLayout(const cXmlNode&) override {}
    // A run without a player: Play and the results' continue are pressed for it.
    void SetUnattended(bool unattended);

    // Escape (code 1) toggles the pause panel.
    void OnKey(int code);
    void TogglePause();
    void OpenUpgrades();
    bool EscapePanelDisplayed() const;
    // Minimising or losing the full screen: the pause panel opens unless it is up.
    void OpenEscapePanel();

    // The shell's mode switches.
    void AcquireViewResources();
    void ReleaseViewResources();
    // The hint pictures of tutorial `tutorial` (-1: the day shows none) and the arrows.
    void LoadHintTextures(int tutorial);
    void ReleaseHintTextures();
    // Leaves the game for the menus after the last panel has faded the level out.
    void LeaveForMenus();
    // A comic plays before the next day: the interface is put away until the game runs again.
    void HideForComic();
    void Update() override;

    // What the panels ask of the interface.
    void EnablePauseButton(bool enabled);
    void EnableUpgradeButtonAfterPause();
    // The upgrade panel has gone: it opens again with new offers, or the button stays while
    // points remain.
    void UpgradePanelClosed(bool reopen);

    // InGameInterface: the game's side.
    void SetUpForMode(bool endless) override;
    bool StartPanelDisplayed() const override;
    void PrepareStartPanel() override;
    void OpenStartPanel() override;
    void CloseStartPanel() override;
    void SetStartGoalTexts(int goal, int expertGoal) override;
    void ResetGoalMarkers() override;
    void ResetUpgradePanel() override;
    void ResetCounters() override;
    void ResetHintPanel() override;
    void HideHint() override;
    void ShowHint(int tutorial, int hint) override;
    bool HintDisplayed() const override;
    void OpenUpgradePanel() override { OpenUpgrades(); }
    void GrantUpgradePoint() override;
    void IncrementStepCounter() override;
    void CloseEscapePanel() override;
    double EscapeFadeSpeed() const override;
    ResultsPanel& Results() override;

    bool UpgradePanelDisplayed() const;
    cUPanel& UpgradePanel() { return *upgradePanel_; }
    cHintPanel& HintPanel() { return *hintPanel_; }
    bool UpgradeButtonBlinking() const { return blinking_; }
    cPicture& UpgradeCircle() { return *upgradeCircle_; }
    int StepCounter() const { return stepCounter_; }
    cLCPanel& LevelEndPanel() { return *levelEndPanel_; }
    cStartPanel& StartPanel() { return *startPanel_; }
    cEscPanel& EscPanel() { return *escPanel_; }
    cGoalBar& GoalBar() { return *goalBar_; }
    cText2D& ScoreText() { return *scoreText_; }
    cText2D& GoalText() { return *goalText_; }
    cText2D& DayText() { return *dayText_; }
    cAnimPicture& Timer() { return *timer_; }
    cButtonEx& PauseButton() { return *pauseButton_; }
    cButton& UpgradeButton() { return *upgradeButton_; }
    cPicture& NormalGoalPicture() { return *normalGoal_; }
    cPicture& ExpertGoalPicture() { return *expertGoal_; }
    int StarCount() const { return starCount_; }
    cPicture& Star(int i) { return *stars_[i]; }
    cPicture& EmptyStar(int i) { return *emptyStars_[i]; }
    cPicture& StarCircle(int i) { return *starCircles_[i]; }
    // The status bar's refresh (the frame callback of the top panel).
    void Refresh();

private:
    void LoadStatusBar(const cXmlNode& root);
    void PlaceWidgets(double up, double down);
    void RefreshClock();
    void RefreshTexts();
    void RefreshStars();
    int DayNumber() const;
    bool AnyPanelBlocksPause() const;
    void Blink();
    UiCallback CirclePulse(bool upgradeCircle);
    UiCallback CircleReset(bool upgradeCircle);

    cEscPanel* escPanel_;
    cStartPanel* startPanel_;
    cLCPanel* levelEndPanel_;
    cUPanel* upgradePanel_;
    cHintPanel* hintPanel_;
    cPicture* statusPanel1_;
    cPicture* statusPanel2_;
    cPicture* normalGoal_;
    cPicture* expertGoal_;
    cAnimPicture* timer_;
    cText2D* scoreText_;
    cText2D* goalText_;
    cText2D* dayText_;
    cText2D* dayLabel_;  // under the plate: what its number counts
    std::u16string dayWord_, stageWord_;
    cPicture* stars_[kMaxStars];
    cPicture* emptyStars_[kMaxStars];
    cPicture* starCircles_[kMaxStars];
    int starCount_ = 0;
    cGoalBar* goalBar_;
    cButtonEx* pauseButton_;
    cButton* upgradeButton_;
    cPicture* upgradeCircle_;

    bool goalShown_ = false, expertShown_ = false, dayShown_ = false;
    double blinkWait_ = 0, blinkPhase_ = 0;
    bool blinking_ = false;
    int blinkCount_ = 0;
    double timeBlink_ = 5 * kTicksPerSecond;
    int countBlink_ = 3;
    int shownScore_ = -1;
    int shownStars_ = -1;
    int baseY_[9] = {};
    int starBaseY_ = 0, pauseBaseY_ = 0;
    double slideUp_ = 0, slideDown_ = 0;
    double circleGrowth_ = 0.015;
    bool restPlaced_ = false;
    bool endless_ = false;
    bool reopenUpgrades_ = false;
    bool hiddenForComic_ = false;
    int stepCounter_ = 0;
};
