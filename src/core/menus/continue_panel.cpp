/*
 * Shows a profile's saved career day and lets the player continue it, start a new career or
 * cancel. The constructor builds every widget and registers the sliding ones with the panel
 * animation. LoadWidgets then reads the layout and keeps the layout's own texts as prefixes, so it
 * has to run before OpenFor, which adds the profile's name, score, day, stage and filled stars to
 * those prefixes. A click goes through Choose, which records the choice and starts leaving.
 * IdleStep swaps the question while the pointer is over the start-over button, LeaveStep fades the
 * music when continuing, and Closed acts on the stored choice once the panel is gone.
 */
#include "menus/continue_panel.h"

#include "audio/sound.h"
#include "base/app_state.h"
#include "game/model/counters.h"
#include "menus/career_menu.h"
#include "menus/highscore_menu.h"
#include "menus/main_menu.h"
#include "menus/name_panels.h"
#include "menus/name_rules.h"
#include "menus/ui_interface.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"
#include "settings/settings.h"
#include "ui/layout.h"
#include "ui/slide_widgets.h"

#include <algorithm>

namespace {
// Widens the decimal form of an int for display, e.g. 1250 becomes u"1250".
std::u16string number(int value) { return narrowToWide(std::to_string(value)); }
}  // namespace

cContinuePanel::cContinuePanel(cUInterface& menus)
    : cMenuBase(menus, "continue panel", false, false, true), panel_(new cPicture2(this)) {
    // Button index i maps to Choice i + 1 (0 to Continue, 1 to StartNew, 2 to Cancel), the same
    // mapping Button(choice) undoes with choice - 1, so the enum values must stay 1 to 3.
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new cButtonEx2(this);
        StandardButton(*buttons_[i]);
        const Choice choice = static_cast<Choice>(i + 1);
        // The choice is captured by value, so each button keeps its own choice rather than the
        // loop's last one.
        buttons_[i]->SetOnClick([this, choice] { Choose(choice); });
        animation_.AddSliding(buttons_[i]);
    }
    for (cText2D2*& text : texts_) text = new cText2D2(this);
    stage_ = new cText2D2(this);
    score_ = new cText2D2(this);
    level_ = new cText2D2(this);
    player_ = new cText2D2(this);
    playerName_ = new cText2D2(this);
    for (int i = 0; i < kMaxStars; ++i) {
        emptyStars_[i] = new cPicture2(this);
        stars_[i] = new cPicture2(this);
        animation_.AddSliding(emptyStars_[i]);
        animation_.AddSliding(stars_[i]);
    }
    // playerName_ slides with the rest even in layouts without it; it then just stays empty.
    for (cText2D2* text : {texts_[0], texts_[1], stage_, score_, level_, player_, playerName_})
        animation_.AddSliding(text);
    animation_.AddSliding(panel_);
    SetCarrier(panel_);
    RegisterInstance(this);
}

void cContinuePanel::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "ContinueButton", *buttons_[0]);
    LoadChild(root, "StartNewButton", *buttons_[1]);
    LoadChild(root, "CancelButton", *buttons_[2]);
    LoadChild(root, "Text_1", *texts_[0]);
    LoadChild(root, "Text_2", *texts_[1]);
    LoadChild(root, "Text_Stage", *stage_);
    LoadChild(root, "Text_Score", *score_);
    LoadChild(root, "Text_Level", *level_);
    LoadChild(root, "Text_Player", *player_);
    // The separate name text is optional: nameApart_ is true only when the layout has it, and
    // otherwise OpenFor puts the name into the greeting line.
    const cXmlNode* nameElement = optionalLayoutChild(root, "Text_PlayerName");
    nameApart_ = nameElement != nullptr;
    if (nameElement) playerName_->LoadLayout(*nameElement);
    // Both question texts start as the layout's text; the start-over text is replaced only by a
    // non-empty hintText on the start button's element.
    questionText_ = texts_[1]->GetText();
    startOverText_ = questionText_;
    if (const cXmlNode* element = optionalLayoutChild(root, "StartNewButton"))
        if (std::u16string hint = element->getAttribute(u"hintText"); !hint.empty()) startOverText_ = hint;
    // Prefixes are captured once here, and OpenFor rebuilds each line from its prefix, so
    // reopening the panel never piles up numbers.
    stagePrefix_ = stage_->GetText();
    scorePrefix_ = score_->GetText();
    levelPrefix_ = level_->GetText();
    playerPrefix_ = player_->GetText();
    // If there is no Star element, starCount_ keeps its default of 3 and the spacing stays 0.
    const cXmlNode* star = layoutChild(root, "Star", Name());
    const cXmlNode* empty = layoutChild(root, "EmptyStar", Name());
    int between = 0;
    if (star) {
        layoutInt(*star, u"max_count", starCount_);
        layoutInt(*star, u"size_between", between);
    }
    // A layout max_count of 8 becomes 5 and -1 becomes 0, so the loops below never index past the
    // five slots.
    starCount_ = std::clamp(starCount_, 0, kMaxStars);
    for (int i = 0; i < kMaxStars; ++i) {
        // Each slot's filled and empty pictures are loaded only below starCount_ and shifted i *
        // between to the right, e.g. between 40 puts slot 2 80 pixels right. The position is
        // remembered after the shift, and slots from starCount_ up are hidden.
        for (auto [element, picture] : {std::pair{star, stars_[i]}, std::pair{empty, emptyStars_[i]}}) {
            if (element && i < starCount_) picture->LoadLayout(*element);
            picture->SetPosition(picture->GetX() + i * between, picture->GetY());
            picture->RememberPosition();
            if (i >= starCount_) picture->Hide();
        }
    }
}

void cContinuePanel::OpenFor(const ProfileRecord& profile) {
    // A saved day outside the career is clamped into 0 to kCareerDays - 1. The result goes into
    // the shared SelectedDay, which Closed hands to the game.
    SelectedDay = std::clamp(int(profile.savedDay), 0, kCareerDays - 1);
    savedScore_ = profile.savedScore;
    // Saved stars are clamped to 0 to 3, whatever the number of star slots.
    savedStars_ = std::clamp(int(profile.savedStars), 0, 3);
    if (nameApart_) {
        const cFont* font = resourceManager().getFont(playerName_->GetFont(), playerName_->GetFontParam());
        // The name is fitted to the name panel's maximum width in this text's font, and the "!" is
        // added after fitting, so it is not counted in that width.
        playerName_->SetText(FittedName(nameText(profile.name), font, menus_.EnterNamePanel().MaxWidth()) + u"!");
    } else {
        player_->SetText(playerPrefix_ + u" " + nameText(profile.name) + u"!");
    }
    score_->SetText(scorePrefix_ + u" " + number(profile.savedScore));
    // Numbers shown are 1-based. Saved day 45 shows level 46 and stage 45 / 20 + 1 = 3.
    level_->SetText(levelPrefix_ + u" " + number(SelectedDay + 1));
    stage_->SetText(stagePrefix_ + u" " + number(SelectedDay / 20 + 1));
    // Only the filled stars change. With 2 saved stars and 3 slots, stars 0 and 1 show, star 2
    // hides, and the empty star pictures stay as laid out.
    for (int i = 0; i < starCount_; ++i) {
        if (i < savedStars_)
            stars_[i]->Show();
        else
            stars_[i]->Hide();
    }
    // Clearing the choice and question keeps a reopened panel from carrying the last visit's
    // choice or the start-over hint.
    choice_ = None;
    texts_[1]->SetText(questionText_);
    Open();
}

int cContinuePanel::StarsShown() const {
    int shown = 0;
    // Counts visible filled stars among the laid-out slots only.
    for (int i = 0; i < starCount_; ++i) shown += stars_[i]->IsVisible() ? 1 : 0;
    return shown;
}

void cContinuePanel::Choose(Choice choice) {
    // Clicks are ignored while the panel is leaving or not idle, so a second click cannot
    // overwrite choice_ during the exit.
    if (Leaving() || CurrentPhase() != Phase::Idle) return;
    choice_ = choice;
    // The music fade starts only for Continue; LeaveStep advances it on each leaving step.
    if (choice == Continue)
        if (cSound* sound = cSound::Instance()) sound->initMusicFade();
    Leave();
}

void cContinuePanel::IdleStep(double) {
    // StartNew - 1 is the start-over button's index; the hint shows only while that button is
    // active and under the pointer.
    const bool overStartOver = buttons_[StartNew - 1]->isActive() && buttons_[StartNew - 1]->ContainsMouse();
    const std::u16string& text = overStartOver ? startOverText_ : questionText_;
    // The text is set only when it differs, not on every idle step.
    if (texts_[1]->GetText() != text) texts_[1]->SetText(text);
}

void cContinuePanel::LeaveStep(double) {
    if (choice_ == Continue)
        if (cSound* sound = cSound::Instance()) sound->fadeMusicStep();
}

void cContinuePanel::Closed() {
    // Runs after the panel has left. None, reached when Closed comes without a Choose, goes to the
    // main menu like Cancel.
    switch (choice_) {
        case Continue: {
            GameStart start;
            start.careerDay = SelectedDay;
            start.totalScore = savedScore_;
            start.stars = savedStars_;
            // The game starts from the saved day, score and stars, marked as resumed.
            start.resumed = true;
            menus_.StartGame(start, GameStartRoute::ThroughFade);
            break;
        }
        case StartNew:
            // Without settings the career menu gets a null profile.
            menus_.CareerMenu().OpenForPlayer(menus_.Settings() ? menus_.Settings()->CurrentProfile() : nullptr);
            playSwitchScreen();
            break;
        case Cancel:
        case None: menus_.MainMenu().Open(); break;
    }
}
