#pragma once
// The game's mouse cursor: an animated picture that follows the mouse, drawn above everything.
// It plays one of three animations (normal, hover, pressed), each frame drawn with the tip at
// its centre: hover while the mouse is over a clickable widget or the game says it is over an
// object of the restaurant, pressed while the left button is held.
#include "ui/anim_picture.h"
#include "ui/singleton.h"

#include <string>

// The cursor widget: its state is Hidden, Normal, Over (3) or Pressed (4).
class cCursorPicture : public cAnimPicture {
public:
    explicit cCursorPicture(iView* parent);

    ViewType GetType() const override { return ViewType::Cursor; }
    // The animated picture keys and "namePicNormal", "namePicHover", "namePicPressed".
    void LoadLayout(const cXmlNode& element) override;
    void Update() override;
    void OnMouseEvent(MouseEvent event) override;

    // Keeps the over look while set, whatever is under the mouse.
    void SetForcedOver(bool forced) { forcedOver_ = forced; }
    bool ForcedOver() const { return forcedOver_; }

    void SetOnHidden(const UiCallback& callback) { onHidden_ = callback; }
    void SetOnShown(const UiCallback& callback) { onShown_ = callback; }
    void SetOnOver(const UiCallback& callback) { onOver_ = callback; }
    void SetOnLeave(const UiCallback& callback) { onLeaveCursor_ = callback; }
    void SetOnPress(const UiCallback& callback) { onPress_ = callback; }
    void SetOnRelease(const UiCallback& callback) { onRelease_ = callback; }

    const std::string& NormalAnimation() const { return normalAnimation_; }
    const std::string& HoverAnimation() const { return hoverAnimation_; }
    const std::string& PressedAnimation() const { return pressedAnimation_; }
    // Starts the named animation from its first frame.
    void PlayAnimation(const std::string& name);

    void AcquireResources() override;
    void ReleaseResources() override;

protected:
    void Appeared() override;
    void Disappeared() override;

private:
    bool OverClickable() const;

    std::string normalAnimation_, hoverAnimation_, pressedAnimation_;
    UiCallback onHidden_, onShown_, onOver_, onLeaveCursor_, onPress_, onRelease_;
    bool forcedOver_ = false;
};

// Is a widget of this type one the cursor shows its over look for while it is hovered?
bool cursorTreatsAsClickable(ViewType type);

// The cursor of the game: one for the run, laid out from "data/config/cursor.xml".
class cCursor : public cCursorPicture, public iSingleton<cCursor> {
public:
    cCursor();

    // Reads the cursor's layout file through the resource manager.
    void LoadLayout();
    using cCursorPicture::LoadLayout;
    // The game tells the cursor whether an object of the restaurant is under it.
    void SetObjectHovered(bool hovered) { SetForcedOver(hovered); }
    // The larger cursor: the same pictures at twice their size, the tip where it was (the tip
    // is each frame's centre, and the picture grows about it).
    void SetLarge(bool large);
    bool Large() const { return GetScaleX() > 1.0; }
};
