#pragma once
// The widgets of the animated menus and panels: they remember their layout position and can be
// slid vertically from it.
#include "ui/button_ex.h"
#include "ui/picture.h"
#include "ui/text.h"

class iSlidable {
public:
    virtual ~iSlidable() = default;
    // Moves the widget to its layout position plus (0, offset).
    void SetSlide(int offset) { SetShift(0, offset); }
    // Moves the widget to its layout position plus (dx, dy).
    virtual void SetShift(int dx, int dy) = 0;
};

class cPicture2 : public cPicture, public iSlidable {
public:
    using cPicture::cPicture;
    void LoadLayout(const cXmlNode& element) override;
    void SetShift(int dx, int dy) override;
    // Takes the current position as the layout position.
    void RememberPosition();

private:
    int baseX_ = 0, baseY_ = 0;
};

class cText2D2 : public cText2D, public iSlidable {
public:
    using cText2D::cText2D;
    void LoadLayout(const cXmlNode& element) override;
    void SetShift(int dx, int dy) override;
    void RememberPosition();

private:
    int baseX_ = 0, baseY_ = 0;
};

// Slides its caption (the button follows it when drawn) and ignores the mouse while moved.
class cButtonEx2 : public cButtonEx, public iSlidable {
public:
    using cButtonEx::cButtonEx;
    void LoadLayout(const cXmlNode& element) override;
    void SetShift(int dx, int dy) override;
    void RememberPosition();

private:
    int baseX_ = 0, baseY_ = 0;
};
