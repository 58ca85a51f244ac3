#pragma once
// The order board at the end of the counter, where the waiter hands in the orders it carries.
// It always asks for orders (state 8); after a hand-in it plays its action once.
#include "game/model/object.h"

#include <string>

class COrder : public cObject {
public:
    COrder();
    ~COrder() override = default;
    int GetType() override { return kTypeOrder; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;
    Point2D GetMarkerOffset() override;
    // The frame size of the sheet drawn now (the picking size).
    Point2D SpriteSize() const;
    OneShot& Action() { return shot_; }
    bool Busy() const { return shot_.busy; }

private:
    std::string picture_, activePicture_;
    OneShot shot_;
};
