/*
 * Shows one of two high-score tables, chosen by the global HighScoreTable, with kLines name and
 * score lines placed from one template each. OpenWithNewEntry inserts TotalScore into the settings
 * under the current profile's name and flashes the inserted line: IdleStep fades its colour down
 * and up until ShowTable or Closed stops the flash. Previous and Next wrap between tables 0 and 1.
 * The caption shown, career for table 0 and endless otherwise, is updated after each appearance
 * step and each idle frame.
 */
#include "menus/highscore_menu.h"

#include "game/model/counters.h"
#include "menus/main_menu.h"
#include "menus/ui_interface.h"
#include "resources/xml.h"
#include "settings/settings.h"
#include "ui/button_ex.h"
#include "ui/layout.h"
#include "ui/slide_widgets.h"

#include <algorithm>
#include <string>

// Values outside 0..1 are clamped whenever the settings are read.
int HighScoreTable = 0;

namespace {
constexpr double kOpaque = 255;
}

cHighscoreMenu::cHighscoreMenu(cUInterface& menus)
    : cMenuBase(menus, "high-score menu", true, true, true),
      panel_(new cPicture2(this)),
      list_(new cPicture(this)),
      title_(new cPicture(this)),
      ok_(new cButtonEx2(this)),
      previous_(new cButtonEx(this)),
      next_(new cButtonEx(this)) {
    for (int i = 0; i < kLines; ++i) {
        names_[i] = new cText2D(this);
        scores_[i] = new cText2D(this);
    }
    careerCaption_ = new cText2D(this);
    endlessCaption_ = new cText2D(this);
    StandardButton(*ok_);
    ArrowButton(*previous_);
    ArrowButton(*next_);
    ok_->SetOnClick([this] { Leave(); });
    previous_->SetOnClick([this] { Previous(); });
    next_->SetOnClick([this] { Next(); });
    auto fadeAndZoom = [this](cControl* control) {
        animation_.AddFaded(control);
        animation_.AddScaled(control);
    };
    fadeAndZoom(title_);
    fadeAndZoom(list_);
    fadeAndZoom(careerCaption_);
    fadeAndZoom(endlessCaption_);
    for (int i = 0; i < kLines; ++i) {
        fadeAndZoom(names_[i]);
        fadeAndZoom(scores_[i]);
    }
    animation_.AddFaded(previous_);
    animation_.AddFaded(next_);
    animation_.AddSliding(ok_);
    animation_.AddSliding(panel_);
    SetCarrier(list_);
    RegisterInstance(this);
}

void cHighscoreMenu::LoadWidgets(const cXmlNode& root) {
    layoutDouble(root, u"FlashSpeed", flashSpeed_);
    layoutInt(root, u"LineSpacing", lineSpacing_);
    // A flash always starts at full strength and falling.
    flashFalling_ = true;
    flashAlpha_ = kOpaque;
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "List", *list_);
    LoadChild(root, "Title", *title_);
    LoadChild(root, "OkButton", *ok_);
    LoadChild(root, "PreviousButton", *previous_);
    LoadChild(root, "NextButton", *next_);
    LoadChild(root, "Text_Career", *careerCaption_);
    LoadChild(root, "Text_Endless", *endlessCaption_);
    const cXmlNode* name = layoutChild(root, "Text_Name", Name());
    const cXmlNode* score = layoutChild(root, "Text_Score", Name());
    for (int i = 0; i < kLines; ++i) {
        for (auto [element, text] : {std::pair{name, names_[i]}, std::pair{score, scores_[i]}}) {
            if (!element) continue;
            text->LoadLayout(*element);
            text->SetPosition(text->GetX(), text->GetY() + i * lineSpacing_);
        }
    }
    // Taken from the template's text before ShowTable overwrites the lines.
    defaultName_ = names_[0]->GetText();
    ShowTable();
}

void cHighscoreMenu::OpenTable() {
    ResetFlash();
    ShowTable();
    Open();
}

void cHighscoreMenu::OpenWithNewEntry() {
    ResetFlash();
    ShowTable();
    Open();
    // TakeNewEntry runs last because it sets flashIndex_ after its own ShowTable call, which stops
    // any flash.
    TakeNewEntry();
}

// Another table (or the same one again) is shown: a flashing line stops at full strength, so no
// line of either table stays half transparent.
void cHighscoreMenu::ShowTable() {
    StopFlash();
    const cSettings* settings = menus_.Settings();
    // Without settings the lines keep whatever text they had.
    if (!settings) return;
    const int table = std::clamp(HighScoreTable, 0, 1);
    for (int i = 0; i < kLines; ++i) {
        names_[i]->SetText(settings->HighScoreName(table, i));
        scores_[i]->SetText(narrowToWide(std::to_string(settings->HighScore(table, i))));
    }
}

void cHighscoreMenu::TakeNewEntry() {
    flashIndex_ = -1;
    cSettings* settings = menus_.Settings();
    // Scores below 1, or missing settings, record nothing and leave flashIndex_ at -1, so no line
    // flashes.
    if (TotalScore < 1 || !settings) return;
    const ProfileRecord* profile = settings->CurrentProfile();
    const std::u16string name = profile ? nameText(profile->name) : std::u16string();
    // An index outside 0..kLines-1 makes IdleStep and StopFlash ignore the line, so nothing
    // flashes.
    const int index = settings->InsertHighScore(std::clamp(HighScoreTable, 0, 1), name, TotalScore);
    // Zeroing the score keeps the same result from being entered twice.
    TotalScore = 0;
    ShowTable();
    flashIndex_ = index;
    flashAlpha_ = kOpaque;
    flashFalling_ = true;
}

void cHighscoreMenu::Previous() {
    // From 0 this goes to 1, and from 1 it goes to 0.
    HighScoreTable = HighScoreTable - 1 < 0 ? 1 : HighScoreTable - 1;
    ShowTable();
}

void cHighscoreMenu::Next() {
    HighScoreTable = HighScoreTable + 1 > 1 ? 0 : HighScoreTable + 1;
    ShowTable();
}

void cHighscoreMenu::ShowCaptions() {
    const bool career = HighScoreTable == 0;
    for (auto [caption, shown] : {std::pair{careerCaption_, career}, std::pair{endlessCaption_, !career}}) {
        // Only a caption whose state differs is changed.
        if (shown == caption->IsVisible()) continue;
        if (shown) {
            caption->Show();
            caption->Enable();
        } else {
            caption->Hide();
            caption->Disable();
        }
    }
}

void cHighscoreMenu::AfterAppearStep(double) { ShowCaptions(); }

void cHighscoreMenu::IdleStep(double dt) {
    if (flashIndex_ >= 0 && flashIndex_ < kLines) {
        if (flashFalling_) {
            // Example: speed 510 and dt 0.1 take 51 off each frame, so alpha reaches 0 after five
            // frames; the sixth goes below 0, is held at 0 and turns the fade upward.
            flashAlpha_ -= dt * flashSpeed_;
            if (flashAlpha_ < 0) {
                flashAlpha_ = 0;
                flashFalling_ = false;
            }
        } else {
            flashAlpha_ += dt * flashSpeed_;
            // The rise stops at exactly opaque, and the fall ends only once alpha has passed below
            // 0.
            if (flashAlpha_ >= kOpaque) {
                flashAlpha_ = kOpaque;
                flashFalling_ = true;
            }
        }
        const uint32_t colour = fadeColour(flashAlpha_);
        names_[flashIndex_]->SetColor(colour);
        scores_[flashIndex_]->SetColor(colour);
    }
    // The caption is also kept in step with the table while the menu stands idle.
    ShowCaptions();
}

void cHighscoreMenu::StopFlash() {
    if (flashIndex_ >= 0 && flashIndex_ < kLines) {
        // The line is returned to full strength before its index is dropped, so it never stays
        // half transparent.
        names_[flashIndex_]->SetColor(fadeColour(kOpaque));
        scores_[flashIndex_]->SetColor(fadeColour(kOpaque));
    }
    flashIndex_ = -1;
}

void cHighscoreMenu::Closed() {
    // The flashing line leaves at full strength for the next showing.
    StopFlash();
    menus_.MainMenu().Open();
    playSwitchScreen();
}
