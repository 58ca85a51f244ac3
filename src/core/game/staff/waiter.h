#pragma once
// The waiter: works the queue of clicked objects, carries up to two items.
#include "game/model/object.h"
#include "game/staff/route_search.h"

#include <memory>
#include <vector>

class CKitchen;
class CDrive;
class CTable;

enum ItemKind : int {
    kItemFood = 0,
    kItemDrink = 1,
    kItemSnack = 2,
    kItemDirtyPlate = 3,
    kItemOrder = 4,
    kItemNone = 5
};

class CWaiter : public cObject {
public:
    CWaiter(Point2D start, bool noRepeatClicks);
    ~CWaiter() override = default;
    int GetType() override { return kTypeWaiter; }
    int Load() override { return 0; }
    void Update() override {}
    // Standing still at the drink station until the walking comes.
    void Draw() override;
    // One marker per queued visit of each queued object, side by side.
    void DrawMarkers();
    bool SetState(int item) override;
    void Upgrade() override;

    void SetWalkable(int index, bool walkable) { route_.SetWalkable(index, walkable); }
    void SetLink(int index, GridCell cell) { route_.SetLink(index, cell); }
    void SetTables(std::vector<std::unique_ptr<CTable>>* tables) { tables_ = tables; }
    void SetKitchen(CKitchen* kitchen) { kitchen_ = kitchen; }
    void SetDrive(CDrive* drive) { drive_ = drive; }
    void AddTask(cObject* object);

    int HandItem(int hand) const { return handItem_[hand]; }
    bool HandsEmpty() const { return handItem_[0] == kItemNone && handItem_[1] == kItemNone; }
    bool Holds(int item) const { return handItem_[0] == item || handItem_[1] == item; }
    const std::vector<cObject*>& Tasks() const { return tasks_; }
    bool NoRepeatClicks() const { return noRepeatClicks_; }
    bool Walkable(GridCell cell) const { return route_.Walkable(cell); }
    GridCell Link(int index) const { return route_.Link(index); }
    double Speed() const { return speed_; }

private:
    bool noRepeatClicks_;
    double speed_;
    int handItem_[2] = {kItemNone, kItemNone};
    RouteSearch route_;
    std::vector<cObject*> tasks_;
    std::vector<std::unique_ptr<CTable>>* tables_ = nullptr;
    CKitchen* kitchen_ = nullptr;
    CDrive* drive_ = nullptr;
};
