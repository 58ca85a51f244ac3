#pragma once
// The high-score menu: the career and the endless table of ten, the newest entry flashing.
#include "menus/menu_base.h"
#include "ui/singleton.h"

#include <string>

class cButtonEx;
class cButtonEx2;
class cPicture;
class cPicture2;
class cText2D;

// The table shown and the one a new score enters: 0 career, 1 endless.
extern int HighScoreTable;

class cHighscoreMenu : public cMenuBase, public iSingleton<cHighscoreMenu> {
public:
    static constexpr int kLines = 10;

    explicit cHighscoreMenu(cUInterface& menus);

    // From the main menu: the table, nothing flashing.
    void OpenTable();
    // After a game that asked for it: the table, then the new entry, flashing.
    void OpenWithNewEntry();
    // Enters TotalScore for the current player into the table in use (when it is good enough);
    // TotalScore becomes 0.
    void TakeNewEntry();
    void ResetFlash() { flashIndex_ = -1; }
    // Writes the table in use into the twenty texts.
    void ShowTable();
    void Previous();
    void Next();
    int FlashIndex() const { return flashIndex_; }
    const cText2D& NameText(int line) const { return *names_[line]; }
    const cText2D& ScoreText(int line) const { return *scores_[line]; }
    // The name the tables' empty entries show (the layout's "Text_Name" text).
    const std::u16string& DefaultName() const { return defaultName_; }

private:
    void LoadWidgets(const cXmlNode& root) override;
    void AfterAppearStep(double dt) override;
    void IdleStep(double dt) override;
    void Closed() override;
    void StopFlash();
    void ShowCaptions();

    cPicture2* panel_;
    cPicture* list_;
    cPicture* title_;
    cButtonEx2* ok_;
    cButtonEx* previous_;
    cButtonEx* next_;
    cText2D* names_[kLines];
    cText2D* scores_[kLines];
    cText2D* careerCaption_;
    cText2D* endlessCaption_;
    int lineSpacing_ = 24;
    double flashSpeed_ = 6;
    int flashIndex_ = -1;
    double flashAlpha_ = 255;
    bool flashFalling_ = true;
    std::u16string defaultName_;
};
