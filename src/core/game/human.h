/*
 * One customer figure holding only its customer type and colour, both fixed at construction and
 * defaulting to 0. It neither updates nor draws.
 */
#pragma once
// One figure of a customer group.
#include "game/object.h"

class CHuman : public cObject {
public:
    explicit CHuman(int type = 0, int colour = 0) : type_(type), colour_(colour) {}
    ~CHuman() override = default;
    int GetType() override { return kTypeHuman; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    int CustomerType() const { return type_; }
    int Colour() const { return colour_; }

private:
    int type_;
    int colour_;
};
