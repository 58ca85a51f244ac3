/*
 * Declares the options menu singleton. Its widgets are created in the constructor, laid out by
 * LoadWidgets, and reached through the accessors. Ok and Cancel are its two exits, and
 * SetFullScreenBox lets a display-mode switch update both the box and the state Cancel returns to.
 */
#pragma once
// The options menu: sound and music volume (heard while the sliders move), full screen, the
// relaxed pace and the larger cursor.
#include "menus/menu_base.h"
#include "ui/singleton.h"

class cButtonEx2;
class cCheckButton;
class cPicture;
class cPicture2;
class cScrollBar;

class cOptionsMenu : public cMenuBase, public iSingleton<cOptionsMenu> {
public:
    explicit cOptionsMenu(cUInterface& menus);

    void OpenFromMainMenu();
    void Ok();
    void Cancel();
    int SoundBarValue() const;
    int MusicBarValue() const;
    void SetBars(int soundVolume, int musicVolume);
    void SetFullScreenBox(bool fullScreen);
    bool FullScreenBox() const;
    cScrollBar& SoundBar() { return *soundBar_; }
    cScrollBar& MusicBar() { return *musicBar_; }
    cCheckButton& FullScreenCheck() { return *fullScreenBox_; }
    cCheckButton& RelaxedPaceCheck() { return *relaxedBox_; }
    cCheckButton& LargeCursorCheck() { return *largeCursorBox_; }

private:
    void LoadWidgets(const cXmlNode& root) override;
    void IdleStep(double dt) override;
    void Closed() override;
    void ApplyVolumes(int soundVolume, int musicVolume);

    cPicture* list_;
    cPicture2* panel_;
    cPicture* title_;
    cScrollBar* soundBar_;
    cScrollBar* musicBar_;
    cCheckButton* fullScreenBox_;
    cCheckButton* relaxedBox_;
    cCheckButton* largeCursorBox_;
    cButtonEx2* ok_;
    cButtonEx2* cancel_;
    // The full-screen state Cancel restores; it is set when the menu opens and on each
    // SetFullScreenBox.
    bool savedFullScreen_ = false;
};
