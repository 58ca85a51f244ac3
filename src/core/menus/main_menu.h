#pragma once
// The main menu: the hub of the menus. It shows the player's name, leads to every other menu,
// completes the bookkeeping of a game that has just been left (progress, the day to continue,
// the high-score entry) and on the very first run hands over to the name entry.
#include "menus/menu_base.h"
#include "ui/singleton.h"

#include <string>

class cButtonEx2;
class cPicture2;
class cText2D2;

class cMainMenu : public cMenuBase, public iSingleton<cMainMenu> {
public:
    enum Choice {
        None = 0,
        Career = 1,
        Endless = 2,
        HighScores = 3,
        Options = 4,
        Help = 5,
        Exit = 6,
        ChangePlayer = 7
    };

    explicit cMainMenu(cUInterface& menus);

    // A game has been asked for: the background fades out and starts it.
    void RequestGameStart();
    bool StartGameRequested() const { return startGame_; }
    bool InTransition() const { return inTransition_; }
    // The game has started: the menu waits, shown, for the return.
    void GameStarted();
    void Choose(Choice choice);
    Choice LastChoice() const { return choice_; }

    cButtonEx2& Button(Choice choice);
    cText2D2& PlayerName() { return *playerName_; }

private:
    void LoadWidgets(const cXmlNode& root) override;
    void BeforeAppearStep() override;
    void AfterAppearStep(double dt) override;
    void IdleStep(double dt) override;
    void LeaveStep(double dt) override;
    void Closed() override;

    void FinishLeftGame();
    void ShowPlayerName();
    void FirstIdleFrame();
    void ApplyVolumes();
    void OpenChosenMenu();
    void RefreshEndlessButton();
    void ShowBackground();

    cPicture2* panel_;
    cPicture2* playerPanel_;
    cButtonEx2* buttons_[7];
    cText2D2* playerLabel_;
    cText2D2* playerName_;
    std::u16string endlessOpenText_, endlessLockedText_;
    Choice choice_ = None;
    bool inTransition_ = false;
    bool startGame_ = false;
    bool firstIdleDone_ = false;
    bool returnPending_ = false;  // a game was started: its requests wait for the return
};

// The main menu's buttons by element name, in the order of the choices.
inline constexpr const char* kMainMenuButtons[7] = {"CarierButton",      "EndlessButton", "HighScoreButton",
                                                    "OptionButton",      "HelpButton",    "ExitButton",
                                                    "ChangePlayerButton"};
