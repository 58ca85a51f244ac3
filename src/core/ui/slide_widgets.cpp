/*
 * Slidable widgets record a base position after their layout loads. Each shift places them at base
 * plus offset, so offsets never add up.
 */
#include "ui/slide_widgets.h"

void cPicture2::LoadLayout(const cXmlNode& element) {
    cPicture::LoadLayout(element);
    RememberPosition();
}

void cPicture2::RememberPosition() {
    // A later call to SetPosition is undone by the next shift unless RememberPosition is called
    // again.
    baseX_ = x_;
    baseY_ = y_;
}

void cPicture2::SetShift(int dx, int dy) { SetPosition(baseX_ + dx, baseY_ + dy); }

void cText2D2::LoadLayout(const cXmlNode& element) {
    cText2D::LoadLayout(element);
    RememberPosition();
}

void cText2D2::RememberPosition() {
    baseX_ = x_;
    baseY_ = y_;
}

void cText2D2::SetShift(int dx, int dy) { SetPosition(baseX_ + dx, baseY_ + dy); }

void cButtonEx2::LoadLayout(const cXmlNode& element) {
    cButtonEx::LoadLayout(element);
    RememberPosition();
}

// The caption carries the button: without a layout of its own it stands on the button.
void cButtonEx2::RememberPosition() {
    // The button's base is taken from its caption, because the caption is what moves.
    baseX_ = Caption().GetX();
    baseY_ = Caption().GetY();
}

void cButtonEx2::SetShift(int dx, int dy) {
    Caption().SetPosition(baseX_ + dx, baseY_ + dy);
    // The mouse is tracked only at offset (0, 0), so a button that is sliding cannot be hovered or
    // clicked.
    tracksMouse_ = dx == 0 && dy == 0;
}
