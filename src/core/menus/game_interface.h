#pragma once
// The in-game interface over the restaurant, with its panels. Only the shell's calls exist so far.
class cGameInterface {
public:
    void Update() {}
    void AcquireViewResources() {}
    void ReleaseViewResources() {}
    void LoadHintTextures() {}
    void ReleaseHintTextures() {}
    void ParentShown() {}
    void ParentActivated() {}
    void ParentHidden() {}
    void ParentDeactivated() {}
    bool EscapePanelDisplayed() const { return escapeOpen_; }
    void OpenEscapePanel() { escapeOpen_ = true; }

private:
    bool escapeOpen_ = false;
};
