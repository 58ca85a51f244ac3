#pragma once
// The game's own mouse cursor.
class cCursor {
public:
    void Update() {}
    void Reload() {}
    void ReleaseResources() {}
    void ParentHidden() {}
    void ParentDeactivated() {}
};
