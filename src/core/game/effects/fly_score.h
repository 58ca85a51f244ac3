#pragma once
// A text that rises from where points were won or lost: it fades in, holds at full opacity,
// fades out and is then finished (its owner deletes it).
#include "game/model/base.h"

#include <cstdint>
#include <string>

class CFlyScore : public CBase {
public:
    CFlyScore(std::u16string text, double x, double y, double vx, double vy, double fadeIn, double fadeOut,
              double maxAlpha, double hold, uint32_t colour);
    int Load() override { return 0; }
    // Nothing moves or fades while the game's step is 0 (paused).
    void Update() override;
    // In the render pass only.
    void Draw() override;
    bool Finished() const { return finished_; }

    const std::u16string& Text() const { return text_; }
    Point2D Position() const { return Point2D(x_, y_); }
    double Alpha() const { return alpha_; }
    bool Appearing() const { return appearing_; }
    uint32_t Colour() const { return colour_; }

private:
    std::u16string text_;
    double x_, y_, vx_, vy_, fadeIn_, fadeOut_, maxAlpha_, hold_;
    uint32_t colour_;
    double alpha_ = 0;
    bool appearing_ = true;
    bool finished_ = false;
};
