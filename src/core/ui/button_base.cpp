/*
 * Runs the button's state machine. Showing, hiding, activation changes, mouse tracking in Update
 * and mouse events each call EnterState, which records the state and queues the matching look
 * callback for the next RunCallbacks. The default looks switch pictureName_ between four picture
 * slots. A click fires only on a left release while the button is Pressed, and a press starts only
 * from Hover.
 */
#include "ui/button_base.h"

#include "resources/xml.h"
#include "ui/layout.h"
#include "ui/ui_sound.h"

cButtonBase::cButtonBase(iView* parent) : cPicture(parent) {
    // Several events share one look: shown, hidden, enabled and leave all show the Normal picture,
    // and release shows Hover.
    onDisabledLook_ = LookCallback(Disabled);
    onEnabledLook_ = LookCallback(Normal);
    onHiddenLook_ = onEnabledLook_;
    onShownLook_ = onEnabledLook_;
    onLeaveLook_ = onEnabledLook_;
    onHoverLook_ = LookCallback(Hover);
    onReleasedLook_ = onHoverLook_;
    onPressedLook_ = LookCallback(Pressed);
}

int cButtonBase::LookIndex(int look) {
    // Any state other than Disabled, Hover and Pressed, Hidden included, maps to slot 1.
    switch (look) {
        case Disabled: return 0;
        case Hover: return 2;
        case Pressed: return 3;
        default: return 1;
    }
}

UiCallback cButtonBase::LookCallback(int look) {
    return [this, look](cControl&) {
        ApplyLook(look);
        return true;
    };
}

void cButtonBase::ApplyLook(int look) { pictureName_ = lookPictures_[LookIndex(look)]; }

void cButtonBase::SetLookPicture(int look, const std::string& name) { lookPictures_[LookIndex(look)] = name; }
const std::string& cButtonBase::GetLookPicture(int look) const { return lookPictures_[LookIndex(look)]; }

void cButtonBase::SetEveryLook(const UiCallback& look) {
    onDisabledLook_ = onEnabledLook_ = onHiddenLook_ = onShownLook_ = look;
    onHoverLook_ = onLeaveLook_ = onPressedLook_ = onReleasedLook_ = look;
}

void cButtonBase::LoadLayout(const cXmlNode& element) {
    cPicture::LoadLayout(element);
    layoutName(element, u"namePicDisabled", lookPictures_[0]);
    layoutName(element, u"namePicNormal", lookPictures_[1]);
    layoutName(element, u"namePicHover", lookPictures_[2]);
    layoutName(element, u"namePicPressed", lookPictures_[3]);
}

void cButtonBase::EnterState(int state, const UiCallback& look) {
    state_ = state;
    // A press does not outlive the button being hidden or disabled.
    if (state == Disabled || state == Hidden) pressed_ = false;
    callbacks_.queue(look);
}

void cButtonBase::Appeared() {
    EnterState(Normal, onShownLook_);
    // Normal is entered first and Disabled after it, so both looks are queued in order and an
    // inactive button ends on the disabled look.
    if (!isActive()) EnterState(Disabled, onDisabledLook_);
}

void cButtonBase::Disappeared() { EnterState(Hidden, onHiddenLook_); }

void cButtonBase::ActivationChanged() {
    if (isActive()) {
        EnterState(Normal, onEnabledLook_);
        // An active button that is not displayed ends in Hidden, so Update skips tracking for it.
        if (!isDisplayed()) EnterState(Hidden, onHiddenLook_);
    } else {
        EnterState(Disabled, onDisabledLook_);
    }
}

void cButtonBase::ParentActivated() {
    cPicture::ParentActivated();
    ActivationChanged();
}

void cButtonBase::Enable() {
    cPicture::Enable();
    ActivationChanged();
}

void cButtonBase::ParentDeactivated() {
    cPicture::ParentDeactivated();
    ActivationChanged();
}

void cButtonBase::Disable() {
    cPicture::Disable();
    ActivationChanged();
}

void cButtonBase::TrackMouse() {
    // Tracking needs full opacity; a button with any transparency falls back to Normal.
    if (tracksMouse_ && GetAlpha() == 255) {
        if (HitTest(GetMousePosition())) {
            if (state_ == Normal) EnterState(Hover, onHoverLook_);
        } else if (state_ == Hover) {
            EnterState(Normal, onLeaveLook_);
        } else if (state_ == Pressed) {
            // A press dragged off the button decays to Normal over two frames and does not click.
            EnterState(Hover, onReleasedLook_);
        }
    } else if (state_ != Normal) {
        EnterState(Normal, onLeaveLook_);
    }
}

void cButtonBase::Update() {
    if (state_ != Disabled && state_ != Hidden) {
        RunFrameCallback();
        TrackMouse();
    }
    if (state_ != Hidden) FollowChildren();
    RunCallbacks();
    cControl::Update();
}

void cButtonBase::OnMouseEvent(MouseEvent event) {
    if (state_ == Disabled || state_ == Hidden) return;
    if (event == MouseEvent::LeftDown && state_ == Hover) {
        pressed_ = true;
        EnterState(Pressed, onPressedLook_);
        // The handler is copied before it runs, so it may replace onPress_ without destroying the
        // function that is running.
        if (const Handler handler = onPress_) handler();
    } else if (event == MouseEvent::LeftUp) {
        pressed_ = false;
        // Any left release clears pressed_, but only a release from Pressed clicks.
        if (state_ != Pressed) return;
        EnterState(Hover, onReleasedLook_);
        Clicked();
    }
}

void cButtonBase::Clicked() {
    if (const Handler handler = onClick_) handler();
}

void attachButtonSounds(cButtonBase& button) {
    // Wraps the hover and press looks set at the time of the call, so any look set later replaces
    // the sound along with it.
    button.SetHoverLook(lookWithSound("activate_button", button.GetHoverLook()));
    button.SetPressedLook(lookWithSound("click_button", button.GetPressedLook()));
}
