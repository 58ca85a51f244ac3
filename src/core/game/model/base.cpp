/*
 * Provides the engine service accessors and the sprite helpers that every game object draws with.
 * Each sprite is centred. In the render pass, a call does nothing without Services, with an empty
 * path, or when the resource cannot be had. Outside the render pass, animation calls only advance
 * their descriptor by SimStep, so frames move the same whether or not pictures load.
 */
#include "game/model/base.h"

#include "engine/anim_bitmap.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/timer.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "resources/resource_manager.h"

// These accessors dereference Services unchecked, so they need a running game.
GE_Render& CBase::render() { return Services->render; }
GE_Timer& CBase::timer() { return Services->timer; }
GE_Input& CBase::input() { return Services->input; }
cResourceManager& CBase::resources() { return Services->resources; }

// 0 in the render pass, so frames advanced in the animation pass are not advanced a second time.
double CBase::AnimStep() { return RenderPass ? 0.0 : SimStep; }

namespace {
SpriteOptions centredSprite(uint32_t colour) {
    SpriteOptions options;
    options.centred = true;
    options.colour = colour;
    return options;
}
}  // namespace

void CBase::DrawPicture(std::string_view path, Point2D at, uint32_t colour) {
    if (!RenderPass || !Services || path.empty()) return;
    if (Bitmap* picture = Services->resources.getBitmap(path))
        Services->render.drawSprite(*picture, at.x, at.y, centredSprite(colour));
}

// The animation pass advances the descriptor without touching the sheet, so the frames move
// the same with and without pictures (and with and without a window).
void CBase::DrawAnimation(std::string_view path, AnimDesc& desc, Point2D at, uint32_t colour, bool loop, double speed) {
    if (!RenderPass) {
        // For example, with animSpeed 0.5 and SimStep 1, the frame moves by 0.5; speed -1 selects
        // the descriptor's own speed.
        advanceFrame(desc, (speed == -1 ? desc.animSpeed : speed) * SimStep, loop, true);
        return;
    }
    if (!Services || path.empty()) return;
    AnimBitmap* sheet = Services->resources.getAnimBitmap(path);
    if (!sheet) return;
    AnimOptions options;
    // timeScale 0 keeps drawAnim from moving frames; they move only in the animation pass.
    options.timeScale = 0;
    options.loop = loop;
    options.speed = speed;
    options.sprite = centredSprite(colour);
    drawAnim(Services->render, *sheet, desc, at.x, at.y, options);
}

void CBase::DrawAnimationMirrored(std::string_view path, AnimDesc& desc, Point2D at, uint32_t colour) {
    if (!RenderPass) {
        // Always loops, at the descriptor's own speed.
        advanceFrame(desc, desc.animSpeed * SimStep, true, true);
        return;
    }
    if (!Services || path.empty()) return;
    AnimBitmap* sheet = Services->resources.getAnimBitmap(path);
    if (!sheet) return;
    AnimOptions options;
    options.timeScale = 0;
    options.sprite = centredSprite(colour);
    options.sprite.mirror = true;
    drawAnim(Services->render, *sheet, desc, at.x, at.y, options);
}

void CBase::DrawScaledPicture(std::string_view path, Point2D at, float scale, uint32_t colour) {
    if (!RenderPass || !Services || path.empty()) return;
    Bitmap* picture = Services->resources.getBitmap(path);
    if (!picture) return;
    SpriteOptions options = centredSprite(colour);
    // At scale 1 the picture is drawn like DrawPicture; any other scale is applied to both axes
    // with linear filtering.
    if (scale != 1.0f) {
        options.scale = std::array<float, 2>{scale, scale};
        options.linearFilter = true;
    }
    Services->render.drawSprite(*picture, at.x, at.y, options);
}

void CBase::DrawAnimationFrame(std::string_view path, const AnimDesc& desc, int frame, Point2D at, uint32_t colour) {
    // The caller's descriptor stays untouched. With speed 0 and no looping, the animation pass
    // advances the copy by nothing.
    AnimDesc still = desc;
    still.frame = frame;
    DrawAnimation(path, still, at, colour, false, 0);
}

Point2D CBase::PictureSize(std::string_view path) {
    // Works in either pass, unlike the drawing calls.
    if (!Services || path.empty()) return Point2D();
    const Bitmap* picture = Services->resources.getBitmap(path);
    return picture ? Point2D(picture->width, picture->height) : Point2D();
}
