/*
 * Moves the cursor widget to the mouse on each update and runs a small state machine. The left
 * button switches between Pressed and Normal. Update switches between Normal and Hover by scanning
 * the display list for a hovered clickable widget. Each switch queues a callback before Update
 * calls RunCallbacks; the default callbacks only change which animation plays.
 */
#include "ui/cursor.h"

#include "resources/resource_manager.h"
#include "resources/xml.h"
#include "ui/display_list.h"
#include "ui/layout.h"

namespace {
// Above every menu, panel and widget.
constexpr double kCursorDepth = 1.0e6;
}  // namespace

bool cursorTreatsAsClickable(ViewType type) {
    switch (type) {
        case ViewType::Button:
        case ViewType::ButtonEx:
        case ViewType::Reserved:
        case ViewType::ListBox:
        case ViewType::CheckButton:
        case ViewType::ButtonLevel: return true;
        default: return false;
    }
}

cCursorPicture::cCursorPicture(iView* parent) : cAnimPicture(parent) {
    SetDepth(kCursorDepth);
    // Leave and release copy this callback, so all three share one target and count as one
    // callback in the queue. A leave queued while shown is still waiting moves that entry instead
    // of adding a second one. onHidden_ starts unset, so queuing it does nothing until it is set.
    onShown_ = [this](cControl&) {
        PlayAnimation(normalAnimation_);
        return true;
    };
    onLeaveCursor_ = onShown_;
    onRelease_ = onShown_;
    onOver_ = [this](cControl&) {
        PlayAnimation(hoverAnimation_);
        return true;
    };
    onPress_ = [this](cControl&) {
        PlayAnimation(pressedAnimation_);
        return true;
    };
}

void cCursorPicture::LoadLayout(const cXmlNode& element) {
    cAnimPicture::LoadLayout(element);
    layoutName(element, u"namePicNormal", normalAnimation_);
    layoutName(element, u"namePicHover", hoverAnimation_);
    layoutName(element, u"namePicPressed", pressedAnimation_);
}

void cCursorPicture::PlayAnimation(const std::string& name) {
    // Replaying the current animation does not restart it.
    if (name == pictureName_) return;
    pictureName_ = name;
    currentFrame_ = 0;
}

bool cCursorPicture::OverClickable() const {
    for (const iView* view : displayList().entries()) {
        if (!view || view == this || !view->isDisplayed() || !cursorTreatsAsClickable(view->GetType())) continue;
        // The cast relies on every type that cursorTreatsAsClickable accepts being an iControl.
        if (static_cast<const iControl*>(view)->GetState() == Hover) return true;
    }
    return false;
}

void cCursorPicture::Update() {
    RunFrameCallback();
    const ScreenPoint mouse = GetMousePosition();
    SetPosition(mouse.x, mouse.y);
    const bool over = forcedOver_ || OverClickable();
    // Hover and leave switch only from Normal or Hover, so a held press keeps the pressed look
    // until LeftUp.
    if (over && state_ == Normal) {
        state_ = Hover;
        callbacks_.queue(onOver_);
    } else if (!over && state_ == Hover) {
        state_ = Normal;
        callbacks_.queue(onLeaveCursor_);
    }
    AdvanceFrame();
    RunCallbacks();
    cControl::Update();
}

void cCursorPicture::OnMouseEvent(MouseEvent event) {
    if (state_ == Hidden) return;
    if (event == MouseEvent::LeftDown) {
        state_ = Pressed;
        callbacks_.queue(onPress_);
    } else if (event == MouseEvent::LeftUp) {
        // Release returns to Normal even over a widget; the next Update moves the cursor on to
        // Hover.
        state_ = Normal;
        callbacks_.queue(onRelease_);
    }
}

void cCursorPicture::Appeared() {
    state_ = Normal;
    callbacks_.queue(onShown_);
}

void cCursorPicture::Disappeared() {
    state_ = Hidden;
    callbacks_.queue(onHidden_);
}

void cCursorPicture::AcquireResources() {
    for (const std::string* sheet : {&normalAnimation_, &pressedAnimation_})
        if (!sheet->empty()) resourceManager().holdAnimBitmap(*sheet);
}

void cCursorPicture::ReleaseResources() {
    for (const std::string* sheet : {&normalAnimation_, &pressedAnimation_})
        if (!sheet->empty()) resourceManager().releaseAnimBitmap(*sheet);
}

cCursor::cCursor() : cCursorPicture(nullptr) { RegisterInstance(this); }

void cCursor::SetLarge(bool large) {
    const double scale = large ? 2.0 : 1.0;
    SetScaleX(scale);
    SetScaleY(scale);
}

void cCursor::LoadLayout() {
    // If the file does not load, the cursor keeps its current layout.
    if (auto document = loadLayoutDocument("data/config/cursor.xml")) cCursorPicture::LoadLayout(*document);
}
