/*
 * Implements the picture widget that other picture-like widgets build on. Show, Hide and the
 * parent notifications compare isDisplayed before and after the base call; a real change sets the
 * state to Normal or Hidden and queues onShow_ or onHide_. Each Update runs the frame callback,
 * moves between Normal and Hover as the mouse enters or leaves, drains the callback queue, then
 * lets the base update the children. Drawing looks the bitmap up by name on every call, and
 * resources are held or released by name.
 */
#include "ui/picture.h"

#include "engine/render.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"
#include "ui/layout.h"

#include <algorithm>

cPicture::cPicture(iView* parent) : cControl(parent) {}

void cPicture::LoadLayout(const cXmlNode& element) {
    cControl::LoadLayout(element);
    layoutName(element, u"namePicture", pictureName_);
    layoutName(element, u"nameMask", maskName_);
}

// Callbacks follow only the edges, so a Show on a picture that is already displayed queues no
// second onShow_.
void cPicture::DisplayMayHaveChanged(bool wasDisplayed) {
    if (!wasDisplayed && isDisplayed())
        Appeared();
    else if (wasDisplayed && !isDisplayed())
        Disappeared();
}

void cPicture::ParentShown() {
    // The flag is read before the base call because that call changes the flags that isDisplayed
    // depends on.
    const bool was = isDisplayed();
    cControl::ParentShown();
    DisplayMayHaveChanged(was);
}

void cPicture::ParentHidden() {
    const bool was = isDisplayed();
    cControl::ParentHidden();
    DisplayMayHaveChanged(was);
}

void cPicture::Show() {
    const bool was = isDisplayed();
    cControl::Show();
    DisplayMayHaveChanged(was);
}

void cPicture::Hide() {
    const bool was = isDisplayed();
    cControl::Hide();
    DisplayMayHaveChanged(was);
}

void cPicture::Appeared() {
    state_ = Normal;
    callbacks_.queue(onShow_);
}

void cPicture::Disappeared() {
    state_ = Hidden;
    callbacks_.queue(onHide_);
}

void cPicture::RunFrameCallback() {
    // A copy: the callback may replace itself.
    if (const FrameCallback callback = frameCallback_) callback();
}

void cPicture::Update() {
    // A hidden picture skips the frame callback and the mouse check but still drains the queue, so
    // the onHide_ queued by Disappeared runs.
    if (state_ != Hidden) {
        RunFrameCallback();
        const bool inside = ContainsMouse();
        // The mouse is checked once per frame, so a pass that enters and leaves between two frames
        // queues neither onEnter_ nor onLeave_.
        if (inside && state_ == Normal) {
            state_ = Hover;
            callbacks_.queue(onEnter_);
        } else if (!inside && state_ == Hover) {
            state_ = Normal;
            callbacks_.queue(onLeave_);
        }
    }
    RunCallbacks();
    cControl::Update();
}

void cPicture::RunCallbacks() { callbacks_.run(*this); }

void cPicture::DrawNamedPicture(GE_Render& render, const std::string& name) const {
    if (name.empty()) return;
    Bitmap* bitmap = resourceManager().getBitmap(name);
    if (!bitmap || !bitmap->texture) return;
    SpriteOptions options;
    options.centred = true;
    options.colour = color_;
    // A size of 0 on an axis draws the whole bitmap on that axis, and a larger size is cut to the
    // bitmap: w_ 300 on a 200-wide bitmap draws 200 columns from its left edge.
    if (w_ != 0 || h_ != 0) {
        const int width = w_ != 0 ? std::min(w_, bitmap->width) : bitmap->width;
        const int height = h_ != 0 ? std::min(h_, bitmap->height) : bitmap->height;
        // A negative size gives a width or height below 1, and the picture is not drawn.
        if (width <= 0 || height <= 0) return;
        options.sourceRect = PixelRect{0, 0, width, height};
    }
    // Scale and angle are passed only when one of them differs from the plain 1, 1 and 0.
    if (scaleX_ != 1.0 || scaleY_ != 1.0 || angle_ != 0.0) {
        options.scale = std::array<float, 2>{static_cast<float>(scaleX_), static_cast<float>(scaleY_)};
        options.angle = static_cast<float>(angle_);
    }
    render.drawSprite(*bitmap, x_, y_, options);
}

void cPicture::Draw(GE_Render& render) { DrawNamedPicture(render, pictureName_); }

void cPicture::AcquireResources() { acquireViewPicture(pictureName_); }
void cPicture::ReleaseResources() { releaseViewPicture(pictureName_); }

void acquireViewPicture(const std::string& name) {
    if (!name.empty()) resourceManager().holdBitmap(name);
}

void releaseViewPicture(const std::string& name) {
    if (!name.empty()) resourceManager().releaseBitmap(name);
}
