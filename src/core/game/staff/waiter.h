#pragma once
// The waiter, the figure the player steers by clicking: every click on an object queues a visit;
// the waiter works the queue from the front, walks there over the walk grid in straight legs,
// and on arrival reads the object's state as a service request. It carries up to two items.
#include "engine/anim_bitmap.h"
#include "game/model/object.h"
#include "game/staff/route_search.h"

#include <bitset>
#include <memory>
#include <string>
#include <vector>

class CKitchen;
class CDrive;
class CTable;
class StateTrace;

// What a hand holds; also the index of the item's picture and hand offset.
enum ItemKind : int {
    kItemFood = 0,
    kItemDrink = 1,
    kItemSnack = 2,
    kItemDirtyPlate = 3,
    kItemOrder = 4,
    kItemNone = 5
};

// The waiter's animations: groups of three (base, one hand full, both hands full) for standing
// and each walking direction.
enum WaiterAnimation : int {
    kWaiterStand = 0,
    kWaiterTired = 3,
    kWaiterEntertain = 4,
    kWaiterSpeak = 5,
    kWaiterRunUp = 6,
    kWaiterRunDown = 9,
    kWaiterRunLeft = 12,
    kWaiterRunRight = 15,
    kWaiterRunUpRight = 18,
    kWaiterRunDownLeft = 21,
};

// Service codes: the state an object shows the waiter.
enum ServiceCode : int {
    kServeTakeFood = 0,
    kServeTakeDrink = 1,
    kServeTakeSnack = 2,
    kServeTakePlates = 3,
    kServeTakeOrder = 4,
    kServeNothing = 5,
    kServeThrowAway = 6,
    kServeSing = 7,
    kServeHandInOrders = 8,
    kServeFood = 9,
    kServeDrink = 10,
    kServeSnack = 11,
    kServePayment = 12,
    kServeAnswer = 13,
};

// Table numbers from here on stand for the drive-through.
inline constexpr int kFirstDriveTable = 98;

struct WaiterHand {
    int item = kItemNone;
    int table = 0;               // the table the item belongs to; kFirstDriveTable and above: the drive-through
    int count = 0;               // copies drawn stacked
    bool snackPromised = false;  // the snack in, or destined for, this hand is promised to a table
    bool fading = false;         // the item fades out of the hand
    double alpha = 255;
    bool Empty() const { return item == kItemNone; }
};

class CWaiter : public cObject {
public:
    CWaiter(Point2D start, bool noRepeatClicks);
    ~CWaiter() override;
    int GetType() override { return kTypeWaiter; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;
    // One marker per queued visit of each queued object, side by side.
    void DrawMarkers();
    // The item exchange of a service code; false when the hands cannot do it.
    bool SetState(int code) override;
    // Faster walking, up to the third upgrade.
    void Upgrade() override;

    void SetWalkable(int index, bool walkable) { route_.SetWalkable(index, walkable); }
    void SetLink(int index, GridCell cell) { route_.SetLink(index, cell); }
    void SetTables(std::vector<std::unique_ptr<CTable>>* tables) { tables_ = tables; }
    void SetKitchen(CKitchen* kitchen) { kitchen_ = kitchen; }
    void SetDrive(CDrive* drive) { drive_ = drive; }
    // A click on an object: queues a visit.
    void AddTask(cObject* object);

    // The route to a cell (waypoints into the path); false when there is none.
    bool FindPath(GridCell from, GridCell to);
    // One step along the path.
    void Move();

    const WaiterHand& Hand(int hand) const { return hands_[hand]; }
    int HandItem(int hand) const { return hands_[hand].item; }
    bool HandsEmpty() const { return hands_[0].Empty() && hands_[1].Empty(); }
    bool Holds(int item) const { return hands_[0].item == item || hands_[1].item == item; }
    // Puts an item straight into a hand (set-ups of tests and guided days).
    void PutInHand(int hand, int item, int table, int count);
    const std::vector<cObject*>& Tasks() const { return tasks_; }
    // The waypoints still to walk, the next one last.
    const std::vector<Point2D>& PathLastFirst() const { return path_; }
    cObject* Target() const { return target_; }
    int Animation() const { return animation_; }
    Point2D Direction() const { return direction_; }
    double Speed() const { return speed_; }
    double DistanceWalked() const { return distanceWalked_; }
    int ComboCount() const { return comboCount_; }
    int FoodRuns() const { return foodRuns_; }
    int SnackRuns() const { return snackRuns_; }
    bool NoRepeatClicks() const { return noRepeatClicks_; }
    bool Walkable(GridCell cell) const { return route_.Walkable(cell); }
    GridCell Link(int index) const { return route_.Link(index); }
    void FoldState(StateTrace& trace) const;

private:
    std::bitset<kGridCells> unreachableTold_;  // target cells whose missing route was logged
    // waiter.cpp: the queue, the update and the walk
    void StartNextTask();
    void RunIdleTimer();
    bool ArrivedAt(Point2D waypoint) const;
    void StartLeg(Point2D waypoint);
    void SetAnimation(int base);
    bool Standing() const;
    void CancelTasks();
    void ReleaseTarget();
    void StopSinging();
    void StopSongs();
    void PromiseSnack(cObject* object);
    bool RequestSnackMark(CTable* table);
    CTable* FindTable(int number) const;

    // waiter_hands.cpp: taking, dropping and giving up items
    int FirstFreeHand() const;
    bool TakeItem(int item, bool tagWithTable);
    void EmptyHand(int hand);
    void CompactHands();
    bool HoldsFoodFor(int table) const;
    bool HoldsFoodForDrive() const;
    bool ThrowAway();
    bool HandInOrders();
    bool ServeFood();
    bool ServeFromHands(int item);
    void FadeHands();
    void DropOrphanFood();
    void DropOrphanOrders();
    void DropOrphanPromises();
    void PromiseFood();
    void LowerFoodRuns();

    // waiter_service.cpp: what happens on arrival, and the points
    void Arrive();
    void ArriveAtPodium();
    void ArriveAtPhone();
    void ServeTarget();
    bool Exchange(int code);
    void GiveDrinkInstead();
    void ReorderThrownFood();
    void OrderHeldFood();
    void ScoreAction(int code, int value);
    void ShowPoints(int points, const std::u16string* category);

    // waiter_draw.cpp
    void DrawBody(Point2D at);
    void DrawHand(int hand, Point2D at);

    bool noRepeatClicks_;
    double speed_;
    Point2D direction_;
    int animation_ = kWaiterStand;
    AnimDesc bodyAnim_;
    Point2D handOffset_[2];
    WaiterHand hands_[2];
    RouteSearch route_;
    std::vector<cObject*> tasks_;
    std::vector<Point2D> path_;  // last waypoint first
    cObject* target_ = nullptr;
    CKitchen* kitchen_ = nullptr;
    std::vector<std::unique_ptr<CTable>>* tables_ = nullptr;
    CDrive* drive_ = nullptr;
    int comboCount_ = 1;
    int lastAction_ = kServeNothing;
    double height_ = 90.0;
    bool idlePlaying_ = false;
    double idleDelay_ = 0;
    int idleRepeats_ = 0;
    double idlePause_ = 0;
    int foodRuns_ = 0;
    bool drivePromised_ = false;  // a dish for the car at the window is counted in foodRuns_
    int snackRuns_ = 0;
    double speakTime_ = 0;
    double distanceWalked_ = 0;
    std::string itemPictures_[kItemNone + 1];  // by item kind; the last one: food for the drive-through
};
