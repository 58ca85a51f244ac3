#pragma once
// The career menu: the days the player has unlocked, as numbered plates on three world pages,
// the selected day, play and back. The pages fade and zoom in first, then the plates.
#include "menus/menu_base.h"
#include "settings/save_data.h"
#include "ui/singleton.h"

#include <string>
#include <vector>

class cButtonEx2;
class cButtonLevel;
class cPicture;
class cPicture2;
class cText2D2;

class cCareerMenu : public cMenuBase, public iSingleton<cCareerMenu> {
public:
    static constexpr int kPages = 3;

    explicit cCareerMenu(cUInterface& menus);

    // Opens for the player: the reached days unlocked, the reached day selected (the saved day
    // once every day is reached).
    void OpenForPlayer(const ProfileRecord* profile);
    // Unlocks the first `count` days (ignored outside 1..buttons).
    void SetUnlocked(int count);
    // Selects an unlocked day (ignored otherwise) and brings its world's page to the front.
    void SetSelected(int index);
    void ResetLook();
    void Play();
    void Back();

    int UnlockedCount() const { return unlockedCount_; }
    int SelectedIndex() const { return selectedIndex_; }
    int ButtonCount() const { return static_cast<int>(levelButtons_.size()); }
    cButtonLevel& LevelButton(int index) { return *levelButtons_[static_cast<size_t>(index)]; }
    cPicture& Tab(int world) { return *tabs_[world]; }
    cPicture& LockedTab(int world) { return *lockedTabs_[world]; }
    cPicture& Page(int world) { return *pages_[world]; }
    cButtonEx2& StartButton() { return *start_; }
    // The marks of the player's best result on a day's plate: passed, and the expert goal reached.
    cPicture& PassedMark(int index) { return *passedMarks_[static_cast<size_t>(index)]; }
    cPicture& ExpertMark(int index) { return *expertMarks_[static_cast<size_t>(index)]; }
    // The line under the pages: the hovered (else the selected) day's best result.
    const cText2D2& DayResultText() const { return *dayResult_; }

private:
    void LoadWidgets(const cXmlNode& root) override;
    bool AppearStep(double dt) override;
    bool DisappearStep(double dt) override;
    void ResetAppearance() override;
    void Closed() override;

    void MakeLevelButtons(const cXmlNode& root);
    void LevelClicked();
    void ArrangePages();
    void ApplyLook();
    void ShowPicture(cPicture& picture, bool shown);
    void ShowResults();
    void IdleStep(double dt) override;
    void ShowResultOf(int day);
    int HoveredDay() const;

    cPicture2* startPanel_;
    cPicture* pages_[kPages];
    cPicture* tabs_[kPages];
    cPicture* lockedTabs_[kPages];  // [0] stays empty: the first world is never locked
    cButtonEx2* start_;
    cButtonEx2* back_;
    std::vector<cButtonLevel*> levelButtons_;
    std::vector<cPicture*> passedMarks_, expertMarks_;
    cText2D2* dayResult_;
    std::u16string resultPrefix_, bestText_, passedText_, expertText_, notPassedText_, notPlayedText_;
    DayResult results_[kCareerDays] = {};
    int shownResultDay_ = -1;
    int unlockedCount_ = 1;
    int selectedIndex_ = 0;
    bool play_ = false;
    double panelAlpha_ = 0, buttonAlpha_ = 0, currentScale_ = 1, space_ = 0;
    double buttonSpeedAppear_ = 5, buttonSpeedDisappear_ = 5;
    int buttonsPerPage_ = 20, buttonsPerRow_ = 5, spaceX_ = 48, spaceY_ = 60;
};
