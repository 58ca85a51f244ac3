#pragma once
// A counter place of the kitchen, where a cooked dish waits for the waiter.
#include "game/model/object.h"

class cPlace : public cObject {
public:
    cPlace() = default;
    ~cPlace() override = default;
    int GetType() override { return kTypePlace; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
};
