#pragma once
// What the panels over the restaurant share: they are laid out from their own file, fade and
// zoom in and out, freeze the game while they show, and find their widgets by element name.
#include "ui/panel_animation.h"
#include "ui/picture.h"
#include "ui/view.h"

#include <memory>
#include <string>
#include <vector>

class cButtonBase;
class cGameInterface;
class cXmlNode;

// The game stands still: no game time this frame and the simulation paused.
void FreezeGame();
void UnfreezeGame();

// The document's root element (a parsed document stands for its root), or null when empty.
const cXmlNode* rootElement(const cXmlNode& document);

// Reads the widget from the named child of the layout element; a missing element leaves it
// unloaded (with a log line naming the owner).
void loadWidget(iView& widget, const cXmlNode& element, const char* name, const std::string& owner);

class cGamePanel : public cView {
public:
    // A child of the interface (`parent`) that reports to it (`owner`).
    cGamePanel(cGameInterface& owner, iView* parent, const std::string& name);

    // Reads the file's root: the animation keys and the panel's own ones (LoadPanel).
    void LoadFromFile(const std::string& path);
    // The panel shown and enabled; its appearance starts when its carrier is displayed.
    void Open();
    // Hidden and disabled, ready for the next opening.
    void Close();
    bool IsOpen() const { return IsVisible(); }
    bool Disappearing() const { return disappearing_; }
    double Alpha() const { return animation_.Alpha(); }
    const std::string& Name() const { return name_; }

protected:
    virtual void LoadPanel(const cXmlNode& root) = 0;
    // One frame of the appearance; true when it is complete.
    virtual bool AppearStep(double dt);
    // Called once the panel has faded out; returns true when the panel may close (a panel that
    // fades the level out first returns false until it is done).
    virtual bool Disappeared(double dt) = 0;
    // The widgets that fade, and those that also zoom.
    void AddWidget(cControl* widget, bool zooms = true);
    void SetCarrier(cPicture* carrier);
    void StartDisappear();
    void PlayOnce(bool& played, const char* sound);
    bool LoadedFrom(const cXmlNode& root, const char* name, iView& widget);
    void AttachButton(cButtonBase& button, Handler onClick);

    cGameInterface& owner_;
    std::string name_;
    PanelAnimation animation_{true, true, false};
    cPicture* carrier_ = nullptr;
    bool disappearing_ = false;
    bool appearSoundPlayed_ = false, disappearSoundPlayed_ = false;
    double fadeSpeedAppear_ = 8;
    double fadeSpeedDisappear_ = 8;

private:
    UiCallback appear_;
    FrameCallback freeze_;
};
