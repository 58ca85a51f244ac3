#pragma once
// The appear and disappear animation of menus and panels: a fade (alpha 0 to 255), a zoom
// (from MaxScale down to 1) and a vertical slide (from MaxSpace down to 0), each used only by
// the menus that ask for it. Every step moves by the interface step, so menus animate while the
// game is paused, and ends exactly on its end values.
#include "ui/callbacks.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class cControl;
class cPicture;
class cXmlNode;
class iSlidable;

struct PanelAnimationSettings {
    double speedAppear = 0;          // alpha per tick
    double speedDisappear = 0;       // alpha per tick
    double scaleSpeedAppear = 0;     // scale per tick (the file holds thousandths)
    double scaleSpeedDisappear = 0;  // scale per tick (the file holds thousandths)
    double maxScale = 1;             // starting scale (the file holds a percentage)
    double spaceSpeed = 0;           // pixels per tick
    int maxSpace = 0;                // slide distance in pixels
};

class PanelAnimation {
public:
    // Which components the menu uses: only these move and only these decide completion.
    PanelAnimation(bool fades, bool zooms, bool slides);

    // Reads "SpeedAppear", "SpeedDisappear", "ScaleSpeedAppear", "ScaleSpeedDisappear",
    // "MaxScale", "SpaceSpeed" and "MaxSpace"; absent keys keep their values. `owner` names the
    // menu in log lines about values that cannot work.
    void LoadLayout(const cXmlNode& element, const std::string& owner);
    // Takes the values as they are, with the same checks as a layout.
    void Configure(const PanelAnimationSettings& settings, const std::string& owner);
    const PanelAnimationSettings& Settings() const { return settings_; }

    // The widgets the steps move.
    void AddFaded(cControl* control) { faded_.push_back(control); }
    void AddScaled(cControl* control) { scaled_.push_back(control); }
    void AddSliding(iSlidable* widget) { sliding_.push_back(widget); }
    // Moves every sliding widget sideways from its layout position (a shake of the resting panel).
    void ShiftSliding(int dx);

    // The state before an appearance: transparent, at the starting scale, slid away.
    void Reset();
    // One step of the appearance or the disappearance by dt ticks, applied to the widgets; true
    // when the used components have reached their end values.
    bool AppearStep(double dt);
    bool DisappearStep(double dt);

    // Runs the animation as the frame callback of the menu's designated picture (its "Panel"),
    // so it moves once a frame while that picture is displayed: first the appearance, then
    // `idle` (or no callback) once it is complete.
    void Attach(cPicture& panel, const FrameCallback& idle = nullptr);
    // Replaces the picture's callback by the disappearance; when it is complete the appearance
    // is set up again for the next showing and `finished` runs (the menu hides and disables
    // itself and shows the menu that follows).
    void Disappear(std::function<void()> finished);

    double Alpha() const { return alpha_; }
    double Scale() const { return currentScale_; }
    double Space() const { return space_; }

private:
    void Check(const std::string& owner);
    void Apply();

    bool fades_, zooms_, slides_;
    PanelAnimationSettings settings_;
    double alpha_ = 0;
    double currentScale_ = 1;
    double space_ = 0;
    std::vector<cControl*> faded_;
    std::vector<cControl*> scaled_;
    std::vector<iSlidable*> sliding_;
    cPicture* panel_ = nullptr;
    FrameCallback idle_;
    FrameCallback appearStep_;
};

// The colour of a faded widget: white with the alpha truncated.
uint32_t fadeColour(double alpha);
