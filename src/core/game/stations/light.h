#pragma once
// One light of the podium's show.
#include "game/model/object.h"

class cLight : public cObject {
public:
    cLight() = default;
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
};
