#pragma once
// The game's own mouse cursor.
class cCursor {
public:
    void Update() {}
    void LoadLayout() {}
    void AcquireResources() {}
    void ParentShown() {}
    void ParentActivated() {}
    // The game tells the cursor whether an object of the restaurant is under it.
    void SetObjectHovered(bool) {}
    void Reload() {}
    void ReleaseResources() {}
    void ParentHidden() {}
    void ParentDeactivated() {}
};
