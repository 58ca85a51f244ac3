#include "menus/esc_panel.h"

#include "audio/sound.h"
#include "base/app_state.h"
#include "game/model/counters.h"
#include "menus/game_interface.h"
#include "ui/button.h"

cEscPanel::cEscPanel(cGameInterface& owner, iView* parent) : cGamePanel(owner, parent, "Pause panel") {
    background_ = new cPicture(this);
    logo_ = new cPicture(this);
    continueButton_ = new cButton(this);
    restartButton_ = new cButton(this);
    mainMenuButton_ = new cButton(this);
    animation_.Configure({.speedAppear = 14,
                          .speedDisappear = 14,
                          .scaleSpeedAppear = 0.01,
                          .scaleSpeedDisappear = 0.01,
                          .maxScale = 1.15},
                         Name());
    SetCarrier(logo_);
    AddWidget(background_);
    AddWidget(logo_);
    for (cButton* button : {continueButton_, restartButton_, mainMenuButton_}) AddWidget(button, false);
    AttachButton(*continueButton_, [this] { Resume(); });
    AttachButton(*restartButton_, [this] { Restart(); });
    AttachButton(*mainMenuButton_, [this] { QuitToMenu(); });
    RegisterInstance(this);
}

cEscPanel::~cEscPanel() = default;

void cEscPanel::LoadPanel(const cXmlNode& root) {
    LoadedFrom(root, "Background", *background_);
    LoadedFrom(root, "Logo", *logo_);
    LoadedFrom(root, "ContinueButton", *continueButton_);
    LoadedFrom(root, "RestartButton", *restartButton_);
    LoadedFrom(root, "MainMenuButton", *mainMenuButton_);
}

bool cEscPanel::AppearStep(double dt) {
    if (!appearSoundPlayed_) {
        if (cSound* sound = cSound::Instance()) sound->PauseMusic();
    }
    PlayOnce(appearSoundPlayed_, "panel_appear");
    quitting_ = false;
    return cGamePanel::AppearStep(dt);
}

void cEscPanel::Resume() {
    quitting_ = false;
    if (cSound* sound = cSound::Instance()) sound->ResumeMusic();
    StartDisappear();
}

void cEscPanel::Restart() {
    quitting_ = false;
    RestartRequest = true;
    owner_.HideHint();
    if (cSound* sound = cSound::Instance()) sound->ResumeMusic();
    StartDisappear();
}

void cEscPanel::QuitToMenu() {
    quitting_ = true;
    owner_.HideHint();
    if (PlayMode == 0) {
        NextDayIndex = LevelIndex;
        KeepDayRequest = true;
    } else {
        KeepDayRequest = false;
    }
    DropSavedDayRequest = false;
    StartDisappear();
}

bool cEscPanel::Disappeared(double dt) {
    if (!quitting_) {
        UnfreezeGame();
        owner_.EnableUpgradeButtonAfterPause();
        return true;
    }
    SceneFade -= dt * fadeSpeedDisappear_;
    if (SceneFade > 0) return false;
    SceneFade = 0;
    UnfreezeGame();
    if (PlayMode == 1) HighScoreRequest = true;
    owner_.LeaveForMenus();
    return true;
}
