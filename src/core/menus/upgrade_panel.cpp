/*
 * Runs a choice among three offers drawn from six weighted kinds, each kind having three levels.
 * LoadPanel reads each kind's pictures, texts and weight. PrepareOffers draws distinct kinds by
 * weight only when the last offers were used, and ShowOffers fills the buttons; a slot where
 * nothing could be drawn keeps the default text and a disabled button. Choose raises the kind's
 * level, spends a point and queues the kind, which PassChoiceToTheGame hands over only while
 * PendingUpgrade is 0; Later just closes. On closing, Disappeared reports whether a choice was
 * made with points still left.
 */
#include "menus/upgrade_panel.h"

#include "game/model/counters.h"
#include "game/model/random.h"
#include "menus/game_interface.h"
#include "resources/xml.h"
#include "ui/button.h"
#include "ui/layout.h"
#include "ui/text.h"

namespace {
// Layout element names in kind order: kind k, 1-based as offers_ holds it, reads the element at
// index k - 1.
const char* const kKindNames[cUPanel::kKinds] = {"Table", "Podium", "Drink", "Gas", "Waiter", "IncMood"};

// Counts the two-character sequence backslash-n as a line break, so a text without one is a single
// line and one with two such breaks is three lines.
int lineCount(const std::u16string& text) {
    int lines = 1;
    for (size_t at = text.find(u"\\n"); at != std::u16string::npos; at = text.find(u"\\n", at + 2)) ++lines;
    return lines;
}
}  // namespace

cUPanel::cUPanel(cGameInterface& owner, iView* parent) : cGamePanel(owner, parent, "Upgrade panel") {
    background_ = new cPicture(this);
    background1_ = new cPicture(this);
    for (int i = 0; i < kOffers; ++i) {
        buttons_[i] = new cButton(this);
        texts_[i] = new cText2D(this);
    }
    laterButton_ = new cButton(this);
    animation_.Configure({.speedAppear = 14,
                          .speedDisappear = 14,
                          .scaleSpeedAppear = 0.01,
                          .scaleSpeedDisappear = 0.01,
                          .maxScale = 1.15},
                         Name());
    SetCarrier(background_);
    AddWidget(background_);
    AddWidget(background1_);
    for (int i = 0; i < kOffers; ++i) {
        AddWidget(buttons_[i], false);
        AddWidget(texts_[i]);
        // The lambda captures i by value, so each button keeps its own slot index.
        AttachButton(*buttons_[i], [this, i] { Choose(i); });
        // The offer's words lift with the hovered button.
        buttons_[i]->SetHoverLook([this, i](cControl&) {
            buttons_[i]->ApplyLook(Hover);
            texts_[i]->SetPosition(
                textX_[i], textY_[i] - 1 - (lineCount(texts_[i]->GetText()) - 1) * texts_[i]->GetLineSpacing() / 2);
            return true;
        });
        buttons_[i]->SetLeaveLook([this, i](cControl&) {
            buttons_[i]->ApplyLook(Normal);
            PlaceText(i);
            return true;
        });
        attachButtonSounds(*buttons_[i]);
    }
    AddWidget(laterButton_, false);
    AttachButton(*laterButton_, [this] { Later(); });
    // Registers this panel as the iSingleton instance.
    RegisterInstance(this);
}

cUPanel::~cUPanel() = default;

// A missing Texts element or ButtonN text leaves that slot's text position at 0,0. A missing kind
// element leaves its weight at 0, so that kind is never drawn and is not counted by UpgradesLeft.
void cUPanel::LoadPanel(const cXmlNode& root) {
    layoutText(root, u"defaultText", defaultText_);
    LoadedFrom(root, "Background", *background_);
    LoadedFrom(root, "Background1", *background1_);
    LoadedFrom(root, "ButtonLater", *laterButton_);
    const cXmlNode* texts = layoutChild(root, "Texts", Name());
    for (int i = 0; i < kOffers; ++i) {
        const std::string name = "Button" + std::to_string(i + 1);
        LoadedFrom(root, name.c_str(), *buttons_[i]);
        const cXmlNode* text = texts ? optionalLayoutChild(*texts, name.c_str()) : nullptr;
        if (!text) continue;
        texts_[i]->LoadLayout(*text);
        // The text's own layout position is the default, and position_text_X and position_text_Y
        // are read over it.
        textX_[i] = texts_[i]->GetX();
        textY_[i] = texts_[i]->GetY();
        layoutInt(*text, u"position_text_X", textX_[i]);
        layoutInt(*text, u"position_text_Y", textY_[i]);
    }
    for (int k = 0; k < kKinds; ++k) {
        const cXmlNode* e = layoutChild(root, kKindNames[k], Name());
        if (!e) continue;
        for (int level = 0; level < kMaxLevel; ++level) {
            const std::string n = std::to_string(level + 1);
            // Layout level L + 1 (upgrade_1..3, text_1..3) is stored at index L, which ShowOffers
            // picks with the kind's current level, so a kind at level 0 shows upgrade_1.
            layoutName(*e, narrowToWide("upgrade_" + n).c_str(), kinds_[k].pictures[level]);
            layoutText(*e, narrowToWide("text_" + n).c_str(), kinds_[k].texts[level]);
        }
        layoutInt(*e, u"perc", kinds_[k].weight);
    }
}

int cUPanel::UpgradesLeft() const {
    int left = 0;
    for (const Kind& kind : kinds_)
        if (kind.weight > 0) left += kMaxLevel - kind.level;
    return left;
}

bool cUPanel::GrantPoint() {
    // Points are capped by the upgrades still possible: with 2 levels left and 2 points held, no
    // point is added.
    if (points_ >= UpgradesLeft()) return false;
    ++points_;
    return true;
}

// A kind drawn by weight among those that can still be upgraded and are not taken; 0 for none.
int cUPanel::DrawKind(const bool taken[kKinds]) const {
    int total = 0;
    for (int k = 0; k < kKinds; ++k)
        if (!taken[k] && kinds_[k].weight > 0 && kinds_[k].level < kMaxLevel) total += kinds_[k].weight;
    // Nothing is drawable when every kind is taken, weightless or at kMaxLevel.
    if (total <= 0) return 0;
    // Example: drawable weights 2 (kind 1) and 3 (kind 3) give a total of 5. An r of 0 or 1
    // returns 1, while an r of 2 to 4 drops by 2 past kind 1 and returns 3.
    int r = RandomNumber() % total;
    for (int k = 0; k < kKinds; ++k) {
        if (taken[k] || kinds_[k].weight <= 0 || kinds_[k].level >= kMaxLevel) continue;
        if (r < kinds_[k].weight) return k + 1;
        r -= kinds_[k].weight;
    }
    return 0;
}

void cUPanel::PrepareOffers() {
    if (needsNewOffers_) {
        // taken allows one offer per kind; once the drawable kinds run out, the remaining slots
        // get 0.
        bool taken[kKinds] = {};
        for (int& offer : offers_) {
            offer = DrawKind(taken);
            if (offer) taken[offer - 1] = true;
        }
        // Clearing the flag means that reopening after Later shows the same offers again.
        needsNewOffers_ = false;
    }
    ShowOffers();
}

void cUPanel::ShowOffers() {
    for (int i = 0; i < kOffers; ++i) {
        const int kind = offers_[i];
        // The level is read before any change, so the picture and text are those of the next
        // level. DrawKind only draws kinds below kMaxLevel, which keeps the index in range.
        const int level = kind ? Level(kind) : 0;
        const std::string picture = kind ? kinds_[kind - 1].pictures[level] : std::string();
        for (int look : {Disabled, Normal, Hover, Pressed}) buttons_[i]->SetLookPicture(look, picture);
        buttons_[i]->SetPicture(picture);
        acquireViewPicture(picture);
        texts_[i]->SetText(kind ? kinds_[kind - 1].texts[level] : defaultText_);
        // A slot of 0 shows an empty picture and the default text, and cannot be pressed.
        kind ? buttons_[i]->Enable() : buttons_[i]->Disable();
        PlaceText(i);
    }
}

// Each text's lines are centred on its layout height.
void cUPanel::PlaceText(int i) {
    const int lines = lineCount(texts_[i]->GetText());
    texts_[i]->SetPosition(textX_[i], textY_[i] - (lines - 1) * texts_[i]->GetLineSpacing() / 2);
}

void cUPanel::Choose(int button) {
    const int kind = offers_[button];
    if (!kind) return;
    // Queued, so several choices wait their turn while the game still holds an earlier one.
    chosen_.push_back(kind);
    SetLevel(kind, Level(kind) + 1);
    // The check keeps points_ from going below 0.
    if (points_ > 0) --points_;
    needsNewOffers_ = true;
    // Tells Disappeared that this close followed a choice.
    justChosen_ = true;
    PassChoiceToTheGame();
    StartDisappear();
}

void cUPanel::Later() {
    justChosen_ = false;
    StartDisappear();
}

void cUPanel::PassChoiceToTheGame() {
    // Only one upgrade is pending at a time; later ones wait in chosen_ until PendingUpgrade is 0
    // again and this is called once more.
    if (PendingUpgrade != 0 || chosen_.empty()) return;
    PendingUpgrade = chosen_.front();
    chosen_.pop_front();
}

// The panel pauses the game itself: the Pause button rests, as it does under the start and
// results panels.
bool cUPanel::AppearStep(double dt) {
    owner_.EnablePauseButton(false);
    return cGamePanel::AppearStep(dt);
}

bool cUPanel::Disappeared(double) {
    UnfreezeGame();
    owner_.EnablePauseButton(true);
    // Passes true only when the panel closed after a choice and points remain.
    owner_.UpgradePanelClosed(justChosen_ && points_ > 0);
    // Cleared so that a later close through Later reports false.
    justChosen_ = false;
    return true;
}

void cUPanel::ResetUpgrades() {
    for (Kind& kind : kinds_) kind.level = 0;
    points_ = 0;
    for (int& offer : offers_) offer = 0;
    // The next PrepareOffers then draws fresh offers.
    needsNewOffers_ = true;
    justChosen_ = false;
    chosen_.clear();
    Close();
}
