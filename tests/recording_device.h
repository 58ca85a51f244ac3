/*
 * Hands out texture ids counting up from 1 and keeps each texture's size and copied pixels under
 * its id until it is destroyed. Every drawQuads call is appended with its state and copied
 * vertices. maxSide and refuseTextures let a test lower the size limit or make creation fail with
 * id 0.
 */
#pragma once
// A drawing device for the tests: keeps every texture it is given and every draw call.
#include "platform/graphics.h"

#include <map>
#include <vector>

struct RecordedCall {
    DrawState state;
    std::vector<SpriteVertex> vertices;
};

class RecordingDevice : public NullGraphicsDevice {
public:
    TextureId createTexture(int width, int height, const uint8_t* rgba) override {
        if (refuseTextures) return 0;
        TextureId id = ++lastId;
        textures[id] = {width, height, std::vector<uint8_t>(rgba, rgba + size_t(width) * height * 4)};
        return id;
    }
    void destroyTexture(TextureId id) override { textures.erase(id); }
    int maxTextureSide() const override { return maxSide; }
    void drawQuads(const DrawState& state, const SpriteVertex* v, int quads) override {
        // Each quad has four vertices, so quads × 4 are copied.
        calls.push_back({state, std::vector<SpriteVertex>(v, v + quads * 4)});
    }

    struct Texture {
        int width, height;
        std::vector<uint8_t> rgba;
    };
    std::map<TextureId, Texture> textures;
    std::vector<RecordedCall> calls;
    TextureId lastId = 0;
    int maxSide = 4096;
    bool refuseTextures = false;
};
