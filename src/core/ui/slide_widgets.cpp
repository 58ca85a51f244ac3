#include "ui/slide_widgets.h"

void cPicture2::LoadLayout(const cXmlNode& element) {
    cPicture::LoadLayout(element);
    RememberPosition();
}

void cPicture2::RememberPosition() {
    baseX_ = x_;
    baseY_ = y_;
}

void cPicture2::SetSlide(int offset) { SetPosition(baseX_, baseY_ + offset); }

void cText2D2::LoadLayout(const cXmlNode& element) {
    cText2D::LoadLayout(element);
    RememberPosition();
}

void cText2D2::RememberPosition() {
    baseX_ = x_;
    baseY_ = y_;
}

void cText2D2::SetSlide(int offset) { SetPosition(baseX_, baseY_ + offset); }

void cButtonEx2::LoadLayout(const cXmlNode& element) {
    cButtonEx::LoadLayout(element);
    RememberPosition();
}

// The caption carries the button: without a layout of its own it stands on the button.
void cButtonEx2::RememberPosition() {
    baseX_ = Caption().GetX();
    baseY_ = Caption().GetY();
}

void cButtonEx2::SetSlide(int offset) {
    Caption().SetPosition(baseX_, baseY_ + offset);
    tracksMouse_ = offset == 0;
}
