#pragma once
// The drawing device the host provides (OpenGL under SDL, nothing in headless runs).
#include <cstdint>
#include <string>

#include <vector>

// A texture made by the device; 0 is no texture.
using TextureId = uint32_t;

// One corner of a quad in the renderer's space: pixels, origin at the centre of the back
// buffer, y up; z inside the clip volume. colour is ARGB; u, v address the texture.
struct SpriteVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(SpriteVertex) == 24);

enum class DrawMode : uint8_t {
    Sprite,     // texture x diffuse
    AddSprite,  // second x diffuse + first in colour; alphas multiplied
    Fill,       // diffuse only
};

// What a run of quads shares: consecutive quads with equal state go into one draw call.
struct DrawState {
    DrawMode mode = DrawMode::Sprite;
    bool linearFilter = false;
    TextureId texture = 0;       // Sprite: the picture; AddSprite: the second picture
    TextureId firstTexture = 0;  // AddSprite only: the first picture
    bool opaque = false;         // Sprite: nothing shows through, so blending is off
    bool operator==(const DrawState&) const = default;
};

// Error codes of GraphicsDevice::create.
inline constexpr int kDeviceNoOpenGL = -2;   // no context of the needed version
inline constexpr int kDeviceNoBuffers = -3;  // shaders, buffers or the back buffer failed

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    // 0 on success, a negative code on failure (the caller has shown the error).
    virtual int create(int width, int height, int colourBits, bool vsync, bool fullScreen) = 0;
    virtual void release() = 0;
    virtual bool exists() const = 0;
    virtual bool usable() = 0;
    virtual void beginScene() = 0;
    virtual void clear(uint32_t argb) = 0;
    virtual void endScene() = 0;
    virtual void present() = 0;

    // Textures: rgba holds width x height texels, 4 bytes each (R, G, B, A), rows top to bottom.
    // 0 when the device cannot make it.
    virtual TextureId createTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    // The largest texture side the device takes.
    virtual int maxTextureSide() const = 0;

    // Draws quads (4 vertices each, corners in order top-left, top-right, bottom-right,
    // bottom-left) into the back buffer in the order given.
    virtual void drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount) = 0;
    // The 800 x 600 back buffer as RGBA rows, top row first; false when there is none.
    virtual bool readBackBuffer(std::vector<uint8_t>&) { return false; }
    // Why create failed, for the error box (empty when unknown).
    virtual std::string failureDetail() const { return {}; }
    // False for a device that draws nothing: callers may skip building what they would draw.
    virtual bool drawsPixels() const { return true; }
};

// Draws nothing: the device of headless runs without a GL context.
class NullGraphicsDevice : public GraphicsDevice {
public:
    int create(int, int, int, bool, bool) override {
        exists_ = true;
        return 0;
    }
    void release() override { exists_ = false; }
    bool exists() const override { return exists_; }
    bool usable() override { return true; }
    void beginScene() override {}
    void clear(uint32_t) override {}
    void endScene() override {}
    void present() override {}
    TextureId createTexture(int, int, const uint8_t*) override { return ++lastTexture_; }
    void destroyTexture(TextureId) override {}
    int maxTextureSide() const override { return 16384; }
    void drawQuads(const DrawState&, const SpriteVertex*, int) override {}
    bool drawsPixels() const override { return false; }

private:
    bool exists_ = false;
    TextureId lastTexture_ = 0;
};
