#pragma once
// The loading screen: a progress bar in its frame, drawn as a whole picture of its own while the
// program loads (over the start-up background until the menus first appear, later on black), and
// the logo sequence of logo.ini that plays once at start-up, before the game data is loaded.
#include "game/model/game_services.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Bitmap;
class IniFile;
struct Message;

// One picture of the logo sequence; a slot without a picture has the screen kNoLogoScreen.
inline constexpr int kNoLogoScreen = -10000;
inline constexpr int kLogoSlots = 30;
struct LogoSlot {
    std::string path;
    int x = 0, y = 0;
    double sleepSeconds = 0;
    int screen = kNoLogoScreen;
};

struct LogoSettings {
    bool centered = false;
    double speedAppear = 0, speedDisappear = 0;  // alpha per tick; 0 or less shows or hides at once
    std::array<LogoSlot, kLogoSlots> slots;
};

// The settings of logo.ini: a slot whose "path" is missing or empty stays empty, the hold time
// is kept within 0..30 seconds.
LogoSettings readLogoSettings(const IniFile& ini);

// The screens of the sequence that hold a picture, lowest first, and the hold time of each (the
// sleep_sec of its lowest slot); the holds together last at most a minute, later screens losing
// what is over. `askedSeconds`, when given, gets the holds' sum before that bound.
struct LogoScreen {
    int screen;
    double holdSeconds;
};
std::vector<LogoScreen> logoScreens(const LogoSettings& settings, double* askedSeconds = nullptr);

// A fade's next alpha: `speed` per tick towards `target` (0 or 255); a speed of 0 or less
// reaches it at once.
double logoFadeStep(double alpha, double dt, double speed, double target);

class cLoading final : public LoadingProgress {
public:
    static constexpr const char* kFrameName = "data/menu/surfaces/loading.dds";
    static constexpr const char* kBarName = "data/menu/surfaces/loading1.dds";
    static constexpr const char* kBackgroundName = "data/menu/surfaces/background1.dds";
    static constexpr const char* kLogoIni = "data/config/logo.ini";
    static constexpr int kFrameX = 272, kFrameY = 236;

    ~cLoading();

    // Fetches the loading screen's pictures and reads logo.ini (start-up, and after a display-mode
    // change).
    void Init();
    // Draws one whole picture of the loading screen unless start-up suppresses the value;
    // `always` draws it in any case.
    void Progress(int value, bool always = false) override;
    void ShowProgress(int value);
    // Start-up is over (the menus are up): its backdrop is released.
    void EndStartUp();
    // Gives back the start-up backdrop while a day runs; the next start-up picture reads it again.
    void ReleaseBackdrop();
    bool StartingUp() const { return startingUp_; }
    int LastDrawn() const { return lastDrawn_; }

    // The start-up logo sequence. Every message that arrives meanwhile goes to `handler` (so the
    // window can be closed); a key or a mouse button skips the current screen. False when the
    // program was asked to quit during it.
    using MessageHandler = std::function<void(const Message&)>;
    bool PlayLogos(const MessageHandler& handler);
    int LogoScreensShown() const { return logoScreensShown_; }
    const LogoSettings& Logos() const { return logos_; }

    // Called with the number of pictures presented so far (from 0) before each picture that the
    // loading screen presents: the shell saves start-up screenshots with it.
    void SetPresentHook(std::function<void(int)> hook) { presentHook_ = std::move(hook); }
    int PicturesPresented() const { return presented_; }

private:
    enum class Fade { Done, NothingDrawn, Skipped, Quit };
    Fade FadeScreen(int screen, double& alpha, double speed, double target, const MessageHandler& handler);
    bool PlayLogoScreens(const MessageHandler& handler);
    bool Hold(double seconds, const MessageHandler& handler, bool& quit);
    bool DrawScreen(int screen, double alpha);
    void DrawBackgroundFadeIn(const MessageHandler& handler);
    // One frame's wait and the ticks it took; false when asked to quit.
    bool Wait(double ms, const MessageHandler& handler, double& ticks);
    // Whether a key or a mouse button went down since the last call.
    bool TakeSkip();
    void Present();
    void DrawPicture(const std::string& name, int x, int y, bool centred, uint32_t colour, int barWidth = -1);

    bool startingUp_ = true;
    int lastDrawn_ = 0;
    LogoSettings logos_;
    int logoScreensShown_ = 0;
    int presented_ = 0;
    uint64_t lastClock_ = 0;
    bool skipPending_ = false;
    std::function<void(int)> presentHook_;
};
