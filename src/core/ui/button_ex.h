#pragma once
// A text button whose width follows its caption: a middle picture cut to the caption's width
// between two end caps, each with four looks.
#include "ui/button_base.h"
#include "ui/text.h"

#include <string>

class cButtonEx : public cButtonBase {
public:
    explicit cButtonEx(iView* parent);

    ViewType GetType() const override { return ViewType::ButtonEx; }
    // The button keys for the middle, "namePic<Look>Left" and "namePic<Look>Right" for the caps,
    // "nameFont<Look>", and the children "Text", "PictureLeft" and "PictureRight".
    void LoadLayout(const cXmlNode& element) override;
    void ApplyLook(int look) override;

    cText2D& Caption() { return *caption_; }
    cPicture& LeftCap() { return *leftCap_; }
    cPicture& RightCap() { return *rightCap_; }
    void SetCapPicture(bool left, int look, const std::string& name);
    void SetLookFont(int look, const std::string& name) { lookFonts_[LookIndex(look)] = name; }

    // Moves the button to its caption, sizes it to the caption's width in the normal font and
    // the middle picture's height, and places the caps at its ends.
    void LayOut();

    void Draw(GE_Render& render) override;
    void AcquireResources() override;
    void ReleaseResources() override;

protected:
    bool HitTest(ScreenPoint point) const override;
    void FollowChildren() override;

private:
    cText2D* caption_;
    cPicture* leftCap_;
    cPicture* rightCap_;
    std::string leftPictures_[4];
    std::string rightPictures_[4];
    std::string lookFonts_[4];
};
