// The sprite geometry computed in core, the batching of quads into draw calls, and pixels
// drawn through the real GL renderer in an offscreen context.
#include "engine/render.h"
#include "engine/anim_bitmap.h"
#include "engine/font.h"
#include "engine/particles.h"
#include "engine/png_image.h"
#include "font_builder.h"
#include "recording_device.h"
#include "sdl/offscreen_graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A point in screen pixels, the form in which the geometry cases give their expected corners.
struct Corner {
    float x, y;
};

// Screen pixels (top-left origin, y down) of a vertex in the renderer's centred y-up space.
Corner onScreen(const SpriteVertex& v) { return {v.x + 400.0f, 300.0f - v.y}; }

// A 10 x 10 picture in a 16 x 16 texture: the geometry cases expect a 10-pixel quad, and
// TextureCoordinates expects the whole picture to reach u = v = 10/16.
const SpriteSource kTen{10, 10, 16, 16, 10 / 16.0f, 10 / 16.0f};

// One row of the geometry table: the options and position passed to spriteQuad, and the four
// corners expected once onScreen converts the vertices.
struct GeometryCase {
    const char* name;
    SpriteOptions options;
    double x, y;
    Corner corners[4];  // top-left, top-right, bottom-right, bottom-left on screen
};

// Starts from default options and lets a captureless lambda, which converts to this function
// pointer, change a few fields, so each table row names only what differs from the defaults.
SpriteOptions with(void (*edit)(SpriteOptions&)) {
    SpriteOptions o;
    edit(o);
    return o;
}

// The mirrored case keeps the rectangle 20..30 but starts its vertex list at the right edge, so
// the texture flips while the quad stays in place. The quarter turn rotates about the centre and
// carries the first vertex from the top-left to the bottom-left on screen. Corner offsets are in
// y-up units, so the +2 on the second vertex moves it 2 pixels up the screen, and the +1 and -1
// move the first and last vertices sideways.
TEST(SpriteGeometry, CornersOnScreen) {
    const GeometryCase cases[] = {
        {"plain at origin", {}, 0, 0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"centred", with([](SpriteOptions& o) { o.centred = true; }), 0, 0, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}},
        {"mirrored stays in place",
         with([](SpriteOptions& o) { o.mirror = true; }),
         20,
         30,
         {{30, 30}, {20, 30}, {20, 40}, {30, 40}}},
        {"scaled about the centre",
         with([](SpriteOptions& o) {
             // Scaling 2 x 3 about the centre (5, 5) gives x from 5 - 10 = -5 to 15 and y from 5 -
             // 15 = -10 to 20.
             o.scale = std::array<float, 2>{2, 3};
         }),
         0,
         0,
         {{-5, -10}, {15, -10}, {15, 20}, {-5, 20}}},
        {"scaled about a pivot at the top-left",
         with([](SpriteOptions& o) {
             // With the pivot at the top-left, that corner stays at 100, 100 and the far corner
             // doubles out to 120, 120.
             o.scale = std::array<float, 2>{2, 2};
             o.pivot = std::array<float, 2>{0, 0};
         }),
         100,
         100,
         {{100, 100}, {120, 100}, {120, 120}, {100, 120}}},
        {"quarter turn counter-clockwise",
         with([](SpriteOptions& o) { o.angle = float(M_PI / 2); }),
         0,
         0,
         {{0, 10}, {0, 0}, {10, 0}, {10, 10}}},
        {"corner offsets (y up)",
         with([](SpriteOptions& o) { o.cornerOffsets = std::array<float, 8>{1, 0, 0, 2, 0, 0, -1, 0}; }),
         0,
         0,
         {{1, 0}, {10, -2}, {10, 10}, {-1, 10}}},
        {"source rectangle sets the size",
         with([](SpriteOptions& o) {
             // Read as edges, 2..6 and 4..10 give a 4 x 6 quad, so from 50, 60 it reaches 54, 66.
             o.sourceRect = PixelRect{2, 4, 6, 10};
         }),
         50,
         60,
         {{50, 60}, {54, 60}, {54, 66}, {50, 66}}},
        {"odd size centred uses integer halves",
         with([](SpriteOptions& o) {
             // 5 x 3 halves to 2 and 1 in integers, so the top-left lands at 10 - 2 = 8 and 10 - 1
             // = 9, not 7.5 and 8.5.
             o.centred = true;
             o.sourceRect = PixelRect{0, 0, 5, 3};
         }),
         10,
         10,
         {{8, 9}, {13, 9}, {13, 12}, {8, 12}}},
    };
    for (const auto& c : cases) {
        SpriteVertex quad[4];
        // Brightness 100 leaves colours as given, as ColoursAndBrightness shows; a visible sprite
        // must report a quad to draw.
        ASSERT_TRUE(spriteQuad(kTen, c.x, c.y, c.options, 100, quad)) << c.name;
        for (int i = 0; i < 4; ++i) {
            Corner got = onScreen(quad[i]);
            EXPECT_NEAR(got.x, c.corners[i].x, 1e-4) << c.name << " corner " << i;
            EXPECT_NEAR(got.y, c.corners[i].y, 1e-4) << c.name << " corner " << i;
            EXPECT_GT(quad[i].z, 0.0f) << "depth inside the clip volume";
            EXPECT_LT(quad[i].z, 1.0f);
        }
    }
}

// Hidden options make spriteQuad return false; what it leaves in quad is not checked.
TEST(SpriteGeometry, InvisibleDrawsNothing) {
    SpriteVertex quad[4];
    SpriteOptions hidden;
    hidden.visible = false;
    EXPECT_FALSE(spriteQuad(kTen, 0, 0, hidden, 100, quad));
}

// Coordinates start at the texel edges with no inset. The whole picture spans 0..10/16, and the
// source rectangle 2, 4, 6, 10 maps to its pixel edges over the 16-texel texture: 2/16 to 6/16 in
// u and 4/16 to 10/16 in v.
TEST(SpriteGeometry, TextureCoordinates) {
    SpriteVertex quad[4];
    spriteQuad(kTen, 0, 0, {}, 100, quad);
    const float whole[4][2] = {{0, 0}, {10 / 16.0f, 0}, {10 / 16.0f, 10 / 16.0f}, {0, 10 / 16.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quad[i].u, whole[i][0]);
        EXPECT_FLOAT_EQ(quad[i].v, whole[i][1]);
    }
    SpriteOptions part;
    part.sourceRect = PixelRect{2, 4, 6, 10};
    spriteQuad(kTen, 0, 0, part, 100, quad);
    const float edges[4][2] = {
        {2 / 16.f, 4 / 16.f}, {6 / 16.f, 4 / 16.f}, {6 / 16.f, 10 / 16.f}, {2 / 16.f, 10 / 16.f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quad[i].u, edges[i][0]);
        EXPECT_FLOAT_EQ(quad[i].v, edges[i][1]);
    }
}

TEST(SpriteGeometry, ColoursAndBrightness) {
    // Brightness scales the three colour bytes by the percentage and leaves alpha alone. At 50,
    // 255 x 50 / 100 = 127.5 becomes 0x7F; 100 keeps the colour as it is; 0 zeroes red, green and
    // blue while alpha 0x40 stays.
    EXPECT_EQ(applyBrightness(0xFFFFFFFF, 50), 0xFF7F7F7Fu);
    EXPECT_EQ(applyBrightness(0x80102030, 100), 0x80102030u);
    EXPECT_EQ(applyBrightness(0x40FF0000, 0), 0x40000000u);

    SpriteOptions o;
    // Each corner colour is scaled on its own: 0x80FF00FF at brightness 50 becomes 0x807F007F, and
    // the white at alpha 0 keeps alpha 0.
    o.cornerColours = std::array<uint32_t, 4>{0xFFFFFFFF, 0xFF000000, 0x80FF00FF, 0x00FFFFFF};
    SpriteVertex quad[4];
    spriteQuad(kTen, 0, 0, o, 50, quad);
    const uint32_t expected[4] = {0xFF7F7F7F, 0xFF000000, 0x807F007F, 0x007F7F7F};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(quad[i].colour, expected[i]) << i;

    SpriteOptions single;
    // A single colour goes to all four vertices, and at brightness 100 it arrives unchanged.
    single.colour = 0x11223344;
    spriteQuad(kTen, 0, 0, single, 100, quad);
    for (const auto& v : quad) EXPECT_EQ(v.colour, 0x11223344u);
}

// Drives GE_Render into a RecordingDevice, which keeps each draw call's state and vertices, so the
// tests can count calls and see which quads were merged.
class BatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        render.useDevice(&device);
        // Batching is on here; the one-by-one test switches it off to compare.
        render.setOneByOne(false);
        // Distinct ids 1 and 2 let the recorded calls show which picture each one draws.
        a.texture = 1;
        b.texture = 2;
        for (Bitmap* bitmap : {&a, &b}) {
            bitmap->width = bitmap->height = 8;
            bitmap->textureWidth = bitmap->textureHeight = 8;
            // The texture is exactly the 8 x 8 picture, so coordinates reach 1 on both axes.
            bitmap->uMax = bitmap->vMax = 1;
        }
    }
    void TearDown() override {
        a.texture = b.texture = 0;  // not the device's textures
    }
    RecordingDevice device;
    GE_Render render;
    Bitmap a, b;
};

// Only consecutive sprites with the same texture and state merge. a, a, a make one call of 3
// quads, and each later change of texture, filter, mode or picture starts a new call. That gives
// 3, 1, 1, 1, 1 and 1 quads in 6 calls, the fill being a call of its own.
TEST_F(BatchTest, ConsecutiveSpritesShareACall) {
    render.beginScene();
    render.drawSprite(a, 0, 0);
    render.drawSprite(a, 10, 0);
    render.drawSprite(a, 20, 0);
    render.drawSprite(b, 30, 0);                          // texture change
    render.drawSprite(b, 40, 0, {.linearFilter = true});  // state change
    render.drawSprite(a, 50, 0);                          // back to the first: painter's order keeps it separate
    render.drawSpriteAdd(a, b, 60, 0);                    // another mode
    render.fillScreen(0x80000000);
    render.endScene();
    ASSERT_EQ(device.calls.size(), 6u);
    const size_t quads[] = {3, 1, 1, 1, 1, 1};
    // Each quad is four vertices, so a call's vertex count is its quad count times 4.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(device.calls[i].vertices.size(), quads[i] * 4) << i;
    EXPECT_EQ(device.calls[0].state.texture, 1u);
    EXPECT_EQ(device.calls[1].state.texture, 2u);
    EXPECT_TRUE(device.calls[2].state.linearFilter);
    EXPECT_EQ(device.calls[4].state.mode, DrawMode::AddSprite);
    EXPECT_EQ(device.calls[4].state.texture, 2u);
    // The add mode records both pictures: texture is the second argument, b, and firstTexture is
    // the first, a.
    EXPECT_EQ(device.calls[4].state.firstTexture, 1u);
    EXPECT_EQ(device.calls[5].state.mode, DrawMode::Fill);
    // The renderer's own count must match the calls the device received.
    EXPECT_EQ(render.drawCalls(), 6);
    // Painter's order inside the batch: the quads follow each other as drawn.
    EXPECT_FLOAT_EQ(device.calls[0].vertices[4].x - device.calls[0].vertices[0].x, 10);
}

// The pictures go b, a, a, b, a, so batching merges only the two middle sprites into 4 calls while
// one-by-one gives 5. Both runs must still hand the device the same vertices in the same order.
TEST_F(BatchTest, OneByOneGivesACallPerQuadWithTheSameVertices) {
    auto scene = [&] {
        render.beginScene();
        // The colour differs for every sprite, yet the a sprites still merge, since colour travels
        // in each vertex and not in the call state.
        for (int i = 0; i < 5; ++i) render.drawSprite(i % 3 ? a : b, i * 7, i * 3, {.colour = 0xFF00FF00u + i});
        render.endScene();
    };
    scene();
    std::vector<SpriteVertex> batched;
    for (const auto& call : device.calls) batched.insert(batched.end(), call.vertices.begin(), call.vertices.end());
    const size_t batchedCalls = device.calls.size();
    // Cleared so the second run's calls are counted alone.
    device.calls.clear();
    render.setOneByOne(true);
    scene();
    EXPECT_EQ(device.calls.size(), 5u);
    EXPECT_LT(batchedCalls, 5u);
    std::vector<SpriteVertex> single;
    for (const auto& call : device.calls) single.insert(single.end(), call.vertices.begin(), call.vertices.end());
    ASSERT_EQ(single.size(), batched.size());
    // memcmp compares raw bytes, so every float and colour must be equal and in the same order.
    EXPECT_EQ(std::memcmp(single.data(), batched.data(), single.size() * sizeof(SpriteVertex)), 0);
}

// Only an opaque picture drawn at full alpha in every corner may be drawn without blending.
TEST_F(BatchTest, OpaqueOnlyWhenNothingCanShowThrough) {
    // Only a is marked opaque; b is not set here, and the last case expects it blended.
    a.opaque = true;
    struct Case {
        const Bitmap* picture;
        SpriteOptions options;
        bool opaque;
    };
    // Full alpha in the tint keeps an opaque picture opaque whatever its RGB; alpha 0xFE, or one
    // corner at 0x80, makes the call blended.
    const Case cases[] = {
        {&a, {}, true},
        {&a, {.colour = 0xFF808080}, true},  // tinted, still covering
        {&a, {.colour = 0xFEFFFFFF}, false},
        {&a, {.cornerColours = std::array<uint32_t, 4>{0xFFFFFFFF, 0xFFFFFFFF, 0x80FFFFFF, 0xFFFFFFFF}}, false},
        {&b, {}, false},  // a picture with see-through texels
    };
    for (const Case& c : cases) {
        device.calls.clear();
        render.beginScene();
        render.drawSprite(*c.picture, 0, 0, c.options);
        render.endScene();
        ASSERT_EQ(device.calls.size(), 1u);
        // The pointer difference gives the case's index for the failure message.
        EXPECT_EQ(device.calls[0].state.opaque, c.opaque) << &c - cases;
    }
}

// makeBitmap notes the rows that hold every texel without full alpha.
TEST(SeeThroughRows, CoverEveryTexelWithoutFullAlpha) {
    struct Case {
        std::vector<std::pair<int, int>> clearTexels;  // (x, y) with alpha below 255
        bool opaque;
        // top and bottom form a half-open row range: bottom is one past the last see-through row.
        int top, bottom;
    };
    // Traced: one texel in row 2 gives 2, 3; texels in rows 1, 4 and 3 give 1, 5, the span from
    // the first to one past the last such row; a fully opaque picture reports opaque with 0, 0;
    // the first and last rows give 0, 1 and 5, 6.
    const Case cases[] = {
        {{}, true, 0, 0},        {{{3, 2}}, false, 2, 3}, {{{0, 1}, {5, 4}, {2, 3}}, false, 1, 5},
        {{{5, 0}}, false, 0, 1}, {{{0, 5}}, false, 5, 6},
    };
    for (const Case& c : cases) {
        // Six rows of six RGBA texels with every byte 0xFF, so every texel starts at full alpha.
        std::vector<uint8_t> rgba(6 * 6 * 4, 0xFF);
        // Byte 3 of each texel is its alpha, and 0xFE is already enough to count as see-through.
        for (auto [x, y] : c.clearTexels) rgba[(y * 6 + x) * 4 + 3] = 0xFE;
        RecordingDevice device;
        Bitmap bitmap;
        ASSERT_TRUE(makeBitmap(bitmap, device, rgba.data(), 6, 6));
        EXPECT_EQ(bitmap.opaque, c.opaque) << &c - cases;
        EXPECT_EQ(bitmap.seeThroughTop, c.top) << &c - cases;
        EXPECT_EQ(bitmap.seeThroughBottom, c.bottom) << &c - cases;
        // Each case's bitmap is released before its recording device goes out of scope at the end
        // of the iteration.
        bitmap.release();
    }
}

// A picture opaque but for a few rows is drawn as strips, only the see-through one blended, when
// the strips cover exactly what the whole quad would; any other placement keeps one blended quad.
TEST_F(BatchTest, MostlyOpaquePicturesAreBlendedOnlyInTheirSeeThroughRows) {
    struct Case {
        const char* name;
        int top, bottom;  // see-through rows of the 8 x 8 picture
        SpriteOptions options;
        // One entry per expected call, in draw order: true for a call drawn without blending.
        std::vector<bool> opaqueCalls;
    };
    // With rows 3..5 see-through, the 8 rows split as opaque 0..3, blended 3..5 and opaque 5..8; a
    // band at an edge leaves two strips; the band 1..6, five of the eight rows, stays one blended
    // quad. A tint below full alpha, corner colours, a source rectangle, a scale, an angle,
    // mirroring or filtering also keep one blended quad, even where the value changes nothing,
    // such as a scale of 1 or a rectangle over the whole picture.
    const Case cases[] = {
        {"a band in the middle", 3, 5, {}, {true, false, true}},
        {"centred", 3, 5, {.centred = true}, {true, false, true}},
        {"tinted at full alpha", 3, 5, {.colour = 0xFF808080}, {true, false, true}},
        {"a band at the top", 0, 2, {}, {false, true}},
        {"a band at the bottom", 6, 8, {}, {true, false}},
        {"a band over half the rows", 1, 6, {}, {false}},
        {"faded", 3, 5, {.colour = 0xFEFFFFFF}, {false}},
        {"corner colours", 3, 5, {.cornerColours = std::array<uint32_t, 4>{~0u, ~0u, ~0u, ~0u}}, {false}},
        {"a cut-out", 3, 5, {.sourceRect = PixelRect{0, 0, 8, 8}}, {false}},
        {"scaled", 3, 5, {.scale = std::array<float, 2>{1, 1}}, {false}},
        {"turned", 3, 5, {.angle = 0.5f}, {false}},
        {"mirrored", 3, 5, {.mirror = true}, {false}},
        {"filtered", 3, 5, {.linearFilter = true}, {false}},
    };
    for (const Case& c : cases) {
        // The rows are set directly on the bitmap here rather than found by makeBitmap.
        b.seeThroughTop = c.top;
        b.seeThroughBottom = c.bottom;
        SpriteVertex whole[4];
        // The quad the whole picture would get, at brightness 100, is the reference each strip is
        // checked against.
        ASSERT_TRUE(spriteQuad(spriteSource(b), 100, 50, c.options, 100, whole));
        device.calls.clear();
        render.beginScene();
        render.drawSprite(b, 100, 50, c.options);
        render.endScene();
        ASSERT_EQ(device.calls.size(), c.opaqueCalls.size()) << c.name;
        // v and y hold where the previous strip ended, starting from the top of the whole quad.
        float v = 0, y = whole[0].y;
        for (size_t i = 0; i < device.calls.size(); ++i) {
            const RecordedCall& call = device.calls[i];
            EXPECT_EQ(call.state.opaque, c.opaqueCalls[i]) << c.name << " call " << i;
            ASSERT_EQ(call.vertices.size(), 4u);
            // The strips follow one another down the whole quad, in the picture and on screen.
            EXPECT_EQ(call.vertices[0].x, whole[0].x) << c.name;
            // Exact equality on x and y means each strip edge lands on the very float of the whole
            // quad, leaving no gap or overlap between strips.
            EXPECT_EQ(call.vertices[1].x, whole[1].x) << c.name;
            EXPECT_FLOAT_EQ(call.vertices[0].v, v) << c.name << " call " << i;
            EXPECT_EQ(call.vertices[0].y, y) << c.name << " call " << i;
            EXPECT_EQ(call.vertices[0].colour, whole[0].colour) << c.name;
            // Vertex 3 is the bottom-left, so its v and y are where the next strip must begin.
            v = call.vertices[3].v;
            y = call.vertices[3].y;
        }
        // The last strip must end at the whole quad's bottom edge, so together the strips cover it
        // exactly.
        EXPECT_FLOAT_EQ(v, whole[3].v) << c.name;
        EXPECT_EQ(y, whole[3].y) << c.name;
    }
}

// The one recorded call is the sprite flushed by the clear; the clear itself is not among
// device.calls, and the invisible sprite adds nothing for endScene to send.
TEST_F(BatchTest, ClearAndEndFlushInOrder) {
    render.beginScene();
    render.drawSprite(a, 0, 0);
    render.clear(0xFF000000);  // drawing before a clear reaches the device before it
    EXPECT_EQ(device.calls.size(), 1u);
    render.drawSprite(a, 0, 0, {.visible = false});
    render.endScene();
    EXPECT_EQ(device.calls.size(), 1u);
}

// ---- Pixels through OpenGL ----------------------------------------------------------------

class PixelTest : public ::testing::Test {
protected:
    // One offscreen GL device serves the whole suite; when it cannot be opened its error is kept,
    // and every test skips with that reason instead of failing.
    static void SetUpTestSuite() {
        device = new OffscreenGraphicsDevice;
        std::string error;
        if (!device->open(error)) {
            skipReason = new std::string(error);
            delete device;
            device = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete device;
        device = nullptr;
        delete skipReason;
        skipReason = nullptr;
    }
    void SetUp() override {
        // GTEST_SKIP ends the test here, so render is never given a null device.
        if (!device) GTEST_SKIP() << "no OpenGL context: " << *skipReason;
        render.useDevice(device);
    }

    // A solid square picture with a transparent column on its right edge.
    void makeSquare(Bitmap& out, int size, uint32_t rgba, bool clearLastColumn = false) {
        std::vector<uint8_t> pixels(size_t(size) * size * 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                uint8_t* p = &pixels[(size_t(y) * size + x) * 4];
                const bool clear = clearLastColumn && x == size - 1;
                // rgba packs red in the top byte and alpha in the lowest: byte c takes the bits at
                // 24 - 8c, so 0xFF0000FF gives 255, 0, 0, 255. The clear column gets all four
                // bytes zero.
                for (int c = 0; c < 4; ++c) p[c] = clear ? 0 : uint8_t(rgba >> (24 - 8 * c));
            }
        // A failed ASSERT inside this helper returns only from the helper, so the calling test
        // goes on.
        ASSERT_TRUE(makeBitmap(out, *device, pixels.data(), size, size));
    }

    std::vector<uint8_t> frame() {
        std::vector<uint8_t> pixels;
        // EXPECT rather than ASSERT: a failed read is reported, and the test goes on with the
        // returned vector.
        EXPECT_TRUE(device->readBackBuffer(pixels));
        return pixels;
    }

    // Reads a frame of 800 pixels per row, four bytes each, as 0xRRGGBB with alpha dropped; the
    // tests expect row 0 to be the top of the screen.
    static uint32_t pixelAt(const std::vector<uint8_t>& frame, int x, int y) {
        const uint8_t* p = &frame[(size_t(y) * 800 + x) * 4];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }

    // Inline statics shared by every test of the suite and set once in SetUpTestSuite.
    static inline OffscreenGraphicsDevice* device = nullptr;
    static inline std::string* skipReason = nullptr;
    GE_Render render;
};

// Drawn at 0, 0, the picture must fill pixels 0..9 with one texel per pixel, and the 12 x 12 scan
// also requires the cleared black just past its right and bottom edges.
TEST_F(PixelTest, TenByTenCoversExactlyTheTopLeftPixels) {
    // A picture whose every texel differs, so a half-texel shift would show.
    std::vector<uint8_t> pixels(10 * 10 * 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            uint8_t* p = &pixels[(y * 10 + x) * 4];
            p[0] = uint8_t(20 * x + 10);
            p[1] = uint8_t(20 * y + 10);
            p[2] = 200;
            p[3] = 255;
        }
    Bitmap picture;
    ASSERT_TRUE(makeBitmap(picture, *device, pixels.data(), 10, 10));
    render.beginScene();
    // The clear writes opaque black, the value expected wherever no texel lands.
    render.clear(0xFF000000);
    render.drawSprite(picture, 0, 0);
    // Centred at 100, 100, the integer half 5 puts the picture on pixels 95..104. So 95, 95 shows
    // texel 0, 0 with 10, 10, and 104, 104 shows texel 9, 9 with 190, 190, while 94 and 105 stay
    // black.
    render.drawSprite(picture, 100, 100, {.centred = true});
    render.endScene();
    auto shot = frame();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const uint32_t expected =
                (x < 10 && y < 10) ? uint32_t(20 * x + 10) << 16 | uint32_t(20 * y + 10) << 8 | 200 : 0;
            ASSERT_EQ(pixelAt(shot, x, y), expected) << "pixel " << x << ", " << y;
        }
    EXPECT_EQ(pixelAt(shot, 95, 95), uint32_t(10) << 16 | 10 << 8 | 200);
    EXPECT_EQ(pixelAt(shot, 104, 104), uint32_t(190) << 16 | 190 << 8 | 200);
    EXPECT_EQ(pixelAt(shot, 94, 95), 0u);
    EXPECT_EQ(pixelAt(shot, 105, 104), 0u);
}

// Each square is 20 wide, so pixel 29 is column 19 of the square drawn at 10, and pixel 149 is
// column 19 of the one at 130.
TEST_F(PixelTest, BlendingTintsTransparencyAndAdd) {
    Bitmap red, green;
    makeSquare(red, 20, 0xFF0000FF, true);
    makeSquare(green, 20, 0x00FF00FF);
    render.beginScene();
    render.clear(0xFF0000FF);                                           // blue
    render.drawSprite(red, 10, 10);                                     // opaque red, transparent last column
    // Alpha 0x80 is 128/255 of green over blue: green about 128 and blue about 255 x 127 / 255 =
    // 127.
    render.drawSprite(green, 50, 10, {.colour = 0x80FFFFFF});           // half-transparent green
    // A tint of 0x80 scales the green to about 128, with nothing showing through.
    render.drawSprite(green, 90, 10, {.colour = 0xFF808080});           // tinted darker
    // The add keeps red at 255 and adds green scaled by 0x80, about 128.
    render.drawSpriteAdd(red, green, 130, 10, {.colour = 0xFF808080});  // red + green x 0.5
    render.endScene();
    auto shot = frame();
    EXPECT_EQ(pixelAt(shot, 15, 15), 0xFF0000u);
    EXPECT_EQ(pixelAt(shot, 29, 15), 0x0000FFu) << "alpha 0 texels leave the target alone";
    const uint32_t half = pixelAt(shot, 55, 15);
    // The tolerance of 1 allows for rounding in the blend.
    EXPECT_NEAR(int(half >> 8 & 0xFF), 128, 1);
    EXPECT_NEAR(int(half & 0xFF), 127, 1);
    EXPECT_NEAR(int(pixelAt(shot, 95, 15) >> 8 & 0xFF), 128, 1);
    const uint32_t added = pixelAt(shot, 135, 15);
    EXPECT_EQ(added >> 16, 0xFFu);
    EXPECT_NEAR(int(added >> 8 & 0xFF), 128, 1);
    EXPECT_EQ(pixelAt(shot, 149, 15), 0x0000FFu) << "a transparent first texel keeps the add invisible";
}

// A picture drawn without blending (an opaque background) must not leave blending off for the
// see-through pictures drawn over it.
TEST_F(PixelTest, OpaquePicturesCoverAndBlendingResumesAfterThem) {
    Bitmap green, red;
    makeSquare(green, 20, 0x00FF00FF);
    makeSquare(red, 20, 0xFF0000FF, true);
    // makeSquare without the clear column gives an opaque picture; with it, one that is not.
    EXPECT_TRUE(green.opaque);
    EXPECT_FALSE(red.opaque);
    render.beginScene();
    render.clear(0xFF0000FF);
    render.drawSprite(green, 10, 10);
    // Red at alpha 0x80 drawn over the opaque green must mix with it, giving about 128 red and 127
    // green.
    render.drawSprite(red, 10, 10, {.colour = 0x80FFFFFF});
    render.endScene();
    auto shot = frame();
    const uint32_t mixed = pixelAt(shot, 15, 15);
    EXPECT_NEAR(int(mixed >> 16), 128, 1);
    EXPECT_NEAR(int(mixed >> 8 & 0xFF), 127, 1);
    EXPECT_EQ(pixelAt(shot, 29, 15), 0x00FF00u) << "the clear column of the red square shows the green";
}

// Strips of a mostly opaque picture give the pixels of the whole picture blended, over a
// background that shows through its see-through rows.
TEST_F(PixelTest, StripsGiveThePixelsOfTheWholePicture) {
    // A 40 x 30 picture, opaque except rows 12..15, where alpha rises by 6 per column from 0, so
    // makeBitmap reports see-through rows 12..16.
    std::vector<uint8_t> pixels(40 * 30 * 4);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = &pixels[(size_t(y) * 40 + x) * 4];
            p[0] = uint8_t(x * 6);
            p[1] = uint8_t(y * 8);
            p[2] = uint8_t((x * y) & 0xFF);
            p[3] = y >= 12 && y < 16 ? uint8_t(x * 6) : 0xFF;  // a window of rising alpha
        }
    Bitmap picture;
    ASSERT_TRUE(makeBitmap(picture, *device, pixels.data(), 40, 30));
    ASSERT_EQ(picture.seeThroughTop, 12);
    ASSERT_EQ(picture.seeThroughBottom, 16);
    // Six copies at x = 15 + 45i, 45 apart so the 40-wide copies never overlap, and y = 11 + 7i,
    // so each copy sits at a different height.
    auto scene = [&](const SpriteOptions& options) {
        render.beginScene();
        render.clear(0xFF3060A0);
        for (int i = 0; i < 6; ++i) render.drawSprite(picture, 15 + 45 * i, 11 + 7 * i, options);
        render.endScene();
        return frame();
    };
    // Default options qualify for strips, as the strip batching test shows.
    const auto strips = scene({});
    // A scale of 1 places the picture the same way as one blended quad.
    const auto whole = scene({.scale = std::array<float, 2>{1, 1}});
    // The two frames are compared whole, byte for byte.
    EXPECT_TRUE(strips == whole) << "the strips changed pixels";
    // Pixel 15, 24 is texel 0, 13 of the first copy: inside the window at alpha 0, so the clear
    // colour shows.
    EXPECT_EQ(pixelAt(strips, 15, 11 + 13), 0x3060A0u) << "the clear texel of the window shows the background";
}

TEST_F(PixelTest, BatchedAndOneByOneGiveTheSamePixels) {
    Bitmap pictures[4];
    const uint32_t colours[4] = {0xFF0000FF, 0x00FF00FF, 0x0000FFC0, 0xFFFF0080};
    // Sizes 16, 24, 32 and 40; pictures 1 and 3 get a clear last column; the colours end in alpha
    // FF, FF, C0 and 80.
    for (int i = 0; i < 4; ++i) makeSquare(pictures[i], 16 + 8 * i, colours[i], i % 2 == 1);
    auto scene = [&](bool oneByOne) {
        render.setOneByOne(oneByOne);
        render.beginScene();
        render.clear(0xFF202020);
        // The options change for every sprite and go into the vertices, while the picture, (i / 4)
        // % 4, stays the same for runs of four, so batching can merge within each run.
        for (int i = 0; i < 300; ++i) {
            SpriteOptions o;
            o.centred = i % 3 == 0;
            o.mirror = i % 5 == 0;
            o.angle = float(i * 0.1);
            o.colour = 0xFF000000u | uint32_t(i * 2654435761u & 0xFFFFFF);
            // Every seventh tint drops to alpha 0x80, mixing blended and full-alpha sprites of the
            // same picture.
            if (i % 7 == 0) o.colour &= 0x80FFFFFF;
            o.scale = std::array<float, 2>{1.0f + (i % 4) * 0.5f, 1.0f};
            render.drawSprite(pictures[(i / 4) % 4], (i * 37) % 780, (i * 53) % 580, o);
        }
        render.endScene();
        return std::make_pair(frame(), render.drawCalls());
    };
    auto [batched, batchedCalls] = scene(false);
    auto [single, singleCalls] = scene(true);
    EXPECT_EQ(singleCalls, 300);
    // Under 100 batched calls for 300 sprites means merging well beyond pairs.
    EXPECT_LT(batchedCalls, 100);
    // The pixels must match byte for byte, overlaps included, so batching must keep the painter's
    // order.
    EXPECT_TRUE(batched == single) << "batching changed pixels";
}

TEST_F(PixelTest, AnimationFrameFromTheRightPage) {
    // A 16 x 40 sheet of 8 x 8 frames: pages of 16 x 16 hold four frames each; frame n is grey n x 20.
    std::vector<uint8_t> sheet(16 * 40 * 4, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 16; ++x) {
            // Pages are 16 rows high, each holding 2 x 2 frames of 8 x 8, numbered across and then
            // down. For example y = 28, x = 10 is page 1, second row, second column: 4 + 2 + 1 =
            // 7.
            const int frameNumber = (y / 16) * 4 + ((y % 16) / 8) * 2 + x / 8;
            uint8_t* p = &sheet[(y * 16 + x) * 4];
            p[0] = p[1] = p[2] = uint8_t(frameNumber * 20);
            p[3] = 255;
        }
    AnimBitmap anim;
    ASSERT_TRUE(makeAnimBitmap(anim, *device, sheet.data(), 16, 40));
    // 40 rows make three pages of up to 16 rows, the last holding only rows 32..39.
    ASSERT_EQ(anim.pages.size(), 3u);
    // The test expects the first drawAnim to show frame 5 (grey 100, 0x64), the top-right cell of
    // page 1, and the second to show frame 6 (grey 120, 0x78), the bottom-left cell. desc.frame
    // must then be 7, so each call at timeScale 1 draws the current frame and moves on one.
    AnimDesc desc{9, 2, 5, 8, 8, 1};
    render.beginScene();
    render.clear(0xFF000000);
    drawAnim(render, anim, desc, 0, 0, {.timeScale = 1});
    drawAnim(render, anim, desc, 20, 0, {.timeScale = 1});
    render.endScene();
    auto shot = frame();
    EXPECT_EQ(pixelAt(shot, 4, 4), 0x646464u);   // frame 5
    EXPECT_EQ(pixelAt(shot, 24, 4), 0x787878u);  // frame 6
    EXPECT_DOUBLE_EQ(desc.frame, 7);
}

// A scene of every kind of drawing: pictures, an animation frame, text in a built font,
// particles and the frame rate. With TW_SCENE_PNG=FILE it is also saved for a look.
TEST_F(PixelTest, SceneOfEveryKind) {
    // A font file from the system; when the font cannot be built, the test skips rather than
    // fails.
    const char* fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    FontBuildOptions fontOptions;
    fontOptions.fontPath = fontPath;
    fontOptions.pixelSize = 28;
    fontOptions.outline = 2;
    fontOptions.colour = 0xFFFFD040;
    BuiltFont built;
    std::string error;
    if (!buildFont(fontOptions, built, error)) GTEST_SKIP() << error;
    Bitmap fontPicture;
    ASSERT_TRUE(makeBitmap(fontPicture, *device, built.rgba.data(), built.width, built.height));
    cFont font;
    font.initFont("scene_font.dds", &fontPicture, "");
    // The font picture is handed to initFont directly, and readTable then loads the table built
    // along with it.
    ASSERT_TRUE(font.readTable(built.table.data(), built.table.size()));

    // A plate: a white disc with a dark rim; a sheet of 4 frames of a bouncing ball.
    std::vector<uint8_t> disc(64 * 64 * 4, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Distance from the centre 31.5, 31.5 of the 64 x 64 grid: texels beyond 31 stay
            // transparent zeros, those beyond 27 form the dark rim, and the rest are near white
            // 240, 240, 250.
            const double d = std::hypot(x - 31.5, y - 31.5);
            uint8_t* p = &disc[(y * 64 + x) * 4];
            if (d > 31) continue;
            const bool rim = d > 27;
            p[0] = rim ? 60 : 240;
            p[1] = rim ? 60 : 240;
            p[2] = rim ? 90 : 250;
            p[3] = 255;
        }
    Bitmap plate;
    ASSERT_TRUE(makeBitmap(plate, *device, disc.data(), 64, 64));
    std::vector<uint8_t> sheet(64 * 64 * 4, 0);
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Frames fill the 2 x 2 grid down the first column and then the second: f = 1 is
                // the bottom-left cell and f = 2 the top-right.
                const int top = (f % 2) * 32, left = (f / 2) * 32;  // frames 0..3 in a 2 x 2 grid
                // The ball, of radius 7, sits 4 pixels lower in each frame, and its green rises by
                // 50 per frame.
                const double d = std::hypot(x - 16, y - 8 - f * 4);
                if (d > 7) continue;
                uint8_t* p = &sheet[((top + y) * 64 + left + x) * 4];
                p[0] = 230;
                p[1] = uint8_t(60 + f * 50);
                p[2] = 40;
                p[3] = 255;
            }
    AnimBitmap ball;
    ASSERT_TRUE(makeAnimBitmap(ball, *device, sheet.data(), 64, 64));
    AnimDesc bounce{3, 2, 2, 32, 32, 0};

    ParticleList sparks;
    // 24 sparks spread evenly on a circle of radius 90 around 600, 420, each turned to its own
    // angle.
    for (int i = 0; i < 24; ++i) {
        const double angle = i * 2 * M_PI / 24;
        Particle& p = emitParticle(
            sparks, bounce, 600 + 90 * std::cos(angle), 420 + 90 * std::sin(angle),
            {.scale = ParticleScale{0.5 + (i % 3) * 0.4, 0, 1, 1}, .alpha = ParticleAlpha{120.0 + i * 5, 0, -1}}, true,
            i % 2 == 1, 0x00FFFFFF);
        p.rotation.angle = angle;
    }

    render.beginScene();
    render.clear(0xFF2A6F4F);
    for (int i = 0; i < 5; ++i) render.drawSprite(plate, 80 + i * 80, 120, {.centred = true});
    render.drawSprite(
        plate, 520, 120,
        {.centred = true, .colour = 0xFFFF8080, .scale = std::array<float, 2>{1.5f, 0.8f}, .angle = 0.4f});
    drawAnim(render, ball, bounce, 120, 300,
             {.timeScale = 0, .sprite = {.centred = true, .scale = std::array<float, 2>{3, 3}}});
    drawParticles(render, sparks, ball, 0, true, false);
    font.drawText(render, u"Tumblewick\\nTables: 4  Score 1250", 400, 240, 1, false, false, 0xFFFFFFFF, 36,
                  kAlignCentre);
    font.drawText(render, u"Small text at scale 0.6", 20, 560, 0.6, true, false, 0xFFFFFFFF, 0, kAlignLeft);
    render.initRenderer();
    render.drawFps(85.02, 700, 5, 0xFFFF0000);
    render.endScene();
    auto shot = frame();
    // 0xF0F0FA is the disc's inner 240, 240, 250, checked at the centre of the first plate at 80,
    // 120.
    EXPECT_EQ(pixelAt(shot, 80, 120), 0xF0F0FAu) << "plate centre";
    EXPECT_EQ(pixelAt(shot, 5, 5), 0x2A6F4Fu) << "background";
    int red = 0;
    for (int y = 5; y < 19; ++y)
        for (int x = 700; x < 760; ++x) red += pixelAt(shot, x, y) == 0xFF0000u;
    EXPECT_GT(red, 30) << "the frame rate is drawn";
    // The frame is written to a PNG only when TW_SCENE_PNG is set; the test's outcome does not
    // depend on it.
    if (const char* path = std::getenv("TW_SCENE_PNG")) {
        EXPECT_TRUE(writePng(path, shot.data(), 800, 600, error)) << error;
    }
}

}  // namespace
