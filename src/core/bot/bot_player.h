#pragma once
// The automatic player: once a frame it looks at the menus, the story, the panels and the
// restaurant (reading, never changing them) and moves its hand on the mouse or types a key,
// as a person at the screen would. It goes from the first run's name entry through the main
// menu and the career menu into a day, turns the story's pages, presses Play, plays, and
// continues after the results while the run asks for more days.
#include "bot/bot_hand.h"
#include "bot/bot_restaurant.h"

#include <string>

class iControl;
class cMenuBase;

class BotPlayer : public BotEyes {
public:
    // A panel or menu is looked at this many frames before its button is pressed.
    static constexpr int kReadingFrames = 40;
    // Frames between two typed characters.
    static constexpr int kTypingFrames = 6;

    // `daysToPlay`: how many days the run plays (the results' continue is pressed until then);
    // 0 or less: the results stay on the screen.
    explicit BotPlayer(int daysToPlay) : daysToPlay_(daysToPlay) {}

    // One frame: decides when the hand is free, then moves it.
    void Frame(BotHand& hand);
    // The character typed in this frame, or 0.
    char16_t TakeTyped();

    bool Locate(const BotTarget& target, int& x, int& y) override;
    bool UnderPointer(const BotTarget& target, bool pressed) override;

private:
    void Decide(BotHand& hand);
    void DecideInMenus(BotHand& hand);
    void DecideInStory(BotHand& hand);
    void DecideInGame(BotHand& hand);
    // Clicks the button once it has been on the screen for the reading time.
    bool Press(BotHand& hand, const iControl& button);
    bool Type(const std::u16string& text);

    int daysToPlay_;
    BotRestaurant restaurant_;
    const void* lookingAt_ = nullptr;
    int lookingFrames_ = 0;
    std::u16string typing_;
    int typingDelay_ = 0;
    char16_t typedNow_ = 0;
};
