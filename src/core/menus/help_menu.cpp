/*
 * Builds the help menu and turns its pages. LoadWidgets reads the widgets and up to kMaxPages
 * picture names, then returns to the first page. Each turn sets the sheet's picture and enables
 * only the arrows that lead to another page. Ok goes back to page 0 before leaving, and Closed
 * opens the main menu.
 */
#include "menus/help_menu.h"

#include "base/log.h"
#include "menus/main_menu.h"
#include "menus/ui_interface.h"
#include "resources/xml.h"
#include "ui/layout.h"
#include "ui/slide_widgets.h"

#include <algorithm>

cHelpMenu::cHelpMenu(cUInterface& menus)
    : cMenuBase(menus, "help menu", true, true, true),
      sheets_(new cPicture(this)),
      list_(new cPicture(this)),
      panel_(new cPicture2(this)),
      prev_(new cButtonEx2(this)),
      next_(new cButtonEx2(this)),
      ok_(new cButtonEx2(this)) {
    ArrowButton(*prev_);
    ArrowButton(*next_);
    StandardButton(*ok_);
    prev_->SetOnClick([this] { Previous(); });
    next_->SetOnClick([this] { Next(); });
    ok_->SetOnClick([this] { Ok(); });
    // The menu starts on page 0, where there is nothing before.
    prev_->Disable();
    for (cControl* control : {static_cast<cControl*>(sheets_), static_cast<cControl*>(list_)}) {
        animation_.AddFaded(control);
        animation_.AddScaled(control);
    }
    for (iSlidable* widget : {static_cast<iSlidable*>(prev_), static_cast<iSlidable*>(next_),
                              static_cast<iSlidable*>(ok_), static_cast<iSlidable*>(panel_)})
        animation_.AddSliding(widget);
    SetCarrier(list_);
    RegisterInstance(this);
}

void cHelpMenu::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "Sheets", *sheets_);
    LoadChild(root, "List", *list_);
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "PrevButton", *prev_);
    LoadChild(root, "NextButton", *next_);
    LoadChild(root, "OkButton", *ok_);
    int count = 0;
    layoutInt(root, u"countScreens", count);
    // Pages beyond the cap are only logged, then dropped by the clamp.
    if (count > kMaxPages) logWrite("help menu: %d pages asked for, the first %d are shown\n", count, kMaxPages);
    count = std::clamp(count, 0, kMaxPages);
    pages_.clear();
    for (int i = 0; i < count; ++i) {
        std::string picture;
        // With countScreens 3 the keys read are pic0, pic1 and pic2; a key that is not set leaves
        // an empty name for that page.
        layoutName(root, narrowToWide("pic" + std::to_string(i)).c_str(), picture);
        pages_.push_back(picture);
    }
    page_ = 0;
    ShowPage();
    RefreshArrows();
}

// With no pages the sheet gets an empty name instead of an out-of-range index.
void cHelpMenu::ShowPage() { sheets_->SetPicture(pages_.empty() ? std::string() : pages_[size_t(page_)]); }

void cHelpMenu::RefreshArrows() {
    if (page_ > 0)
        prev_->Enable();
    else
        prev_->Disable();
    // With no pages the bound is -1, so next stays disabled; with 3 pages it is enabled on pages 0
    // and 1.
    if (page_ < PageCount() - 1)
        next_->Enable();
    else
        next_->Disable();
}

void cHelpMenu::Previous() {
    page_ = std::max(page_ - 1, 0);
    ShowPage();
    RefreshArrows();
}

void cHelpMenu::Next() {
    // The bound is at least 0, so page_ stays 0 when there are no pages.
    page_ = std::clamp(page_ + 1, 0, std::max(PageCount() - 1, 0));
    ShowPage();
    RefreshArrows();
}

void cHelpMenu::Ok() {
    // Presses that arrive while the menu is already leaving are ignored.
    if (Leaving()) return;
    page_ = 0;
    ShowPage();
    RefreshArrows();
    Leave();
}

// Every page's picture is let go; the menu tree fetches the current one again with the menus.
void cHelpMenu::ReleaseHelpPages() {
    for (const std::string& page : pages_) releaseViewPicture(page);
    // Setting the current name again lets the sheet ask for its picture once more.
    ShowPage();
}

void cHelpMenu::Closed() {
    menus_.MainMenu().Open();
    playSwitchScreen();
}
