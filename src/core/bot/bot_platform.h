#pragma once
// The automatic player as the host the game talks to: everything passes through to the real
// host, except the mouse, which the player's hand moves, and the characters it types. The
// game reads these exactly as it reads a person's input, so a recording of a run made with
// the player plays back without it.
#include "bot/bot_hand.h"
#include "bot/bot_player.h"
#include "platform/forwarding_platform.h"

class BotPlatform : public ForwardingPlatform {
public:
    BotPlatform(Platform& inner, int daysToPlay);

    bool peekMessage(Message& out) override;
    void beginFrame(uint64_t frameIndex) override;
    MouseReadResult readMouse(MouseReading& out) override;
    void setCursorPos(int x, int y) override;

    const BotHand& Hand() const { return hand_; }

private:
    BotHand hand_;
    BotPlayer player_;
    // Where the game last read the pointer: the relative motion of the next reading starts here.
    int lastReadX_, lastReadY_;
    char16_t typed_ = 0;
};
