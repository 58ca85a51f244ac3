#pragma once
// A button with a check mark that toggles on every click (after the click handler ran, so the
// handler reads the value from before the click).
#include "ui/button_base.h"
#include "ui/slide_widgets.h"

class cCheckButton : public cButtonBase {
public:
    explicit cCheckButton(iView* parent);

    ViewType GetType() const override { return ViewType::CheckButton; }
    // The button keys and the check mark from "PictureFlag".
    void LoadLayout(const cXmlNode& element) override;

    bool IsChecked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }
    cPicture2& Flag() { return *flag_; }

    void AcquireResources() override;
    void ReleaseResources() override;

protected:
    void FollowChildren() override;
    void Clicked() override;

private:
    cPicture2* flag_;
    bool checked_ = false;
};
