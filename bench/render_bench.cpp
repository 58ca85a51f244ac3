// Frames of 500 sprites from 20 pictures in painter's order, batched against one draw call per
// sprite: first the core's vertex work alone (a device that draws nothing), then through the
// OpenGL renderer in an offscreen context when one can be made. Counters: draw calls per frame
// and frames per second.
#include "engine/render.h"
#include "sdl/offscreen_graphics.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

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

}  // namespace
