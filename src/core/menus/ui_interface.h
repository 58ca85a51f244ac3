#pragma once
// The menu manager: owns every menu. Only the calls the shell makes exist so far.
class cUInterface {
public:
    void Update() {}
    void LoadLayout() {}
    void AcquireViewResources() {}
    void ReleaseViewResources() {}
    void ReleaseHelpPictures() {}
    void ParentShown() {}
    void ParentActivated() {}
    void ParentHidden() {}
    void ParentDeactivated() {}
    void SetFullScreenCheckBox(bool) {}
    void OpenAllCareerDays() {}
    bool NameEntryActive() const { return false; }
    void NameEntryChar(char16_t) {}
};
