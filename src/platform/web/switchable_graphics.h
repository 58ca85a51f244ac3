#pragma once
// A drawing device that can leave frames undrawn: a headless run in the page simulates many
// frames per browser callback and draws only the last one. Textures are always made, and the
// game is told that pixels are drawn, so that the run is the same frame for frame whether or
// not a frame reaches the canvas.
#include "platform/graphics.h"

#include <memory>

class SwitchableGraphicsDevice : public GraphicsDevice {
public:
    explicit SwitchableGraphicsDevice(std::unique_ptr<GraphicsDevice> inner) : inner_(std::move(inner)) {}
    void setDrawing(bool drawing) { drawing_ = drawing; }

    int create(int w, int h, int bits, bool vsync, bool fullScreen) override {
        return inner_->create(w, h, bits, vsync, fullScreen);
    }
    void release() override { inner_->release(); }
    bool exists() const override { return inner_->exists(); }
    bool usable() override { return inner_->usable(); }
    void beginScene() override {
        if (drawing_) inner_->beginScene();
    }
    void clear(uint32_t argb) override {
        if (drawing_) inner_->clear(argb);
    }
    void endScene() override {
        if (drawing_) inner_->endScene();
    }
    void present() override {
        if (drawing_) inner_->present();
    }
    TextureId createTexture(int w, int h, const uint8_t* rgba) override { return inner_->createTexture(w, h, rgba); }
    void destroyTexture(TextureId texture) override { inner_->destroyTexture(texture); }
    int maxTextureSide() const override { return inner_->maxTextureSide(); }
    void drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount) override {
        if (drawing_) inner_->drawQuads(state, vertices, quadCount);
    }
    bool readBackBuffer(std::vector<uint8_t>& rgba) override { return inner_->readBackBuffer(rgba); }
    std::string failureDetail() const override { return inner_->failureDetail(); }
    bool drawsPixels() const override { return inner_->drawsPixels(); }

private:
    std::unique_ptr<GraphicsDevice> inner_;
    bool drawing_ = true;
};
