#pragma once
// The program's shell: start-up, the message loop with its frame function, shutdown.
#include "app/config.h"
#include "app/desktop_comforts.h"
#include "app/options.h"
#include "base/log.h"
#include "engine/frame_pacer.h"
#include "platform/platform.h"

#include <cstdint>
#include <memory>
#include <string>

struct Globals;
class cText2D;
class cUiGallery;

class Application {
public:
    Application(const Options& options, Platform& platform);
    ~Application();

    // Runs the game from start-up to shutdown; 0 on a normal end, 1 when start-up failed (or,
    // in a headless --day or --endless run of a set number of frames, when a day could not be
    // built).
    int run();
    // The same run in pieces, for hosts that call back once per frame instead of looping (the
    // browser): start-up (false when it failed and the run is over), one turn of the message
    // loop per call until it gives false (without mayWait an inactive game returns at once
    // instead of waiting for a message), and shutdown with run's result.
    bool start();
    bool loopTurn(bool mayWait);
    int finish();
    uint64_t framesRun() const { return framesRun_; }

    // Exposed for the tests: one message through the window procedure, one frame.
    void windowProcedure(const Message& message);
    void frame();

private:
    void reportSettings();
    void applyStoredVolumes();
    int startUp();
    void shutdown();
    void switchIntoMenus();
    void switchIntoGame();
    void loadDataAndLayouts();
    void startGameFromOptions();
    void toggleFullScreen();
    void drawFrameRate();
    void closeFromMenus();
    bool openGallery();
    void reportDayProblem();
    void paceFrame();
    void rememberWindowSize();
    void makeScreenshotToast();
    void showScreenshotToast(const std::string& path);
    void stepScreenshotToast();
    void takeScreenshotForPlayer();
    void storeComforts();
    void padMessage(const Message& message);
    void answerWrittenScreenshots();

    const Options& options_;
    Platform& platform_;
    cLog log_;  // outlives the global objects, so their destructors can log
    std::unique_ptr<Globals> globals_;
    std::unique_ptr<cUiGallery> gallery_;
    uint64_t framesRun_ = 0;
    bool logoEnabled_ = false;
    uint64_t startTime_ = 0;
    std::string dayProblem_;  // kept, so reporting a problem allocates nothing per frame
    bool dayFailed_ = false;
    bool dayProblemShown_ = false;
    AppConfig config_;
    FramePacer pacer_;
    bool screenshotKeyPressed_ = false;
    // F12's answer: a line at the top of the screen naming the file, for a few seconds.
    std::unique_ptr<cText2D> screenshotToast_;
    double screenshotToastTicks_ = 0;
    std::unique_ptr<ScreenshotWriter> screenshotWriter_;
};

// The options of the running program.
const Options& runOptions();

// Minimum time the loading screen stays up at start-up.
inline constexpr double kMinimumLoadingMs = 3000.0;
