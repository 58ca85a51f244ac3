#include "game/staff/waiter.h"

#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/model/counters.h"

CWaiter::CWaiter(Point2D start, bool noRepeatClicks) : noRepeatClicks_(noRepeatClicks), speed_(Tuning.waiter.speed) {
    SetPosition(start);
    SetCell(PixelToCell(start));
    for (int& streak : ActionStreak) streak = 0;
}

namespace {
constexpr const char* kStandPicture = "data/game/characters/waiter/waiter_stand.dds";
constexpr const char* kMarkerPicture = "data/game/common/pointer.dds";
}  // namespace

void CWaiter::Draw() {
    const Point2D at(position.x + Tuning.waiter.offsetCenter.x, position.y + Tuning.waiter.offsetCenter.y);
    DrawAnimation(kStandPicture, Anims.waiter[0], at, kOpaqueWhite, false, 0);
}

void CWaiter::DrawMarkers() {
    if (!RenderPass) return;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        cObject* object = tasks_[i];
        bool drawn = false;
        for (size_t j = 0; j < i && !drawn; ++j) drawn = tasks_[j] == object;
        if (drawn) continue;
        const Point2D at = object->GetPosition();
        const Point2D offset = object->GetMarkerOffset();
        for (int visit = 0; visit < object->queuedVisits; ++visit)
            DrawPicture(kMarkerPicture, Point2D(at.x + offset.x + 16.0 * visit, at.y + offset.y));
    }
}

bool CWaiter::SetState(int item) {
    for (int hand = 0; hand < 2; ++hand) {
        if (handItem_[hand] != kItemNone) continue;
        handItem_[hand] = item;
        return true;
    }
    return false;
}

void CWaiter::Upgrade() {
    if (upgradeLevel < 3) speed_ += 1.0;
    cObject::Upgrade();
}

void CWaiter::AddTask(cObject* object) {
    if (noRepeatClicks_ && !tasks_.empty() && tasks_.back() == object) return;
    tasks_.push_back(object);
    if (object->queuedVisits < 3) ++object->queuedVisits;
}
