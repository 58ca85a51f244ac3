/*
 * Implements three sliding profile panels: name entry, already-exists and delete-profile. Typed
 * characters reach the name through ApplyNameChar, limited by Fits. Submit starts the leave,
 * though a mandatory blank name is refused with an error sound and a shake. On close, a new name
 * becomes a profile, or a taken name opens the already-exists panel, which returns either to the
 * name entry or to the change-player menu. The delete panel removes a profile only on Yes.
 */
#include "menus/name_panels.h"

#include "audio/sound.h"
#include "engine/font.h"
#include "menus/change_player_menu.h"
#include "menus/main_menu.h"
#include "menus/name_rules.h"
#include "menus/ui_interface.h"
#include "resources/resource_manager.h"
#include "settings/settings.h"
#include "ui/layout.h"
#include "ui/slide_widgets.h"

#include <algorithm>
#include <cmath>

namespace {
// The caret blinks every 25.5 ticks (0.3 s).
constexpr double kCaretBlinkTicks = 25.5;
// A refused name shakes the panel from side to side for 0.4 s, dying away.
constexpr double kRefusalShakeTicks = 34;

// The offset is sin(t·0.9)·min(t,12)·0.6, rounded, so it never exceeds 7 pixels and dies away over
// the last 12 ticks. For example, t = 10 gives sin(9)·6 ≈ 2.47, which rounds to 2; t = 0 gives 0.
int ShakeOffset(double ticksLeft) {
    if (ticksLeft <= 0) return 0;
    return static_cast<int>(std::lround(std::sin(ticksLeft * 0.9) * std::min(ticksLeft, 12.0) * 0.6));
}

void slideAll(PanelAnimation& animation, std::initializer_list<iSlidable*> widgets) {
    for (iSlidable* widget : widgets) animation.AddSliding(widget);
}

void playError() {
    if (cSound* sound = cSound::Instance()) sound->play("error");
}
}  // namespace

// ---- Enter name ----------------------------------------------------------------------------------

cEnterNamePanel::cEnterNamePanel(cUInterface& menus)
    : cMenuBase(menus, "enter-name panel", false, false, true),
      panel_(new cPicture2(this)),
      ok_(new cButtonEx2(this)),
      nameText_(new cText2D2(this)),
      caret_(new cText2D(this)) {
    StandardButton(*ok_);
    ok_->SetOnClick([this] { Submit(); });
    SetCarrier(panel_);
    slideAll(animation_, {panel_, ok_, nameText_});
    RegisterInstance(this);
}

void cEnterNamePanel::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "OkButton", *ok_);
    LoadChild(root, "Text_NewName", *nameText_);
    // The caret is loaded from the same element as the name, so it shares the name's font;
    // PlaceCaret then moves it. A text of " " is the blink's hidden state.
    LoadChild(root, "Text_NewName", *caret_);
    layoutInt(root, u"Max_SizeInPixel", maxWidth_);
    caret_->SetText(u" ");
}

void cEnterNamePanel::OpenForFirstPlayer() { OpenWith(true); }
void cEnterNamePanel::OpenForNewPlayer() { OpenWith(false); }

// Every opening starts with an empty name, a hidden caret and no shake.
void cEnterNamePanel::OpenWith(bool mandatory) {
    mandatory_ = mandatory;
    accepting_ = true;
    name_.clear();
    nameText_->SetText(name_);
    caret_->SetText(u" ");
    caretTimer_ = 0;
    shakeTicks_ = 0;
    Open();
}

bool cEnterNamePanel::Fits(char16_t code) const {
    const cFont* font = resourceManager().getFont(nameText_->GetFont(), nameText_->GetFontParam());
    // Without a font, every character is accepted. Otherwise the glyph must exist, and the width
    // measured is that of the name as it stands before the character is added.
    if (!font) return true;
    return font->findGlyph(code) != kNoGlyph && font->textWidth(1.0, name_) <= maxWidth_;
}

void cEnterNamePanel::OnCharacter(char16_t code) {
    if (!accepting_) return;
    switch (ApplyNameChar(name_, code, [this](char16_t c) { return Fits(c); })) {
        case NameEdit::Submit: Submit(); break;
        case NameEdit::Changed: nameText_->SetText(name_); break;
        case NameEdit::Refused: break;
    }
}

void cEnterNamePanel::Submit() {
    if (!accepting_ || Leaving()) return;
    // The panel stays open; the 34-tick shake runs in IdleStep.
    if (mandatory_ && NameBlank(name_)) {
        playError();
        shakeTicks_ = kRefusalShakeTicks;
        return;
    }
    accepting_ = false;  // typing during the slide-out cannot change the name any more
    caret_->SetText(u" ");
    Leave();
}

void cEnterNamePanel::AfterAppearStep(double) { PlaceCaret(); }

void cEnterNamePanel::IdleStep(double dt) {
    // The shake continues even after accepting_ is cleared.
    Shake(dt);
    if (!accepting_) return;
    caretTimer_ += dt;
    // The caret switches between "_" and " " each time the timer passes 25.5 ticks.
    if (caretTimer_ >= kCaretBlinkTicks) {
        caretTimer_ = 0;
        caret_->SetText(caret_->GetText() == u"_" ? u" " : u"_");
    }
    PlaceCaret();
}

void cEnterNamePanel::Shake(double dt) {
    if (shakeTicks_ <= 0) return;
    shakeTicks_ = std::max(0.0, shakeTicks_ - dt);
    const int dx = ShakeOffset(shakeTicks_);
    animation_.ShiftSliding(dx);  // the card, its labels, the name and the button
    PlaceCaret();
}

// The caret stands after the name, which is drawn centred on its position.
void cEnterNamePanel::PlaceCaret() {
    const cFont* font = resourceManager().getFont(nameText_->GetFont(), nameText_->GetFontParam());
    // Because the name is centred, half its width plus two spaces puts the caret just past its
    // right end. For example, widths of 80 and 10 place it 45 pixels right of the name's position.
    const double width = font ? font->textWidth(1.0, name_) + font->textWidth(1.0, u"  ") : 0;
    caret_->SetPosition(nameText_->GetX() + static_cast<int>(width / 2), nameText_->GetY());
}

void cEnterNamePanel::Closed() {
    cSettings* settings = menus_.Settings();
    // A blank name adds nothing. A taken name opens the already-exists panel and returns before
    // anything is added.
    if (!NameBlank(name_) && settings) {
        const std::u16string stored = StoredName(name_);
        if (settings->FindProfile(stored) >= 0) {
            playError();
            menus_.AlreadyExistPanel().OpenFor(stored, mandatory_);
            return;
        }
        const int index = settings->AddProfile(stored);
        settings->SetCurrentProfile(index);
        menus_.ChangePlayerMenu().AddPlayer(stored);
    }
    // The mandatory panel reopens while no profile exists.
    if (mandatory_ && settings && settings->ProfileCount() == 0) {
        OpenForFirstPlayer();  // a first player is required: the panel comes back
        return;
    }
    // The first-player panel leads to the main menu; otherwise the change-player menu takes over
    // again.
    if (mandatory_)
        menus_.MainMenu().Open();
    else
        menus_.ChangePlayerMenu().PanelClosed();
    playSwitchScreen();
}

// ---- Already exists --------------------------------------------------------------------------------

cAlreadyExistPanel::cAlreadyExistPanel(cUInterface& menus)
    : cMenuBase(menus, "already-exist panel", false, false, true),
      panel_(new cPicture2(this)),
      ok_(new cButtonEx2(this)),
      name_(new cText2D2(this)),
      texts_{new cText2D2(this), new cText2D2(this)} {
    StandardButton(*ok_);
    // OK only starts the leave; Closed decides where to go next.
    ok_->SetOnClick([this] { Leave(); });
    SetCarrier(panel_);
    slideAll(animation_, {panel_, ok_, name_, texts_[0], texts_[1]});
    RegisterInstance(this);
}

void cAlreadyExistPanel::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "OkButton", *ok_);
    LoadChild(root, "Text_Name", *name_);
    LoadChild(root, "Text_1", *texts_[0]);
    LoadChild(root, "Text_2", *texts_[1]);
}

void cAlreadyExistPanel::OpenFor(const std::u16string& name, bool firstPlayer) {
    name_->SetText(name);
    firstPlayer_ = firstPlayer;
    Open();
}

void cAlreadyExistPanel::Closed() {
    if (firstPlayer_)
        menus_.EnterNamePanel().OpenForFirstPlayer();
    else
        menus_.ChangePlayerMenu().PanelClosed();
}

// ---- Delete profile ---------------------------------------------------------------------------------

cDeleteProfilePanel::cDeleteProfilePanel(cUInterface& menus)
    : cMenuBase(menus, "delete-profile panel", false, false, true),
      panel_(new cPicture2(this)),
      yes_(new cButtonEx2(this)),
      no_(new cButtonEx2(this)),
      name_(new cText2D2(this)),
      texts_{new cText2D2(this), new cText2D2(this)} {
    StandardButton(*yes_);
    StandardButton(*no_);
    yes_->SetOnClick([this] { Answer(true); });
    no_->SetOnClick([this] { Answer(false); });
    SetCarrier(panel_);
    slideAll(animation_, {panel_, yes_, no_, name_, texts_[0], texts_[1]});
    RegisterInstance(this);
}

void cDeleteProfilePanel::LoadWidgets(const cXmlNode& root) {
    LoadChild(root, "Panel", *panel_);
    LoadChild(root, "YesButton", *yes_);
    LoadChild(root, "NoButton", *no_);
    LoadChild(root, "Text_Name", *name_);
    LoadChild(root, "Text_1", *texts_[0]);
    LoadChild(root, "Text_2", *texts_[1]);
}

void cDeleteProfilePanel::OpenFor(int row, const std::u16string& name) {
    row_ = row;
    name_->SetText(name);
    Open();
}

// Yes removes the row's profile (never the last one) and saves; both answers close the panel.
void cDeleteProfilePanel::Answer(bool yes) {
    // Answers count only while the panel is idle, so a double click cannot act twice.
    if (Leaving() || CurrentPhase() != Phase::Idle) return;
    cSettings* settings = menus_.Settings();
    // Removal needs at least two profiles and a row within range.
    if (yes && settings && settings->ProfileCount() >= 2 && row_ >= 0 && row_ < settings->ProfileCount()) {
        settings->RemoveProfile(row_);
        menus_.ChangePlayerMenu().RemovePlayer(row_);
    }
    Leave();
}

void cDeleteProfilePanel::Closed() { menus_.ChangePlayerMenu().PanelClosed(); }
