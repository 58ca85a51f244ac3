#pragma once
// The results at the end of a day: day complete (with the medal for the expert goal), try
// again, or game over, with the day's tables and cars served and lost and the scores.
#include "game/model/game_services.h"
#include "menus/game_panel.h"
#include "ui/singleton.h"

#include <string>

class cButton;
class cText2D;

class cLCPanel final : public cGamePanel, public ResultsPanel, public iSingleton<cLCPanel> {
public:
    static constexpr int kTexts = 6;

    cLCPanel(cGameInterface& owner, iView* parent);
    ~cLCPanel() override;

    // The game's side.
    void ShowAndEnable() override { Open(); }
    void Close() override { cGamePanel::Close(); }
    void PrepareAppearance() override;
    void SetText(int index, int value) override;
    void ShowTexts(bool shown) override;
    void ShowElement(const char* name, bool shown) override;
    bool Displayed() const override { return IsOpen(); }
    void PressForThePlayer() override { pressesForThePlayer_ = true; }

    // The buttons.
    void Proceed();
    void Quit();

    bool ElementShown(const char* name) const;
    int Text(int index) const { return values_[index >= 0 && index < kTexts ? index : 0]; }
    bool TextsShown() const { return textsShown_; }
    cButton& ContinueButton() { return *continueButton_; }
    cButton& TryAgainButton() { return *tryAgainButton_; }
    const std::u16string& ContinueCaption() const;

protected:
    void LoadPanel(const cXmlNode& root) override;
    bool AppearStep(double dt) override;
    bool Disappeared(double dt) override;

private:
    cControl* Find(const std::string& name) const;
    static bool LastCareerDay();

    struct Named {
        const char* name;
        cControl* widget;
        cText2D* label;  // the words beside a number, shown with it
    };
    std::vector<Named> widgets_;
    cPicture* background_;
    cButton* continueButton_;
    cButton* tryAgainButton_;
    cText2D* texts_[kTexts];
    int values_[kTexts] = {};
    bool textsShown_ = false;
    bool quitting_ = false;
    bool pressesForThePlayer_ = false;
    int finishedWorld_ = 0, finishedLevel_ = 0;
    std::u16string nextDayCaption_;
    std::u16string lastDayCaption_ = u"To the finale";
};
