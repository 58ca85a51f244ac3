#pragma once
// The desktop host: an SDL2 window with an OpenGL context, its events turned into the game's
// window messages, the mouse, the clock, the error box and the SDL2_mixer sound output.
#include "platform/graphics.h"
#include "platform/platform.h"
#include "sdl/sdl_audio.h"

#include <SDL.h>

#include <deque>
#include <memory>
#include <vector>

class SdlPlatform : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;
    // False when SDL's video could not start; the reason is in SDL_GetError.
    bool initialised() const { return initialised_; }
    // No display answered and SDL fell back to a driver without a screen that nobody asked for.
    bool noDisplay() const { return noDisplay_; }

    bool createWindow(const std::string& title, int width, int height, bool fullScreen) override;
    void showWindow() override;
    void setFullScreen(bool fullScreen) override;
    void destroyWindow() override;
    bool peekMessage(Message& out) override;
    void waitMessage(Message& out) override;
    void postQuit() override;
    uint64_t clockTime() override;
    void sleepMs(double ms) override;
    void beginFrame(uint64_t) override {}
    void acquireMouse(bool acquire) override;
    MouseReadResult readMouse(MouseReading& out) override;
    void setCursorPos(int gameX, int gameY) override;
    void setWindowedSize(int width, int height) override;
    bool windowedSize(int& width, int& height) const override;
    void setWindowIcon(int side, const uint8_t* rgba) override;
    int displayRefreshHz() const override;
    void showError(const std::string& caption, const std::string& text) override;
    bool headless() const override { return false; }
    GraphicsDevice& graphics() override { return *graphics_; }
    AudioDevice& audio() override { return audio_; }

    SDL_Window* window() const { return window_; }

private:
    void translate(const SDL_Event& event);
    void push(MessageKind kind, uint32_t code = 0, bool active = false, bool minimized = false);
    void applyMouseMode();
    void noteWindowSize();
    void showCursorOverBars(int windowX, int windowY);
    void translateKeyDown(const SDL_KeyboardEvent& key);
    void setMinimumSize(int width, int height);
    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID id);
    void padAxis(uint8_t axis, int16_t value);

    bool initialised_ = false;
    bool noDisplay_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<GraphicsDevice> graphics_;
    SdlAudioDevice audio_;
    std::deque<Message> queue_;
    bool fullScreen_ = false;
    bool acquired_ = false;
    int windowedWidth_ = 800, windowedHeight_ = 600;
    bool cursorShown_ = false;
    int32_t dx_ = 0, dy_ = 0, wheel_ = 0;
    ButtonLatch buttons_;
    bool pointerAway_ = false;
    bool touching_ = false;  // the pointer is a finger on a touch screen
    bool pressedAtLastReading_ = false;
    std::vector<SDL_GameController*> pads_;
    int32_t stick_[2] = {};  // the pointer left the window and has not come back
    uint64_t counterStart_ = 0;
    double counterPerMs_ = 1;
};

// SDL key symbol to the virtual-key code the typed history holds; 0 for keys the game ignores.
uint32_t virtualKeyFromSdl(SDL_Keycode key);
// SDL mouse button to the game's button index (0 left, 1 right, 2 middle); -1 for others.
int gameButtonFromSdl(uint8_t button);
