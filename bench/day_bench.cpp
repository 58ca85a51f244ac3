// A busy career day (day 17, every fixture, queue filling up) run headless without drawing, as
// the end-to-end tests and the automatic player run it; and the start-up to the first game frame.
// Needs the content pack of the build folder (cmake --build BUILD --target content).
#include "app/application.h"
#include "app/options.h"
#include "bot/bot_platform.h"
#include "game/model/counters.h"
#include "headless/headless_platform.h"
#include "platform/files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#ifndef TW_BUILD_DIR
#define TW_BUILD_DIR "."
#endif

namespace {

// Runs one headless game for `frames` frames of 1/85 s; false when the pack is missing.
bool runDay(int day, int64_t frames) {
    static const std::string user = [] {
        std::string dir = std::filesystem::temp_directory_path() / "tw_day_bench_user";
        std::filesystem::create_directories(dir);
        return dir;
    }();
    setDataDirectory(TW_BUILD_DIR);
    Options options;
    options.headless = true;
    options.day = day;
    options.frames = frames;
    options.seed = 1;
    options.userDir = user;
    HeadlessPlatform host(options.frameMs);
    Application app(options, host);
    return app.run() == 0;
}

bool packPresent() { return std::filesystem::exists(std::string(TW_BUILD_DIR) + "/packs/1/0.qlp"); }

void BM_BusyDay(benchmark::State& state) {
    if (!packPresent()) {
        state.SkipWithError("no content pack in the build folder");
        return;
    }
    const int64_t frames = state.range(0);
    for (auto _ : state) {
        if (!runDay(16, frames)) state.SkipWithError("the day did not run");
    }
    // Game time over wall time: every frame is one tick of 1/85 s.
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(frames) / 85.0, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BusyDay)->Arg(1)->Arg(30600)->Unit(benchmark::kMillisecond);

// A whole career day played by the automatic player from the start panel's Play to the
// results, without drawing; the run ends with the day. Reports the game time simulated.
double runBotDay(int day) {
    setDataDirectory(TW_BUILD_DIR);
    Options options;
    options.headless = true;
    options.bot = true;
    options.day = day;
    options.days = 1;
    options.seed = 1;
    options.userDir = std::filesystem::temp_directory_path() / "tw_day_bench_user";
    std::filesystem::create_directories(options.userDir);
    HeadlessPlatform host(options.frameMs);
    BotPlatform bot(host, options.days);
    Application app(options, bot);
    if (app.run() != 0 || DaysPlayed != 1) return -1;
    return SimulatedTicks / 85.0;
}

void BM_BotDay(benchmark::State& state) {
    if (!packPresent()) {
        state.SkipWithError("no content pack in the build folder");
        return;
    }
    double gameSeconds = 0;
    for (auto _ : state) {
        const double played = runBotDay(static_cast<int>(state.range(0)));
        if (played < 0) state.SkipWithError("the automatic player did not finish the day");
        gameSeconds += played;
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotDay)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
