/*
 * Shows the player profiles in a list, with add, delete and back. The rows are filled once from
 * the settings in profile order, and add and delete later keep them in step. Add and Delete
 * deactivate the menu and open a panel; PanelClosed reactivates it. Back makes the selected row
 * the current profile before leaving, and Closed reopens the main menu.
 */
#include "menus/change_player_menu.h"

#include "menus/main_menu.h"
#include "menus/name_panels.h"
#include "menus/ui_interface.h"
#include "settings/settings.h"
#include "ui/button_ex.h"
#include "ui/list_box.h"
#include "ui/picture.h"

cChangePlayerMenu::cChangePlayerMenu(cUInterface& menus)
    : cMenuBase(menus, "change-player menu", true, true, false),
      panel_(new cPicture(this)),
      back_(new cButtonEx(this)),
      add_(new cButtonEx(this)),
      delete_(new cButtonEx(this)),
      list_(new cListBox(this)) {
    // All three buttons get the standard setup and fade with the menu.
    for (cButtonEx* button : {back_, add_, delete_}) {
        StandardButton(*button);
        animation_.AddFaded(button);
    }
    back_->SetOnClick([this] { Back(); });
    add_->SetOnClick([this] { Add(); });
    delete_->SetOnClick([this] { Delete(); });
    ArrowButton(list_->ScrollBar().BackArrow());
    ArrowButton(list_->ScrollBar().NextArrow());
    animation_.AddFaded(panel_);
    animation_.AddFaded(list_);
    // The panel and list also zoom; the buttons only fade.
    animation_.AddScaled(panel_);
    animation_.AddScaled(list_);
    SetCarrier(panel_);
    RegisterInstance(this);
}

void cChangePlayerMenu::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "BackButton", *back_);
    LoadChild(root, "AddButton", *add_);
    LoadChild(root, "DeleteButton", *delete_);
    LoadChild(root, "PlayersListBox", *list_);
}

void cChangePlayerMenu::FillList() {
    cSettings* settings = menus_.Settings();
    // filled_ keeps rows from being added twice; without settings nothing is added and a later
    // call tries again.
    if (filled_ || !settings) return;
    filled_ = true;
    for (int i = 0; i < settings->ProfileCount(); ++i) list_->AddItem(nameText(settings->GetProfile(i)->name));
}

void cChangePlayerMenu::OpenForCurrent() {
    FillList();
    // Row index equals profile index, since FillList adds the profiles in order.
    if (cSettings* settings = menus_.Settings()) list_->Select(settings->CurrentProfileIndex());
    Open();
    ParentActivated();
    // Runs after ParentActivated so that, with a single profile, the delete button ends
    // deactivated.
    RefreshButtons();
}

void cChangePlayerMenu::RefreshButtons() {
    cSettings* settings = menus_.Settings();
    if (settings && settings->ProfileCount() > 1)
        delete_->ParentActivated();
    else
        delete_->ParentDeactivated();
}

void cChangePlayerMenu::AddPlayer(const std::u16string& name) {
    // Filling now already includes the new profile, so appending its name as well would duplicate
    // it.
    if (!filled_) {
        FillList();  // the new profile is already among the settings' profiles
        list_->Select(list_->RowCount() - 1);
        return;
    }
    list_->AddItem(name);
}

void cChangePlayerMenu::RemovePlayer(int row) {
    list_->Select(row);
    list_->RemoveSelected();
    // The selection then goes back to the current profile's row.
    if (cSettings* settings = menus_.Settings()) list_->Select(settings->CurrentProfileIndex());
}

void cChangePlayerMenu::PanelClosed() {
    ParentActivated();
    RefreshButtons();
    playSwitchScreen();
}

void cChangePlayerMenu::OpenPanel() { ParentDeactivated(); }

void cChangePlayerMenu::Back() {
    if (Leaving()) return;
    if (cSettings* settings = menus_.Settings()) settings->SetCurrentProfile(list_->GetSelectedIndex());
    Leave();
}

void cChangePlayerMenu::Add() {
    OpenPanel();
    menus_.EnterNamePanel().OpenForNewPlayer();
}

void cChangePlayerMenu::Delete() {
    cSettings* settings = menus_.Settings();
    // Needs at least two profiles, matching the rule in RefreshButtons.
    if (!settings || settings->ProfileCount() < 2) return;
    OpenPanel();
    menus_.DeleteProfilePanel().OpenFor(list_->GetSelectedIndex(), list_->GetSelectedText());
}

void cChangePlayerMenu::Closed() {
    menus_.MainMenu().Open();
    playSwitchScreen();
}
