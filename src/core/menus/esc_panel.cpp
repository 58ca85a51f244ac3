/*
 * Pause panel during play. Its three main buttons resume, ask to restart, or quit to the menus,
 * and the restart question swaps them for yes and no with a line saying what the restart costs.
 * Each action sets shared game flags (RestartRequest, KeepDayRequest, NextDayIndex,
 * DropSavedDayRequest, HighScoreRequest) and starts the disappearance. Disappeared then unfreezes
 * the game at once or, when quitting, lowers SceneFade to zero before handing over to the menus
 * through the owner.
 */
#include "menus/esc_panel.h"

#include "audio/sound.h"
#include "base/app_state.h"
#include "game/model/counters.h"
#include "menus/game_interface.h"
#include "ui/button.h"
#include "ui/text.h"

cEscPanel::cEscPanel(cGameInterface& owner, iView* parent) : cGamePanel(owner, parent, "Pause panel") {
    background_ = new cPicture(this);
    logo_ = new cPicture(this);
    continueButton_ = new cButton(this);
    restartButton_ = new cButton(this);
    mainMenuButton_ = new cButton(this);
    question_ = new cText2D(this);
    // One cost line per Cost value, indexed by the enum.
    for (cText2D*& cost : costs_) cost = new cText2D(this);
    yesButton_ = new cButton(this);
    noButton_ = new cButton(this);
    animation_.Configure({.speedAppear = 14,
                          .speedDisappear = 14,
                          .scaleSpeedAppear = 0.01,
                          .scaleSpeedDisappear = 0.01,
                          .maxScale = 1.15},
                         Name());
    SetCarrier(logo_);
    AddWidget(background_);
    AddWidget(logo_);
    for (cButton* button : {continueButton_, restartButton_, mainMenuButton_, yesButton_, noButton_})
        AddWidget(button, false);
    AddWidget(question_);
    for (cText2D* cost : costs_) AddWidget(cost);
    AttachButton(*continueButton_, [this] { Resume(); });
    AttachButton(*restartButton_, [this] { AskRestart(); });
    AttachButton(*mainMenuButton_, [this] { QuitToMenu(); });
    AttachButton(*yesButton_, [this] { Restart(); });
    AttachButton(*noButton_, [this] { KeepPlaying(); });
    // The panel starts in its three-button state.
    ShowQuestion(false);
    RegisterInstance(this);
}

cEscPanel::~cEscPanel() = default;

void cEscPanel::LoadPanel(const cXmlNode& root) {
    LoadedFrom(root, "Background", *background_);
    LoadedFrom(root, "Logo", *logo_);
    LoadedFrom(root, "ContinueButton", *continueButton_);
    LoadedFrom(root, "RestartButton", *restartButton_);
    LoadedFrom(root, "MainMenuButton", *mainMenuButton_);
    LoadedFrom(root, "Text_RestartQuestion", *question_);
    LoadedFrom(root, "Text_RestartCostsStar", *costs_[kStar]);
    LoadedFrom(root, "Text_RestartCostsLastStar", *costs_[kLastStar]);
    LoadedFrom(root, "Text_RestartEndless", *costs_[kEndless]);
    LoadedFrom(root, "YesButton", *yesButton_);
    LoadedFrom(root, "NoButton", *noButton_);
}

// A career restart takes a star; without one left the day ends in a game over. The endless
// restart keeps the stars and begins the score anew.
cEscPanel::Cost cEscPanel::RestartCost() const {
    // PlayMode 1 is the endless case. Otherwise 1 or more stars left gives kStar, and 0 gives
    // kLastStar.
    if (PlayMode == 1) return kEndless;
    return Stars > 0 ? kStar : kLastStar;
}

const cText2D& cEscPanel::ShownCost() const { return *costs_[RestartCost()]; }

void cEscPanel::ShowQuestion(bool asking) {
    asking_ = asking;
    for (cButton* button : {continueButton_, restartButton_, mainMenuButton_}) SetShown(*button, !asking);
    for (cButton* button : {yesButton_, noButton_}) SetShown(*button, asking);
    SetShown(*question_, asking);
    const Cost cost = RestartCost();
    // When asking, exactly one cost line shows, and none otherwise. The cost is worked out on each
    // call, so stars lost since the last pause are reflected.
    for (int i = 0; i < kCosts; ++i) SetShown(*costs_[i], asking && i == cost);
}

void cEscPanel::AskRestart() { ShowQuestion(true); }

void cEscPanel::KeepPlaying() { ShowQuestion(false); }

bool cEscPanel::AppearStep(double dt) {
    // This runs while the sound flag is still unset, before PlayOnce sets it below, so music pause
    // and reset happen on the appearance's first step only.
    if (!appearSoundPlayed_) {
        if (cSound* sound = cSound::Instance()) sound->PauseMusic();
        ShowQuestion(false);  // every pause opens on its three buttons
    }
    PlayOnce(appearSoundPlayed_, "panel_appear");
    // Cleared on each appear step so a new pause never inherits an earlier quit.
    quitting_ = false;
    return cGamePanel::AppearStep(dt);
}

void cEscPanel::Resume() {
    quitting_ = false;
    // Music resumes on resume and restart but not on quit, where the fade out ends in the menus.
    if (cSound* sound = cSound::Instance()) sound->ResumeMusic();
    StartDisappear();
}

void cEscPanel::Restart() {
    quitting_ = false;
    // While RestartRequest is set the game interface refuses to pause, until the new day is built.
    RestartRequest = true;
    owner_.HideHint();
    if (cSound* sound = cSound::Instance()) sound->ResumeMusic();
    StartDisappear();
}

void cEscPanel::QuitToMenu() {
    quitting_ = true;
    owner_.HideHint();
    // In career mode (PlayMode 0) the current level becomes the next day and is kept for the
    // return; other modes keep no day.
    if (PlayMode == 0) {
        NextDayIndex = LevelIndex;
        KeepDayRequest = true;
    } else {
        KeepDayRequest = false;
    }
    // Cleared in both modes.
    DropSavedDayRequest = false;
    StartDisappear();
}

bool cEscPanel::Disappeared(double dt) {
    // Without a quit the game continues at once and the upgrade button gets its state back.
    if (!quitting_) {
        UnfreezeGame();
        owner_.EnableUpgradeButtonAfterPause();
        return true;
    }
    // The scene fades by dt * fadeSpeedDisappear_ per step, e.g. 100 with a drop of 30 leaves 70.
    // It returns false while the fade stays above 0, and once it reaches 0 or below it is clamped
    // to 0.
    SceneFade -= dt * fadeSpeedDisappear_;
    if (SceneFade > 0) return false;
    SceneFade = 0;
    UnfreezeGame();
    // Quitting an endless game asks for the high score screen.
    if (PlayMode == 1) HighScoreRequest = true;
    owner_.LeaveForMenus();
    return true;
}
