/*
 * Asks whether to quit the game. Yes hides and deactivates the whole menu view and asks the shell
 * to quit. No leaves the panel, and Closed, run after leaving, reopens the main menu with the
 * switch sound.
 */
#include "menus/exit_menu.h"

#include "menus/main_menu.h"
#include "menus/ui_interface.h"
#include "ui/slide_widgets.h"

cExitMenu::cExitMenu(cUInterface& menus)
    : cMenuBase(menus, "exit menu", true, true, true),
      really_(new cPicture(this)),
      panel_(new cPicture2(this)),
      list_(new cPicture(this)),
      yes_(new cButtonEx2(this)),
      no_(new cButtonEx2(this)) {
    StandardButton(*yes_);
    StandardButton(*no_);
    yes_->SetOnClick([this] { Yes(); });
    no_->SetOnClick([this] { No(); });
    // The question picture and list fade and scale; the buttons and panel slide.
    for (cControl* control : {static_cast<cControl*>(really_), static_cast<cControl*>(list_)}) {
        animation_.AddFaded(control);
        animation_.AddScaled(control);
    }
    animation_.AddSliding(yes_);
    animation_.AddSliding(no_);
    animation_.AddSliding(panel_);
    SetCarrier(panel_);
    RegisterInstance(this);
}

void cExitMenu::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "Really", *really_);
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "List", *list_);
    LoadChild(root, "YesButton", *yes_);
    LoadChild(root, "NoButton", *no_);
}

// The whole menu screen goes at once; the shell closes the game once the frame's input is done.
void cExitMenu::Yes() {
    // Yes ignores clicks unless idle, and it never calls Leave, so Closed and the main menu do not
    // follow a quit.
    if (Leaving() || CurrentPhase() != Phase::Idle) return;
    menus_.ParentHidden();
    menus_.ParentDeactivated();
    menus_.RequestQuit();
}

// No has no phase check, so it can start leaving during the appearance.
void cExitMenu::No() { Leave(); }

void cExitMenu::Closed() {
    menus_.MainMenu().Open();
    playSwitchScreen();
}
