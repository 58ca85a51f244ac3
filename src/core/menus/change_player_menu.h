#pragma once
// The change-player menu: the list of player profiles, with add, delete and back. It fades and
// zooms in; while one of its panels is open only the panel takes clicks.
#include "menus/menu_base.h"
#include "ui/singleton.h"

#include <string>

class cButtonEx;
class cListBox;
class cPicture;

class cChangePlayerMenu : public cMenuBase, public iSingleton<cChangePlayerMenu> {
public:
    explicit cChangePlayerMenu(cUInterface& menus);

    // Fills the list with the profiles' names (once the save is there).
    void FillList();
    // Opens with the current profile selected.
    void OpenForCurrent();
    // The delete button works only while more than one profile exists.
    void RefreshButtons();
    // Rows follow the profiles: a new one is appended and selected, a deleted one removed.
    void AddPlayer(const std::u16string& name);
    void RemovePlayer(int row);
    // A panel of this menu has closed: the menu takes clicks again.
    void PanelClosed();

    void Back();
    void Add();
    void Delete();
    cListBox& List() { return *list_; }

private:
    void LoadWidgets(const cXmlNode& root) override;
    void Closed() override;
    void OpenPanel();

    cPicture* panel_;
    cButtonEx* back_;
    cButtonEx* add_;
    cButtonEx* delete_;
    cListBox* list_;
    bool filled_ = false;
};
