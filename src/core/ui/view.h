#pragma once
// The tree of views: every menu, panel and widget is a view with a parent that owns it, its
// children, and two pairs of flags. A view is displayed while its parent shows it and it is
// visible itself, and active while its parent activates it and it is enabled itself; a change
// cascades to the children only when it changes the view's own displayed or active state.
#include "ui/input_list.h"

#include <cstdint>
#include <functional>
#include <vector>

class cXmlNode;
class GE_Render;

// The value of GetType. Reserved (9) is returned by no class: it draws like Text and counts
// as clickable for the cursor.
enum class ViewType : int {
    View = 0,
    Control = 1,
    Picture = 2,
    AnimPicture = 3,
    Cursor = 4,
    Button = 5,
    ButtonEx = 6,
    ScrollBar = 7,
    Text = 8,
    Reserved = 9,
    ListBox = 10,
    CheckButton = 11,
    ButtonLevel = 12,
};

enum WidgetState : int { Disabled = 0, Hidden = 1, Normal = 2, Hover = 3, Pressed = 4 };

struct ScreenPoint {
    int x = 0, y = 0;
};

class iView {
public:
    // Joins the parent's children (the parent owns the view); null makes a root.
    explicit iView(iView* parent);
    iView(const iView&) = delete;
    iView& operator=(const iView&) = delete;
    // Deletes the children, leaves the display and input lists and the parent.
    virtual ~iView();

    virtual ViewType GetType() const { return ViewType::View; }
    // Updates every child.
    virtual void Update();
    virtual void OnMouseEvent(MouseEvent) {}

    virtual void ParentShown();
    virtual void ParentHidden();
    virtual void Show();
    virtual void Hide();
    virtual void ParentActivated();
    virtual void ParentDeactivated();
    virtual void Enable();
    virtual void Disable();

    virtual void LoadLayout(const cXmlNode&) {}
    iView* GetParent() const { return parent_; }

    // The game's frame step in ticks (0 while paused), the interface's (runs while paused).
    virtual double GetGameStep() const = 0;
    virtual double GetInterfaceStep() const = 0;
    virtual ScreenPoint GetMousePosition() const = 0;
    virtual ScreenPoint GetScreenSize() const = 0;

    // Drawing order in the display list (controls: their depth; other views draw at 0).
    virtual double DrawDepth() const { return 0; }
    virtual void Draw(GE_Render&) {}
    // Fetch and let go of the pictures and fonts the view draws.
    virtual void AcquireResources() {}
    virtual void ReleaseResources() {}
    // Whether the view holds its resources now (AcquireViewResources takes them once).
    bool HoldsResources() const { return holdsResources_; }

    bool isDisplayed() const { return shownByParent_ && visible_; }
    bool isActive() const { return activeByParent_ && enabled_; }
    bool IsVisible() const { return visible_; }
    bool IsEnabled() const { return enabled_; }
    // Counts views in the order they were made: the lists order by it where order must repeat.
    uint64_t CreationNumber() const { return creationNumber_; }
    const std::vector<iView*>& Children() const { return children_; }

protected:
    void ShowChildren();
    void HideChildren();
    void ActivateChildren();
    void DeactivateChildren();

private:
    friend class DisplayList;
    friend class InputList;
    friend void AcquireViewResources(iView& root);
    friend void ReleaseViewResources(iView& root);

    std::vector<iView*> children_;
    bool destroying_ = false;
    iView* parent_ = nullptr;
    bool shownByParent_ = false;
    bool visible_ = true;
    bool activeByParent_ = true;
    bool enabled_ = true;
    uint64_t creationNumber_ = 0;
    // Bookkeeping of the two lists.
    bool inDisplayList_ = false;
    double displayDepth_ = 0;
    bool inInputList_ = false;
    bool holdsResources_ = false;
};

// The concrete view: menus, panels and the interface derive from it.
class cView : public iView {
public:
    using iView::iView;
    double GetGameStep() const override;
    double GetInterfaceStep() const override;
    ScreenPoint GetMousePosition() const override;
    ScreenPoint GetScreenSize() const override;
};

// Calls the function on the root, then on each child, depth first.
// Shown and clickable, or hidden and inert.
void SetShown(iView& view, bool shown);
void ForEachView(iView& root, const std::function<void(iView&)>& function);
// Each view of the tree takes (or lets go of) its resources once: a second acquire of a view
// that holds them, or a release of one that does not, changes nothing.
void AcquireViewResources(iView& root);
void ReleaseViewResources(iView& root);
