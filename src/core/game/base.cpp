/*
 * Gives game objects the engine services held by the global G, and draws pictures and animations
 * by path through its resource manager. Drawing happens only in the render pass; outside it,
 * DrawAnimation only advances the descriptor by SimStep.
 */
#include "game/base.h"

#include "app/globals.h"
#include "engine/anim_bitmap.h"
#include "game/counters.h"

GE_Render& CBase::render() { return G->render; }
GE_Timer& CBase::timer() { return G->timer; }
GE_Input& CBase::input() { return G->input; }
cResourceManager& CBase::resources() { return G->resources; }

// Zero during the render pass, so animation time is added only in the other pass.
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
    if (!RenderPass || !G || path.empty()) return;
    if (Bitmap* picture = G->resources.getBitmap(path))
        G->render.drawSprite(*picture, at.x, at.y, centredSprite(colour));
}

// The animation pass advances the descriptor without touching the sheet, so the frames move
// the same with and without pictures (and with and without a window).
void CBase::DrawAnimation(std::string_view path, AnimDesc& desc, Point2D at, uint32_t colour, bool loop, double speed) {
    if (!RenderPass) {
        // A speed of -1 takes the descriptor's own speed: animSpeed 0.5 with SimStep 2 advances
        // one frame.
        advanceFrame(desc, (speed == -1 ? desc.animSpeed : speed) * SimStep, loop, true);
        return;
    }
    if (!G || path.empty()) return;
    AnimBitmap* sheet = G->resources.getAnimBitmap(path);
    if (!sheet) return;
    AnimOptions options;
    // The draw itself adds no time, because the frame was already moved outside the render pass.
    options.timeScale = 0;
    options.loop = loop;
    options.speed = speed;
    options.sprite = centredSprite(colour);
    drawAnim(G->render, *sheet, desc, at.x, at.y, options);
}

void CBase::DrawAnimationFrame(std::string_view path, const AnimDesc& desc, int frame, Point2D at, uint32_t colour) {
    // A copy with the frame set, so the caller's descriptor is left as it was.
    AnimDesc still = desc;
    still.frame = frame;
    DrawAnimation(path, still, at, colour, false, 0);
}

Point2D CBase::PictureSize(std::string_view path) {
    // Gives a zero size when there is no picture to measure.
    if (!G || path.empty()) return Point2D();
    const Bitmap* picture = G->resources.getBitmap(path);
    return picture ? Point2D(picture->width, picture->height) : Point2D();
}
