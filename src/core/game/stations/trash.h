#pragma once
// The trash bin at the end of the counter: it takes whatever the waiter throws away (state 6).
// After each load (and once when the day starts) it plays its throw sound and its action.
#include "game/model/object.h"

#include <string>

class CTrash : public cObject {
public:
    CTrash();
    ~CTrash() override = default;
    int GetType() override { return kTypeTrash; }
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
