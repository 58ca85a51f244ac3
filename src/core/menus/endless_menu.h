#pragma once
// The endless menu: three difficulties, each a page with its tab; the harder ones open as the
// player's career advances.
#include "menus/menu_base.h"
#include "ui/singleton.h"

class cButton;
class cButtonEx2;
class cPicture;
class cPicture2;

class cEndlessMenu : public cMenuBase, public iSingleton<cEndlessMenu> {
public:
    enum Difficulty { Easy = 0, Medium = 1, Hard = 2 };

    explicit cEndlessMenu(cUInterface& menus);

    void OpenWithProgress(int reachedDay);
    // Easy always; Medium from the eleventh career day reached, Hard from the forty-first.
    void SetProgress(int reachedDay);
    void Choose(Difficulty difficulty);
    void Play();
    void Back();
    Difficulty Chosen() const { return chosen_; }
    cButton& DifficultyButton(Difficulty difficulty) { return *buttons_[difficulty]; }
    cPicture& Tab(Difficulty difficulty) { return *tabs_[difficulty]; }

private:
    void LoadWidgets(const cXmlNode& root) override;
    void Closed() override;

    cPicture2* panel_;
    cPicture* pages_[3];
    cPicture* tabs_[3];
    cButtonEx2* start_;
    cButtonEx2* back_;
    cButton* buttons_[3];
    Difficulty chosen_ = Easy;
    bool play_ = false;
};
