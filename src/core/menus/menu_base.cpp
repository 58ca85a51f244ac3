/*
 * Drives the life of every menu. The constructor gives the fade, zoom and slide flags to the
 * PanelAnimation, and SetCarrier hooks Step to the carrier picture's frame callback. Open and
 * Leave only set the phase; Step, once per frame, moves from Appearing to Idle to Leaving and back
 * to Appearing, calling the subclass hooks on the way. LoadLayout reads the animation keys first,
 * then the widgets and labels.
 */
#include "menus/menu_base.h"

#include "audio/sound.h"
#include "base/log.h"
#include "menus/ui_interface.h"
#include "resources/xml.h"
#include "ui/button_base.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/slide_widgets.h"
#include "ui/ui_sound.h"

#include <vector>

cMenuBase::cMenuBase(cUInterface& menus, const char* name, bool fades, bool zooms, bool slides)
    : cView(&menus), menus_(menus), animation_(fades, zooms, slides), name_(name), fades_(fades), zooms_(zooms) {}

void cMenuBase::SetCarrier(cPicture* carrier) {
    carrier_ = carrier;
    carrier_->SetFrameCallback([this] { Step(); });
}

void cMenuBase::LoadLayout(const cXmlNode& root) {
    animation_.LoadLayout(root, name_);
    LoadWidgets(root);
    LoadLabels(root);
    ResetAppearance();
}

void cMenuBase::ResetAppearance() {
    animation_.Reset();
    // A step of 0 applies the animation's starting state, before any frame has run.
    animation_.AppearStep(0);
}

void cMenuBase::LoadLabels(const cXmlNode& root) {
    std::vector<const cXmlNode*> elements;
    root.findChildren("Decoration", elements);
    for (const cXmlNode* element : elements) {
        auto* picture = new cPicture2(this);
        picture->LoadLayout(*element);
        // Each decoration and label is registered with the animation according to the menu's fade
        // and zoom flags.
        Animate(picture, picture);
    }
    elements.clear();
    root.findChildren("Label", elements);
    for (const cXmlNode* element : elements) {
        auto* label = new cText2D2(this);
        label->LoadLayout(*element);
        Animate(label, label);
    }
}

// On a fading card they fade (and zoom) with it; on a sliding panel they slide with it.
void cMenuBase::Animate(cControl* control, iSlidable* slidable) {
    if (!fades_) {
        animation_.AddSliding(slidable);
        return;
    }
    animation_.AddFaded(control);
    if (zooms_) animation_.AddScaled(control);
}

bool cMenuBase::LoadChild(const cXmlNode& root, const char* element, iView& widget) {
    const cXmlNode* child = layoutChild(root, element, name_);
    // A missing element returns false and leaves the widget unchanged.
    if (!child) return false;
    widget.LoadLayout(*child);
    return true;
}

void cMenuBase::Open() {
    logWrite("Menus: the %s opens\n", name_.c_str());
    phase_ = Phase::Appearing;
    ResetAppearance();
    Show();
    Enable();
}

void cMenuBase::Leave() {
    // Calling Leave again during a leave does nothing.
    if (phase_ == Phase::Leaving) return;
    phase_ = Phase::Leaving;
}

void cMenuBase::Step() {
    const double dt = GetInterfaceStep();
    switch (phase_) {
        case Phase::Appearing:
            BeforeAppearStep();
            // A hook that changed the phase, such as FinishAppearing, skips this frame's
            // appearance step and AfterAppearStep.
            if (phase_ != Phase::Appearing) return;
            if (AppearStep(dt)) phase_ = Phase::Idle;
            AfterAppearStep(dt);
            break;
        case Phase::Idle: IdleStep(dt); break;
        case Phase::Leaving:
            LeaveStep(dt);
            // The leave continues until DisappearStep reports completion. The phase returns to
            // Appearing before Closed runs, so Closed may Open this menu or another.
            if (!DisappearStep(dt)) return;
            phase_ = Phase::Appearing;
            ResetAppearance();
            Hide();
            Disable();
            Closed();
            break;
    }
}

void cMenuBase::StandardButton(cButtonBase& button) { attachButtonSounds(button); }

void cMenuBase::ArrowButton(cButtonBase& button) {
    button.SetPressedLook(lookWithSound("click_arrow", button.GetPressedLook()));
}

void playSwitchScreen() {
    if (cSound* sound = cSound::Instance()) sound->playSwitchScreen();
}
