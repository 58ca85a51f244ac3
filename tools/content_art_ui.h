#pragma once
// The interface pictures drawn by "content ui": the toolkit's widgets, the cursor's sheets and
// the widget gallery's backdrop.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "content_cairo.h"

namespace content {

// The four looks of a control and the interface's palette, shared by every interface picture.
enum class UiLook { Disabled, Normal, Hover, Pressed };
constexpr Rgb kUiTomato{0.91, 0.42, 0.22}, kUiCream{0.99, 0.94, 0.82}, kUiGold{0.98, 0.76, 0.26},
    kUiLeaf{0.38, 0.70, 0.30}, kUiWood{0.78, 0.53, 0.31}, kUiGrey{0.70, 0.67, 0.62};

// The face colour of a control in a look.
Rgb uiLookColour(UiLook look, Rgb base);
// A raised shape in a look: a darker lip below the face (gone when pressed), a shaded face with
// an outline and a gloss band; `shape(dy)` adds the path moved down by dy.
void uiRaised(cairo_t* cr, UiLook look, Rgb base, double top, double bottom, const std::function<void(double)>& shape);
// A raised pill across [x, x + w] x [y, y + h].
void uiPill(cairo_t* cr, UiLook look, Rgb base, double x, double y, double w, double h);
// The career's dinner plate (64 x 64) and its doily frame (96 x 96).
void uiPlate(cairo_t* cr, UiLook look);
void uiDoily(cairo_t* cr, Rgb colour, bool sparkles);
// A round arrow button (34 x 34) pointing at `angle` (0 = up, clockwise); the check mark (44 x 44).
void uiArrow(cairo_t* cr, UiLook look, double angle);
void uiCheckMark(cairo_t* cr);

std::vector<std::string> uiPicturePaths();

}  // namespace content
