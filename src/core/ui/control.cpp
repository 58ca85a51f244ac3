/*
 * Layout and geometry shared by every widget. Position, size and depth change through setters that
 * notify the subclass or the display list.
 */
#include "ui/control.h"

#include "resources/xml.h"
#include "ui/display_list.h"
#include "ui/layout.h"

void iControl::LoadLayout(const cXmlNode& element) {
    // Keys missing from the element keep the current values.
    int x = x_, y = y_, w = w_, h = h_;
    layoutInt(element, u"position_X", x);
    layoutInt(element, u"position_Y", y);
    layoutInt(element, u"size_X", w);
    layoutInt(element, u"size_Y", h);
    layoutDouble(element, u"scale_X", scaleX_);
    layoutDouble(element, u"scale_Y", scaleY_);
    layoutDouble(element, u"angle", angle_);
    layoutColour(element, u"color", color_);
    double deep = deep_;
    layoutDouble(element, u"deep", deep);
    // The values are applied through the setters, so OnPositionChanged and the display-list
    // reposition both run.
    SetPosition(x, y);
    SetSize(w, h);
    SetDepth(deep);
}

void iControl::SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
    OnPositionChanged();
}

void iControl::SetSize(int w, int h) {
    w_ = w;
    h_ = h;
    OnPositionChanged();
}

void iControl::SetDepth(double depth) {
    if (depth == deep_) return;
    deep_ = depth;
    displayList().reposition(this);
}

bool iControl::Contains(ScreenPoint point) const {
    // For example, x 100 with width 21 gives 21 / 2 = 10, so x values from 90 to 110 hit.
    return x_ - w_ / 2 <= point.x && point.x <= x_ + w_ / 2 && y_ - h_ / 2 <= point.y && point.y <= y_ + h_ / 2;
}

void placeChildOnOwner(const iControl& owner, iControl& child) {
    child.SetPosition(owner.GetX(), owner.GetY());
    child.SetDepth(owner.GetDepth() + 1);
}
