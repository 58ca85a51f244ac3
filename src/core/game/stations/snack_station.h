#pragma once
// The snack station: a snack is always ready for the waiter (state 2); each visit plays its
// action once.
#include "game/model/object.h"

#include <string>

class CSnackStation : public cObject {
public:
    CSnackStation();
    ~CSnackStation() override = default;
    int GetType() override { return kTypeSnackStation; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override;
    Point2D GetMarkerOffset() override;
    // Whatever the value: the action starts and the station offers a snack again.
    bool SetState(int value) override;
    // The frame size of the sheet drawn now (the picking size).
    Point2D SpriteSize() const;
    bool Busy() const { return shot_.busy; }

private:
    std::string picture_, activePicture_;
    OneShot shot_;
};
