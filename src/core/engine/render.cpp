/*
 * Turns sprites into quads in the renderer's centred, y-up space and batches them. spriteQuad
 * computes the corners, the texture coordinates and the brightness-adjusted colours. addQuad
 * appends quads to batch_ while the DrawState stays the same, and flush hands each run to the
 * device in one drawQuads call. clear, endScene, present, the screen reads and setOneByOne flush
 * first, so queued quads reach the device before these operations. drawSprite picks between one
 * quad and horizontal strips for pictures with a single blended band. drawFps draws the frame rate
 * with a small built-in font texture.
 */
#include "engine/render.h"

#include "engine/png_image.h"
#include "platform/platform.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A batch holds at most 2048 quads (8192 vertices); addQuad flushes when it is full.
constexpr int kMaxBatchQuads = 2048;

// The frame-rate digits: a 5 x 7 font of our own in cells of 6 x 8.
constexpr char kFpsChars[] = "0123456789.e+-infa";
// Glyphs are 5 × 7 inside 6 × 8 cells and are drawn at twice their size, so each character
// advances the pen 12 pixels.
constexpr int kFpsCellWidth = 6, kFpsCellHeight = 8, kFpsScale = 2;
// Entry g is the glyph of the character at index g of kFpsChars, with '#' marking a lit pixel.
constexpr const char* kFpsGlyphs[][7] = {
    {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "},
    {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"},
    {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "},
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "},
    {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "},
    {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "},
    {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "},
    {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "},
    {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "},
    {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "},
    {"     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "},
    {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "},
    {"     ", "     ", "     ", "#####", "     ", "     ", "     "},
    {"  #  ", "     ", " ##  ", "  #  ", "  #  ", "  #  ", " ### "},
    {"     ", "     ", "# ## ", "##  #", "#   #", "#   #", "#   #"},
    {"  ## ", " #  #", " #   ", "###  ", " #   ", " #   ", " #   "},
    {"     ", "     ", " ### ", "    #", " ####", "#   #", " ####"},
};
// Sets the font texture's width: one 6-pixel cell per glyph.
constexpr int kFpsGlyphCount = sizeof kFpsGlyphs / sizeof kFpsGlyphs[0];

bool environmentAsksOneByOne() {
    const char* value = std::getenv("TW_DRAW_ONE_BY_ONE");
    // Any non-empty value other than "0" turns on one draw call per quad.
    return value && value[0] && std::strcmp(value, "0") != 0;
}

}  // namespace

uint32_t applyBrightness(uint32_t argb, double brightness) {
    // 100 percent returns the colour untouched, without the truncation below.
    if (brightness == 100.0) return argb;
    auto channel = [&](int shift) {
        // Red, green and blue are each scaled, truncated and clamped. At 150 percent a channel of
        // 200 gives 300, held at 255; at 50 percent a channel of 201 gives 100.
        double value = std::trunc(((argb >> shift) & 0xFF) * brightness / 100.0);
        value = value < 0 ? 0 : (value > 255 ? 255 : value);
        return static_cast<uint32_t>(value) << shift;
    };
    return (argb & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

bool spriteQuad(const SpriteSource& source, double x, double y, const SpriteOptions& options, double brightness,
                SpriteVertex out[4]) {
    if (!options.visible) return false;
    // Without a source rectangle the whole picture is drawn.
    const PixelRect rect = options.sourceRect.value_or(PixelRect{0, 0, source.width, source.height});
    const int32_t w = rect.width(), h = rect.height();

    // Moves the origin to the screen centre and turns y upward: the screen point (0, 0) becomes
    // (-400, 300).
    double left = x - kScreenWidth / 2, top = kScreenHeight / 2 - y;
    if (options.centred) {
        // Centring uses integer halves of the drawn size, so a width of 5 moves the quad left by
        // 2.
        left -= w / 2;
        top += h / 2;
    }
    // The corners run top-left, top-right, bottom-right, bottom-left, the same order that
    // cornerColours and cornerOffsets use.
    double cornerX[4] = {left, left + w, left + w, left};
    double cornerY[4] = {top, top, top - h, top - h};
    if (options.cornerOffsets) {
        const auto& d = *options.cornerOffsets;
        for (int i = 0; i < 4; ++i) {
            cornerX[i] += d[2 * i];
            cornerY[i] += d[2 * i + 1];
        }
    }

    // By default the used part of the texture, up to uMax and vMax, is sampled. A source rectangle
    // is instead divided by the texture size: left 64 on a 256-wide texture gives u0 = 0.25. If
    // either texture size is 0, the rectangle still sets the quad's size but the full used part is
    // sampled.
    float u0 = 0, v0 = 0, u1 = source.uMax, v1 = source.vMax;
    if (options.sourceRect && source.textureWidth > 0 && source.textureHeight > 0) {
        const float texelsAcross = static_cast<float>(source.textureWidth);
        const float texelsDown = static_cast<float>(source.textureHeight);
        u0 = rect.left / texelsAcross;
        v0 = rect.top / texelsDown;
        u1 = rect.right / texelsAcross;
        v1 = rect.bottom / texelsDown;
    }
    const float u[4] = {u0, u1, u1, u0};
    const float v[4] = {v0, v0, v1, v1};

    // Scale (negative x when mirrored) and rotation about the pivot.
    const double pivotX = left + (options.pivot ? (*options.pivot)[0] : w / 2.0);
    // The default pivot is the centre of the drawn rectangle: w/2 to the right of the top-left
    // corner and h/2 below it in y-up terms.
    const double pivotY = top + (options.pivot ? (*options.pivot)[1] : -h / 2.0);
    double scaleX = options.scale ? (*options.scale)[0] : 1.0;
    const double scaleY = options.scale ? (*options.scale)[1] : 1.0;
    // Mirroring negates the x scale, which flips the corners about the pivot.
    if (options.mirror) scaleX = -scaleX;
    const double c = std::cos(static_cast<double>(options.angle)), s = std::sin(static_cast<double>(options.angle));

    for (int i = 0; i < 4; ++i) {
        // Each corner is offset from the pivot, scaled, rotated counter-clockwise by angle, and
        // moved back. With angle 0 and scale 1 the corners stay where they were.
        const double dx = (cornerX[i] - pivotX) * scaleX, dy = (cornerY[i] - pivotY) * scaleY;
        out[i].x = static_cast<float>(dx * c - dy * s + pivotX);
        out[i].y = static_cast<float>(dx * s + dy * c + pivotY);
        out[i].z = kSpriteDepth;
        const uint32_t colour = options.cornerColours ? (*options.cornerColours)[i] : options.colour;
        // Brightness acts on the vertex colours, so it darkens or brightens the quad without
        // changing the texture.
        out[i].colour = applyBrightness(colour, brightness);
        out[i].u = u[i];
        out[i].v = v[i];
    }
    return true;
}

// Full alpha in every corner's colour: an opaque picture drawn with it hides what lies behind.
static bool coversWhatIsBehind(const SpriteOptions& options) {
    if (!options.cornerColours) return (options.colour >> 24) == 0xFF;
    for (uint32_t colour : *options.cornerColours)
        if ((colour >> 24) != 0xFF) return false;
    return true;
}

// The vertex buffer is sized once for a full batch, so addQuad never grows it.
GE_Render::GE_Render() : batch_(kMaxBatchQuads * 4), oneByOne_(environmentAsksOneByOne()) {}

// Uses the device given to useDevice, else the platform's device.
GraphicsDevice& GE_Render::device() const { return device_ ? *device_ : platform().graphics(); }

void GE_Render::setOneByOne(bool oneByOne) {
    // Flushes first, so quads queued under the old mode are drawn with it.
    flush();
    oneByOne_ = oneByOne;
}

void GE_Render::initRenderer() {
    // Builds the font once, and only when a device exists; until then drawFps draws nothing.
    if (!fpsFont_.texture && device().exists()) makeFpsFont();
}

void GE_Render::makeFpsFont() {
    const int width = kFpsCellWidth * kFpsGlyphCount, height = kFpsCellHeight;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    for (int g = 0; g < kFpsGlyphCount; ++g)
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (kFpsGlyphs[g][row][col] != '#') continue;
                // Glyph g occupies columns g × 6 onward in the single row of cells. Lit texels are
                // opaque white, so the draw colour tints them.
                uint8_t* texel = &rgba[(static_cast<size_t>(row) * width + g * kFpsCellWidth + col) * 4];
                texel[0] = texel[1] = texel[2] = texel[3] = 0xFF;
            }
    makeBitmap(fpsFont_, device(), rgba.data(), width, height);
}

void GE_Render::beginScene() {
    // The counters start again with each scene.
    batchQuads_ = 0;
    drawCalls_ = 0;
    quadsDrawn_ = 0;
    device().beginScene();
}

void GE_Render::clear(uint32_t argb) {
    flush();
    device().clear(argb);
}

void GE_Render::endScene() {
    flush();
    device().endScene();
}

void GE_Render::present() {
    flush();
    device().present();
}

void GE_Render::flush() {
    if (batchQuads_ == 0) return;
    device().drawQuads(batchState_, batch_.data(), batchQuads_);
    ++drawCalls_;
    quadsDrawn_ += batchQuads_;
    batchQuads_ = 0;
}

void GE_Render::addQuad(const DrawState& state, const SpriteVertex quad[4]) {
    // A new batch starts when the state differs from the batch's state or the batch is full. The
    // first quad after a flush simply takes over its state.
    if (batchQuads_ > 0 && (!(state == batchState_) || batchQuads_ == kMaxBatchQuads)) flush();
    batchState_ = state;
    // The quad is copied, so the caller can reuse its vertex array at once.
    std::memcpy(&batch_[static_cast<size_t>(batchQuads_) * 4], quad, 4 * sizeof(SpriteVertex));
    ++batchQuads_;
    // One-by-one mode sends every quad straight away, so each gets a draw call of its own.
    if (oneByOne_) flush();
}

int GE_Render::drawQuad(const SpriteSource& source, const DrawState& state, double x, double y,
                        const SpriteOptions& options) {
    SpriteVertex quad[4];
    if (!spriteQuad(source, x, y, options, brightness_, quad)) return 0;
    addQuad(state, quad);
    // Returns 0 whether or not the quad was drawn.
    return 0;
}

// A picture opaque but for a band of rows is drawn in up to three strips, only the band
// blended, when the strips cover exactly the pixels and texels that the whole picture would:
// placed as it is (no cut-out, scaling, turning, mirroring, corner shapes or colours, or
// filtering) and at full alpha. Worth it when the band is at most half the picture.
static bool drawnInStrips(const Bitmap& bitmap, const SpriteOptions& options) {
    // The band is rows seeThroughTop..seeThroughBottom. In a 100-row picture, a band of 40..70 (30
    // rows) qualifies, but 40..95 (55 rows) exceeds the limit of 50. Opaque pictures are never
    // split.
    const int32_t band = bitmap.seeThroughBottom - bitmap.seeThroughTop;
    if (bitmap.opaque || band <= 0 || band > bitmap.height / 2) return false;
    return options.visible && (options.colour >> 24) == 0xFF && !options.cornerColours && !options.sourceRect &&
           !options.scale && options.angle == 0 && !options.mirror && !options.linearFilter && !options.cornerOffsets;
}

int GE_Render::drawStrips(const Bitmap& bitmap, double x, double y, const SpriteOptions& options) {
    // spriteQuad's top-left corner of a centred picture, with its integer halves.
    const double left = options.centred ? x - bitmap.width / 2 : x;
    // Integer halving matches spriteQuad's centring, so the strips land on the same pixels as one
    // centred quad would.
    const double top = options.centred ? y - bitmap.height / 2 : y;
    const int32_t bounds[4] = {0, bitmap.seeThroughTop, bitmap.seeThroughBottom, bitmap.height};
    for (int strip = 0; strip < 3; ++strip) {
        // A strip is skipped when it is empty, as when the band starts at row 0 or ends at the
        // last row.
        if (bounds[strip] == bounds[strip + 1]) continue;
        SpriteOptions part = options;
        part.centred = false;
        // Each strip samples its own rows and is drawn that many rows below the top. It is not
        // centred, because left and top already give its corner.
        part.sourceRect = PixelRect{0, bounds[strip], bitmap.width, bounds[strip + 1]};
        DrawState state;
        state.texture = bitmap.texture;
        // Only the middle strip, the band, is blended; the outer strips are marked opaque.
        state.opaque = strip != 1;
        drawQuad(spriteSource(bitmap), state, left, top + bounds[strip], part);
    }
    return 0;
}

int GE_Render::drawSprite(const Bitmap& bitmap, double x, double y, const SpriteOptions& options) {
    if (drawnInStrips(bitmap, options)) return drawStrips(bitmap, x, y, options);
    DrawState state;
    state.linearFilter = options.linearFilter;
    state.texture = bitmap.texture;
    // The quad is marked opaque only when the picture is opaque and every corner colour has full
    // alpha.
    state.opaque = bitmap.opaque && coversWhatIsBehind(options);
    return drawQuad(spriteSource(bitmap), state, x, y, options);
}

int GE_Render::drawSpriteAdd(const Bitmap& first, const Bitmap& second, double x, double y,
                             const SpriteOptions& options) {
    DrawState state;
    state.mode = DrawMode::AddSprite;
    state.linearFilter = options.linearFilter;
    state.texture = second.texture;
    state.firstTexture = first.texture;
    // Geometry and colours come from first, while the state carries both textures for the add
    // mode.
    return drawQuad(spriteSource(first), state, x, y, options);
}

void GE_Render::fillScreen(uint32_t argb) {
    const float halfW = kScreenWidth / 2, halfH = kScreenHeight / 2;
    // Covers the whole screen in centred y-up coordinates, with the fill colour and zero texture
    // coordinates.
    const SpriteVertex quad[4] = {{-halfW, halfH, kSpriteDepth, argb, 0, 0},
                                  {halfW, halfH, kSpriteDepth, argb, 0, 0},
                                  {halfW, -halfH, kSpriteDepth, argb, 0, 0},
                                  {-halfW, -halfH, kSpriteDepth, argb, 0, 0}};
    DrawState state;
    state.mode = DrawMode::Fill;
    addQuad(state, quad);
}

void GE_Render::drawFps(double fps, int x, int y, uint32_t argb) {
    if (!fpsFont_.texture) return;
    char text[32];
    // %.4g keeps at most four significant digits, so 59.94 prints as 59.94. Characters missing
    // from kFpsChars are skipped without moving the pen.
    std::snprintf(text, sizeof text, "%.4g", fps);
    // Kept inside the back buffer: a long rate near the right edge moves left.
    const int width = static_cast<int>(std::strlen(text)) * kFpsCellWidth * kFpsScale;
    // Each character is 12 pixels wide: a 5-character rate at x 790 is moved to 740.
    if (x + width > kScreenWidth) x = kScreenWidth - width;
    const double savedBrightness = brightness_;
    brightness_ = 100.0;  // the diagnostic text ignores fades
    int pen = 0;
    for (const char* c = text; *c; ++c) {
        const char* found = std::strchr(kFpsChars, *c);
        if (!found) continue;
        const int cell = static_cast<int>(found - kFpsChars);
        SpriteOptions options;
        options.colour = argb;
        options.sourceRect = PixelRect{cell * kFpsCellWidth, 0, (cell + 1) * kFpsCellWidth, kFpsCellHeight};
        options.scale = std::array<float, 2>{kFpsScale, kFpsScale};
        // A pivot at the top-left corner makes each doubled glyph grow right and down from (x +
        // pen, y).
        options.pivot = std::array<float, 2>{0, 0};
        drawSprite(fpsFont_, x + pen, y, options);
        pen += kFpsCellWidth * kFpsScale;
    }
    // Restored, so later sprites keep the current fade.
    brightness_ = savedBrightness;
}

bool GE_Render::readScreen(std::vector<uint8_t>& rgba, int& width, int& height) {
    // Flushes first, so the queued quads are in the buffer that is read.
    flush();
    if (!device().readBackBuffer(rgba)) return false;
    // Reports the fixed 800 × 600 game size.
    width = kScreenWidth;
    height = kScreenHeight;
    return true;
}

bool GE_Render::saveScreenshot(const std::string& path, std::string& error) {
    flush();
    std::vector<uint8_t> rgba;
    if (!device().readBackBuffer(rgba)) {
        error = "no back buffer to read (the drawing device has no OpenGL context)";
        return false;
    }
    // Uses the same flush-then-read order as readScreen; writePng drops the alpha channel.
    return writePng(path, rgba.data(), kScreenWidth, kScreenHeight, error);
}
