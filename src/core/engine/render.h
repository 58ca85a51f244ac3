#pragma once
// The sprite renderer: every picture, animation frame and glyph becomes one quad whose
// corners are computed here, in core, and collected into a batch; the device draws each run
// of consecutive quads that share texture and state with one call. With TW_DRAW_ONE_BY_ONE=1
// in the environment every quad gets a call of its own (same pixels, for comparison).
#include "engine/bitmap.h"
#include "platform/graphics.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;
// Every quad is drawn at this depth, inside the clip volume (0 = near, 1 = far).
inline constexpr float kSpriteDepth = 0.5f;

// The optional arguments of drawSprite.
struct SpriteOptions {
    bool visible = true;
    bool mirror = false;   // flip horizontally about the pivot
    bool centred = false;  // (x, y) is the centre instead of the top-left corner
    uint32_t colour = 0xFFFFFFFF;
    std::optional<std::array<uint32_t, 4>> cornerColours =
        std::nullopt;                                    // top-left, top-right, bottom-right, bottom-left
    std::optional<PixelRect> sourceRect = std::nullopt;  // in picture pixels
    std::optional<std::array<float, 2>> scale = std::nullopt;
    // Centre of scaling and rotation as an offset from the top-left corner in the y-up space;
    // absent = the centre of the drawn rectangle.
    std::optional<std::array<float, 2>> pivot = std::nullopt;
    float angle = 0;  // radians, counter-clockwise on screen
    bool linearFilter = false;
    std::optional<std::array<float, 8>> cornerOffsets = std::nullopt;  // (dx, dy) per corner, y up
};

// The texture a quad samples: picture size, texture size and the used part of the texture.
struct SpriteSource {
    int32_t width = 0, height = 0;
    int32_t textureWidth = 0, textureHeight = 0;
    float uMax = 0, vMax = 0;
};

inline SpriteSource spriteSource(const Bitmap& b) {
    return {b.width, b.height, b.textureWidth, b.textureHeight, b.uMax, b.vMax};
}

// The four corners of a sprite (screen position x, y, top-left origin, y down), in the
// renderer's centred y-up space. False (and nothing written) when not visible.
bool spriteQuad(const SpriteSource& source, double x, double y, const SpriteOptions& options, double brightness,
                SpriteVertex out[4]);

// Brightness (percent) applied to red, green and blue; alpha unchanged.
uint32_t applyBrightness(uint32_t argb, double brightness);

class GE_Render {
public:
    GE_Render();
    GE_Render(const GE_Render&) = delete;
    GE_Render& operator=(const GE_Render&) = delete;

    // Draw through this device instead of the platform's (tests, benchmarks).
    void useDevice(GraphicsDevice* device) { device_ = device; }
    // Whether anything drawn reaches a picture (headless runs without GL draw nothing).
    bool drawsPixels() const { return device().drawsPixels(); }
    GraphicsDevice& device() const;
    // One draw call per quad when true.
    void setOneByOne(bool oneByOne);
    bool oneByOne() const { return oneByOne_; }

    void initRenderer();
    void updateEffects() {}
    void beginScene();
    void clear(uint32_t argb);
    void endScene();
    void present();

    int drawSprite(const Bitmap& bitmap, double x, double y, const SpriteOptions& options = {});
    // Geometry, colours and texture coordinates from first; colour = second x diffuse + first.
    int drawSpriteAdd(const Bitmap& first, const Bitmap& second, double x, double y, const SpriteOptions& options = {});
    // Draws a quad of a page texture (animation frames).
    int drawQuad(const SpriteSource& source, const DrawState& state, double x, double y, const SpriteOptions& options);
    void fillScreen(uint32_t argb);
    void drawFps(double fps, int x, int y, uint32_t argb);
    void setBrightness(double percent) { brightness_ = percent; }
    double brightness() const { return brightness_; }

    // Hands the collected quads to the device.
    void flush();
    // Draw calls given to the device since the last beginScene.
    int drawCalls() const { return drawCalls_; }
    // Quads given to the device since the last beginScene.
    int quadsDrawn() const { return quadsDrawn_; }
    // Writes the back buffer as a PNG file; false with a reason when there is none.
    bool saveScreenshot(const std::string& path, std::string& error);
    // The frame just drawn, as saveScreenshot would write it: width x height RGBA, top row first.
    bool readScreen(std::vector<uint8_t>& rgba, int& width, int& height);

private:
    void addQuad(const DrawState& state, const SpriteVertex quad[4]);
    int drawStrips(const Bitmap& bitmap, double x, double y, const SpriteOptions& options);
    void makeFpsFont();

    GraphicsDevice* device_ = nullptr;
    std::vector<SpriteVertex> batch_;
    DrawState batchState_;
    int batchQuads_ = 0;
    int drawCalls_ = 0;
    int quadsDrawn_ = 0;
    bool oneByOne_ = false;
    double brightness_ = 100.0;
    Bitmap fpsFont_;
};
