#pragma once
// The tutorial hints: a picture placed over the restaurant with up to two animated arrows that
// point at what the hint is about. The game decides which hint shows when; the panel fades and
// zooms in and out without stopping the game.
#include "ui/anim_picture.h"
#include "ui/panel_animation.h"
#include "ui/picture.h"
#include "ui/singleton.h"

#include <string>
#include <vector>

class cHintPanel final : public cPicture, public iSingleton<cHintPanel> {
public:
    static constexpr int kTutorials = 6;
    static constexpr int kHintsPerTutorial[kTutorials] = {24, 6, 1, 1, 1, 2};

    explicit cHintPanel(iView* parent);
    ~cHintPanel() override;

    // Reads "data/config/hints.xml".
    void LoadHints();
    // Reads the hints from the file's root element.
    void LoadHints(const cXmlNode& root);
    // Tutorial t's hint h, both clamped to the hints that exist.
    void ShowHint(int tutorial, int hint);
    // Starts the fade-out; nothing when the panel is not shown.
    void HideHint();
    // The arrows' sheet and the pictures of the tutorial the day shows (-1: none), kept while
    // the game runs; another tutorial's pictures held from an earlier day are given back.
    void AcquireHintResources(int tutorial);
    void ReleaseHintResources();
    // Before a day: hidden, nothing pending.
    void Reset();

    int ShownTutorial() const { return tutorial_; }
    int ShownHint() const { return hint_; }
    cAnimPicture& Arrow(int i) { return *arrows_[i]; }
    bool Disappearing() const { return disappearing_; }

private:
    struct ArrowPlace {
        int x = 0, y = 0;
        double angle = 0;
    };
    struct Hint {
        std::string picture;
        int x = 400, y = 300;
        int arrowCount = 0;
        ArrowPlace arrows[2];
    };
    bool AppearStep();
    void DisappearStep();

    std::vector<Hint> tutorials_[kTutorials];
    cAnimPicture* arrows_[2];
    PanelAnimation animation_{true, true, false};
    bool disappearing_ = false;
    int tutorial_ = -1, hint_ = -1;
    int heldTutorial_ = -1;  // whose pictures AcquireHintResources holds
    bool holding_ = false;   // whether it holds them (and the arrows' sheet) now
    UiCallback appear_;
};

// The arrow's angle for a direction name: "LEFT", "RIGHT", "UP", anything else down.
double ArrowAngle(const std::string& direction);
