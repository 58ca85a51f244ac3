#pragma once
// The pause panel, opened by the pause button, Escape or the window losing the player: continue,
// restart the day (at the cost of a star) or leave for the main menu. Restarting asks first and
// says what it costs.
#include "menus/game_panel.h"
#include "ui/singleton.h"

class cButton;
class cText2D;

class cEscPanel final : public cGamePanel, public iSingleton<cEscPanel> {
public:
    cEscPanel(cGameInterface& owner, iView* parent);
    ~cEscPanel() override;

    void Resume();
    // The restart button: the question with its cost instead of the three buttons.
    void AskRestart();
    // The question's answers: restart the day, or back to the three buttons.
    void Restart();
    void KeepPlaying();
    void QuitToMenu();
    bool Asking() const { return asking_; }
    // The cost line shown with the question (the star, the last star, or the endless score).
    const cText2D& ShownCost() const;
    double FadeSpeedDisappear() const { return fadeSpeedDisappear_; }

    cButton& ContinueButton() { return *continueButton_; }
    cButton& RestartButton() { return *restartButton_; }
    cButton& MainMenuButton() { return *mainMenuButton_; }
    cButton& YesButton() { return *yesButton_; }
    cButton& NoButton() { return *noButton_; }

protected:
    void LoadPanel(const cXmlNode& root) override;
    bool AppearStep(double dt) override;
    bool Disappeared(double dt) override;

private:
    cPicture* background_;
    cPicture* logo_;
    cButton* continueButton_;
    cButton* restartButton_;
    cButton* mainMenuButton_;
    cText2D* question_;
    enum Cost { kStar, kLastStar, kEndless, kCosts };
    cText2D* costs_[kCosts];
    cButton* yesButton_;
    cButton* noButton_;
    bool quitting_ = false;
    bool asking_ = false;

    void ShowQuestion(bool asking);
    Cost RestartCost() const;
};
