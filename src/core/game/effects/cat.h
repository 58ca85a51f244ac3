#pragma once
// The cat that wanders through some days; clicking it queues nothing.
#include "game/data/tuning_anims.h"
#include "game/model/object.h"

class CCat : public cObject {
public:
    CCat(bool present, double comeIn, double stayTime, double tailDelay, int visits, double headSpeed)
        : comeIn_(comeIn), stayTime_(stayTime), tailDelay_(tailDelay), visits_(visits), headSpeed_(headSpeed) {
        SetPosition(Tuning.cat.startPos);
        targetGlow = present;
    }
    ~CCat() override = default;
    int GetType() override { return kTypeCat; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    bool TakesPart() const { return targetGlow; }
    Point2D SpriteSize() const { return FrameSize(Anims.cat[kCatSit]); }
    double ComeIn() const { return comeIn_; }
    double StayTime() const { return stayTime_; }
    double TailDelay() const { return tailDelay_; }
    int Visits() const { return visits_; }
    double HeadSpeed() const { return headSpeed_; }

private:
    double comeIn_, stayTime_, tailDelay_;
    int visits_;
    double headSpeed_;
};
