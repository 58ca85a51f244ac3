// Frames of 500 sprites from 20 pictures in painter's order, batched against one draw call per
// sprite: first the core's vertex work alone (a device that draws nothing), then through the
// OpenGL renderer in an offscreen context when one can be made. Counters: draw calls per frame
// and frames per second.
//
// BusyDay draws whole frames of career day 17 (the restaurant and the in-game interface) in the
// offscreen context, after the automatic player has played it without drawing until its tables
// and queue are full. It needs the content pack of the build folder (cmake --build BUILD
// --target content).
#include "app/application.h"
#include "app/globals.h"
#include "app/options.h"
#include "bot/bot_platform.h"
#include "engine/render.h"
#include "headless/headless_platform.h"
#include "platform/files.h"
#include "sdl/offscreen_graphics.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifndef TW_BUILD_DIR
#define TW_BUILD_DIR "."
#endif

namespace {

constexpr int kSprites = 500;
constexpr int kPictures = 20;

// Counts draw calls and nothing else.
class CountingDevice : public NullGraphicsDevice {
public:
    void drawQuads(const DrawState&, const SpriteVertex* vertices, int quads) override {
        touched += vertices[quads * 4 - 1].x;
    }
    float touched = 0;
};

std::vector<Bitmap> makePictures(GraphicsDevice& device) {
    std::vector<Bitmap> pictures(kPictures);
    for (int i = 0; i < kPictures; ++i) {
        const int size = 24 + 4 * i;
        std::vector<uint8_t> rgba(size_t(size) * size * 4);
        for (size_t p = 0; p < rgba.size(); p += 4) {
            rgba[p] = uint8_t(i * 12);
            rgba[p + 1] = uint8_t(255 - i * 12);
            rgba[p + 2] = uint8_t(p % 255);
            rgba[p + 3] = (p / 4) % 7 ? 255 : 0;
        }
        makeBitmap(pictures[i], device, rgba.data(), size, size);
    }
    return pictures;
}

// Objects of a scene in painter's order: neighbours on screen often share a picture (a row of
// tables, a crowd of one kind), so the picture changes every few sprites.
void drawScene(GE_Render& render, const std::vector<Bitmap>& pictures, int frame) {
    render.beginScene();
    render.clear(0xFF000000);
    for (int i = 0; i < kSprites; ++i) {
        SpriteOptions o;
        o.centred = true;
        o.mirror = i % 2 == 1;
        o.angle = float((i + frame) % 16) * 0.05f;
        o.colour = i % 3 ? 0xFFFFFFFF : 0xC0FFE0E0;
        render.drawSprite(pictures[(i / 5) % kPictures], (i * 37 + frame) % 800, (i * 53) % 600, o);
    }
    render.endScene();
}

void runFrames(benchmark::State& state, GraphicsDevice& device, bool oneByOne) {
    GE_Render render;
    render.useDevice(&device);
    render.setOneByOne(oneByOne);
    auto pictures = makePictures(device);
    int frame = 0;
    for (auto _ : state) drawScene(render, pictures, frame++);
    state.counters["draw_calls"] = render.drawCalls();
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void CoreVertices(benchmark::State& state) {
    CountingDevice device;
    runFrames(state, device, state.range(0) == 1);
}
BENCHMARK(CoreVertices)->ArgName("one_by_one")->Arg(0)->Arg(1);

OffscreenGraphicsDevice* glDevice() {
    static std::unique_ptr<OffscreenGraphicsDevice> device = [] {
        auto d = std::make_unique<OffscreenGraphicsDevice>();
        std::string error;
        return d->open(error) ? std::move(d) : nullptr;
    }();
    return device.get();
}

void OpenGL(benchmark::State& state) {
    OffscreenGraphicsDevice* device = glDevice();
    if (!device) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    runFrames(state, *device, state.range(0) == 1);
    std::vector<uint8_t> pixels;
    device->readBackBuffer(pixels);  // waits for the last frame to finish
}
BENCHMARK(OpenGL)->ArgName("one_by_one")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// ---- A busy day ---------------------------------------------------------------------------------

// The offscreen device, with its drawing switched off while the day runs on to its busy part:
// pictures become textures as usual, but no quad reaches the rasteriser and the game skips its
// render pass, as it does for any device that draws nothing.
class FastForwardDevice : public GraphicsDevice {
public:
    explicit FastForwardDevice(GraphicsDevice& inner) : inner_(inner) {}
    bool drawing = false;

    int create(int w, int h, int bits, bool vsync, bool fullScreen) override {
        return inner_.create(w, h, bits, vsync, fullScreen);
    }
    void release() override { inner_.release(); }
    bool exists() const override { return inner_.exists(); }
    bool usable() override { return inner_.usable(); }
    void beginScene() override {
        if (drawing) inner_.beginScene();
    }
    void clear(uint32_t argb) override {
        if (drawing) inner_.clear(argb);
    }
    void endScene() override {
        if (drawing) inner_.endScene();
    }
    void present() override {
        if (drawing) inner_.present();
    }
    TextureId createTexture(int w, int h, const uint8_t* rgba) override { return inner_.createTexture(w, h, rgba); }
    void destroyTexture(TextureId texture) override { inner_.destroyTexture(texture); }
    int maxTextureSide() const override { return inner_.maxTextureSide(); }
    void drawQuads(const DrawState& state, const SpriteVertex* vertices, int quads) override {
        if (drawing) inner_.drawQuads(state, vertices, quads);
    }
    bool readBackBuffer(std::vector<uint8_t>& rgba) override { return inner_.readBackBuffer(rgba); }
    bool drawsPixels() const override { return drawing; }

private:
    GraphicsDevice& inner_;
};

// The headless host of one run: from frame `from` on the device draws, and the frames up to
// `to` are timed and their draw calls and quads counted.
class TimedHost : public HeadlessPlatform {
public:
    TimedHost(std::unique_ptr<FastForwardDevice> device, uint64_t from, uint64_t to)
        : HeadlessPlatform(Options().frameMs, {}, nullptr), device_(std::move(device)), from_(from), to_(to) {}

    void beginFrame(uint64_t frameIndex) override {
        HeadlessPlatform::beginFrame(frameIndex);
        if (frameIndex > from_ && frameIndex <= to_) {
            drawCalls += G->render.drawCalls();
            quads += G->render.quadsDrawn();
        }
        if (frameIndex == from_) {
            device_->drawing = true;
            start_ = std::chrono::steady_clock::now();
        }
        if (frameIndex == to_)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    GraphicsDevice& graphics() override { return *device_; }

    double seconds = 0;
    int64_t drawCalls = 0, quads = 0;

private:
    std::unique_ptr<FastForwardDevice> device_;
    uint64_t from_, to_;
    std::chrono::steady_clock::time_point start_;
};

bool dayPackPresent() { return std::filesystem::exists(std::string(TW_BUILD_DIR) + "/packs/1/0.qlp"); }

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The automatic player plays career day 17 for 3,000 frames without drawing (35 game seconds:
// every table taken, the queue full, the waiter serving), then range(0) whole frames are drawn
// and timed, the player still playing.
void BusyDay(benchmark::State& state) {
    OffscreenGraphicsDevice* device = glDevice();
    if (!device) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    if (!dayPackPresent()) {
        state.SkipWithError("no content pack in the build folder");
        return;
    }
    constexpr uint64_t kFastForwardFrames = 3000;
    const uint64_t drawn = static_cast<uint64_t>(state.range(0));
    const std::string user = std::filesystem::temp_directory_path() / "tw_render_bench_user";
    std::filesystem::create_directories(user);
    setDataDirectory(TW_BUILD_DIR);
    int64_t drawCalls = 0, quads = 0, frames = 0;
    for (auto _ : state) {
        Options options;
        options.headless = true;
        options.day = 16;
        options.days = 1;
        options.bot = true;
        options.seed = 1;
        options.frames = static_cast<int64_t>(kFastForwardFrames + drawn + 1);
        options.userDir = user;
        TimedHost host(std::make_unique<FastForwardDevice>(*device), kFastForwardFrames, kFastForwardFrames + drawn);
        BotPlatform player(host, options.days);
        Application app(options, player);
        if (app.run() != 0 || host.seconds <= 0) {
            state.SkipWithError("the day did not run");
            return;
        }
        state.SetIterationTime(host.seconds);
        drawCalls += host.drawCalls;
        quads += host.quads;
        frames += static_cast<int64_t>(drawn);
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / static_cast<double>(frames);
    state.counters["quads"] = static_cast<double>(quads) / static_cast<double>(frames);
    state.counters["peak_rss_MiB"] = peakResidentMegabytes();
}
BENCHMARK(BusyDay)->Arg(300)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
