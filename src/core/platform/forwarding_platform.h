/*
 * Sends every Platform call unchanged to a wrapped host and returns that host's result, so a
 * subclass overrides only the calls it needs to watch or change. It reaches the real host through
 * inner_ for everything else, and for the calls it overrides.
 */
#pragma once
// A host that passes every call through to another one; the recorder and the automatic player
// derive from it and take over only the calls they change.
#include "platform/platform.h"

class ForwardingPlatform : public Platform {
public:
    // Holds only a reference, so the wrapped platform is not owned and must outlive this object.
    explicit ForwardingPlatform(Platform& inner) : inner_(inner) {}

    bool createWindow(const std::string& t, int w, int h, bool fs) override { return inner_.createWindow(t, w, h, fs); }
    void showWindow() override { inner_.showWindow(); }
    void setFullScreen(bool fs) override { inner_.setFullScreen(fs); }
    void destroyWindow() override { inner_.destroyWindow(); }
    // The result is returned as the inner host gives it, so a subclass that overrides this must
    // keep the same meaning: false means no message was written to out.
    bool peekMessage(Message& out) override { return inner_.peekMessage(out); }
    void waitMessage(Message& out) override { inner_.waitMessage(out); }
    void postQuit() override { inner_.postQuit(); }
    uint64_t clockTime() override { return inner_.clockTime(); }
    void sleepMs(double ms) override { inner_.sleepMs(ms); }
    void beginFrame(uint64_t frameIndex) override { inner_.beginFrame(frameIndex); }
    void acquireMouse(bool a) override { inner_.acquireMouse(a); }
    MouseReadResult readMouse(MouseReading& out) override { return inner_.readMouse(out); }
    void setCursorPos(int x, int y) override { inner_.setCursorPos(x, y); }
    void setWindowedSize(int w, int h) override { inner_.setWindowedSize(w, h); }
    bool windowedSize(int& w, int& h) const override { return inner_.windowedSize(w, h); }
    void setWindowIcon(int side, const uint8_t* rgba) override { inner_.setWindowIcon(side, rgba); }
    int displayRefreshHz() const override { return inner_.displayRefreshHz(); }
    void showError(const std::string& c, const std::string& t) override { inner_.showError(c, t); }
    bool waitsInLoops() const override { return inner_.waitsInLoops(); }
    bool headless() const override { return inner_.headless(); }
    GraphicsDevice& graphics() override { return inner_.graphics(); }
    AudioDevice& audio() override { return inner_.audio(); }

protected:
    // Protected so that overrides can call the wrapped host before or after their own work, as the
    // recorder does for messages and mouse readings.
    Platform& inner_;
};
