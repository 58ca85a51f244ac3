#pragma once
// No window: a virtual clock that advances by a fixed frame length and input that comes from a
// script. Nothing here reads the wall clock, so runs repeat exactly. No sound either, unless the
// caller hands in an audio device (a run that captures its mix).
#include "engine/timer.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/platform.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(double frameMs, std::vector<ScriptEvent> script = {},
                              std::unique_ptr<GraphicsDevice> device = nullptr,
                              std::unique_ptr<AudioDevice> audio = nullptr);

    bool createWindow(const std::string&, int, int, bool) override { return true; }
    void showWindow() override;
    void setFullScreen(bool) override {}
    void destroyWindow() override {}
    bool peekMessage(Message& out) override;
    void waitMessage(Message& out) override;
    void postQuit() override;
    uint64_t clockTime() override { return clock_; }
    void sleepMs(double ms) override;
    void beginFrame(uint64_t frameIndex) override;
    void acquireMouse(bool acquire) override { acquired_ = acquire; }
    MouseReadResult readMouse(MouseReading& out) override;
    void setCursorPos(int x, int y) override;
    void showError(const std::string& caption, const std::string& text) override;
    bool headless() const override { return true; }
    GraphicsDevice& graphics() override { return *device_; }
    AudioDevice& audio() override { return audio_ ? *audio_ : Platform::audio(); }

    // Input from another source (the automatic player) joins the script's.
    void injectMouseMove(int x, int y);
    void injectMouseButton(int button, bool pressed);

private:
    bool nextScriptedMessage(Message& out, bool anyFrame);
    void applyMouseEvents(uint64_t frameIndex);
    void advance(uint64_t units);

    uint64_t frameUnits_;
    uint64_t clock_;
    uint64_t framesBegun_ = 0;
    std::vector<ScriptEvent> script_;
    size_t nextMouse_ = 0, nextMessage_ = 0;
    std::deque<Message> queue_;
    std::unique_ptr<GraphicsDevice> device_;
    std::unique_ptr<AudioDevice> audio_;
    bool acquired_ = false;
    int32_t x_ = 400, y_ = 350, lastReadX_ = 400, lastReadY_ = 350, wheel_ = 0;
    ButtonLatch buttons_;
};
