#pragma once
// A push button with four looks and an optional caption whose font follows the look.
#include "ui/button_base.h"
#include "ui/text.h"

#include <string>

class cButton : public cButtonBase {
public:
    explicit cButton(iView* parent);

    ViewType GetType() const override { return ViewType::Button; }
    // The button keys, "nameFontDisabled" ... "nameFontPressed", and the caption from "Text".
    void LoadLayout(const cXmlNode& element) override;
    void ApplyLook(int look) override;

    cText2D& Caption() { return *caption_; }
    void SetLookFont(int look, const std::string& name) { lookFonts_[LookIndex(look)] = name; }
    const std::string& GetLookFont(int look) const { return lookFonts_[LookIndex(look)]; }

    void AcquireResources() override;
    void ReleaseResources() override;

protected:
    void FollowChildren() override;

private:
    cText2D* caption_;
    std::string lookFonts_[4];
};
