// The game in a web page: the page turns its query into the command line and mounts the player's
// folder; the browser calls the frames, since a page must never loop on its own. A headless run
// simulates many frames per call on its virtual clock and draws the last one of each.
#include "app/application.h"
#include "app/options.h"
#include "app/summary.h"
#include "bot/bot_platform.h"
#include "headless/headless_platform.h"
#include "platform/files.h"
#include "sdl/sdl_graphics.h"
#include "web/switchable_graphics.h"
#include "web/web_platform.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Where the page puts the content pack in the virtual file system.
constexpr const char* kWebDataDirectory = "/game";
// A headless run's frames per browser callback: enough to run far ahead of real time, few
// enough that the page stays responsive between callbacks.
constexpr int kHeadlessFramesPerCall = 200;
constexpr int kHeadlessCallsPerSecond = 60;

struct WebRun {
    Options options;
    SDL_Window* headlessWindow = nullptr;
    SwitchableGraphicsDevice* headlessDevice = nullptr;
    std::unique_ptr<Platform> host;
    std::unique_ptr<BotPlatform> bot;
    std::unique_ptr<Application> app;
};

// Lives for the whole page: the browser's callbacks reach it after main has returned.
WebRun* run = nullptr;

// How many of the back buffer's pixels are not black: the page shows it, so that a test can
// tell a drawn canvas from an empty one.
long litPixels() {
    if (!run->headlessDevice) return -1;
    std::vector<uint8_t> rgba;
    if (!run->headlessDevice->readBackBuffer(rgba)) return -1;
    long lit = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] > 8 || rgba[i + 1] > 8 || rgba[i + 2] > 8) ++lit;
    return lit;
}

// Tells the page that the run is over: its summary line (when asked for), its status and how
// much of the last frame was drawn.
void reportEnd(int status, long lit) {
    const std::string summary = run->options.summary ? summaryJson(run->app->framesRun()) : std::string();
    if (!summary.empty()) std::printf("%s\n", summary.c_str());
    std::fflush(stdout);
    EM_ASM(
        {
            if (Module.onRunEnded) Module.onRunEnded(UTF8ToString($0), $1, $2);
        },
        summary.c_str(), status, static_cast<double>(lit));
}

void endRun() {
    emscripten_cancel_main_loop();
    const long lit = litPixels();
    reportEnd(run->app->finish(), lit);
}

void playerFrame() {
    if (!run->app->loopTurn(false)) endRun();
}

void headlessFrames() {
    for (int i = 0; i < kHeadlessFramesPerCall; ++i) {
        run->headlessDevice->setDrawing(i == kHeadlessFramesPerCall - 1);
        // The headless host never blocks: its wait hands over the next scripted message.
        if (!run->app->loopTurn(true)) {
            endRun();
            return;
        }
    }
}

int fail(const std::string& message) {
    std::fprintf(stderr, "tumblewick: %s\n", message.c_str());
    EM_ASM(
        {
            if (Module.onStartFailed) Module.onStartFailed(UTF8ToString($0));
        },
        message.c_str());
    return 2;
}

// Headless in the page: the virtual clock with a device on the canvas that draws on request.
bool makeHeadlessHost(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    run->headlessWindow = SDL_CreateWindow("Tumblewick", 0, 0, 800, 600, SDL_WINDOW_OPENGL);
    if (!run->headlessWindow) {
        error = SDL_GetError();
        return false;
    }
    auto device = std::make_unique<SwitchableGraphicsDevice>(std::make_unique<SdlGraphicsDevice>(run->headlessWindow));
    run->headlessDevice = device.get();
    run->host = std::make_unique<HeadlessPlatform>(run->options.frameMs, std::vector<ScriptEvent>{}, std::move(device));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    run = new WebRun;
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) return fail(parsed.error);
    run->options = parsed.options;
    Options& options = run->options;
    if (!options.inputFile.empty() || !options.recordFile.empty() || !options.screenshotFile.empty())
        return fail("recorded input and screenshots are not available in the browser");
    // The page is the game's window: the browser's own full screen scales the canvas, and the
    // pointer is read where it is (the desktop's full screen moves the cursor by the mouse's steps).
    options.fullScreen = false;
    setDataDirectory(options.dataDir.empty() ? kWebDataDirectory : options.dataDir);
    keepPlayerFilesInBrowserStorage();
    // Keys go to the canvas (which the page focuses), not to the whole page.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");

    if (options.headless) {
        std::string error;
        if (!makeHeadlessHost(error)) return fail("no WebGL 2 canvas: " + error);
    } else {
        auto web = std::make_unique<WebPlatform>();
        if (!web->initialised()) return fail(std::string("cannot open the canvas: ") + SDL_GetError());
        run->host = std::move(web);
    }
    Platform* active = run->host.get();
    if (options.bot) {
        run->bot = std::make_unique<BotPlatform>(*run->host, options.days);
        active = run->bot.get();
    }
    run->app = std::make_unique<Application>(run->options, *active);
    if (!run->app->start()) {
        reportEnd(1, -1);
        return 1;
    }
    EM_ASM({
        if (Module.onGameStarted) Module.onGameStarted();
    });
    // Players get the display's frames; the headless run a timer, which also runs in a page
    // that is not shown (a test's headless browser gives such a page no animation frames).
    if (options.headless)
        emscripten_set_main_loop(headlessFrames, kHeadlessCallsPerSecond, 0);
    else
        emscripten_set_main_loop(playerFrame, 0, 0);
    return 0;
}
