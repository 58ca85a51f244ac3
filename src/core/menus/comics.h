#pragma once
// The comic strips shown between worlds.
class cComics {
public:
    void FrameStep() {}
    void Update() {}
};
