#pragma once
// The pause panel, opened by the pause button, Escape or the window losing the player: continue,
// restart the day (at the cost of a star) or leave for the main menu.
#include "menus/game_panel.h"
#include "ui/singleton.h"

class cButton;

class cEscPanel final : public cGamePanel, public iSingleton<cEscPanel> {
public:
    cEscPanel(cGameInterface& owner, iView* parent);
    ~cEscPanel() override;

    void Resume();
    void Restart();
    void QuitToMenu();
    double FadeSpeedDisappear() const { return fadeSpeedDisappear_; }

    cButton& ContinueButton() { return *continueButton_; }
    cButton& RestartButton() { return *restartButton_; }
    cButton& MainMenuButton() { return *mainMenuButton_; }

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
    bool quitting_ = false;
};
