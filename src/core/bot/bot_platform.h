#pragma once
// The automatic player as the host the game talks to: everything passes through to the real
// host, except the mouse, which the player's hand moves, and the characters it types. The
// game reads these exactly as it reads a person's input, so a recording of a run made with
// the player plays back without it.
#include "bot/bot_hand.h"
#include "bot/bot_player.h"
#include "platform/platform.h"

class BotPlatform : public Platform {
public:
    BotPlatform(Platform& inner, int daysToPlay);

    bool createWindow(const std::string& t, int w, int h, bool fs) override { return inner_.createWindow(t, w, h, fs); }
    void showWindow() override { inner_.showWindow(); }
    void setFullScreen(bool fs) override { inner_.setFullScreen(fs); }
    void destroyWindow() override { inner_.destroyWindow(); }
    bool peekMessage(Message& out) override;
    void waitMessage(Message& out) override { inner_.waitMessage(out); }
    void postQuit() override { inner_.postQuit(); }
    uint64_t clockTime() override { return inner_.clockTime(); }
    void sleepMs(double ms) override { inner_.sleepMs(ms); }
    void beginFrame(uint64_t frameIndex) override;
    void acquireMouse(bool a) override { inner_.acquireMouse(a); }
    MouseReadResult readMouse(MouseReading& out) override;
    void setCursorPos(int x, int y) override;
    void setWindowedSize(int w, int h) override { inner_.setWindowedSize(w, h); }
    bool windowedSize(int& w, int& h) const override { return inner_.windowedSize(w, h); }
    void setWindowIcon(int side, const uint8_t* rgba) override { inner_.setWindowIcon(side, rgba); }
    int displayRefreshHz() const override { return inner_.displayRefreshHz(); }
    void showError(const std::string& c, const std::string& t) override { inner_.showError(c, t); }
    bool headless() const override { return inner_.headless(); }
    GraphicsDevice& graphics() override { return inner_.graphics(); }
    AudioDevice& audio() override { return inner_.audio(); }

    const BotHand& Hand() const { return hand_; }

private:
    Platform& inner_;
    BotHand hand_;
    BotPlayer player_;
    // Where the game last read the pointer: the relative motion of the next reading starts here.
    int lastReadX_, lastReadY_;
    char16_t typed_ = 0;
};
