#include "menus/ui_interface.h"

#include "base/app_state.h"
#include "base/log.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "menus/career_menu.h"
#include "menus/change_player_menu.h"
#include "menus/continue_panel.h"
#include "menus/endless_menu.h"
#include "menus/exit_menu.h"
#include "menus/help_menu.h"
#include "menus/highscore_menu.h"
#include "menus/main_menu.h"
#include "menus/name_panels.h"
#include "menus/options_menu.h"
#include "resources/xml.h"
#include "settings/settings.h"
#include "ui/layout.h"
#include "ui/picture.h"

#include <algorithm>
#include <memory>

// ---- Background --------------------------------------------------------------------------------

cBackForAll::cBackForAll(cUInterface& menus) : cView(&menus), menus_(menus), background_(new cPicture(this)) {
    background_->SetFrameCallback([this] { FadeStep(); });
    RegisterInstance(this);
}

void cBackForAll::LoadLayout(const cXmlNode& root) {
    layoutDouble(root, u"BackFadeMin", fadeMin_);
    layoutDouble(root, u"BackFadeSpeed", fadeSpeed_);
    if (const cXmlNode* element = layoutChild(root, "Background", "background")) {
        background_->LoadLayout(*element);
        layoutDouble(*element, u"BackFadeMin", fadeMin_);
        layoutDouble(*element, u"BackFadeSpeed", fadeSpeed_);
    }
    fadeMin_ = std::clamp(fadeMin_, 0.0, 255.0);
}

// Bright behind the main menu while it is at rest; otherwise dimmed, and dark before a game.
void cBackForAll::FadeStep() {
    const double dt = GetInterfaceStep();
    cMainMenu& main = menus_.MainMenu();
    if (main.isActive() && !main.InTransition()) {
        fade_ = std::min(fade_ + dt * fadeSpeed_, 255.0);
    } else {
        fade_ -= dt * fadeSpeed_;
        if (main.StartGameRequested()) {
            if (fade_ < 0) {
                fade_ = 0;
                menus_.EnterGame();
            }
        } else if (fade_ < fadeMin_) {
            fade_ = fadeMin_;
        }
    }
    const auto level = static_cast<uint32_t>(std::clamp(fade_, 0.0, 255.0));
    background_->SetColor(0xFF000000u + level * 0x010101u);
}

// ---- Manager -----------------------------------------------------------------------------------

namespace {
constexpr const char* kMainLayout = "data/config/menu_main.xml";
}  // namespace

int ComicBeforeDay(int day) {
    switch (day) {
        case 0: return 1;
        case 20: return 2;
        case 40: return 3;
        default: return 0;
    }
}

cUInterface::cUInterface() : cView(nullptr) {
    background_ = new cBackForAll(*this);
    mainMenu_ = new cMainMenu(*this);
    optionsMenu_ = new cOptionsMenu(*this);
    highscoreMenu_ = new cHighscoreMenu(*this);
    helpMenu_ = new cHelpMenu(*this);
    exitMenu_ = new cExitMenu(*this);
    careerMenu_ = new cCareerMenu(*this);
    endlessMenu_ = new cEndlessMenu(*this);
    changePlayerMenu_ = new cChangePlayerMenu(*this);
    enterNamePanel_ = new cEnterNamePanel(*this);
    alreadyExistPanel_ = new cAlreadyExistPanel(*this);
    deleteProfilePanel_ = new cDeleteProfilePanel(*this);
    continuePanel_ = new cContinuePanel(*this);
    for (iView* menu : Children()) {
        if (menu == mainMenu_) continue;
        menu->Hide();
        menu->Disable();
    }
    RegisterInstance(this);
}

cUInterface::~cUInterface() {
    logWrite("\n--- ~cUInterface() ---\n");
    logWrite("releaseMenu()\n");
    // The children go with the view; the log tells when.
    logWrite("delete all objects\n");
    logWrite("end destructor\n");
}

void cUInterface::LoadLayout() {
    const std::pair<iView*, const char*> files[] = {
        {background_, kMainLayout},
        {mainMenu_, kMainLayout},
        {optionsMenu_, "data/config/menu_options.xml"},
        {highscoreMenu_, "data/config/menu_highscore.xml"},
        {helpMenu_, "data/config/menu_help.xml"},
        {exitMenu_, "data/config/menu_exit.xml"},
        {careerMenu_, "data/config/menu_carier.xml"},
        {endlessMenu_, "data/config/menu_endless.xml"},
        {changePlayerMenu_, "data/config/menu_change_player.xml"},
        {enterNamePanel_, "data/config/panel_enter_name.xml"},
        {alreadyExistPanel_, "data/config/panel_already_exist.xml"},
        {deleteProfilePanel_, "data/config/panel_delete_profile.xml"},
        {continuePanel_, "data/config/panel_continue.xml"},
    };
    for (const auto& [menu, path] : files) {
        std::unique_ptr<cXmlNode> document = loadLayoutDocument(path);
        if (document) menu->LoadLayout(*document);  // else logged: the menu keeps its defaults
    }
    changePlayerMenu_->FillList();
}

void cUInterface::AcquireViewResources() { ::AcquireViewResources(*this); }
void cUInterface::ReleaseViewResources() { ::ReleaseViewResources(*this); }
void cUInterface::ReleaseHelpPictures() { helpMenu_->ReleaseHelpPages(); }

void cUInterface::SetFullScreenCheckBox(bool fullScreen) { optionsMenu_->SetFullScreenBox(fullScreen); }

void cUInterface::OpenAllCareerDays() {
    ProfileRecord* profile = settings_ ? settings_->CurrentProfile() : nullptr;
    if (!profile) return;
    profile->reachedDay = kCareerDays - 1;
    settings_->SaveSettings(false);
    if (careerMenu_->isDisplayed()) {
        careerMenu_->SetUnlocked(kCareerDays);
        careerMenu_->SetSelected(careerMenu_->SelectedIndex());
    }
    logWrite("Menus: every career day is open for the current player\n");
}

bool cUInterface::NameEntryActive() const { return enterNamePanel_->isDisplayed() && enterNamePanel_->Accepting(); }

void cUInterface::NameEntryChar(char16_t code) {
    if (NameEntryActive()) enterNamePanel_->OnCharacter(code);
}

void cUInterface::StartGame(const GameStart& start, GameStartRoute route) {
    HighScoreTable = start.endless ? 1 : 0;
    TotalScore = start.totalScore;
    if (TotalScore == 0) RelaxedInScore = false;  // a new run
    Score = 0;
    Stars = start.stars;
    PlayMode = start.endless ? 1 : 0;
    resumedStart_ = start.resumed;
    if (start.endless) {
        WorldIndex = start.endlessWorld;
        LevelIndex = 0;
    } else {
        SelectedDay = std::clamp(start.careerDay, 0, kCareerDays - 1);
        WorldIndex = 0;
    }
    if (route == GameStartRoute::Straight)
        EnterGameWithStory(false);
    else
        mainMenu_->RequestGameStart();
}

// The screen is dark: the game starts with the next frame. The menus stay as they are, hidden,
// and the main menu is ready for the return.
void cUInterface::EnterGame() { EnterGameWithStory(true); }

void cUInterface::EnterGameWithStory(bool story) {
    AppMode = 1;
    ModeSwitchPending = true;
    // A career that starts a world begins with its story; the game is loaded once it closes.
    ComicNumber = story && PlayMode == 0 ? ComicBeforeDay(SelectedDay) : 0;
    // A continued day does not force a story this player has seen (a new start of the world
    // shows it again).
    if (ComicNumber != 0 && resumedStart_ && settings_ && settings_->StorySeen(ComicNumber)) ComicNumber = 0;
    if (story && ComicNumber == 0 && Services) Services->loading.Progress(0, true);
    mainMenu_->GameStarted();
    ParentHidden();
    ParentDeactivated();
}

void cUInterface::Update() {
    KeepPanelsOverMenus();
    cView::Update();
}

// A panel over the change-player menu takes the input alone: whatever re-activated the menu
// under it (a rebuild of the menus), the menu is made inactive again before it can be clicked.
void cUInterface::KeepPanelsOverMenus() {
    const bool panelOpen =
        enterNamePanel_->isDisplayed() || alreadyExistPanel_->isDisplayed() || deleteProfilePanel_->isDisplayed();
    if (panelOpen && changePlayerMenu_->isActive()) changePlayerMenu_->ParentDeactivated();
}
