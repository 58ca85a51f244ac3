#pragma once
// The common shape of a menu or panel: a view whose widgets are its children, laid out from one
// document, with one carrier picture whose frame callback runs the menu's life: the appearance
// (fade, zoom and slide as the menu asks), then its idle frames, then, once a button asked to
// leave, the disappearance, after which the menu hides and disables itself and hands over.
#include "ui/panel_animation.h"
#include "ui/view.h"

#include <string>

class cButtonBase;
class cControl;
class iSlidable;
class cPicture;
class cUInterface;
class cXmlNode;
class iControl;

class cMenuBase : public cView {
public:
    enum class Phase { Appearing, Idle, Leaving };

    cMenuBase(cUInterface& menus, const char* name, bool fades, bool zooms, bool slides);

    // The animation keys of the root, then the menu's widgets, then the state before showing.
    void LoadLayout(const cXmlNode& root) override;

    // Shows and enables the menu with its appearance from the start.
    void Open();
    // Starts the disappearance; Closed runs when it is complete.
    void Leave();
    Phase CurrentPhase() const { return phase_; }
    bool Leaving() const { return phase_ == Phase::Leaving; }
    const std::string& Name() const { return name_; }
    const PanelAnimation& Animation() const { return animation_; }

protected:
    virtual void LoadWidgets(const cXmlNode& root) = 0;
    // Every frame of the appearance, before its step (the main menu's bookkeeping).
    virtual void BeforeAppearStep() {}
    virtual void AfterAppearStep(double) {}
    virtual void IdleStep(double) {}
    virtual void LeaveStep(double) {}
    // One step of the appearance or disappearance; true when it is complete. By default the
    // panel animation of the root's keys.
    virtual bool AppearStep(double dt) { return animation_.AppearStep(dt); }
    virtual bool DisappearStep(double dt) { return animation_.DisappearStep(dt); }
    // The state before an appearance (by default the animation's: transparent, zoomed, slid).
    virtual void ResetAppearance();
    // The disappearance is complete: the menu is hidden and disabled; open what follows.
    virtual void Closed() = 0;

    // The carrier picture: its frame callback runs the menu.
    void SetCarrier(cPicture* carrier);
    // Loads the widget from the root's child element of that name (a missing one is logged and
    // leaves the widget at its defaults).
    bool LoadChild(const cXmlNode& root, const char* element, iView& widget);
    // The menus' look of a button: the hover and press sounds.
    static void StandardButton(cButtonBase& button);
    // The arrow buttons' look: only the press sound "click_arrow".
    static void ArrowButton(cButtonBase& button);
    void FinishAppearing() { phase_ = Phase::Idle; }
    // The layout's "Decoration" pictures and "Label" texts (titles, captions, explanations): they
    // move with the menu as its animation does.
    void LoadLabels(const cXmlNode& root);
    void Animate(cControl* control, iSlidable* slidable);

    cUInterface& menus_;
    PanelAnimation animation_;

private:
    void Step();

    std::string name_;
    bool fades_, zooms_;
    cPicture* carrier_ = nullptr;
    Phase phase_ = Phase::Appearing;
};

// Plays one of the screen-switch sounds when the sound catalogue exists.
void playSwitchScreen();
