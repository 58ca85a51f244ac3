/*
 * Draws the start-up screens: a progress bar over a frame (plus the backdrop during start-up) and,
 * before the menus, the logo sequence from the logo ini file. readLogoSettings turns the file into
 * slots, and logoScreens groups the slots by screen number with holds inside a 60-second budget.
 * PlayLogos holds the pictures while PlayLogoScreens fades each screen in, holds it and fades it
 * out. Every wait goes through Wait, which sleeps, passes messages on, stops on a quit and turns a
 * key or mouse press into a pending skip for the next fade or hold.
 */
#include "menus/loading.h"

#include "audio/sound.h"
#include "base/log.h"
#include "engine/render.h"
#include "engine/timer.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/platform.h"
#include "resources/resource_manager.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr double kMaxHoldSeconds = 30;
// The whole logo sequence holds at most this long: later screens lose what is over.
constexpr double kMaxLogoSeconds = 60;
constexpr int kMaxLogoPosition = 100000;
constexpr const char* kLogoFile = "data/config/logo.ini";
constexpr double kStepMs = 1000.0 / kTicksPerSecond;  // one frame of the fades
constexpr double kHoldStepMs = 10;
constexpr double kPauseMs = 500;
// Each fade ends within this many seconds whatever its speed (a tiny speed would hang start-up).
constexpr double kMaxFadeSeconds = 5;

uint32_t fadeColour(double alpha) {
    const auto level = static_cast<uint32_t>(std::clamp(alpha, 0.0, 255.0));
    return (level << 24) + 0xFFFFFFu;
}

// "sleep_sec" and the speeds are texts read as the runtime's text-to-double would read them.
double iniDouble(const IniFile& ini, const std::string& section, const char* key) {
    const std::string text = ini.getString(section, key, "");
    // An empty value reads as 0, as does text that strtod cannot parse.
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}
}  // namespace

LogoSettings readLogoSettings(const IniFile& ini) {
    LogoSettings s;
    s.centered = ini.getInt("COMMON", "centered", 0) != 0;
    s.speedAppear = iniDouble(ini, "COMMON", "LogoSpeedAppear");
    s.speedDisappear = iniDouble(ini, "COMMON", "LogoSpeedDisappear");
    for (int i = 0; i < kLogoSlots; ++i) {
        const std::string section = "Logo_" + std::to_string(i + 1);
        LogoSlot& slot = s.slots[static_cast<size_t>(i)];
        // Paths are cut to 255 characters and read under "data/"; a slot with no path is skipped
        // and keeps its defaults.
        const std::string path = ini.getString(section, "path", "").substr(0, 255);
        if (path.empty()) continue;
        slot.path = "data/" + path;
        for (auto [key, field] : {std::pair{"position_X", &slot.x}, std::pair{"position_Y", &slot.y}}) {
            const int value = ini.getInt(section, key, 0);
            *field = std::clamp(value, -kMaxLogoPosition, kMaxLogoPosition);
            if (*field != value)
                logWrite("Loading: %s [%s] %s=%d is outside -%d..%d: %d is used\n", kLogoFile, section.c_str(), key,
                         value, kMaxLogoPosition, kMaxLogoPosition, *field);
        }
        const double sleep = iniDouble(ini, section, "sleep_sec");
        slot.sleepSeconds = sleep > 0 ? std::min(sleep, kMaxHoldSeconds) : 0;  // NaN too gives 0
        if (sleep > kMaxHoldSeconds)
            logWrite("Loading: %s [%s] sleep_sec=%g is more than %g: %g is used\n", kLogoFile, section.c_str(), sleep,
                     kMaxHoldSeconds, kMaxHoldSeconds);
        slot.screen = ini.getInt(section, "screen", 0);
    }
    return s;
}

std::vector<LogoScreen> logoScreens(const LogoSettings& settings, double* askedSeconds) {
    // The set gives each screen number once, in ascending order.
    std::set<int> screens;
    for (const LogoSlot& slot : settings.slots)
        if (slot.screen != kNoLogoScreen) screens.insert(slot.screen);
    std::vector<LogoScreen> out;
    double asked = 0, left = kMaxLogoSeconds;
    for (int screen : screens) {
        // The slots are in their numbers' order: the first one of the screen gives the hold.
        const auto first = std::find_if(settings.slots.begin(), settings.slots.end(),
                                        [screen](const LogoSlot& s) { return s.screen == screen; });
        asked += first->sleepSeconds;
        // The hold is cut to what remains of the budget: holds of 30, 30 and 30 seconds become 30,
        // 30 and 0, with 90 reported as asked.
        const double hold = std::min(first->sleepSeconds, left);
        left -= hold;
        out.push_back({screen, hold});
    }
    if (askedSeconds) *askedSeconds = asked;
    return out;
}

double logoFadeStep(double alpha, double dt, double speed, double target) {
    // A zero, negative or NaN speed jumps straight to the target. Otherwise alpha moves dt × speed
    // towards the target without passing it: 0 with dt 2 and speed 12 gives 24.
    if (!(speed > 0)) return target;
    return target > alpha ? std::min(alpha + dt * speed, target) : std::max(alpha - dt * speed, target);
}

bool cLoading::TakeSkip() {
    // Reading the skip clears it, so one press skips one fade or hold.
    const bool skip = skipPending_;
    skipPending_ = false;
    return skip;
}

cLoading::~cLoading() {
    logWrite("\n--- ~cLoading() ---\n");
    logWrite("end destructor\n");
}

void cLoading::Init() {
    // Until EndStartUp, Progress draws only when forced, and ShowProgress draws the backdrop under
    // the bar.
    startingUp_ = true;
    if (Services) {
        // The frame, bar and backdrop are requested now, before the first progress frame draws
        // them.
        for (const char* name : {kFrameName, kBarName, kBackgroundName}) Services->resources.getBitmap(name);
    }
    std::string problem;
    const IniFile ini = IniFile::load(dataPath(kLogoIni), &problem);
    if (!problem.empty()) logWrite("Loading: %s: %s; no logos\n", kLogoIni, problem.c_str());
    logos_ = readLogoSettings(ini);
    double askedSeconds = 0;
    // Only a file that loaded yet gives no screen is logged here; a load problem was already
    // logged above.
    if (problem.empty() && logoScreens(logos_, &askedSeconds).empty())
        logWrite("Loading: %s names no logo picture; no logos\n", kLogoIni);
    if (askedSeconds > kMaxLogoSeconds)
        logWrite("Loading: %s holds its logos %g seconds in all, more than %g: the later screens are cut short\n",
                 kLogoIni, askedSeconds, kMaxLogoSeconds);
}

// The start-up backdrop is drawn only until the menus first appear; a run that goes straight
// into a day draws it again (read anew) when the day returns to the menus.
void cLoading::ReleaseBackdrop() {
    if (Services) Services->resources.releaseBitmap(kBackgroundName);
}

void cLoading::EndStartUp() {
    startingUp_ = false;
    ReleaseBackdrop();
}

void cLoading::Progress(int value, bool always) {
    if (!always && startingUp_) return;
    ShowProgress(value);
}

void cLoading::ShowProgress(int value) {
    // A value of 300 draws at most 255 pixels of the bar picture; the value is kept even when
    // nothing can be drawn.
    lastDrawn_ = std::clamp(value, 0, 255);
    if (!Services) return;
    if (Services->sound.MusicPlaying()) Services->sound.PauseMusic();
    GE_Render& render = Services->render;
    render.setBrightness(100);
    render.beginScene();
    render.clear(kOpaqueBlack);
    if (startingUp_) DrawPicture(kBackgroundName, 0, 0, false, 0xFFFFFFFF);
    DrawPicture(kFrameName, kFrameX, kFrameY, false, 0xFFFFFFFF);
    DrawPicture(kBarName, kFrameX, kFrameY, false, 0xFFFFFFFF, lastDrawn_);
    render.endScene();
    Present();
}

void cLoading::DrawPicture(const std::string& name, int x, int y, bool centred, uint32_t colour, int barWidth) {
    Bitmap* bitmap = Services->resources.getBitmap(name);
    if (!bitmap) return;
    SpriteOptions options;
    options.centred = centred;
    options.colour = colour;
    // A bar width of 0 draws nothing; a positive width shows only that many pixels from the
    // picture's left edge, at most 128 pixels high.
    if (barWidth >= 0) {
        if (barWidth == 0) return;
        options.sourceRect = PixelRect{0, 0, std::min(barWidth, bitmap->width), std::min(128, bitmap->height)};
    }
    Services->render.drawSprite(*bitmap, x, y, options);
}

void cLoading::Present() {
    // The hook receives the number of frames presented before this one.
    if (presentHook_) presentHook_(presented_);
    ++presented_;
    Services->render.present();
}

// ---- Logos -------------------------------------------------------------------------------------

// The logos are shown once per run: their pictures are read for the sequence and given back
// when it ends, however it ends.
bool cLoading::PlayLogos(const MessageHandler& handler) {
    // Without services or a platform, the sequence counts as played.
    if (!Services || !hasPlatform()) return true;
    for (const LogoSlot& slot : logos_.slots)
        if (!slot.path.empty()) Services->resources.getBitmap(slot.path);
    // The result is stored first so the release below runs whether the sequence ended normally or
    // by a quit.
    const bool played = PlayLogoScreens(handler);
    for (const LogoSlot& slot : logos_.slots)
        if (!slot.path.empty()) Services->resources.releaseBitmap(slot.path);
    return played;
}

bool cLoading::PlayLogoScreens(const MessageHandler& handler) {
    Services->render.setBrightness(100);
    lastClock_ = platform().clockTime();
    skipPending_ = false;
    double ticks = 0;
    // A pause opens the sequence and another comes before each screen; a quit during any wait ends
    // the sequence with false.
    if (!Wait(kPauseMs, handler, ticks)) return false;
    for (const LogoScreen& screen : logoScreens(logos_)) {
        if (!Wait(kPauseMs, handler, ticks)) return false;
        double alpha = 0;
        Fade fade = FadeScreen(screen.screen, alpha, logos_.speedAppear, 255, handler);
        if (fade == Fade::Quit) return false;
        // The screen is counted once its fade-in ends, whether the fade finished, was skipped or
        // drew nothing.
        ++logoScreensShown_;
        // Only a completed fade-in is held. A hold cut short by a skip also skips the fade-out,
        // and any other end of the fade-in goes straight to the blank frame below.
        if (fade == Fade::Done) {
            bool quit = false;
            const bool held = Hold(screen.holdSeconds, handler, quit);
            if (quit) return false;
            if (held) fade = FadeScreen(screen.screen, alpha, logos_.speedDisappear, 0, handler);
            if (fade == Fade::Quit) return false;
        }
        // Drawing at alpha 0 leaves the screen blank before the next one.
        DrawScreen(screen.screen, 0);
    }
    DrawBackgroundFadeIn(handler);
    logWrite("Logos: %d screens shown\n", logoScreensShown_);
    return true;
}

cLoading::Fade cLoading::FadeScreen(int screen, double& alpha, double speed, double target,
                                    const MessageHandler& handler) {
    double elapsedMs = 0;
    for (;;) {
        double ticks = 0;
        if (!Wait(kStepMs, handler, ticks)) return Fade::Quit;
        elapsedMs += kStepMs;
        alpha = logoFadeStep(alpha, ticks, speed, target);
        // The cap counts nominal 1000 / kTicksPerSecond ms steps, so even a speed of 0.01 reaches
        // the target after 5000 ms of steps.
        if (elapsedMs >= kMaxFadeSeconds * 1000) alpha = target;
        if (!DrawScreen(screen, alpha)) return Fade::NothingDrawn;
        // The target is checked before the skip, so a press during the last step stays pending and
        // cuts the following hold.
        if (alpha == target) return Fade::Done;
        if (TakeSkip()) return Fade::Skipped;
    }
}

// Holds the fully shown screen; false when a key or button cut it short (or a quit came).
bool cLoading::Hold(double seconds, const MessageHandler& handler, bool& quit) {
    // The hold counts whole 10 ms steps: 2.5 seconds gives 250 steps, and 0.005 seconds gives
    // none.
    const int steps = static_cast<int>(seconds * 1000) / static_cast<int>(kHoldStepMs);
    if (TakeSkip()) return false;
    for (int i = 0; i < steps; ++i) {
        double ticks = 0;
        if (!Wait(kHoldStepMs, handler, ticks)) {
            quit = true;
            return false;
        }
        if (TakeSkip()) return false;
    }
    return true;
}

bool cLoading::DrawScreen(int screen, double alpha) {
    GE_Render& render = Services->render;
    render.beginScene();
    render.clear(kOpaqueBlack);
    bool drawn = false;
    for (const LogoSlot& slot : logos_.slots) {
        // Every slot on the screen is drawn; the result is false only when the screen has no slot.
        if (slot.screen != screen) continue;
        DrawPicture(slot.path, slot.x, slot.y, logos_.centered, fadeColour(alpha));
        drawn = true;
    }
    render.endScene();
    Present();
    return drawn;
}

void cLoading::DrawBackgroundFadeIn(const MessageHandler& handler) {
    double alpha = 0, elapsedMs = 0;
    // The start-up backdrop fades in at the logo appear speed with the same 5-second cap; a quit
    // ends the fade early, and PlayLogoScreens still returns true.
    while (alpha < 255) {
        double ticks = 0;
        if (!Wait(kStepMs, handler, ticks)) return;
        elapsedMs += kStepMs;
        alpha = logoFadeStep(alpha, ticks, logos_.speedAppear, 255);
        if (elapsedMs >= kMaxFadeSeconds * 1000) alpha = 255;
        GE_Render& render = Services->render;
        render.beginScene();
        render.clear(kOpaqueBlack);
        DrawPicture(kBackgroundName, 0, 0, false, fadeColour(alpha));
        render.endScene();
        Present();
    }
}

// Waits and passes on the messages that arrived; a key or a mouse button that went down is kept
// for the next fade or hold to skip. The ticks are those of the time since the last wait.
bool cLoading::Wait(double ms, const MessageHandler& handler, double& ticks) {
    Platform& host = platform();
    host.sleepMs(ms);
    Message message;
    while (host.peekMessage(message)) {
        if (message.kind == MessageKind::Quit) {
            host.postQuit();  // the message loop ends on it at once
            return false;
        }
        if (message.kind == MessageKind::KeyDown) skipPending_ = true;
        if (handler) handler(message);
    }
    MouseReading mouse;
    // When either of the first two mouse buttons reports the 0x80 bit, a skip is pending as well.
    if (host.readMouse(mouse) == MouseReadResult::Ok && ((mouse.buttons[0] | mouse.buttons[1]) & 0x80))
        skipPending_ = true;
    const uint64_t now = host.clockTime();
    // The ticks come from the real time since the last wait, capped at kMaxStep, so a long stall
    // moves a fade forward by at most that much.
    ticks = std::min(elapsedMs(now, lastClock_) / kMsPerTick, kMaxStep);
    lastClock_ = now;
    return true;
}
