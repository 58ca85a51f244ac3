/*
 * A button whose check mark child is shown only while it is checked; each click toggles it, and
 * FollowChildren syncs the mark.
 */
#include "ui/check_button.h"

#include "ui/layout.h"

// The mark is hidden from the start, until the first FollowChildren shows it for a checked button.
cCheckButton::cCheckButton(iView* parent) : cButtonBase(parent), flag_(new cPicture2(this)) { flag_->Hide(); }

void cCheckButton::LoadLayout(const cXmlNode& element) {
    cButtonBase::LoadLayout(element);
    placeChildOnOwner(*this, *flag_);
    flag_->RememberPosition();
    if (const cXmlNode* flag = optionalLayoutChild(element, "PictureFlag")) flag_->LoadLayout(*flag);
}

void cCheckButton::FollowChildren() {
    flag_->SetColor(color_);
    if (checked_)
        flag_->Show();
    else
        flag_->Hide();
}

void cCheckButton::Clicked() {
    cButtonBase::Clicked();
    checked_ = !checked_;
}

void cCheckButton::AcquireResources() {
    for (const std::string& picture : lookPictures_) acquireViewPicture(picture);
}

void cCheckButton::ReleaseResources() {
    for (const std::string& picture : lookPictures_) releaseViewPicture(picture);
}
