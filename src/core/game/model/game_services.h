#pragma once
// What the game reaches outside itself. The app fills this in when the run's objects exist; the
// interface above the game (the in-game panels, the loading screen) is seen only through the
// small interfaces below, so the game never includes the menus or the shell.
class GE_Input;
class GE_Render;
class GE_Timer;
class cCursor;
class cResourceManager;
class cSettings;
class cSound;
class CGameLoop;
class CInitGame;

// The results panel at the end of a day, as the game drives it.
class ResultsPanel {
public:
    virtual void ShowAndEnable() = 0;
    virtual void Close() = 0;
    virtual void PrepareAppearance() = 0;
    virtual void SetText(int index, int value) = 0;
    virtual void ShowTexts(bool shown) = 0;
    virtual void ShowElement(const char* name, bool shown) = 0;
    virtual bool Displayed() const = 0;
    // A run without a player: the panel's continue (or try again) button is pressed for the
    // player once the panel has appeared.
    virtual void PressForThePlayer() = 0;

protected:
    ~ResultsPanel() = default;
};

// The in-game interface over the restaurant, as the game drives it.
class InGameInterface {
public:
    virtual void SetUpForMode(bool endless) = 0;
    virtual bool StartPanelDisplayed() const = 0;
    virtual void PrepareStartPanel() = 0;
    virtual void OpenStartPanel() = 0;
    virtual void CloseStartPanel() = 0;
    virtual void SetStartGoalTexts(int goal, int expertGoal) = 0;
    virtual void ResetGoalMarkers() = 0;
    virtual void ResetUpgradePanel() = 0;
    virtual void ResetCounters() = 0;
    virtual void ResetHintPanel() = 0;
    virtual void HideHint() = 0;
    // Tutorial t's hint h, both clamped to the hints that exist.
    virtual void ShowHint(int tutorial, int hint) = 0;
    virtual bool HintDisplayed() const = 0;
    virtual void OpenUpgradePanel() = 0;
    // An endless goal step earns an upgrade point; the player opens the panel from the button.
    virtual void GrantUpgradePoint() = 0;
    virtual void IncrementStepCounter() = 0;
    virtual void CloseEscapePanel() = 0;
    virtual double EscapeFadeSpeed() const = 0;
    virtual ResultsPanel& Results() = 0;

protected:
    ~InGameInterface() = default;
};

// The loading screen's progress bar (0..255) while a day is built.
class LoadingProgress {
public:
    virtual void Progress(int value, bool always = false) = 0;

protected:
    ~LoadingProgress() = default;
};

struct GameServices {
    GE_Render& render;
    GE_Timer& timer;
    GE_Input& input;
    cResourceManager& resources;
    cSound& sound;
    cCursor& cursor;
    cSettings& settings;
    InGameInterface& hud;
    LoadingProgress& loading;
    CGameLoop& gameLoop;
    CInitGame& initGame;
};

// The services of the running game; null outside a run (the tests of single objects run without).
extern GameServices* Services;
