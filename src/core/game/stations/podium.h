#pragma once
// The podium where the waiter sings to raise the guests' mood.
#include "game/data/init_game.h"
#include "game/data/tuning_anims.h"
#include "game/model/object.h"

#include <string>

class CPeopleList;

class CPodium : public cObject {
public:
    CPodium() {
        SetCell(Tuning.podium.pnt);
        SetPosition(Tuning.podium.pos);
        SetState(5);
        SetTableNumber(0);
        SetCount(1);
    }
    ~CPodium() override = default;
    int GetType() override { return kTypePodium; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {
        const uint32_t colour = FadeColour(alpha);
        if (hovered || targetGlow)
            DrawAnimationFrame(glowPicture_, Anims.podiumGlow, hovered ? 1 : 0, position, colour);
        else
            DrawPicture(picture_, position, colour);
    }
    Point2D SpriteSize() const { return hovered || targetGlow ? FrameSize(Anims.podiumGlow) : PictureSize(picture_); }
    Point2D GetMarkerOffset() override { return Tuning.podium.offsetFlag; }
    void Upgrade() override { cObject::Upgrade(); }
    void SetQueue(CPeopleList* queue) { queue_ = queue; }
    CPeopleList* Queue() const { return queue_; }
    void SingTick() {}
    void StopSong() {}

private:
    CPeopleList* queue_ = nullptr;
    std::string picture_ = WorldPicture("podium/podium.dds");
    std::string glowPicture_ = WorldPicture("podium/podium_active.dds");
};
