/*
 * Lets the player pick one of three endless difficulties and start a shift, or go back to the main
 * menu. Each difficulty has a page, a tab and a button. Choose reorders their depths from the
 * tables below and puts the chosen tab where its button was, and SetProgress disables difficulties
 * the reached career day has not unlocked. Play or Back record whether to play and start leaving,
 * and Closed reads that flag and the chosen difficulty to start the game or reopen the main menu.
 */
#include "menus/endless_menu.h"

#include "base/app_state.h"
#include "game/model/counters.h"
#include "menus/highscore_menu.h"
#include "menus/main_menu.h"
#include "menus/ui_interface.h"
#include "ui/button.h"
#include "ui/slide_widgets.h"

#include <string>

namespace {
// Depths by the chosen difficulty (larger is nearer): the chosen page and its tab in front.
constexpr double kPageDepth[3][3] = {{10, 6, 2}, {6, 10, 2}, {2, 6, 10}};
// Each tab sits one step above its page. With Medium chosen, pages get 6, 10, 2 and tabs and
// buttons 7, 11, 3.
constexpr double kTabDepth[3][3] = {{11, 7, 3}, {7, 11, 3}, {3, 7, 11}};
// Compared with "<": a reached day of 9 keeps Medium disabled, 10 enables it; Hard needs 40.
constexpr int kMediumFromDay = 10;
constexpr int kHardFromDay = 40;
// Indexed by Difficulty, like the buttons they load.
constexpr const char* kButtonNames[3] = {"Button_Easy", "Button_Medium", "Button_Hard"};
}  // namespace

cEndlessMenu::cEndlessMenu(cUInterface& menus)
    : cMenuBase(menus, "endless menu", true, true, true), panel_(new cPicture2(this)) {
    for (cPicture*& page : pages_) page = new cPicture(this);
    for (cPicture*& tab : tabs_) tab = new cPicture(this);
    start_ = new cButtonEx2(this);
    back_ = new cButtonEx2(this);
    for (int d = 0; d < 3; ++d) {
        buttons_[d] = new cButton(this);
        StandardButton(*buttons_[d]);
        const auto difficulty = static_cast<Difficulty>(d);
        buttons_[d]->SetOnClick([this, difficulty] { Choose(difficulty); });
    }
    StandardButton(*start_);
    StandardButton(*back_);
    start_->SetOnClick([this] { Play(); });
    back_->SetOnClick([this] { Back(); });
    for (int d = 0; d < 3; ++d) {
        // Pages, tabs and difficulty buttons fade and scale; the panel, start and back buttons
        // slide instead.
        for (cControl* control : {static_cast<cControl*>(pages_[d]), static_cast<cControl*>(tabs_[d]),
                                  static_cast<cControl*>(buttons_[d])}) {
            animation_.AddFaded(control);
            animation_.AddScaled(control);
        }
    }
    animation_.AddSliding(panel_);
    animation_.AddSliding(start_);
    animation_.AddSliding(back_);
    SetCarrier(panel_);
    RegisterInstance(this);
}

void cEndlessMenu::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "Panel", *panel_);
    for (int d = 0; d < 3; ++d) {
        // Layout names count from 1: Panel1 to Panel3 and Stage1 to Stage3.
        LoadChild(root, ("Panel" + std::to_string(d + 1)).c_str(), *pages_[d]);
        LoadChild(root, ("Stage" + std::to_string(d + 1)).c_str(), *tabs_[d]);
        LoadChild(root, kButtonNames[d], *buttons_[d]);
    }
    LoadChild(root, "StartButton", *start_);
    LoadChild(root, "BackButton", *back_);
    // Choosing Easy right after loading sets every depth and tab or button visibility to a
    // consistent state.
    Choose(Easy);
}

void cEndlessMenu::OpenWithProgress(int reachedDay) {
    SetProgress(reachedDay);
    // Clearing play_ makes a close without Play go back to the main menu.
    play_ = false;
    Open();
}

void cEndlessMenu::SetProgress(int reachedDay) {
    // Each opening starts on Easy, so a difficulty locked now is never left chosen. Both buttons
    // are enabled first so a disable from an earlier career does not stick.
    Choose(Easy);
    buttons_[Medium]->Enable();
    buttons_[Hard]->Enable();
    if (reachedDay < kMediumFromDay) buttons_[Medium]->Disable();
    if (reachedDay < kHardFromDay) buttons_[Hard]->Disable();
}

// The chosen difficulty's page comes to the front; its tab stands where its button was. The game
// takes the difficulty only when the shift starts (laying out the menu must not change it).
void cEndlessMenu::Choose(Difficulty difficulty) {
    chosen_ = difficulty;
    for (int d = 0; d < 3; ++d) {
        pages_[d]->SetDepth(kPageDepth[difficulty][d]);
        tabs_[d]->SetDepth(kTabDepth[difficulty][d]);
        buttons_[d]->SetDepth(kTabDepth[difficulty][d]);
        // The chosen difficulty shows its tab and hides its button; every other one shows its
        // button and hides its tab.
        if (d == difficulty) {
            tabs_[d]->Show();
            buttons_[d]->Hide();
        } else {
            tabs_[d]->Hide();
            buttons_[d]->Show();
        }
    }
}

void cEndlessMenu::Play() {
    // Play also needs the idle phase, but Back only refuses while leaving, so going back works
    // during the appearance too.
    if (Leaving() || CurrentPhase() != Phase::Idle) return;
    play_ = true;
    Leave();
}

void cEndlessMenu::Back() {
    if (Leaving()) return;
    play_ = false;
    Leave();
}

void cEndlessMenu::Closed() {
    if (play_) {
        GameStart start;
        start.endless = true;
        // The chosen difficulty (0 to 2) is passed as the endless world.
        start.endlessWorld = chosen_;
        menus_.StartGame(start, GameStartRoute::ThroughFade);
    } else {
        menus_.MainMenu().Open();
    }
    // The switch sound plays on both routes.
    playSwitchScreen();
}
