#pragma once
// The push-button state machine shared by every button: Disabled while not active, Hidden while
// not displayed, Normal, Hover while the mouse is over it, Pressed between a press on it and the
// release. Every transition queues a look callback; by default a look sets the pictures (and
// fonts) of that look. A release over the button clicks it.
#include "ui/picture.h"

#include <string>

class cButtonBase : public cPicture {
public:
    explicit cButtonBase(iView* parent);

    // The common keys, "namePicture", then "namePicDisabled", "namePicNormal", "namePicHover"
    // and "namePicPressed".
    void LoadLayout(const cXmlNode& element) override;
    void Update() override;
    void OnMouseEvent(MouseEvent event) override;

    void ParentActivated() override;
    void ParentDeactivated() override;
    void Enable() override;
    void Disable() override;

    void SetOnPress(const Handler& handler) { onPress_ = handler; }
    void SetOnClick(const Handler& handler) { onClick_ = handler; }
    void SetDisabledLook(const UiCallback& look) { onDisabledLook_ = look; }
    void SetEnabledLook(const UiCallback& look) { onEnabledLook_ = look; }
    void SetHiddenLook(const UiCallback& look) { onHiddenLook_ = look; }
    void SetShownLook(const UiCallback& look) { onShownLook_ = look; }
    void SetHoverLook(const UiCallback& look) { onHoverLook_ = look; }
    void SetLeaveLook(const UiCallback& look) { onLeaveLook_ = look; }
    void SetPressedLook(const UiCallback& look) { onPressedLook_ = look; }
    void SetReleasedLook(const UiCallback& look) { onReleasedLook_ = look; }
    const UiCallback& GetHoverLook() const { return onHoverLook_; }
    const UiCallback& GetPressedLook() const { return onPressedLook_; }
    // The same look in every slot: the button keeps one look whatever happens (the gallery).
    void SetEveryLook(const UiCallback& look);
    // A callback that applies one of the four looks (Disabled, Normal, Hover, Pressed).
    UiCallback LookCallback(int look);
    // Sets the pictures (and fonts) of the look at once.
    virtual void ApplyLook(int look);

    // The picture names of the four looks, by state (Disabled, Normal, Hover, Pressed).
    void SetLookPicture(int look, const std::string& name);
    const std::string& GetLookPicture(int look) const;
    bool IsPressed() const { return pressed_; }

protected:
    void Appeared() override;
    void Disappeared() override;
    // The hit area; the rectangle unless a button has a wider one.
    virtual bool HitTest(ScreenPoint point) const { return Contains(point); }
    // Owned children take the button's colour (and more) while it is not hidden.
    virtual void FollowChildren() {}
    // A press released over the button.
    virtual void Clicked();
    static int LookIndex(int look);
    void EnterState(int state, const UiCallback& look);

    UiCallback onDisabledLook_, onEnabledLook_, onHiddenLook_, onShownLook_;
    UiCallback onHoverLook_, onLeaveLook_, onPressedLook_, onReleasedLook_;
    Handler onPress_, onClick_;
    std::string lookPictures_[4];  // Disabled, Normal, Hover, Pressed
    bool pressed_ = false;

private:
    void TrackMouse();
    void ActivationChanged();
};

// Menus' buttons: the hover look also plays "activate_button", the pressed look "click_button".
void attachButtonSounds(cButtonBase& button);
