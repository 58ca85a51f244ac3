// The waiter's queue of visits, its update and its walk along the route's waypoints.
#include "game/staff/waiter.h"

#include "base/log.h"
#include "game/calls/drive.h"
#include "game/customers/people.h"
#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/model/random.h"
#include "game/stations/podium.h"
#include "game/tables/table.h"

#include <cmath>

namespace {

constexpr int kMaxMarkers = 3;
constexpr int kQueueCapacity = 64;
constexpr double kTiredDistance = 10000.0;

bool IsPodium(cObject* object) { return object && object->GetType() == kTypePodium; }

}  // namespace

CWaiter::CWaiter(Point2D start, bool noRepeatClicks) : noRepeatClicks_(noRepeatClicks), speed_(Tuning.waiter.speed) {
    SetPosition(start);
    SetCell(PixelToCell(start));
    for (int& streak : ActionStreak) streak = 0;
    static const char* const kItemPictureNames[kItemNone + 1] = {"items/food.dds",  "items/drink.dds",
                                                                 "items/snack.dds", "items/dirty_plate.dds",
                                                                 "items/order.dds", "items/food_drive.dds"};
    for (int i = 0; i <= kItemNone; ++i) itemPictures_[i] = WorldPicture(kItemPictureNames[i]);
    tasks_.reserve(kQueueCapacity);
    path_.reserve(kGridCells);
    SetAnimation(kWaiterStand);
    idleDelay_ = RandomInRange(255, 410);
    idleRepeats_ = RandomInRange(0, 3);
}

// The waiter refers to the objects it serves but owns none of them.
CWaiter::~CWaiter() = default;

void CWaiter::Upgrade() {
    if (upgradeLevel < 3) speed_ += 1.0;
    cObject::Upgrade();
}

CTable* CWaiter::FindTable(int number) const {
    if (!tables_) return nullptr;
    for (const auto& table : *tables_)
        if (table->Number() == number) return table.get();
    return nullptr;
}

// ---- the queue -----------------------------------------------------------------------------

void CWaiter::AddTask(cObject* object) {
    if (!object) return;
    const bool repeated = noRepeatClicks_ && !tasks_.empty() && tasks_.back() == object;
    if (!repeated) {
        // A queued snack station visit is a snack that can still be promised to a table.
        if (object->GetType() == kTypeSnackStation) ++snackRuns_;
        if (object->queuedVisits < kMaxMarkers) ++object->queuedVisits;
        tasks_.push_back(object);
    }
    PromiseSnack(object);
    // A click anywhere but on the podium ends the song at once.
    if (IsPodium(target_) && !IsPodium(object)) StopSinging();
}

// A table that wants a snack is promised one: the snack in a hand, or one still to be fetched
// by a queued snack station visit.
void CWaiter::PromiseSnack(cObject* object) {
    if (object->GetType() != kTypeTable) return;
    if (hands_[0].snackPromised && hands_[1].snackPromised) return;
    CTable* table = static_cast<CTable*>(object);
    for (WaiterHand& hand : hands_) {
        if (hand.item != kItemSnack || hand.snackPromised) continue;
        hand.snackPromised = RequestSnackMark(table);
        break;
    }
    for (WaiterHand& hand : hands_) {
        if (!hand.Empty() || hand.snackPromised || snackRuns_ <= 0) continue;
        hand.snackPromised = RequestSnackMark(table);
        if (hand.snackPromised) --snackRuns_;
        break;
    }
}

// Only a group that wants a snack and has none promised takes the mark.
bool CWaiter::RequestSnackMark(CTable* table) {
    CPeople* group = table->Group();
    if (!group || group->GetState() != kSitSnack || table->SnackMarked()) return false;
    table->MarkSnack(true);
    return true;
}

// Every visit still queued is dropped: the markers vanish, promised snacks and food are given
// up unless the food is in a hand. The target and the hands stay as they are.
void CWaiter::CancelTasks() {
    if (target_) target_->queuedVisits = 0;
    for (cObject* object : tasks_) {
        object->queuedVisits = 0;
        if (object->GetType() == kTypeTable) static_cast<CTable*>(object)->MarkSnack(false);
    }
    if (tables_) {
        for (const auto& table : *tables_) {
            if (!table->targetGlow || table->GetState() != kServeFood || HoldsFoodFor(table->Number())) continue;
            table->targetGlow = false;
            LowerFoodRuns();
        }
    }
    if (drive_ && drive_->targetGlow && drive_->GetState() == kServeFood && !HoldsFoodForDrive()) {
        drive_->targetGlow = false;
        drivePromised_ = false;
        LowerFoodRuns();
    }
    for (WaiterHand& hand : hands_) hand.snackPromised = false;
    tasks_.clear();
    // No snack station visit is queued any more.
    snackRuns_ = 0;
}

void CWaiter::ReleaseTarget() {
    if (!IsPodium(target_)) target_ = nullptr;
}

void CWaiter::StopSinging() {
    if (!IsPodium(target_)) return;
    StopSongs();
    static_cast<CPodium*>(target_)->StopSong();
    target_ = nullptr;
}

void CWaiter::StopSongs() {
    for (const char* song : {"waiter_sing1", "waiter_sing2", "waiter_sing3"}) serviceEffects().stopSound(song);
}

// ---- the update ----------------------------------------------------------------------------

void CWaiter::Update() {
    DropOrphanFood();
    DropOrphanOrders();
    DropOrphanPromises();
    PromiseFood();
    FadeHands();
    RunIdleTimer();
    if (!path_.empty()) {
        Move();
        return;
    }
    Arrive();
    if (tasks_.empty()) return;
    if (target_) {
        // More clicks on the podium while singing are absorbed; any other task ends the song.
        if (IsPodium(target_) && IsPodium(tasks_.front()))
            tasks_.erase(tasks_.begin());
        else
            StopSinging();
    }
    if (!target_) StartNextTask();
}

void CWaiter::RunIdleTimer() {
    if (!Standing() || animation_ == kWaiterTired) return;
    if (idleDelay_ > 0) {
        idleDelay_ -= SimStep;
    } else {
        idleDelay_ = 0;
        idlePlaying_ = true;
    }
}

// A task whose object cannot be reached is dropped, so that the rest of the queue goes on.
void CWaiter::StartNextTask() {
    cObject* next = tasks_.front();
    const GridCell from = PixelToCell(position);
    const GridCell to = next->GetCell();
    if (FindPath(from, to)) return;
    // An unreachable place stays unreachable all day: it is told once, not at every visit.
    const bool inGrid = to.column >= 0 && to.column < kGridColumns && to.row >= 0 && to.row < kGridRows;
    const size_t cell = inGrid ? static_cast<size_t>(to.row * kGridColumns + to.column) : 0;
    if (!inGrid || !unreachableTold_[cell])
        logWrite("Waiter: no route from cell (%d, %d) to cell (%d, %d); its visits are dropped (told once a day)\n",
                 from.column, from.row, to.column, to.row);
    if (inGrid) unreachableTold_[cell] = true;
    tasks_.erase(tasks_.begin());
    if (next->queuedVisits > 0) --next->queuedVisits;
    if (next->GetType() == kTypeSnackStation && snackRuns_ > 0) --snackRuns_;
}

bool CWaiter::FindPath(GridCell from, GridCell to) { return route_.FindPath(from, to, path_); }

// ---- walking -------------------------------------------------------------------------------

// A leg along a row or a column ends when the waiter reaches or passes the waypoint; a diagonal
// leg (over a passage) when what is left of it points back against the direction of walking.
bool CWaiter::ArrivedAt(Point2D waypoint) const {
    const Point2D d = direction_;
    if (d.x == 0 || d.y == 0) {
        return (d.x < 0 && position.x <= waypoint.x) || (d.x > 0 && waypoint.x <= position.x) ||
               (d.y < 0 && position.y <= waypoint.y) || (d.y > 0 && waypoint.y <= position.y);
    }
    return (waypoint.x - position.x) * d.x + (waypoint.y - position.y) * d.y <= 0;
}

// A new leg: the direction and the running animation. The waiter does not move in this step.
// On a diagonal leg the figure faces the way it goes sideways.
void CWaiter::StartLeg(Point2D waypoint) {
    Point2D d(waypoint.x - position.x, waypoint.y - position.y);
    if (d.x == 0 || d.y == 0) {
        d = Point2D((d.x > 0) - (d.x < 0), (d.y > 0) - (d.y < 0));
        SetAnimation(d.x < 0 ? kWaiterRunLeft : d.x > 0 ? kWaiterRunRight : d.y < 0 ? kWaiterRunUp : kWaiterRunDown);
    } else {
        const double length = std::sqrt(d.x * d.x + d.y * d.y);
        d = Point2D(d.x / length, d.y / length);
        SetAnimation(d.x < 0 ? kWaiterRunDownLeft : kWaiterRunUpRight);
    }
    direction_ = d;
}

void CWaiter::Move() {
    const Point2D waypoint = path_.back();
    if (ArrivedAt(waypoint)) {
        position = waypoint;
        direction_ = Point2D();
        SetAnimation(kWaiterStand);
    }
    if (!(position == waypoint)) {
        if (direction_ == Point2D()) {
            StartLeg(waypoint);
        } else {
            position.x += direction_.x * speed_ * SimStep;
            position.y += direction_.y * speed_ * SimStep;
            distanceWalked_ += std::fabs(direction_.x * speed_) + std::fabs(direction_.y * speed_);
        }
    }
    if (position == waypoint) {
        path_.pop_back();
        direction_ = Point2D();
        if (path_.empty() && !tasks_.empty()) {
            target_ = tasks_.front();
            tasks_.erase(tasks_.begin());
        }
    }
}

// ---- animations ----------------------------------------------------------------------------

bool CWaiter::Standing() const { return animation_ <= kWaiterTired; }

// Standing and running show the hands: the base animation with both hands empty, the next one
// with one hand full, the one after with both. Standing after a long walk with empty hands is
// the tired animation; singing rests the legs.
void CWaiter::SetAnimation(int base) {
    int animation = base;
    if (base == kWaiterStand || base >= kWaiterRunUp) animation += !hands_[0].Empty() + !hands_[1].Empty();
    if (base == kWaiterStand && HandsEmpty() && distanceWalked_ >= kTiredDistance) animation = kWaiterTired;
    if (base == kWaiterEntertain) distanceWalked_ = 0;
    animation_ = animation;
    bodyAnim_ = Anims.waiter[animation];
    idlePause_ = 0;
    handOffset_[0] = Tuning.waiter.handLeft[animation];
    handOffset_[1] = Tuning.waiter.handRight[animation];
}

void CWaiter::FoldState(StateTrace& trace) const {
    for (const WaiterHand& hand : hands_) {
        trace.foldValue(hand.item);
        trace.foldValue(hand.table);
        trace.foldValue(hand.count);
        trace.foldReal(hand.alpha);
    }
    trace.foldValue(static_cast<int64_t>(tasks_.size()));
    trace.foldValue(static_cast<int64_t>(path_.size()));
    trace.foldValue(target_ ? target_->GetType() : -1);
    trace.foldValue(animation_);
    trace.foldValue(comboCount_);
    trace.foldValue(foodRuns_);
    trace.foldValue(snackRuns_);
    trace.foldReal(distanceWalked_);
}
