#pragma once
// A picture that tracks the mouse over its rectangle and runs a queue of callbacks: the base of
// every picture-like widget. Its state is Hidden while not displayed, Normal, or Hover while
// the mouse is over it (whatever its enabled flags and colour).
#include "ui/callback_queue.h"
#include "ui/control.h"

#include <string>

class cPicture : public cControl {
public:
    explicit cPicture(iView* parent);

    ViewType GetType() const override { return ViewType::Picture; }
    // The common keys, then "namePicture" and "nameMask".
    void LoadLayout(const cXmlNode& element) override;
    void Update() override;

    void ParentShown() override;
    void ParentHidden() override;
    void Show() override;
    void Hide() override;

    // Drains the callback queue.
    virtual void RunCallbacks();
    void QueueCallback(const UiCallback& callback) { callbacks_.queue(callback); }
    bool CallbackPending(const UiCallback& callback) const { return callbacks_.pending(callback); }

    void SetPicture(const std::string& name) { pictureName_ = name; }
    const std::string& GetPicture() const { return pictureName_; }
    const std::string& GetMask() const { return maskName_; }
    void SetFrameCallback(const FrameCallback& callback) { frameCallback_ = callback; }
    const FrameCallback& GetFrameCallback() const { return frameCallback_; }
    void SetOnShow(const UiCallback& callback) { onShow_ = callback; }
    void SetOnHide(const UiCallback& callback) { onHide_ = callback; }
    void SetOnEnter(const UiCallback& callback) { onEnter_ = callback; }
    void SetOnLeave(const UiCallback& callback) { onLeave_ = callback; }

    void Draw(GE_Render& render) override;
    void AcquireResources() override;
    void ReleaseResources() override;

protected:
    // What happens when the view starts or stops being displayed (not on repeated shows).
    virtual void Appeared();
    virtual void Disappeared();
    void RunFrameCallback();
    // Draws the named picture at the control's place: clipped to the size when one is set,
    // tinted, scaled and turned.
    void DrawNamedPicture(GE_Render& render, const std::string& name) const;

    std::string pictureName_;
    std::string maskName_;
    CallbackQueue callbacks_;
    UiCallback onHide_, onShow_, onEnter_, onLeave_;
    FrameCallback frameCallback_;

private:
    void DisplayMayHaveChanged(bool wasDisplayed);
};

// Fetches or lets go of a picture through the resource manager (nothing for an empty name).
void acquireViewPicture(const std::string& name);
void releaseViewPicture(const std::string& name);
