#pragma once
// A text that flies up from where points were scored and fades.
#include "game/model/base.h"

#include <string>

class CFlyScore : public CBase {
public:
    CFlyScore(std::u16string text, double x, double y, double vx, double vy, double fadeIn, double fadeOut,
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
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    bool Finished() const { return true; }

private:
    std::u16string text_;
    double x_, y_, vx_, vy_, fadeIn_, fadeOut_, maxAlpha_, hold_;
    uint32_t colour_;
};
