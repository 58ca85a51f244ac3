/*
 * Builds the tree of views, in which each view owns its children and deletes them in its
 * destructor. Display and input each depend on two flags: the view's own flag (visible, enabled)
 * and the one set by its parent. Show and ParentShown add the view to the display list, and Enable
 * and ParentActivated add it to the input list, when its state allows; changes are then passed
 * down to the children. The free helpers walk the tree depth-first, visiting each parent before
 * its children.
 */
#include "ui/view.h"

#include "engine/input.h"
#include "engine/render.h"
#include "engine/timer.h"
#include "ui/display_list.h"

#include <algorithm>

namespace {
uint64_t lastCreationNumber = 0;
}

// Numbers start at 1 and increase with each view created.
iView::iView(iView* parent) : parent_(parent), creationNumber_(++lastCreationNumber) {
    if (parent_) parent_->children_.push_back(this);
}

iView::~iView() {
    // The view leaves both lists before anything is deleted.
    displayList().remove(this);
    inputList().remove(this);
    // While the flag is set, the children's destructors skip erasing themselves from children_,
    // which is being walked.
    destroying_ = true;
    for (iView* child : children_) delete child;
    children_.clear();
    // A view deleted by itself removes itself from its parent's children.
    if (parent_ && !parent_->destroying_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

// Children may be added or deleted while they update: walk by index.
void iView::Update() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Update();
}

void iView::ShowChildren() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ParentShown();
}

void iView::HideChildren() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ParentHidden();
}

void iView::ActivateChildren() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ParentActivated();
}

void iView::DeactivateChildren() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ParentDeactivated();
}

void iView::ParentShown() {
    shownByParent_ = true;
    if (!isDisplayed()) return;
    displayList().add(this);
    ShowChildren();
}

void iView::ParentHidden() {
    shownByParent_ = false;
    // The children are told only if this view was visible; a view hidden by its own Hide has
    // already told them.
    if (visible_) HideChildren();
}

void iView::Show() {
    visible_ = true;
    if (!isDisplayed()) return;
    displayList().add(this);
    ShowChildren();
}

void iView::Hide() {
    visible_ = false;
    if (shownByParent_) HideChildren();
}

void iView::ParentActivated() {
    activeByParent_ = true;
    if (!isActive()) return;
    inputList().add(this);
    ActivateChildren();
}

void iView::ParentDeactivated() {
    activeByParent_ = false;
    if (enabled_) DeactivateChildren();
}

void iView::Enable() {
    enabled_ = true;
    // Enabling touches the input list only when the parent is active; visibility plays no part.
    if (!activeByParent_) return;
    inputList().add(this);
    ActivateChildren();
}

void iView::Disable() {
    enabled_ = false;
    if (activeByParent_) DeactivateChildren();
}

double cView::GetGameStep() const { return FrameStep; }
double cView::GetInterfaceStep() const { return InterfaceStep; }
ScreenPoint cView::GetMousePosition() const { return {Input.mouseX, Input.mouseY}; }
ScreenPoint cView::GetScreenSize() const { return {kScreenWidth, kScreenHeight}; }

// Shown views are always enabled as well, and hidden views disabled.
void SetShown(iView& view, bool shown) {
    if (shown) {
        view.Show();
        view.Enable();
    } else {
        view.Hide();
        view.Disable();
    }
}

void ForEachView(iView& root, const std::function<void(iView&)>& function) {
    function(root);
    // Size is read again on each pass, so children added by the function are visited too.
    for (size_t i = 0; i < root.Children().size(); ++i) ForEachView(*root.Children()[i], function);
}

void AcquireViewResources(iView& root) {
    // The flag keeps a second call from acquiring a view twice, and the walk still reaches every
    // child.
    if (!root.holdsResources_) {
        root.holdsResources_ = true;
        root.AcquireResources();
    }
    for (size_t i = 0; i < root.Children().size(); ++i) AcquireViewResources(*root.Children()[i]);
}

void ReleaseViewResources(iView& root) {
    if (root.holdsResources_) {
        root.holdsResources_ = false;
        root.ReleaseResources();
    }
    for (size_t i = 0; i < root.Children().size(); ++i) ReleaseViewResources(*root.Children()[i]);
}
