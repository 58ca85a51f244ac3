#pragma once
// The cook, who prepares the orders handed in at the order board.
#include "game/object.h"

class CCook : public cObject {
public:
    CCook() = default;
    ~CCook() override = default;
    int GetType() override { return kTypeCook; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    void StartJob() { jobStarted_ = true; }
    bool JobStarted() const { return jobStarted_; }

private:
    bool jobStarted_ = false;
};
