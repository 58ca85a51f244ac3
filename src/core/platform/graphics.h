#pragma once
// The drawing device the host provides (OpenGL under SDL, nothing in headless runs).
#include <cstdint>
#include <string>

// A texture made by the device; 0 is no texture.
using TextureId = uint32_t;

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

    // Textures: rgba holds side x side texels, 4 bytes each (R, G, B, A), rows top to bottom.
    // 0 when the device cannot make it.
    virtual TextureId createTexture(int side, const uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    // The largest texture side the device takes.
    virtual int maxTextureSide() const = 0;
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
    TextureId createTexture(int, const uint8_t*) override { return ++lastTexture_; }
    void destroyTexture(TextureId) override {}
    int maxTextureSide() const override { return 16384; }

private:
    bool exists_ = false;
    TextureId lastTexture_ = 0;
};
