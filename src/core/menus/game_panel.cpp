/*
 * Gives the panels over the restaurant their shared lifecycle. LoadFromFile reads the animation
 * keys and fade speeds, then hands the root to the subclass's LoadPanel. Open resets the animation
 * and shows the panel; while the carrier picture is displayed, the appear callback freezes the
 * game each frame until the appearance completes. StartDisappear replaces the carrier's frame
 * callback with a fade-out that plays its sound once and closes the panel when the subclass's
 * Disappeared agrees. Close clears the callback and resets the animation for the next opening.
 */
#include "menus/game_panel.h"

#include "base/log.h"
#include "engine/timer.h"
#include "game/model/counters.h"
#include "resources/xml.h"
#include "ui/button_base.h"
#include "ui/layout.h"
#include "ui/ui_sound.h"

void FreezeGame() {
    // A zero FrameStep stops game time for this frame, and Paused stops the simulation;
    // UnfreezeGame only lifts Paused.
    FrameStep = 0;
    Paused = true;
}

void UnfreezeGame() { Paused = false; }

// A document with no children counts as empty, so callers get null instead of a root to read.
const cXmlNode* rootElement(const cXmlNode& document) { return document.children().empty() ? nullptr : &document; }

void loadWidget(iView& widget, const cXmlNode& element, const char* name, const std::string& owner) {
    if (const cXmlNode* child = layoutChild(element, name, owner)) widget.LoadLayout(*child);
}

cGamePanel::cGamePanel(cGameInterface& owner, iView* parent, const std::string& name)
    : cView(parent), owner_(owner), name_(name) {
    freeze_ = [] { FreezeGame(); };
    appear_ = [this](cControl&) {
        // A leaving or hidden panel reports its appearance as finished, so the appearance does not
        // run against the disappearance.
        if (disappearing_ || !IsVisible()) return true;
        FreezeGame();
        return AppearStep(GetInterfaceStep());
    };
    Hide();
    Disable();
}

void cGamePanel::LoadFromFile(const std::string& path) {
    std::unique_ptr<cXmlNode> document = loadLayoutDocument(path);
    const cXmlNode* top = document ? rootElement(*document) : nullptr;
    if (!top) return;
    const cXmlNode& root = *top;
    animation_.LoadLayout(root, name_);
    layoutDouble(root, u"FadeSpeedAppear", fadeSpeedAppear_);
    layoutDouble(root, u"FadeSpeedDisappear", fadeSpeedDisappear_);
    // A missing, zero, negative or NaN speed fails the comparison and falls back to 255.
    if (!(fadeSpeedAppear_ > 0)) fadeSpeedAppear_ = 255;
    if (!(fadeSpeedDisappear_ > 0)) fadeSpeedDisappear_ = 255;
    LoadPanel(root);
}

void cGamePanel::SetCarrier(cPicture* carrier) {
    carrier_ = carrier;
    carrier_->SetOnShow(appear_);
}

void cGamePanel::AddWidget(cControl* widget, bool zooms) {
    animation_.AddFaded(widget);
    if (zooms) animation_.AddScaled(widget);
}

void cGamePanel::Open() {
    logWrite("In-game interface: %s opens\n", name_.c_str());
    animation_.Reset();
    animation_.AppearStep(0);
    disappearing_ = false;
    appearSoundPlayed_ = disappearSoundPlayed_ = false;
    if (carrier_) {
        // Keeps the game frozen every frame the panel is open, even after the appearance has
        // finished.
        carrier_->SetFrameCallback(freeze_);
        // Opened again while still displayed: the carrier does not appear anew.
        if (carrier_->isDisplayed() && IsVisible()) carrier_->QueueCallback(appear_);
    }
    Show();
    Enable();
}

void cGamePanel::Close() {
    disappearing_ = false;
    if (carrier_) carrier_->SetFrameCallback(nullptr);
    Hide();
    Disable();
    animation_.Reset();
}

bool cGamePanel::AppearStep(double dt) { return animation_.AppearStep(dt); }

void cGamePanel::StartDisappear() {
    // A second call, or a panel without a carrier, is ignored, so the fade-out callback is
    // installed only once.
    if (disappearing_ || !carrier_) return;
    disappearing_ = true;
    carrier_->SetFrameCallback([this] {
        FreezeGame();
        const double dt = GetInterfaceStep();
        PlayOnce(disappearSoundPlayed_, "panel_disappear");
        // Until the fade-out completes the frame ends here; after that Disappeared is asked every
        // frame, so a panel can hold off Close.
        if (!animation_.DisappearStep(dt)) return;
        if (Disappeared(dt)) Close();
    });
}

void cGamePanel::PlayOnce(bool& played, const char* sound) {
    if (played) return;
    played = true;
    playUiSound(sound);
}

bool cGamePanel::LoadedFrom(const cXmlNode& root, const char* name, iView& widget) {
    const cXmlNode* child = layoutChild(root, name, name_);
    if (child) widget.LoadLayout(*child);
    // The result lets a panel tell which optional widgets its file defines.
    return child != nullptr;
}

// Buttons of a panel that is already leaving do nothing.
void cGamePanel::AttachButton(cButtonBase& button, Handler onClick) {
    attachButtonSounds(button);
    button.SetOnClick([this, onClick] {
        if (!disappearing_ && onClick) onClick();
    });
}
