#pragma once
// The exit question: yes closes the game, no goes back to the main menu.
#include "menus/menu_base.h"
#include "ui/singleton.h"

class cButtonEx2;
class cPicture;
class cPicture2;

class cExitMenu : public cMenuBase, public iSingleton<cExitMenu> {
public:
    explicit cExitMenu(cUInterface& menus);
    void Yes();
    void No();

private:
    void LoadWidgets(const cXmlNode& root) override;
    void IdleStep(double) override {}
    void Closed() override;

    cPicture* really_;
    cPicture2* panel_;
    cPicture* list_;
    cButtonEx2* yes_;
    cButtonEx2* no_;
};
