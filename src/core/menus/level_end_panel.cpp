/*
 * Builds the day-end results panel from named widgets kept in one list, so layout loading, showing
 * and lookup all go by element name. The game fills the six numbers through SetText and chooses
 * which elements are shown. PrepareAppearance records the day that ended and picks the Continue
 * caption. Continue and Try again both proceed and Quit quits; either one starts the fade-out.
 * Disappeared then fades the scene and either picks a comic, leaves for the menus or lets the next
 * day be built.
 */
#include "menus/level_end_panel.h"

#include "base/app_state.h"
#include "game/day/game_loop.h"
#include "game/model/counters.h"
#include "menus/game_interface.h"
#include "resources/xml.h"
#include "ui/button.h"
#include "ui/layout.h"
#include "ui/text.h"

#include <string>

namespace {
const char* const kTextNames[cLCPanel::kTexts] = {"Text_TablesServed", "Text_TablesLost",   "Text_CarsServed",
                                                  "Text_CarsLost",     "Text_CurrentScore", "Text_NeedScore"};
const char* const kButtons[] = {"ButtonContinue", "ButtonTryAgain", "ButtonQuit"};
const char* const kPictures[] = {"Logo_LC", "Logo_TA", "Logo_GO", "Medal"};
}  // namespace

cLCPanel::cLCPanel(cGameInterface& owner, iView* parent) : cGamePanel(owner, parent, "Level end panel") {
    background_ = new cPicture(this);
    animation_.Configure({.speedAppear = 12,
                          .speedDisappear = 14,
                          .scaleSpeedAppear = 0.01,
                          .scaleSpeedDisappear = 0.01,
                          .maxScale = 1.15},
                         Name());
    // The background is set as the carrier and listed first under "Background", so LoadPanel reads
    // its layout like every other element.
    SetCarrier(background_);
    AddWidget(background_);
    widgets_.push_back({"Background", background_, nullptr});
    for (const char* name : kPictures) {
        auto* picture = new cPicture(this);
        AddWidget(picture);
        widgets_.push_back({name, picture, nullptr});
    }
    // Each number gets a second text for its words, stored as the entry's label so that LoadPanel
    // and ShowElement treat the pair as one.
    for (int i = 0; i < kTexts; ++i) {
        auto* label = new cText2D(this);
        texts_[i] = new cText2D(this);
        AddWidget(label);
        AddWidget(texts_[i]);
        widgets_.push_back({kTextNames[i], texts_[i], label});
    }
    for (const char* name : kButtons) {
        auto* button = new cButton(this);
        AddWidget(button, false);
        widgets_.push_back({name, button, nullptr});
        // Only the Quit button quits; Continue and Try again both call Proceed.
        if (std::string(name) == "ButtonQuit")
            AttachButton(*button, [this] { Quit(); });
        else
            AttachButton(*button, [this] { Proceed(); });
    }
    // These are looked up after the loop has listed the buttons, since Find only searches widgets_
    // and returns nullptr for names not in it.
    continueButton_ = static_cast<cButton*>(Find("ButtonContinue"));
    tryAgainButton_ = static_cast<cButton*>(Find("ButtonTryAgain"));
    RegisterInstance(this);
}

cLCPanel::~cLCPanel() = default;

cControl* cLCPanel::Find(const std::string& name) const {
    for (const Named& entry : widgets_)
        if (name == entry.name) return entry.widget;
    return nullptr;
}

// Each number may have its words beside it: the element's "Label" child.
void cLCPanel::LoadPanel(const cXmlNode& root) {
    for (const Named& entry : widgets_) {
        const cXmlNode* element = layoutChild(root, entry.name, Name());
        if (!element) continue;
        entry.widget->LoadLayout(*element);
        if (const cXmlNode* label = entry.label ? optionalLayoutChild(*element, "Label") : nullptr)
            entry.label->LoadLayout(*label);
    }
    // This is read after the layout has loaded, so the next-day caption is whatever the layout
    // gave the Continue button.
    nextDayCaption_ = continueButton_->Caption().GetText();
    if (const cXmlNode* element = optionalLayoutChild(root, "ButtonContinue"))
        layoutText(*element, u"wstrTextLastDay", lastDayCaption_);
}

const std::u16string& cLCPanel::ContinueCaption() const { return continueButton_->Caption().GetText(); }

// The career's last day leads to the finale and then the menus, not to another day: its button
// says so.
bool cLCPanel::LastCareerDay() { return PlayMode == 0 && WorldIndex == kWorlds - 1 && LevelIndex == kDaysPerWorld - 1; }

void cLCPanel::PrepareAppearance() {
    quitting_ = false;
    pressesForThePlayer_ = false;
    // The ended day is stored here so that Disappeared picks the comic from it, not from
    // WorldIndex and LevelIndex as they stand by then.
    finishedWorld_ = WorldIndex;
    finishedLevel_ = LevelIndex;
    const std::u16string& caption = LastCareerDay() ? lastDayCaption_ : nextDayCaption_;
    if (continueButton_->Caption().GetText() != caption) continueButton_->Caption().SetText(caption);
}

void cLCPanel::SetText(int index, int value) {
    // Out-of-range indexes are ignored. SetText(4, 1500) stores 1500 and shows the text "1500".
    if (index < 0 || index >= kTexts) return;
    values_[index] = value;
    texts_[index]->SetText(narrowToWide(std::to_string(value)));
}

void cLCPanel::ShowTexts(bool shown) {
    textsShown_ = shown;
    for (int i = 0; i < kTexts; ++i) ShowElement(kTextNames[i], shown);
}

void cLCPanel::ShowElement(const char* name, bool shown) {
    for (const Named& entry : widgets_) {
        if (std::string(name) != entry.name) continue;
        // The widget and its label, when it has one, are shown and enabled, or hidden and
        // disabled, together.
        for (cControl* w : {entry.widget, static_cast<cControl*>(entry.label)}) {
            if (!w) continue;
            shown ? w->Show() : w->Hide();
            shown ? w->Enable() : w->Disable();
        }
    }
}

bool cLCPanel::ElementShown(const char* name) const {
    const cControl* widget = Find(name);
    return widget && widget->IsVisible();
}

bool cLCPanel::AppearStep(double dt) {
    // This runs on every appear frame, keeping the hint hidden and the pause button off until
    // Disappeared turns the button back on.
    owner_.HideHint();
    owner_.EnablePauseButton(false);
    if (SceneFade > 255) SceneFade = 255;
    if (!cGamePanel::AppearStep(dt)) return false;
    // The press for the player happens only once the base appear step reports that it has
    // finished.
    if (pressesForThePlayer_ && !ElementShown("ButtonQuit")) Proceed();  // never quits for the player
    return true;
}

void cLCPanel::Proceed() {
    quitting_ = false;
    ContinueRequest = true;
    StartDisappear();
}

void cLCPanel::Quit() {
    quitting_ = true;
    KeepDayRequest = false;
    // The saved day is dropped only in career mode (PlayMode 0).
    DropSavedDayRequest = PlayMode == 0;
    StartDisappear();
}

// After the fade-out of the panel the restaurant fades out too; then the next day (or the same
// one again) is built, a comic may come first, or the game is left.
bool cLCPanel::Disappeared(double dt) {
    // Returns false each frame while the scene fades out; at 255, with a speed of 14 and dt 1, the
    // next frame gives 241, and so on down to 0.
    SceneFade -= dt * fadeSpeedDisappear_;
    if (SceneFade > 0) return false;
    SceneFade = 0;
    ComicNumber = 0;
    // Finishing a world's last day with Continue shown picks comic world + 2: world 0 gives comic
    // 2. World 2 gives 4, which also asks for the high scores and drops the saved day.
    if (finishedLevel_ == CareerWorldDays(finishedWorld_) - 1 && ElementShown("ButtonContinue")) {
        ComicNumber = finishedWorld_ + 2;
        if (ComicNumber == 4) HighScoreRequest = DropSavedDayRequest = true;
    }
    UnfreezeGame();
    owner_.EnablePauseButton(true);
    // Quitting asks for the high scores and, in career mode, sets NextDayIndex to the current
    // LevelIndex.
    if (quitting_) {
        HighScoreRequest = true;
        if (PlayMode == 0) NextDayIndex = LevelIndex;
        owner_.LeaveForMenus();
    } else if (ComicNumber != 0) {
        owner_.HideForComic();
    }
    return true;
}
