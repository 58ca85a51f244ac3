#pragma once
// The continue panel: offers the player's saved career day (its world, day, score and stars),
// a new start from the career menu, or going back.
#include "menus/menu_base.h"
#include "ui/singleton.h"

#include <string>

class cButtonEx2;
class cPicture2;
class cText2D2;
struct ProfileRecord;

class cContinuePanel : public cMenuBase, public iSingleton<cContinuePanel> {
public:
    enum Choice { None = 0, Continue = 1, StartNew = 2, Cancel = 3 };
    static constexpr int kMaxStars = 5;

    explicit cContinuePanel(cUInterface& menus);
    void OpenFor(const ProfileRecord& profile);
    void Choose(Choice choice);
    int StarsShown() const;
    cButtonEx2& Button(Choice choice) { return *buttons_[choice - 1]; }
    const cText2D2& Greeting() const { return *player_; }
    const cText2D2& PlayerName() const { return *playerName_; }
    // The question under the saved day; over "Start over" it says what starting over begins anew.
    const cText2D2& Question() const { return *texts_[1]; }

private:
    void LoadWidgets(const cXmlNode& root) override;
    void LeaveStep(double dt) override;
    void IdleStep(double dt) override;
    void Closed() override;

    cPicture2* panel_;
    cButtonEx2* buttons_[3];
    cText2D2* texts_[2];
    cText2D2* stage_;
    cText2D2* score_;
    cText2D2* level_;
    cText2D2* player_;
    cText2D2* playerName_;  // in a name font (the player's letters); absent in older layouts
    bool nameApart_ = false;
    cPicture2* stars_[kMaxStars];
    cPicture2* emptyStars_[kMaxStars];
    int starCount_ = 3;
    std::u16string stagePrefix_, scorePrefix_, levelPrefix_, playerPrefix_;
    std::u16string questionText_, startOverText_;
    Choice choice_ = None;
    int savedScore_ = 0, savedStars_ = 0;
};
