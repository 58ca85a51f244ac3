/*
 * Moves a floating text by its velocity each SimStep. Its alpha rises by fadeIn per step up to
 * maxAlpha, holds there, then falls by fadeOut until it drops below zero and the text is marked
 * finished. Draw looks up the font on every call and places the clamped alpha in the colour's top
 * byte, keeping the given RGB.
 */
#include "game/effects/fly_score.h"

#include "engine/font.h"
#include "engine/render.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "resources/resource_manager.h"

#include <cmath>

namespace {
constexpr const char* kFontPicture = "data/game/interface/font_flyscore.dds";
constexpr const char* kFontTable = "data/game/interface/font_flyscore.ufpt";
}  // namespace

CFlyScore::CFlyScore(std::u16string text, double x, double y, double vx, double vy, double fadeIn, double fadeOut,
                     double maxAlpha, double hold, uint32_t colour)
    : text_(std::move(text)),
      x_(x),
      y_(y),
      vx_(vx),
      vy_(vy),
      fadeIn_(fadeIn),
      fadeOut_(fadeOut),
      maxAlpha_(maxAlpha),
      hold_(hold),
      colour_(colour) {}

void CFlyScore::Update() {
    const double step = SimStep;
    if (step == 0 || finished_) return;
    x_ += vx_ * step;
    y_ += vy_ * step;
    if (appearing_) {
        alpha_ += fadeIn_ * step;
        // The hold only counts down once alpha is capped. Example: fadeIn 51, maxAlpha 255: after
        // five steps alpha is exactly 255 and still appearing. The sixth step caps it and takes
        // the first hold tick.
        if (alpha_ <= maxAlpha_) return;
        alpha_ = maxAlpha_;
        hold_ -= step;
        if (hold_ <= 0) appearing_ = false;
        return;
    }
    alpha_ -= fadeOut_ * step;
    if (alpha_ >= 0) return;
    alpha_ = 0;
    finished_ = true;
}

void CFlyScore::Draw() {
    if (!RenderPass || !Services || text_.empty()) return;
    cFont* font = Services->resources.getFont(kFontPicture, kFontTable);
    if (!font) return;
    const double shown = alpha_ < 0 ? 0 : (alpha_ > 255 ? 255 : alpha_);
    // The alpha is clamped to 0..255 and truncated into the top byte; the lower 24 bits come from
    // colour_.
    const uint32_t colour = (static_cast<uint32_t>(std::trunc(shown)) << 24) | (colour_ & 0x00FFFFFFu);
    font->drawText(Services->render, text_, x_, y_, 1.0, false, true, colour, 0, kAlignOneLine);
}
