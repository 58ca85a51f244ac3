#pragma once
// The help menu: pages of pictures that teach the game, turned with previous and next.
#include "menus/menu_base.h"
#include "ui/singleton.h"

#include <string>
#include <vector>

class cButtonEx2;
class cPicture;
class cPicture2;

class cHelpMenu : public cMenuBase, public iSingleton<cHelpMenu> {
public:
    static constexpr int kMaxPages = 64;

    explicit cHelpMenu(cUInterface& menus);

    void Previous();
    void Next();
    void Ok();
    // Lets go of the pages' pictures before a game (they come back with the menus).
    void ReleaseHelpPages();
    int Page() const { return page_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const cPicture& Sheets() const { return *sheets_; }
    cButtonEx2& PreviousButton() { return *prev_; }
    cButtonEx2& NextButton() { return *next_; }

private:
    void LoadWidgets(const cXmlNode& root) override;
    void Closed() override;
    void ShowPage();
    void RefreshArrows();

    cPicture* sheets_;
    cPicture* list_;
    cPicture2* panel_;
    cButtonEx2* prev_;
    cButtonEx2* next_;
    cButtonEx2* ok_;
    std::vector<std::string> pages_;
    int page_ = 0;
};
