#pragma once
// The three small panels of the player profiles: the name entry (the first player's, which
// cannot be closed without a name, and a further player's), "name already exists" and the
// question before a profile is deleted. Each slides in over the menu it serves.
#include "menus/menu_base.h"
#include "ui/singleton.h"

#include <string>

class cButtonEx2;
class cPicture2;
class cText2D;
class cText2D2;

class cEnterNamePanel : public cMenuBase, public iSingleton<cEnterNamePanel> {
public:
    explicit cEnterNamePanel(cUInterface& menus);

    // The first run: a name is required before the menus go on.
    void OpenForFirstPlayer();
    // A further player from the change-player menu: an empty name only closes the panel.
    void OpenForNewPlayer();
    // One typed UTF-16 unit (Backspace 8 and Return 13 included).
    void OnCharacter(char16_t code);
    void Submit();

    bool Accepting() const { return accepting_; }
    bool Mandatory() const { return mandatory_; }
    const std::u16string& Name() const { return name_; }
    const cText2D& Caret() const { return *caret_; }
    // Ticks left of the shake that answers a refused name.
    double RefusalShake() const { return shakeTicks_; }
    cButtonEx2& OkButton() { return *ok_; }
    // The widest name (in pixels of the name font) the panel takes.
    int MaxWidth() const { return maxWidth_; }

private:
    void LoadWidgets(const cXmlNode& root) override;
    void AfterAppearStep(double dt) override;
    void IdleStep(double dt) override;
    void Closed() override;
    void OpenWith(bool mandatory);
    bool Fits(char16_t code) const;
    void PlaceCaret();
    void Shake(double dt);

    cPicture2* panel_;
    cButtonEx2* ok_;
    cText2D2* nameText_;
    cText2D* caret_;
    std::u16string name_;
    bool accepting_ = false;
    bool mandatory_ = false;
    double caretTimer_ = 0;
    double shakeTicks_ = 0;
    int maxWidth_ = 300;
};

class cAlreadyExistPanel : public cMenuBase, public iSingleton<cAlreadyExistPanel> {
public:
    explicit cAlreadyExistPanel(cUInterface& menus);
    // Shows the name; `firstPlayer` sends the player back to the first name entry afterwards.
    void OpenFor(const std::u16string& name, bool firstPlayer);

private:
    void LoadWidgets(const cXmlNode& root) override;
    void Closed() override;

    cPicture2* panel_;
    cButtonEx2* ok_;
    cText2D2* name_;
    cText2D2* texts_[2];
    bool firstPlayer_ = false;
};

class cDeleteProfilePanel : public cMenuBase, public iSingleton<cDeleteProfilePanel> {
public:
    explicit cDeleteProfilePanel(cUInterface& menus);
    // Asks about the profile in that row of the player list.
    void OpenFor(int row, const std::u16string& name);
    void Answer(bool yes);

private:
    void LoadWidgets(const cXmlNode& root) override;
    void Closed() override;

    cPicture2* panel_;
    cButtonEx2* yes_;
    cButtonEx2* no_;
    cText2D2* name_;
    cText2D2* texts_[2];
    int row_ = -1;
};
