#pragma once
// The in-game interface over the restaurant, with its panels. Only the calls of the shell and
// the game exist so far; the panels remember what they were told so the game can be checked.
#include "game/model/game_services.h"

#include <map>
#include <string>

// The level end panel: results, try again or game over.
class cLevelEndPanel final : public ResultsPanel {
public:
    void ShowAndEnable() override { displayed_ = true; }
    void Close() override { displayed_ = false; }
    void PrepareAppearance() override {}
    void SetText(int index, int value) override {
        if (index >= 0 && index < 6) texts_[index] = value;
    }
    int Text(int index) const { return index >= 0 && index < 6 ? texts_[index] : 0; }
    void ShowTexts(bool shown) override { textsShown_ = shown; }
    void ShowElement(const char* name, bool shown) override { elements_[name] = shown; }
    bool ElementShown(const char* name) const {
        auto it = elements_.find(name);
        return it != elements_.end() && it->second;
    }
    bool Displayed() const override { return displayed_; }
    bool TextsShown() const { return textsShown_; }

private:
    bool displayed_ = false;
    bool textsShown_ = false;
    int texts_[6] = {};
    std::map<std::string, bool> elements_;
};

class cGameInterface final : public InGameInterface {
public:
    void Update() {}
    void LoadLayout() {}
    // Game start: the career shows the timer, the endless mode the upgrade button.
    void SetUpForMode(bool endless) override { endless_ = endless; }
    bool StartPanelDisplayed() const override { return startOpen_; }
    void PrepareStartPanel() override {}
    void OpenStartPanel() override { startOpen_ = true; }
    void CloseStartPanel() override { startOpen_ = false; }
    void SetStartGoalTexts(int goal, int expertGoal) override {
        startGoal_ = goal;
        startExpertGoal_ = expertGoal;
    }
    void ResetGoalMarkers() override {}
    void ResetUpgradePanel() override {}
    void ResetCounters() override { stepCounter_ = 0; }
    void ResetHintPanel() override {}
    void HideHint() override {}
    void OpenUpgradePanel() override { upgradeOpen_ = true; }
    bool UpgradePanelDisplayed() const { return upgradeOpen_; }
    void GrantUpgradePoint() {}
    void IncrementStepCounter() override { ++stepCounter_; }
    int StepCounter() const { return stepCounter_; }
    void CloseEscapePanel() override { escapeOpen_ = false; }
    double EscapeFadeSpeed() const override { return 8.0; }
    cLevelEndPanel& LevelEndPanel() { return levelEnd_; }
    ResultsPanel& Results() override { return levelEnd_; }
    void AcquireViewResources() {}
    void ReleaseViewResources() {}
    void LoadHintTextures() {}
    void ReleaseHintTextures() {}
    void ParentShown() {}
    void ParentActivated() {}
    void ParentHidden() {}
    void ParentDeactivated() {}
    bool EscapePanelDisplayed() const { return escapeOpen_; }
    void OpenEscapePanel() { escapeOpen_ = true; }

private:
    bool escapeOpen_ = false;
    bool startOpen_ = false;
    bool upgradeOpen_ = false;
    bool endless_ = false;
    int stepCounter_ = 0;
    int startGoal_ = 0, startExpertGoal_ = 0;
    cLevelEndPanel levelEnd_;
};
