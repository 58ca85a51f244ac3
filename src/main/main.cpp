// The tumblewick executable: reads the optional command line, picks the host, runs the shell.
#include "app/application.h"
#include "app/options.h"
#include "app/summary.h"
#include "bot/bot_platform.h"
#include "headless/headless_platform.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "sdl/offscreen_graphics.h"
#include "sdl/sdl_audio.h"
#include "sdl/sdl_platform.h"

#ifdef _WIN32
// The entry is this main on Windows too; SDL is told that it needs no start-up code of its own.
#define SDL_MAIN_HANDLED
#include "windows_support.h"
#endif
#include <SDL.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#ifndef TW_INSTALL_DATA_DIR
#define TW_INSTALL_DATA_DIR "/usr/local/share/tumblewick"
#endif
#ifndef TW_DATA_FROM_BIN
#define TW_DATA_FROM_BIN "../share/tumblewick"
#endif

namespace {

std::string executableFolder() {
#ifdef _WIN32
    return windowsExecutableFolder();
#else
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string path(buffer, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
#endif
}

bool holdsContentPack(const std::string& folder) { return fileExists(folder + "/data/config/config.ini"); }

// A build folder holds the pack beside the game; an installed game finds it under the prefix it
// lies in (which also holds for a copied or DESTDIR installation), then under the configured one.
std::string defaultDataDirectory() {
    const std::string besideExecutable = executableFolder();
    if (holdsContentPack(besideExecutable)) return besideExecutable;
    const std::string underPrefix = besideExecutable + "/" + TW_DATA_FROM_BIN;
    if (holdsContentPack(underPrefix)) return underPrefix;
    return TW_INSTALL_DATA_DIR;
}

// Recorded input is a few bytes a frame; a larger file is a mistake (or /dev/zero).
constexpr uint64_t kMaxInputScriptBytes = 64u << 20;

int fail(const std::string& message) {
    std::fprintf(stderr, "tumblewick: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef _WIN32
    windowsUseParentConsole();
    SDL_SetMainReady();
    args = windowsArguments();
#endif
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) return fail(parsed.error);
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tumblewick %s\n", TW_VERSION);
        return 0;
    }

    setDataDirectory(options.dataDir.empty() ? defaultDataDirectory() : options.dataDir);
    // Without its pack the game would only log hundreds of missing files over a black screen.
    if (!isDirectory(dataPath("data"))) return fail("no content pack in " + dataDirectory() + " (no data folder)");

    std::vector<ScriptEvent> script;
    if (!options.inputFile.empty()) {
        std::string why;
        auto text = readWholeFile(options.inputFile, &why, kMaxInputScriptBytes);
        if (!text) return fail("cannot read input file '" + options.inputFile + "': " + why);
        ParsedScript parsedScript = parseInputScript(*text);
        if (!parsedScript.error.empty()) return fail(options.inputFile + ": " + parsedScript.error);
        script = std::move(parsedScript.events);
    }

    std::unique_ptr<Platform> host;
    if (options.headless) {
        // A headless screenshot draws with a GL context of SDL's offscreen driver.
        std::unique_ptr<GraphicsDevice> device;
        if (!options.screenshotFile.empty()) {
            auto offscreen = std::make_unique<OffscreenGraphicsDevice>();
            std::string error;
            if (!offscreen->open(error)) {
                std::fprintf(stderr, "tumblewick: cannot take a screenshot without OpenGL 3.3: %s\n", error.c_str());
                return 3;
            }
            device = std::move(offscreen);
        }
        // Silent, unless SDL_AUDIODRIVER names a driver (the disk driver captures the mix).
        std::unique_ptr<AudioDevice> audio;
        if (std::getenv("SDL_AUDIODRIVER")) audio = std::make_unique<SdlAudioDevice>();
        host =
            std::make_unique<HeadlessPlatform>(options.frameMs, std::move(script), std::move(device), std::move(audio));
    } else {
        if (!script.empty()) return fail("--input needs --headless");
        auto sdl = std::make_unique<SdlPlatform>();
        if (sdl->noDisplay()) return fail("no display (set DISPLAY or WAYLAND_DISPLAY, or run with --headless)");
        if (!sdl->initialised()) return fail(std::string("cannot open a window: ") + SDL_GetError());
        host = std::move(sdl);
    }

    // The automatic player sits between the host and the recorder, so that its input is recorded.
    std::unique_ptr<BotPlatform> bot;
    Platform* active = host.get();
    if (options.bot) {
        bot = std::make_unique<BotPlatform>(*host, options.days);
        active = bot.get();
    }
    std::unique_ptr<RecordingPlatform> recorder;
    if (!options.recordFile.empty()) {
        recorder = std::make_unique<RecordingPlatform>(*active, options.recordFile);
        if (!recorder->ok()) return fail("cannot write record file '" + options.recordFile + "'");
        active = recorder.get();
    }

    int status;
    uint64_t frames;
    {
        Application app(options, *active);
        status = app.run();
        frames = app.framesRun();
    }
    if (recorder) {
        std::string error;
        if (!recorder->finish(error))
            return fail("the recording '" + options.recordFile + "' could not be written whole (" + error + ")");
    }
    if (options.summary) std::printf("%s\n", summaryJson(frames).c_str());
    return status;
}
