/*
 * Declares a table with its planned number, seat count and style, the chairs it owns, and a
 * pointer to its seated group. A table counts as free only with no group and state 5. The seat
 * flags record who sat down, and both pick rectangles come from the seat tuning.
 */
#pragma once
// A table of 2, 4 or 6 seats with its chairs.
#include "game/chair.h"
#include "game/day_plan.h"
#include "game/tuning.h"

#include <memory>
#include <vector>

class CPeople;

class CTable : public cObject {
public:
    CTable(const PlannedTable& record, int world);
    ~CTable() override = default;
    int GetType() override { return kTypeTable; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    Point2D GetMarkerOffset() override;
    bool SetState(int value) override;

    bool SeatCustomer(int seat, int colour);
    void StartMeal(double) {}
    void FindHoveredSeat() {}
    void GiveDrink() {}
    void MarkSnack(bool value);
    bool SnackMarked() const { return snackMarked_; }

    int Number() const { return number_; }
    int Seats() const { return seats_; }
    int Style() const { return style_; }
    CPeople* Group() const { return group_; }
    void SetGroup(CPeople* group) { group_ = group; }
    bool Vip() const { return vip_; }
    void SetVip(bool value) { vip_ = value; }
    bool IsFree() const { return group_ == nullptr && state == 5; }
    bool PlatesBlinking() const { return platesBlinking_; }
    void SetPlatesBlinking(bool value) { platesBlinking_ = value; }
    PickRect RectFree() const;
    PickRect RectBusy() const;
    const std::vector<std::unique_ptr<CChair>>& Chairs() const { return chairs_; }

private:
    int number_;
    int seats_;
    int style_;
    int world_;
    // Not owned here: SetGroup only stores the pointer, and any non-null group keeps IsFree false.
    CPeople* group_ = nullptr;
    bool vip_ = false;
    bool snackMarked_ = false;
    bool platesBlinking_ = false;
    // Room for six seats; SeatCustomer sets a flag, and nothing in this class clears one.
    bool seatTaken_[6] = {};
    std::vector<std::unique_ptr<CChair>> chairs_;
};
