/*
 * Builds the options menu's widgets and lays them out from named children of its layout. While the
 * menu is open, IdleStep plays the slider volumes live. Ok writes them to the settings and commits
 * the two comfort boxes to their globals; Cancel restores the box and the stored volumes. Both
 * then Leave, after which Closed reopens the main menu and raises the full-screen request if the
 * box disagrees with the current mode.
 */
#include "menus/options_menu.h"

#include "audio/sound.h"
#include "base/app_state.h"
#include "menus/main_menu.h"
#include "menus/ui_interface.h"
#include "settings/settings.h"
#include "ui/check_button.h"
#include "ui/scroll_bar.h"
#include "ui/slide_widgets.h"

cOptionsMenu::cOptionsMenu(cUInterface& menus)
    : cMenuBase(menus, "options menu", true, true, true),
      list_(new cPicture(this)),
      panel_(new cPicture2(this)),
      title_(new cPicture(this)),
      soundBar_(new cScrollBar(this)),
      musicBar_(new cScrollBar(this)),
      fullScreenBox_(new cCheckButton(this)),
      relaxedBox_(new cCheckButton(this)),
      largeCursorBox_(new cCheckButton(this)),
      ok_(new cButtonEx2(this)),
      cancel_(new cButtonEx2(this)) {
    for (cButtonEx2* button : {ok_, cancel_}) StandardButton(*button);
    for (cCheckButton* box : {fullScreenBox_, relaxedBox_, largeCursorBox_}) StandardButton(*box);
    for (cScrollBar* bar : {soundBar_, musicBar_}) {
        ArrowButton(bar->BackArrow());
        ArrowButton(bar->NextArrow());
    }
    ok_->SetOnClick([this] { Ok(); });
    cancel_->SetOnClick([this] { Cancel(); });
    // Everything but the two buttons and the panel fades and scales; those three slide instead.
    for (cControl* control :
         {static_cast<cControl*>(title_), static_cast<cControl*>(list_), static_cast<cControl*>(soundBar_),
          static_cast<cControl*>(musicBar_), static_cast<cControl*>(fullScreenBox_),
          static_cast<cControl*>(relaxedBox_), static_cast<cControl*>(largeCursorBox_)}) {
        animation_.AddFaded(control);
        animation_.AddScaled(control);
    }
    animation_.AddSliding(ok_);
    animation_.AddSliding(cancel_);
    animation_.AddSliding(panel_);
    SetCarrier(list_);
    RegisterInstance(this);
}

void cOptionsMenu::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "List", *list_);
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "Title", *title_);
    LoadChild(root, "ScrollBarSound", *soundBar_);
    LoadChild(root, "ScrollBarMusic", *musicBar_);
    LoadChild(root, "FullscreenCheckButton", *fullScreenBox_);
    LoadChild(root, "RelaxedPaceCheckButton", *relaxedBox_);
    LoadChild(root, "LargeCursorCheckButton", *largeCursorBox_);
    LoadChild(root, "OkButton", *ok_);
    LoadChild(root, "CancelButton", *cancel_);
}

int cOptionsMenu::SoundBarValue() const { return soundBar_->GetValue(); }
int cOptionsMenu::MusicBarValue() const { return musicBar_->GetValue(); }

void cOptionsMenu::SetBars(int soundVolume, int musicVolume) {
    soundBar_->SetValue(soundVolume);
    musicBar_->SetValue(musicVolume);
}

// The display mode changed (Alt+Enter, possibly while the menu is open): the box shows it, and
// Cancel goes back to it rather than to the mode the menu opened with.
void cOptionsMenu::SetFullScreenBox(bool fullScreen) {
    fullScreenBox_->SetChecked(fullScreen);
    savedFullScreen_ = fullScreen;
}
bool cOptionsMenu::FullScreenBox() const { return fullScreenBox_->IsChecked(); }

void cOptionsMenu::OpenFromMainMenu() {
    // The box state is remembered for Cancel, and the comfort boxes are refreshed from their
    // globals, so a cancelled change does not show on the next opening.
    savedFullScreen_ = fullScreenBox_->IsChecked();
    relaxedBox_->SetChecked(RelaxedPace);
    largeCursorBox_->SetChecked(LargeCursor);
    Open();
}

void cOptionsMenu::ApplyVolumes(int soundVolume, int musicVolume) {
    // Without a sound instance nothing is applied.
    if (cSound* sound = cSound::Instance()) {
        sound->setSoundVolume(soundVolume);
        sound->setMusicVolume(musicVolume);
        sound->initMusicFade();
    }
}

// While the menu is open the player hears the volumes as the sliders move.
void cOptionsMenu::IdleStep(double) { ApplyVolumes(soundBar_->GetValue(), musicBar_->GetValue()); }

void cOptionsMenu::Ok() {
    // A second click during the leaving animation is ignored, so the values are committed once.
    if (Leaving()) return;
    if (cSettings* settings = menus_.Settings()) settings->SetVolumes(soundBar_->GetValue(), musicBar_->GetValue());
    ApplyVolumes(soundBar_->GetValue(), musicBar_->GetValue());
    // ComfortsChanged is raised only when a box differs from its global; an Ok with nothing
    // changed leaves the flag as it was.
    if (relaxedBox_->IsChecked() != RelaxedPace || largeCursorBox_->IsChecked() != LargeCursor) {
        RelaxedPace = relaxedBox_->IsChecked();
        LargeCursor = largeCursorBox_->IsChecked();
        ComfortsChanged = true;
    }
    Leave();
}

// Everything goes back to what it was when the menu opened.
void cOptionsMenu::Cancel() {
    if (Leaving()) return;
    // The volumes come back from the settings, not from the sliders' opening positions. Without
    // settings, the sliders keep their positions and the last live volumes stay.
    fullScreenBox_->SetChecked(savedFullScreen_);
    if (cSettings* settings = menus_.Settings()) {
        SetBars(settings->SoundVolume(), settings->MusicVolume());
        ApplyVolumes(settings->SoundVolume(), settings->MusicVolume());
    }
    Leave();
}

void cOptionsMenu::Closed() {
    menus_.MainMenu().Open();
    // The display switch is only requested here, after both Ok and Cancel: a box that disagrees
    // with FullScreen raises FullScreenRequest.
    if (fullScreenBox_->IsChecked() != (FullScreen != 0)) FullScreenRequest = true;
    playSwitchScreen();
}
