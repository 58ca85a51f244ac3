#include "sdl/sdl_platform.h"

#include "base/log.h"
#include "base/utf.h"
#include "engine/letterbox.h"
#include "engine/timer.h"
#include "sdl/sdl_graphics.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr double kClockStartMs = 1000.0;

// SDL falls back to a driver without a screen when no display answers; the game would then run
// unseen and wait for ever for a focus that never comes. Such a driver is taken only when the
// environment asked for it by name (the screenshot runs do).
bool driverWithoutScreenNotAskedFor(const char* driver, const char* requested) {
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    if (!requested) return true;
    const std::string asked = requested;
    size_t start = 0;
    while (start <= asked.size()) {
        const size_t end = std::min(asked.find(',', start), asked.size());
        if (SDL_strcasecmp(asked.substr(start, end - start).c_str(), driver) == 0) return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

int gameButtonFromSdl(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

uint32_t virtualKeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint32_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint32_t>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint32_t>(kKeyF1 + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return kKeyBackspace;
        case SDLK_TAB: return kKeyTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kKeyReturn;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return kKeyShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return kKeyControl;
        case SDLK_LALT:
        case SDLK_RALT: return kKeyAlt;
        case SDLK_PAUSE: return kKeyPause;
        case SDLK_ESCAPE: return kKeyEscape;
        case SDLK_SPACE: return kKeySpace;
        case SDLK_PAGEUP: return kKeyPageUp;
        case SDLK_PAGEDOWN: return kKeyPageDown;
        case SDLK_END: return kKeyEnd;
        case SDLK_HOME: return kKeyHome;
        case SDLK_LEFT: return kKeyLeft;
        case SDLK_UP: return kKeyUp;
        case SDLK_RIGHT: return kKeyRight;
        case SDLK_DOWN: return kKeyDown;
        case SDLK_INSERT: return kKeyInsert;
        case SDLK_DELETE: return kKeyDelete;
        default: return 0;
    }
}

SdlPlatform::SdlPlatform() {
    // X11's window class and Wayland's application id match the installed desktop entry (a
    // value the player set in the environment wins).
#ifndef _WIN32
    ::setenv("SDL_VIDEO_X11_WMCLASS", TW_APP_ID, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", TW_APP_ID, 0);
#endif
    SDL_SetHint(SDL_HINT_APP_NAME, "Tumblewick");
    initialised_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (initialised_ && driverWithoutScreenNotAskedFor(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
        SDL_Quit();
        initialised_ = false;
        noDisplay_ = true;
    }
    // Game controllers are a comfort: without them the game runs on with mouse and keyboard.
    if (initialised_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        logWrite("Game controllers cannot be used: %s\n", SDL_GetError());
    counterStart_ = SDL_GetPerformanceCounter();
    counterPerMs_ = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    graphics_ = std::make_unique<SdlGraphicsDevice>(window_);
}

SdlPlatform::~SdlPlatform() {
    audio_.close();  // the mixer closes before SDL quits
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    graphics_.reset();
    destroyWindow();
    if (initialised_) SDL_Quit();
}

bool SdlPlatform::createWindow(const std::string& title, int width, int height, bool fullScreen) {
    if (!initialised_) return false;
    fullScreen_ = fullScreen;
    // The picture is drawn at width x height and letterboxed into whatever size the window has.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowedWidth_,
                               windowedHeight_, flags);
    if (!window_) return false;
    setMinimumSize(width, height);
    SDL_StartTextInput();
    // The game draws its own cursor over its picture; the system's shows over the bars only.
    SDL_ShowCursor(SDL_DISABLE);
    cursorShown_ = false;
    return true;
}

// The window shrinks no further than the picture at its own size, where the smallest text is
// still readable; a desktop smaller than that gets all it has.
void SdlPlatform::setMinimumSize(int width, int height) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        width = std::min(width, desktop.w);
        height = std::min(height, desktop.h);
    }
    SDL_SetWindowMinimumSize(window_, width, height);
}

void SdlPlatform::showWindow() {
    if (!window_) return;
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlPlatform::setFullScreen(bool fullScreen) {
    fullScreen_ = fullScreen;
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        // Back to the size the player last gave the window, centred.
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else if (cursorShown_) {
        SDL_ShowCursor(SDL_DISABLE);
        cursorShown_ = false;
    }
    applyMouseMode();
}

void SdlPlatform::setWindowedSize(int width, int height) {
    // A remembered size larger than this desktop (another monitor, a hand-edited config.ini)
    // would open a window the player cannot reach the edges of.
    SDL_Rect desktop{};
    const int asked[2] = {width, height};
    if (initialised_ && SDL_GetDisplayUsableBounds(0, &desktop) == 0 &&
        fitWindowInDesktop(width, height, desktop.w, desktop.h))
        logWrite(
            "Window: config.ini asks for %d x %d (WindowWidth, WindowHeight), more than the desktop's %d x %d: "
            "%d x %d is used\n",
            asked[0], asked[1], desktop.w, desktop.h, width, height);
    windowedWidth_ = width;
    windowedHeight_ = height;
}

bool SdlPlatform::windowedSize(int& width, int& height) const {
    if (!window_) return false;
    width = windowedWidth_;
    height = windowedHeight_;
    return true;
}

// The size to remember is the one the player dragged the window to: not the full screen's, and
// not a maximised window's (which the desktop gives back by itself).
void SdlPlatform::noteWindowSize() {
    if (!window_ || fullScreen_) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
}

void SdlPlatform::setWindowIcon(int side, const uint8_t* rgba) {
    if (!window_ || side <= 0) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), side, side, 32, side * 4,
                                                           SDL_PIXELFORMAT_ABGR8888);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

int SdlPlatform::displayRefreshHz() const {
    SDL_DisplayMode mode;
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// Over the letterbox bars the player sees the system's cursor, so that the window can still be
// aimed at; over the picture only the game's own.
void SdlPlatform::showCursorOverBars(int windowX, int windowY) {
    if (!window_ || fullScreen_) return;
    int w = 800, h = 600;
    SDL_GetWindowSize(window_, &w, &h);
    const bool show = !onPicture(letterbox(w, h), windowX, windowY);
    if (show == cursorShown_) return;
    cursorShown_ = show;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::translateKeyDown(const SDL_KeyboardEvent& key) {
    Message messages[2];
    const int count =
        keyDownMessages(virtualKeyFromSdl(key.keysym.sym), key.repeat != 0, (key.keysym.mod & KMOD_ALT) != 0, messages);
    for (int i = 0; i < count; ++i) queue_.push_back(messages[i]);
}

void SdlPlatform::destroyWindow() {
    if (graphics_) graphics_->release();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void SdlPlatform::push(MessageKind kind, uint32_t code, bool active, bool minimized) {
    Message m;
    m.kind = kind;
    m.code = code;
    m.active = active;
    m.minimized = minimized;
    queue_.push_back(m);
}

void SdlPlatform::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: push(MessageKind::Close); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: push(MessageKind::Close); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: push(MessageKind::Activate, 0, true, false); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: push(MessageKind::Activate, 0, false, false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    push(MessageKind::SysCommand, kScMinimize);
                    push(MessageKind::Activate, 0, false, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    push(MessageKind::SysCommand, kScRestore);
                    push(MessageKind::Activate, 0, true, false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: noteWindowSize(); break;
                case SDL_WINDOWEVENT_LEAVE: pointerAway_ = true; break;
                case SDL_WINDOWEVENT_ENTER: pointerAway_ = false; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN: translateKeyDown(event.key); break;
        case SDL_KEYUP: {
            uint32_t vk = virtualKeyFromSdl(event.key.keysym.sym);
            if (vk) push(MessageKind::KeyUp, vk);
            break;
        }
        case SDL_TEXTINPUT:
            for (const char16_t unit : narrowToWide(event.text.text)) push(MessageKind::Char, unit);
            break;
        case SDL_CONTROLLERDEVICEADDED: openPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: closePad(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.button < kPadButtons) {
                Message m;
                m.kind = MessageKind::PadButton;
                m.code = event.cbutton.button;
                m.active = event.type == SDL_CONTROLLERBUTTONDOWN;
                queue_.push_back(m);
            }
            break;
        case SDL_CONTROLLERAXISMOTION: padAxis(event.caxis.axis, event.caxis.value); break;
        // SDL turns a finger into the mouse (a tap clicks, a drag drags); touching_ tells the
        // reading to hide the cursor once the finger is lifted.
        case SDL_MOUSEBUTTONDOWN:
            touching_ = event.button.which == SDL_TOUCH_MOUSEID;
            buttons_.press(gameButtonFromSdl(event.button.button));
            break;
        case SDL_MOUSEBUTTONUP: buttons_.release(gameButtonFromSdl(event.button.button)); break;
        case SDL_MOUSEMOTION:
            touching_ = event.motion.which == SDL_TOUCH_MOUSEID;
            pointerAway_ = false;
            dx_ += event.motion.xrel;
            dy_ += event.motion.yrel;
            showCursorOverBars(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            wheel_ += event.wheel.y * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
            break;
        default: break;
    }
}

// Hot-plugged: a controller joins when it is connected (SDL also tells of the ones present at
// start); the game hears only whether one or more are there.
void SdlPlatform::openPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        logWrite("A game controller cannot be opened: %s\n", SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (SDL_GameController* open : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
            SDL_GameControllerClose(pad);  // told twice of the same controller
            return;
        }
    logWrite("Game controller connected: %s\n", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
    pads_.push_back(pad);
    if (pads_.size() == 1) push(MessageKind::PadConnected, 0, true);
}

void SdlPlatform::closePad(SDL_JoystickID id) {
    for (size_t i = 0; i < pads_.size(); ++i) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads_[i])) != id) continue;
        SDL_GameControllerClose(pads_[i]);
        pads_.erase(pads_.begin() + static_cast<std::ptrdiff_t>(i));
        logWrite("Game controller disconnected\n");
        if (pads_.empty()) push(MessageKind::PadConnected, 0, false);
        return;
    }
}

// The left stick in sixteenths of its travel: a resting stick's jitter makes no messages.
void SdlPlatform::padAxis(uint8_t axis, int16_t value) {
    if (axis > SDL_CONTROLLER_AXIS_LEFTY) return;
    const int32_t step = value / 2048 * 2048;
    if (step == stick_[axis]) return;
    stick_[axis] = step;
    Message m;
    m.kind = MessageKind::PadAxis;
    m.code = axis;
    m.value = step;
    queue_.push_back(m);
}

bool SdlPlatform::peekMessage(Message& out) {
    SDL_Event event;
    while (queue_.empty() && SDL_PollEvent(&event)) translate(event);
    if (queue_.empty()) return false;
    out = queue_.front();
    queue_.pop_front();
    return true;
}

void SdlPlatform::waitMessage(Message& out) {
    SDL_Event event;
    // A quit posted while minimised is already queued: never block past it.
    while (queue_.empty()) {
        if (!SDL_WaitEvent(&event)) {
            push(MessageKind::Close);
            break;
        }
        translate(event);
    }
    out = queue_.front();
    queue_.pop_front();
}

void SdlPlatform::postQuit() { push(MessageKind::Quit); }

uint64_t SdlPlatform::clockTime() {
    double ms = static_cast<double>(SDL_GetPerformanceCounter() - counterStart_) / counterPerMs_ + kClockStartMs;
    uint64_t units = msToClockUnits(ms) % kClockWrapUnits;
    return units ? units : 1;
}

void SdlPlatform::sleepMs(double ms) {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

void SdlPlatform::applyMouseMode() {
    // Full screen reads relative motion like an exclusive mouse; a window reads the cursor.
    SDL_SetRelativeMouseMode(acquired_ && fullScreen_ ? SDL_TRUE : SDL_FALSE);
}

void SdlPlatform::acquireMouse(bool acquire) {
    acquired_ = acquire;
    applyMouseMode();
}

MouseReadResult SdlPlatform::readMouse(MouseReading& out) {
    if (!acquired_) return MouseReadResult::NotAcquired;
    out = MouseReading{};
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    out.dx = dx_;
    out.dy = dy_;
    out.wheel = wheel_;
    dx_ = dy_ = wheel_ = 0;
    // The buttons come from the events, so that a click quicker than a frame is seen.
    buttons_.read(out.buttons);
    // A pointer that left the window is nowhere on the picture; one dragging something is
    // captured by SDL and keeps reporting where it is.
    // A lifted finger points nowhere, from the reading after the one that saw it lift (which
    // releases the button where the finger was): no arrow is left on the screen and nothing
    // stays hovered.
    const bool pressedNow = (out.buttons[0] & 0x80) != 0;
    const bool pressedBefore = pressedAtLastReading_;
    pressedAtLastReading_ = pressedNow;
    if ((pointerAway_ || touching_) && !fullScreen_ && !pressedNow && !pressedBefore) {
        out.gameX = out.gameY = kPointerAwayCoordinate;
        return MouseReadResult::Ok;
    }
    int w = 800, h = 600;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    windowToGame(letterbox(w, h), x, y, out.gameX, out.gameY);
    return MouseReadResult::Ok;
}

void SdlPlatform::setCursorPos(int gameX, int gameY) {
    if (!window_) return;
    int w = 800, h = 600;
    SDL_GetWindowSize(window_, &w, &h);
    Viewport v = letterbox(w, h);
    SDL_WarpMouseInWindow(window_, v.x + gameX * v.width / 800, v.y + gameY * v.height / 600);
}

void SdlPlatform::showError(const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), window_);
}
