#include "app/application.h"

#include "app/config.h"
#include "app/desktop_comforts.h"
#include "app/globals.h"
#include "app/pad_jumps.h"
#include "base/app_state.h"
#include "base/log.h"
#include "engine/engine_error.h"
#include "engine/font.h"
#include "game/day/level.h"
#include "game/day/tutorial.h"
#include "game/model/counters.h"
#include "game/model/random.h"
#include "platform/files.h"
#include "ui/display_list.h"
#include "ui/gallery.h"
#include "ui/input_list.h"
#include "ui/text.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

Globals* G = nullptr;

namespace {
const Options* currentOptions = nullptr;
const Options defaultOptions;

constexpr const char* kTitle = "Tumblewick";
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr uint32_t kOpaqueRed = 0xFFFF0000;
constexpr const char* kToastFont = "data/interface/fonts/font_button.dds";
constexpr const char* kToastFontTable = "data/interface/fonts/font_button.ufpt";
constexpr double kToastTicks = 2.5 * kTicksPerSecond;
constexpr double kToastDepth = 10000;  // over every menu and panel
const std::string kBannerLine(52, '=');

// --screenshot FILE --at-frame N: the first drawn frame from N on is saved.
enum class Screenshot { NotAsked, Pending, Written, Failed };
Screenshot screenshotState = Screenshot::NotAsked;

void saveScreenshot(const Options& options) {
    std::string error;
    screenshotState =
        G->render.saveScreenshot(options.screenshotFile, error) ? Screenshot::Written : Screenshot::Failed;
    if (screenshotState == Screenshot::Failed)
        std::fprintf(stderr, "tumblewick: screenshot failed: %s\n", error.c_str());
}

void takeScreenshotIfDue(const Options& options, uint64_t frameIndex) {
    if (screenshotState != Screenshot::Pending || options.screenshotFrame < 0 ||
        frameIndex < static_cast<uint64_t>(options.screenshotFrame))
        return;
    saveScreenshot(options);
}

// --at-startup N: the N-th picture that start-up presents (the logos, the loading screen).
void takeStartupScreenshotIfDue(const Options& options, int picture) {
    if (screenshotState != Screenshot::Pending || options.screenshotStartupPicture != picture) return;
    saveScreenshot(options);
}

// The exit status of a run that asked for a screenshot: 1 unless it was written.
int screenshotStatus(const Options& options) {
    if (screenshotState == Screenshot::Pending)
        std::fprintf(stderr, "tumblewick: no %s %lld was drawn; no screenshot written\n",
                     options.screenshotFrame >= 0 ? "frame from" : "start-up picture",
                     static_cast<long long>(std::max(options.screenshotFrame, options.screenshotStartupPicture)));
    return screenshotState == Screenshot::Pending || screenshotState == Screenshot::Failed ? 1 : 0;
}

// The hint tutorial of the day just built, -1 on a day without hints.
int dayHintTutorial() {
    const CLevel* level = G->gameLoop.Level();
    if (!level || !level->tutorialDay) return -1;
    const TutorialDay* day = FindTutorialDay(LevelIndex);
    return day ? day->tutorial : -1;
}

void writeBanner() {
    logWrite("%s\n", kBannerLine.c_str());
    logWrite("%s", kTitle);
    logWrite("\n%s\n", kBannerLine.c_str());
    logWrite("\n");
}
}  // namespace

const Options& runOptions() { return currentOptions ? *currentOptions : defaultOptions; }

Application::Application(const Options& options, Platform& platform) : options_(options), platform_(platform) {
    currentOptions = &options_;
    setPlatform(&platform_);
}

Application::~Application() {
    screenshotToast_.reset();
    gallery_.reset();
    G = nullptr;
    globals_.reset();
    Log = nullptr;
    log_.closeLog();
    currentOptions = nullptr;
    setPlatform(nullptr);
}

int Application::run() {
    if (!start()) return 1;
    while (loopTurn(true)) {}
    return finish();
}

bool Application::start() {
    resetAppState();
    ResetGameCounters();
    screenshotState = options_.screenshotFile.empty() ? Screenshot::NotAsked : Screenshot::Pending;
    // The old run's singletons must be gone before the new ones are made.
    screenshotToast_.reset();
    gallery_.reset();
    G = nullptr;
    globals_.reset();
    resetEngineErrorBox();
    globals_ = std::make_unique<Globals>(options_.userDir);
    G = globals_.get();
    G->menus.Connect(&G->settings);
    SetFixedRandomSeed(options_.seed);
    G->gameLoop.SetDaysToPlay(options_.days);
    // A headless run without recorded input or the automatic player has nobody to press Play or
    // the results' continue button: the game presses them itself.
    const bool unattended = options_.headless && options_.inputFile.empty() && !options_.bot;
    G->gameLoop.SetPressesForThePlayer(unattended);
    G->gameInterface.SetUnattended(unattended);
    // The automatic player presses every button itself, the story's pages too, so that a
    // recording of its run plays back the same.
    G->comics.SetUnattended(unattended);
    if (options_.screenshotStartupPicture >= 0)
        G->loading.SetPresentHook([this](int picture) { takeStartupScreenshotIfDue(options_, picture); });

    // A second copy of the game on the same folder keeps its own log beside the first one's.
    const char* logName = G->settings.folderInUse() ? "Varnoc-2.log" : "Varnoc.log";
    if (!G->settings.folderRefused() && log_.openLog(G->settings.appFolder() + logName)) Log = &log_;
    writeBanner();
    reportSettings();
    G->settings.SetNoticeSink([this](const std::string& text) { platform_.showError(kTitle, text); });

    if (startUp() < 0) {
        logWrite("InitApp   FAILED\n");
        G->window.destroyWindow();
        shutdown();
        return false;
    }
    if (!options_.uiGallery.empty() && !openGallery()) {
        shutdown();
        return false;
    }
    if (options_.frames == 0) platform_.postQuit();
    return true;
}

int Application::finish() {
    if (gallery_) std::fputs(gallery_->Report().c_str(), stdout);
    shutdown();
    const int screenshot = screenshotStatus(options_);
    return dayFailed_ ? 1 : screenshot;
}

// The player's volumes hold from the first note; before the options have stored any, the
// music starts silent and the menus give it the options' first volumes.
void Application::applyStoredVolumes() {
    const int soundVolume = G->settings.SoundVolume(), musicVolume = G->settings.MusicVolume();
    const bool stored = soundVolume != kVolumeNotSet && musicVolume != kVolumeNotSet;
    if (stored) G->sound.setSoundVolume(soundVolume);
    G->sound.setMusicVolume(stored ? musicVolume : 0);
    G->sound.initMusicFade();
}

// What the settings found at start (a damaged save, a folder in use) goes to the log; when this
// run will not save, the player is told once.
void Application::reportSettings() {
    for (const std::string& line : G->settings.startReport()) logWrite("%s\n", line.c_str());
    if (!G->settings.startReport().empty()) logWrite("\n");
    const std::string& notice = G->settings.playerNotice();
    if (!notice.empty()) platform_.showError(kTitle, notice);
}

int Application::startUp() {
    const std::string configPath = G->settings.configPath();
    config_ = readAppConfig(configPath);
    const AppConfig& config = config_;
    // --windowed and --fullscreen choose for this run; config.ini keeps the player's choice.
    FullScreen = options_.fullScreen ? (*options_.fullScreen ? 1 : 0) : config.fullScreen;
    LoadingLog = config.loadingLog;
    LoadingLogEnabled = LoadingLog != 0;

    platform_.setWindowedSize(config.windowWidth, config.windowHeight);
    if (!G->window.createWindow(kTitle, kWidth, kHeight)) return -1;
    if (!platform_.headless()) setWindowIconFromPack(platform_);

    G->sound.loadSounds(platform_.audio(), [](int n) { return RandomInRange(0, n - 1); });
    applyStoredVolumes();
    logWrite("Music & Sounds Loading   OK\n\n");

    ShowFps = config.showFps;
    logoEnabled_ = config.showLogo != 0;
    DebugCheats = config.debugCheats;
    RelaxedPace = config.relaxedPace;
    LargeCursor = config.largeCursor;

    int deviceResult = G->device.createDevice(kWidth, kHeight, config.colourBits(), config.vsyncOn(), FullScreen != 0);
    if (deviceResult < 0) return deviceResult;
    pacer_.configure(config.frameCap, config.vsyncOn(), platform_.displayRefreshHz());

    G->window.showWindow();
    if (G->device.exists()) G->loading.Init();

    startTime_ = platform_.clockTime();

    int inputResult = G->input.createInput();
    if (inputResult != 0) {
        G->input.releaseInput();
        return inputResult < 0 ? inputResult : -1;
    }
    G->input.acquireInput(1);

    if (FullScreen) {
        Input.mouseX = 400;
        Input.mouseY = 350;
    } else {
        Input.mouseX = 400;
        Input.mouseY = 350;
        platform_.setCursorPos(400, 350);
    }

    RunStr = config.runStr;
    bool straightIntoGame = !RunStr.empty() || options_.day >= 0 || options_.endless >= 0;
    if (!straightIntoGame && logoEnabled_ && platform_.waitsInLoops())
        G->loading.PlayLogos([this](const Message& m) { windowProcedure(m); });

    G->loading.Progress(10);
    G->render.initRenderer();
    G->loading.Progress(20);
    loadDataAndLayouts();
    startGameFromOptions();

    double elapsed = elapsedMs(platform_.clockTime(), startTime_);
    if (elapsed < kMinimumLoadingMs && platform_.waitsInLoops()) platform_.sleepMs(kMinimumLoadingMs - elapsed);

    CodePage = readCodePage(dataPath("data/config/language.ini"));
    reportShippedConfig(dataPath("data/config/config.ini"));
    return 0;
}

// The XML files, the layouts of the menus, the in-game interface and the cursor, and the game's
// tuning, with the loading screen's progress between them.
void Application::loadDataAndLayouts() {
    G->loading.Progress(30);
    G->initGame.PreloadConfigXml();
    G->loading.Progress(70);
    G->loading.Progress(120);
    G->menus.LoadLayout();
    G->gameInterface.LoadLayout();
    G->comics.CheckLayout();
    G->cursor.LoadLayout();
    G->loading.Progress(160);
    G->initGame.LoadTuning();
    G->loading.Progress(200);
    AcquireViewResources(G->cursor);
    G->cursor.SetLarge(LargeCursor);
    G->cursor.ParentShown();
    G->cursor.ParentActivated();
    makeScreenshotToast();
}

void Application::makeScreenshotToast() {
    screenshotToast_ = std::make_unique<cText2D>(nullptr);
    screenshotToast_->SetFont(kToastFont);
    screenshotToast_->SetFontParam(kToastFontTable);
    screenshotToast_->SetAlign(kAlignCentre);
    screenshotToast_->SetPosition(kWidth / 2, 24);
    screenshotToast_->SetDepth(kToastDepth);
    AcquireViewResources(*screenshotToast_);
    screenshotToast_->Hide();
    screenshotToast_->ParentShown();
}

// The file's own name is enough: the folder is the player's screenshots folder.
void Application::showScreenshotToast(const std::string& path) {
    if (!screenshotToast_ || path.empty()) return;
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::u16string text = u"Screenshot saved: ";
    for (char c : name) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    screenshotToast_->SetText(text);
    screenshotToast_->Show();
    screenshotToastTicks_ = kToastTicks;
}

void Application::stepScreenshotToast() {
    if (screenshotToastTicks_ <= 0) return;
    screenshotToastTicks_ -= InterfaceStep;
    if (screenshotToastTicks_ <= 0) screenshotToast_->Hide();
}

// A quick start (RunStr), --day and --endless start straight in a game, through the one start
// the menus take, so that the return to the menus keeps the score as after any game.
void Application::startGameFromOptions() {
    GameStart start;
    if (!RunStr.empty()) {
        QuickStart = true;
    } else if (options_.day >= 0) {
        start.careerDay = options_.day;
    } else if (options_.endless >= 0) {
        start.endless = true;
        start.endlessWorld = options_.endless;
    } else {
        return;
    }
    G->menus.StartGame(start, GameStartRoute::Straight);
}

// The widget gallery stands in for the menus: updated each frame in menu mode, drawn through
// the display list like every view.
bool Application::openGallery() {
    gallery_ = std::make_unique<cUiGallery>();
    std::string error;
    if (!gallery_->Load(options_.uiGallery, error)) {
        std::fprintf(stderr, "tumblewick: %s\n", error.c_str());
        gallery_.reset();
        return false;
    }
    AcquireViewResources(*gallery_);
    gallery_->ParentShown();
    gallery_->ParentActivated();
    return true;
}

bool Application::loopTurn(bool mayWait) {
    Message message;
    for (;;) {
        bool arrived;
        if (AppActive) {
            arrived = platform_.peekMessage(message);
        } else if (mayWait) {
            platform_.waitMessage(message);
            arrived = true;
        } else {
            arrived = platform_.peekMessage(message);
            if (!arrived) return true;  // an inactive game runs no frame
        }
        if (!arrived) break;
        if (message.kind == MessageKind::Quit) return false;
        windowProcedure(message);
    }
    frame();
    ++framesRun_;
    paceFrame();
    if (options_.frames >= 0 && framesRun_ >= static_cast<uint64_t>(options_.frames)) platform_.postQuit();
    return true;
}

void Application::windowProcedure(const Message& message) {
    switch (message.kind) {
        case MessageKind::KeyDown: {
            uint32_t key = message.code & 0xFF;
            G->input.recordTypedChar(static_cast<char>(key));
            if (AppMode == 0 && G->input.matchTypedCode(DebugCheats ? "ZJ" : "PLUMVERATHOSK"))
                G->menus.OpenAllCareerDays();
            if (DebugCheats) {
                if (key == kKeyPause) GamePaused = !GamePaused;
                if (key == kKeyHome) GameSlowMotion = !GameSlowMotion;
                if (key == kKeyInsert) UiSlowMotion = !UiSlowMotion;
                if (key == kKeyF2) FullScreenRequest = true;
            }
            if (key == kKeyEscape && AppMode == 1 && ComicNumber == 0) G->gameInterface.OnKey(1);
            if (ComicNumber != 0) G->comics.OnKey(key);
            if (key == kKeyF12) screenshotKeyPressed_ = true;
            break;
        }
        case MessageKind::SysKeyDown:
            // Alt+Enter switches between window and full screen, as desktop games do.
            if (message.code == kKeyReturn) FullScreenRequest = true;
            break;
        case MessageKind::Char:
            if (AppMode == 0 && G->menus.NameEntryActive()) G->menus.NameEntryChar(static_cast<char16_t>(message.code));
            break;
        case MessageKind::SysCommand:
            if (FullScreen) break;
            if (message.code == kScMinimize) {
                if (AppMode == 1 && !G->gameInterface.EscapePanelDisplayed()) G->gameInterface.OpenEscapePanel();
                if (G->sound.MusicPlaying()) G->sound.PauseMusic();
            } else if (message.code == kScRestore) {
                if (G->sound.HasMusicStream()) G->sound.ResumeMusic();
            }
            break;
        case MessageKind::Activate:
            // A day never runs on while the player is in another window, full screen or not.
            if (message.active) {
                if (G->sound.HasMusicStream()) G->sound.ResumeMusic();
            } else {
                if (AppMode == 1 && !G->gameInterface.EscapePanelDisplayed()) G->gameInterface.OpenEscapePanel();
                G->sound.PauseMusic();
            }
            AppActive = !message.minimized;
            G->input.acquireInput(AppActive ? 1 : 0);
            break;
        case MessageKind::Close:
            AppActive = false;
            G->menus.ParentHidden();
            G->menus.ParentDeactivated();
            G->cursor.ParentHidden();
            G->cursor.ParentDeactivated();
            G->gameInterface.ParentHidden();
            G->gameInterface.ParentDeactivated();
            platform_.postQuit();
            break;
        case MessageKind::PadButton:
        case MessageKind::PadAxis:
        case MessageKind::PadConnected: padMessage(message); break;
        case MessageKind::KeyUp:
        case MessageKind::Quit: break;
    }
}

// The pad's buttons that act as keys: B as Escape, Start pauses (both the pause panel's key in
// a day); A and the stick reach the cursor through the input poll.
void Application::padMessage(const Message& message) {
    G->input.padMessage(message);
    if (message.kind != MessageKind::PadButton || !message.active) return;
    const bool inDay = AppMode == 1 && ComicNumber == 0;
    if ((message.code == kPadB || message.code == kPadStart) && inDay) G->gameInterface.OnKey(1);
    const bool shoulder = message.code == kPadLeftShoulder || message.code == kPadRightShoulder;
    CLevel* level = G->gameLoop.Level();
    PadJumpTarget to;
    if (shoulder && inDay && level && level->Built() &&
        nextPadJump(*level, Input.mouseX, Input.mouseY, message.code == kPadRightShoulder, to))
        G->input.placePadCursor(to.x, to.y);
}

void Application::frame() {
    platform_.beginFrame(framesRun_);
    if (!G->device.testDevice()) return;
    G->timer.updateTimer(platform_.clockTime());
    G->render.updateEffects();
    if (FullScreenRequest) toggleFullScreen();
    if (ComfortsChanged) storeComforts();
    if (!G->device.exists()) return;

    if (ComicNumber == 0) {
        if (AppMode == 0 && gallery_) {
            // The gallery stands alone: the menus stay hidden behind it.
            ModeSwitchPending = false;
            gallery_->Update();
        } else if (AppMode == 0) {
            if (ModeSwitchPending) {
                ModeSwitchPending = false;
                switchIntoMenus();
            }
            G->menus.Update();
        } else if (AppMode == 1) {
            if (ModeSwitchPending) {
                ModeSwitchPending = false;
                switchIntoGame();
            }
            G->gameInterface.Update();
            G->gameLoop.Update();
            // A story that starts now plays first; a day that could not be built is told after it.
            if (ComicNumber == 0) reportDayProblem();
        }
        if (!G->sound.MusicFading()) G->sound.PlayNextTrackIfIdle();
        G->cursor.Update();
        G->input.pollInput(FullScreen != 0, inputList());
        if (G->menus.QuitRequested()) closeFromMenus();
        if (ModeSwitchPending) return;
        G->render.beginScene();
        G->render.clear(kOpaqueBlack);
        // The restaurant's render pass changes nothing that the game keeps, so a device that
        // draws nothing is spared it (the animation pass inside the steps still runs).
        if (AppMode == 1 && G->render.drawsPixels()) G->gameLoop.Draw();
        displayList().draw(G->render);
    } else {
        G->comics.FrameStep();
        G->comics.Update();
        if (ComicNumber == 0 && G->gameLoop.QuitAfterStory()) platform_.postQuit();
        G->sound.PlayNextTrackIfIdle();
        G->cursor.Update();
        G->input.pollInput(FullScreen != 0, inputList());
        G->render.beginScene();
        G->render.clear(kOpaqueBlack);
        displayList().draw(G->render);
    }
    if (ShowFps) drawFrameRate();
    G->render.endScene();
    takeScreenshotIfDue(options_, framesRun_);
    if (screenshotKeyPressed_) takeScreenshotForPlayer();
    answerWrittenScreenshots();
    stepScreenshotToast();
    G->render.present();
}

// Options changed the relaxed pace or the cursor's size: the cursor shows it at once, the
// next day is built with the pace, and config.ini keeps both.
void Application::storeComforts() {
    ComfortsChanged = false;
    G->cursor.SetLarge(LargeCursor);
    writeComforts(G->settings.configPath(), RelaxedPace, LargeCursor);
}

// F12: the frame only copies its pixels; the writer's thread encodes and writes them, and a
// later frame answers with the toast or the error.
void Application::takeScreenshotForPlayer() {
    screenshotKeyPressed_ = false;
    ScreenPicture picture;
    picture.takenAt = std::time(nullptr);
    if (!G->render.readScreen(picture.rgba, picture.width, picture.height)) {
        platform_.showError(kTitle, "The screenshot could not be saved:\nthe screen cannot be read back");
        return;
    }
    const std::string folder = G->settings.folderRefused() ? std::string() : G->settings.appFolder();
    if (!screenshotWriter_) screenshotWriter_ = std::make_unique<ScreenshotWriter>();
    screenshotWriter_->write(std::move(picture), folder);
    // A headless run waits for the file, so that its frames repeat exactly.
    if (platform_.headless()) screenshotWriter_->waitUntilIdle();
}

void Application::answerWrittenScreenshots() {
    if (!screenshotWriter_) return;
    ScreenshotWriter::Outcome outcome;
    while (screenshotWriter_->takeOutcome(outcome)) {
        if (outcome.path.empty())
            platform_.showError(kTitle, "The screenshot could not be saved:\n" + outcome.problem);
        else
            showScreenshotToast(outcome.path);
    }
}

// A day that cannot be built sends the player back to the menus; the command line hears why,
// and a scripted headless run of --day or --endless, or any run of the automatic player, ends
// at once with status 1 so that its caller notices.
void Application::reportDayProblem() {
    if (!G->gameLoop.TakeDayProblem(dayProblem_)) return;
    std::fprintf(stderr, "tumblewick: the day cannot be played: %s\n", dayProblem_.c_str());
    // The window says it too, once a run: the automatic player would otherwise try again and again.
    if (!dayProblemShown_) {
        dayProblemShown_ = true;
        const std::string day = PlayMode == 0 ? "Career day " + std::to_string(WorldIndex * 20 + LevelIndex + 1)
                                              : "The endless day of world " + std::to_string(WorldIndex + 1);
        platform_.showError(kTitle, day + " could not be built:\n" + dayProblem_ +
                                        (Log ? "\n\nThe log " + Log->path() + " says more." : std::string()));
    }
    const bool dayFromCommandLine = options_.day >= 0 || options_.endless >= 0;
    // The automatic player would press Play on the same day again and again: its run ends here.
    if ((dayFromCommandLine && platform_.headless() && options_.frames >= 0) || options_.bot) {
        dayFailed_ = true;
        platform_.postQuit();
    }
}

// Exit's Yes: the window closes as its close button would, after the frame's input walk.
void Application::closeFromMenus() {
    G->menus.ClearQuitRequest();
    Message close;
    close.kind = MessageKind::Close;
    windowProcedure(close);
}

void Application::drawFrameRate() {
    double fps = G->timer.countFrame(platform_.clockTime());
    G->render.drawFps(fps, 750, 5, kOpaqueRed);
}

void Application::switchIntoMenus() {
    G->gameInterface.ParentHidden();
    G->gameInterface.ParentDeactivated();
    G->loading.Progress(40);
    G->gameLoop.Unload();
    G->loading.Progress(80);
    G->gameInterface.ReleaseViewResources();
    G->loading.Progress(130);
    G->gameInterface.ReleaseHintTextures();
    G->loading.Progress(G->loading.StartingUp() ? 230 : 170, true);
    G->menus.AcquireViewResources();
    G->loading.Progress(210);
    G->menus.ParentShown();
    G->menus.ParentActivated();
    G->menus.SetFullScreenCheckBox(FullScreen != 0);
    G->loading.Progress(255, true);
    G->loading.EndStartUp();
    G->sound.RestartMusic();
}

void Application::switchIntoGame() {
    G->menus.ReleaseHelpPictures();
    G->menus.ReleaseViewResources();
    G->loading.ReleaseBackdrop();
    G->gameLoop.Load();
    G->gameInterface.AcquireViewResources();
    G->gameInterface.LoadHintTextures(dayHintTutorial());
    G->gameInterface.ParentShown();
    G->gameInterface.ParentActivated();
    G->sound.RestartMusic();
}

// Alt+Enter or F2. A day in play is paused first: the screen may stay dark for a moment while
// the display changes, and the player comes back to the pause panel. The window and its GL
// context survive the switch, so every view keeps the pictures and fonts it holds; only the
// mouse is taken again for the new mode, and the options' check box shows the mode.
void Application::toggleFullScreen() {
    FullScreenRequest = false;
    if (AppMode == 1 && ComicNumber == 0 && !ModeSwitchPending) G->gameInterface.OpenEscapePanel();
    FullScreen = FullScreen ? 0 : 1;
    writeFullScreen(G->settings.configPath(), FullScreen);
    G->input.releaseInput();
    G->window.restoreWindow();
    G->input.createInput();
    G->input.acquireInput(1);
    G->menus.SetFullScreenCheckBox(FullScreen != 0);
    pacer_.restart();
}

// Without a display that paces the loop, the frames are held to the cap instead of keeping a
// core busy; headless runs keep their virtual clock untouched.
void Application::paceFrame() {
    if (platform_.headless()) return;
    const double waitMs = pacer_.afterFrame(elapsedMs(platform_.clockTime(), 0));
    if (waitMs > 0) platform_.sleepMs(waitMs);
}

// The size the player gave the window is kept for the next run.
void Application::rememberWindowSize() {
    int width = 0, height = 0;
    if (!platform_.windowedSize(width, height)) return;
    if (width == config_.windowWidth && height == config_.windowHeight) return;
    writeWindowSize(G->settings.configPath(), width, height);
    config_.windowWidth = width;
    config_.windowHeight = height;
}

void Application::shutdown() {
    screenshotWriter_.reset();  // waits for a screenshot still being written
    screenshotToast_.reset();
    gallery_.reset();
    // The running day writes the profile and stops its sounds: unload it while both exist.
    G->gameLoop.Unload();
    G->input.releaseInput();
    G->device.releaseDevice();
    G->resources.releaseAll();
    rememberWindowSize();
    G->window.destroyWindow();
}
