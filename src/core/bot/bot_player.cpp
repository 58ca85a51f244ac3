#include "bot/bot_player.h"

#include "app/globals.h"
#include "base/app_state.h"
#include "game/model/counters.h"
#include "menus/career_menu.h"
#include "menus/comics.h"
#include "menus/continue_panel.h"
#include "menus/esc_panel.h"
#include "menus/level_end_panel.h"
#include "menus/main_menu.h"
#include "menus/name_panels.h"
#include "menus/start_panel.h"
#include "menus/upgrade_panel.h"
#include "ui/button.h"
#include "ui/slide_widgets.h"

namespace {

bool Clickable(const iControl& button) {
    const int state = button.GetState();
    return button.isDisplayed() && button.isActive() && (state == Normal || state == Hover);
}

bool MenuIdle(const cMenuBase& menu) {
    return menu.isDisplayed() && menu.isActive() && menu.CurrentPhase() == cMenuBase::Phase::Idle;
}

CLevel* RunningLevel() {
    if (!G || AppMode != 1 || ComicNumber != 0) return nullptr;
    CLevel* level = G->gameLoop.Level();
    return level && level->Built() ? level : nullptr;
}

}  // namespace

void BotPlayer::Frame(BotHand& hand) {
    typedNow_ = 0;
    if (!G) return;
    // A switch between the menus and the game waits for the story shown first.
    if (!hand.Busy() && (ComicNumber != 0 || !ModeSwitchPending)) Decide(hand);
    hand.Step(*this);
}

char16_t BotPlayer::TakeTyped() {
    const char16_t c = typedNow_;
    typedNow_ = 0;
    return c;
}

// Types the text one character at a time; true while characters are still coming.
bool BotPlayer::Type(const std::u16string& text) {
    if (typing_.empty()) typing_ = text;
    if (typingDelay_ > 0) {
        --typingDelay_;
        return true;
    }
    typedNow_ = typing_.front();
    typing_.erase(0, 1);
    typingDelay_ = kTypingFrames;
    return !typing_.empty();
}

bool BotPlayer::Press(BotHand& hand, const iControl& button) {
    if (!Clickable(button)) {
        // Only the button being read is forgotten: trying one that is not there on the way to
        // another must not restart the reading of that other every frame.
        if (lookingAt_ == &button) lookingAt_ = nullptr;
        return false;
    }
    if (lookingAt_ != &button) {
        lookingAt_ = &button;
        lookingFrames_ = 0;
    }
    if (++lookingFrames_ < kReadingFrames) return true;
    lookingAt_ = nullptr;
    hand.Click(BotTarget::Button(button));
    return true;
}

void BotPlayer::Decide(BotHand& hand) {
    if (!typing_.empty()) {
        Type(typing_);
        return;
    }
    if (ComicNumber != 0)
        DecideInStory(hand);
    else if (AppMode == 0)
        DecideInMenus(hand);
    else if (AppMode == 1)
        DecideInGame(hand);
}

// The first run asks for a name; then the career: the saved day if there is one, else the day
// the career menu offers.
void BotPlayer::DecideInMenus(BotHand& hand) {
    cUInterface& menus = G->menus;
    cEnterNamePanel& name = menus.EnterNamePanel();
    if (MenuIdle(name) && name.Accepting()) {
        Type(name.Name().empty() ? u"Bot\r" : u"\r");
        return;
    }
    if (MenuIdle(menus.ContinuePanel())) {
        Press(hand, menus.ContinuePanel().Button(cContinuePanel::Continue));
        return;
    }
    if (MenuIdle(menus.CareerMenu())) {
        Press(hand, menus.CareerMenu().StartButton());
        return;
    }
    if (MenuIdle(menus.MainMenu()) && !menus.MainMenu().StartGameRequested())
        Press(hand, menus.MainMenu().Button(cMainMenu::Career));
}

// A story is read page by page to its end.
void BotPlayer::DecideInStory(BotHand& hand) {
    cComics& story = G->comics;
    if (story.Disappearing()) return;
    // Next turns the page, and on the last page closes the story; the last story ends with End.
    if (Press(hand, story.NextButton())) return;
    Press(hand, story.EndButton());
}

void BotPlayer::DecideInGame(BotHand& hand) {
    cGameInterface& hud = G->gameInterface;
    if (hud.StartPanel().IsOpen()) {
        Press(hand, hud.StartPanel().PlayButton());
        return;
    }
    if (hud.LevelEndPanel().IsOpen()) {
        // With --days the results go on to the next day, or to the story after a world's last day
        // (the run ends when it closes); a failed day is tried again, as a player would. A run that
        // has played its days has already been ended.
        if (daysToPlay_ <= 0) return;
        if (!Press(hand, hud.LevelEndPanel().ContinueButton())) Press(hand, hud.LevelEndPanel().TryAgainButton());
        return;
    }
    if (hud.EscapePanelDisplayed()) {
        Press(hand, hud.EscPanel().ContinueButton());
        return;
    }
    if (hud.UpgradePanelDisplayed()) {
        cUPanel& upgrades = hud.UpgradePanel();
        for (int i = 0; i < cUPanel::kOffers; ++i)
            if (Press(hand, upgrades.OfferButton(i))) return;
        Press(hand, upgrades.LaterButton());
        return;
    }
    if (Clickable(hud.UpgradeButton()) && Press(hand, hud.UpgradeButton())) return;
    lookingAt_ = nullptr;
    if (CLevel* level = RunningLevel(); level && !Paused) restaurant_.Decide(*level, hand);
}

bool BotPlayer::Locate(const BotTarget& target, int& x, int& y) {
    if (target.kind == BotTarget::Kind::Widget) {
        if (!target.widget || !Clickable(*target.widget)) return false;
        x = target.widget->GetX();
        y = target.widget->GetY();
        return true;
    }
    CLevel* level = RunningLevel();
    return level && restaurant_.Locate(*level, target, x, y);
}

bool BotPlayer::UnderPointer(const BotTarget& target, bool pressed) {
    if (target.kind == BotTarget::Kind::Widget) return target.widget && target.widget->GetState() == Hover;
    CLevel* level = RunningLevel();
    return level && restaurant_.UnderPointer(*level, target, pressed);
}
