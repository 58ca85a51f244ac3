/*
 * Runs the main menu as a sliding menu: each of its seven buttons records a Choice and starts the
 * leave, and once the disappearance is complete Closed opens the menu for that choice. Each frame
 * of an appearance first settles a game that has just been left, which may hand over to the
 * high-score menu, and skips the animation when no profile exists. Idle frames keep the
 * background, the player's name and the endless button current, and the first idle frame shows the
 * high-score table and applies the volumes. GameStarted reopens the menu and marks the return, so
 * the next appearance takes the game's end requests.
 */
#include "menus/main_menu.h"

#include "audio/sound.h"
#include "base/app_state.h"
#include "base/log.h"
#include "game/day/game_end_requests.h"
#include "game/model/counters.h"
#include "menus/career_menu.h"
#include "menus/change_player_menu.h"
#include "menus/continue_panel.h"
#include "menus/endless_menu.h"
#include "menus/exit_menu.h"
#include "menus/help_menu.h"
#include "menus/highscore_menu.h"
#include "menus/name_panels.h"
#include "menus/options_menu.h"
#include "menus/ui_interface.h"
#include "resources/xml.h"
#include "settings/settings.h"
#include "ui/layout.h"
#include "ui/slide_widgets.h"

#include <algorithm>

namespace {
// The endless mode opens once the player has reached the fifth career day.
constexpr int kEndlessFromReachedDay = 4;
}  // namespace

cMainMenu::cMainMenu(cUInterface& menus)
    : cMenuBase(menus, "main menu", false, false, true),
      panel_(new cPicture2(this)),
      playerPanel_(new cPicture2(this)) {
    // Button index i belongs to Choice i + 1, so index 0 is Career and index 6 is ChangePlayer,
    // the same order as kMainMenuButtons; each lambda captures its choice by value.
    for (int i = 0; i < 7; ++i) {
        buttons_[i] = new cButtonEx2(this);
        StandardButton(*buttons_[i]);
        const Choice choice = static_cast<Choice>(i + 1);
        buttons_[i]->SetOnClick([this, choice] { Choose(choice); });
    }
    playerLabel_ = new cText2D2(this);
    playerName_ = new cText2D2(this);
    // The panel's frame callback drives this menu's Step, so the menu only runs while the panel is
    // being drawn.
    SetCarrier(panel_);
    animation_.AddSliding(panel_);
    animation_.AddSliding(playerPanel_);
    for (cButtonEx2* button : buttons_) animation_.AddSliding(button);
    animation_.AddSliding(playerLabel_);
    animation_.AddSliding(playerName_);
    RegisterInstance(this);
}

void cMainMenu::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "PanelChangePlayer", *playerPanel_);
    for (int i = 0; i < 7; ++i) LoadChild(root, kMainMenuButtons[i], *buttons_[i]);
    // While the endless mode is locked its button says what opens it.
    endlessOpenText_ = buttons_[Endless - 1]->Caption().GetText();
    endlessLockedText_ = endlessOpenText_;
    if (const cXmlNode* element = optionalLayoutChild(root, kMainMenuButtons[Endless - 1]))
        if (std::u16string locked = element->getAttribute(u"lockedText"); !locked.empty()) endlessLockedText_ = locked;
    LoadChild(root, "Text_Player", *playerLabel_);
    LoadChild(root, "Text_PlayerName", *playerName_);
}

// The clamp keeps any value in range. None (0) gives the Career button, and 9 would give button 7,
// ChangePlayer.
cButtonEx2& cMainMenu::Button(Choice choice) { return *buttons_[std::clamp(int(choice), 1, 7) - 1]; }

void cMainMenu::Choose(Choice choice) {
    // Clicks during an appearance or a leave are ignored, so choice_ is set once per leave.
    // Choosing Endless also sets WorldIndex to 0.
    if (Leaving() || CurrentPhase() != Phase::Idle) return;
    choice_ = choice;
    if (choice == Endless) WorldIndex = 0;
    Leave();
}

// These flags are only stored here; they are read from outside through StartGameRequested and
// InTransition.
void cMainMenu::RequestGameStart() {
    startGame_ = true;
    inTransition_ = true;
}

// Open restarts the appearance. returnPending_ makes that appearance's first frame run
// FinishLeftGame.
void cMainMenu::GameStarted() {
    startGame_ = false;
    inTransition_ = false;
    returnPending_ = true;
    Open();
}

// Runs on every appearance frame. FinishLeftGame acts only once, because returnPending_ is cleared
// inside it.
void cMainMenu::BeforeAppearStep() {
    startGame_ = false;
    FinishLeftGame();
    if (!isDisplayed()) return;  // the high-score menu took over
    cSettings* settings = menus_.Settings();
    // With no profile, FinishAppearing moves the menu straight to Idle, so Step skips the
    // appearance. The following IdleStep then opens the first-player name entry.
    if (!settings || settings->ProfileCount() == 0) {
        FinishAppearing();
        return;
    }
    inTransition_ = false;
    ShowBackground();
}

// Called every frame, so it only shows or enables the shared background when it is not already.
void cMainMenu::ShowBackground() {
    cBackForAll& background = menus_.Background();
    if (!background.IsVisible()) background.Show();
    if (!background.IsEnabled()) background.Enable();
}

void cMainMenu::AfterAppearStep(double) { RefreshEndlessButton(); }

// The requests of a game that has just been left are taken once: progress, the day to continue
// (before the high-score entry, which clears the total), then the entry; then the save.
void cMainMenu::FinishLeftGame() {
    if (!returnPending_) return;
    // The flag is cleared before anything else, so the end requests are taken only once per
    // return.
    returnPending_ = false;
    const GameEndRequests requests = TakeEndRequests();
    cSettings* settings = menus_.Settings();
    ProfileRecord* profile = settings ? settings->CurrentProfile() : nullptr;
    // Only PlayMode 0 counts as the career. For example, reachedDay 2, day 5 and TotalScore 1200
    // raise reachedDay to 5. Nothing is recorded when TotalScore is 0.
    const bool career = PlayMode == 0;
    const int day = CurrentCareerDay();
    bool changed = false;
    if (profile && TotalScore > 0) {
        if (career && profile->reachedDay < day) {
            profile->reachedDay = day;
            changed = true;
        }
        if (career && requests.keepDay) {
            profile->hasSavedDay = 1;
            profile->savedDay = day;
            profile->savedScore = TotalScore;
            // Stars is kept within 0..3, so a value of 5 is stored as 3.
            profile->savedStars = std::clamp(Stars, 0, 3);
            changed = true;
        }
    }
    // The saved day is dropped whatever the score or the mode. This runs after keepDay, so when
    // both requests are set, no saved day remains.
    if (profile && requests.dropSavedDay) {
        profile->hasSavedDay = profile->savedScore = profile->savedStars = 0;
        changed = true;
    }
    // A score made at the relaxed pace is not measured against the others.
    const bool relaxedScore = requests.highScoreEntry && TotalScore > 0 && RelaxedInScore;
    if (relaxedScore) logWrite("High scores: %d was made at the relaxed pace and is not entered\n", TotalScore);
    // The high-score menu takes over and this menu hides. TotalScore is left as it is in that
    // case; otherwise keepDay or a relaxed score resets it to 0.
    if (requests.highScoreEntry && TotalScore > 0 && !relaxedScore) {
        Hide();
        Disable();
        menus_.HighscoreMenu().OpenWithNewEntry();
        changed = true;
    } else if (requests.keepDay || relaxedScore) {
        TotalScore = 0;
    }
    // Saves at most once per return. Opening a high-score entry also counts as a change.
    if (changed && settings) settings->SaveSettings(false);
}

void cMainMenu::RefreshEndlessButton() {
    cSettings* settings = menus_.Settings();
    const ProfileRecord* profile = settings ? settings->CurrentProfile() : nullptr;
    cButtonEx2& endless = *buttons_[Endless - 1];
    // The button opens at reachedDay 4 or more. The caption is replaced, and the button laid out
    // again, only when the text differs.
    const bool open = profile && profile->reachedDay >= kEndlessFromReachedDay;
    const std::u16string& caption = open ? endlessOpenText_ : endlessLockedText_;
    if (endless.Caption().GetText() != caption) {
        endless.Caption().SetText(caption);
        endless.LayOut();
    }
    if (open == endless.IsEnabled()) return;  // enabling again would reset the button's look
    if (open)
        endless.Enable();
    else
        endless.Disable();
}

void cMainMenu::IdleStep(double) {
    ShowBackground();
    ShowPlayerName();
    RefreshEndlessButton();
    if (!firstIdleDone_) FirstIdleFrame();
    cSettings* settings = menus_.Settings();
    // Hide makes isDisplayed false, so the name entry is opened only once, even though IdleStep
    // keeps running.
    if (settings && settings->ProfileCount() == 0 && isDisplayed()) {
        Hide();
        Disable();
        menus_.EnterNamePanel().OpenForFirstPlayer();
    }
}

void cMainMenu::ShowPlayerName() {
    cSettings* settings = menus_.Settings();
    const ProfileRecord* profile = settings ? settings->CurrentProfile() : nullptr;
    if (!profile) return;
    const std::u16string name = nameText(profile->name);
    // The text is set only when it differs from the shown name.
    if (playerName_->GetText() != name) playerName_->SetText(name);
}

// Runs once in the menu's lifetime, on its first idle frame.
void cMainMenu::FirstIdleFrame() {
    firstIdleDone_ = true;
    menus_.HighscoreMenu().ShowTable();
    ApplyVolumes();
}

// The first time: a save without volumes takes the options' defaults, else the options show the
// stored ones; both reach the sound engine.
void cMainMenu::ApplyVolumes() {
    cSettings* settings = menus_.Settings();
    if (!settings) return;
    cOptionsMenu& options = menus_.OptionsMenu();
    // If either volume is unset, both volumes are taken from the options' bars.
    if (settings->SoundVolume() == kVolumeNotSet || settings->MusicVolume() == kVolumeNotSet)
        settings->SetVolumes(options.SoundBarValue(), options.MusicBarValue());
    else
        options.SetBars(settings->SoundVolume(), settings->MusicVolume());
    // Skipped when there is no sound instance; the settings still hold the volumes.
    if (cSound* sound = cSound::Instance()) {
        sound->setSoundVolume(settings->SoundVolume());
        sound->setMusicVolume(settings->MusicVolume());
        sound->initMusicFade();
    }
}

// Set on every frame of the leave.
void cMainMenu::LeaveStep(double) { inTransition_ = true; }

void cMainMenu::Closed() { OpenChosenMenu(); }

void cMainMenu::OpenChosenMenu() {
    cSettings* settings = menus_.Settings();
    const ProfileRecord* profile = settings ? settings->CurrentProfile() : nullptr;
    // The progress passed on is kept within 0..kCareerDays-1; with no profile it is 0.
    const int reached = profile ? std::clamp(int(profile->reachedDay), 0, kCareerDays - 1) : 0;
    switch (choice_) {
        case Career:
            // A saved day leads to the continue panel. Otherwise the career menu opens, even when
            // profile is null.
            if (profile && profile->hasSavedDay)
                menus_.ContinuePanel().OpenFor(*profile);
            else
                menus_.CareerMenu().OpenForPlayer(profile);
            break;
        case Endless: menus_.EndlessMenu().OpenWithProgress(reached); break;
        case HighScores: menus_.HighscoreMenu().OpenTable(); break;
        case Options: menus_.OptionsMenu().OpenFromMainMenu(); break;
        case Help: menus_.HelpMenu().Open(); break;
        case Exit: menus_.ExitMenu().Open(); break;
        case ChangePlayer: menus_.ChangePlayerMenu().OpenForCurrent(); break;
        // None reopens the main menu itself; the switch sound still plays below.
        case None: Open(); break;
    }
    playSwitchScreen();
}
