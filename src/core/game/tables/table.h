#pragma once
// A table of 2, 4 or 6 seats with its chairs: the service state that the waiter reads, the
// seated group, the plates of the meal, and the badges and bubbles drawn over it.
#include "engine/anim_bitmap.h"
#include "game/customers/people.h"
#include "game/data/day_plan.h"
#include "game/data/tuning.h"
#include "game/tables/chair.h"

#include <memory>
#include <string>
#include <vector>

inline constexpr int kMaxSeats = 6;

// A table's states: the service code its group shows the waiter (plates to clear, an order to
// take, food to serve, a snack or the bill wanted), waiting (a drink is welcome) or free.
enum class TableState : int {
    kPlatesToClear = 3,
    kOrderToTake = 4,
    kFree = 5,
    kFoodToServe = 9,
    kWaiting = 10,
    kSnackWanted = 11,
    kBillToPay = 12,
};

class CTable : public cObject {
public:
    CTable(const PlannedTable& record, int world);
    ~CTable() override;
    int GetType() override { return kTypeTable; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;
    Point2D GetMarkerOffset() override;
    // 5 (the waiter has served the table) moves the service on; other values are stored.
    bool SetState(int value) override;

    bool SeatCustomer(int seat, int colour);
    void StartMeal(double duration);
    void FindHoveredSeat();
    void GiveDrink();
    void MarkSnack(bool value);
    bool SnackMarked() const;

    int Number() const { return number; }
    int Seats() const { return seats; }
    int Style() const { return style_; }
    CPeople* Group() const { return group; }
    // The group sitting down (its queue still owns it until the end of its step).
    void SetGroup(CPeople* seatedGroup) { group = seatedGroup; }
    // Takes the seated group over from the queue.
    void AdoptGroup(std::unique_ptr<CPeople> seatedGroup);
    bool Vip() const { return vip; }
    void SetVip(bool value) { vip = value; }
    bool IsFree() const { return group == nullptr && Is(TableState::kFree); }
    bool PlatesBlinking() const { return blinkPlates; }
    void SetPlatesBlinking(bool value) { blinkPlates = value; }
    PickRect RectFree() const { return rectFree; }
    PickRect RectBusy() const { return rectBusy; }
    int HoveredSeat() const { return hoveredSeat; }
    bool SeatTaken(int seat) const { return seat >= 0 && seat < seats && seatTaken[seat]; }
    // Where a figure sits on the seat, and whether it faces the other way.
    Point2D SeatPosition(int seat) const;
    bool SeatMirrored(int seat) const { return seat >= seats / 2; }
    // Offset of a seat's chair (or plate) from the table: the second half mirrors the first.
    Point2D SeatOffset(int seat, const Point2D* firstHalf) const;
    int PlateFrame() const { return static_cast<int>(plateAnim.frame); }
    const std::vector<std::unique_ptr<CChair>>& Chairs() const { return chairs; }
    void SetDragState(const DragState* drag) { drag_ = drag; }

    Point2D offsetPoint;
    PickRect rectFree, rectBusy;
    std::string texture;
    bool seatTaken[kMaxSeats] = {};
    std::vector<std::unique_ptr<CChair>> chairs;
    Point2D iconOffset;
    int hoveredSeat = -1;
    int number = 0;
    int seats = 2;
    CPeople* group = nullptr;
    AnimDesc plateAnim;
    bool eating = false;
    double plateTimer = 0;
    float bubbleScale[2] = {1, 1};
    double bubbleDir = 1;
    float numberScale[2] = {1, 1};
    int numberDir = 1;
    float vipScale[2] = {1, 1};
    int vipDir = 1;
    bool vip = false;
    bool blinkPlates = false;
    int blinkDir = -1;
    double blinkAlpha = 255.0;
    double blinkPause = 425.0;
    int blinkCount = 0;

private:
    void BlinkPlates();
    void UpdateGroup();
    void AdvanceMeal();
    void FreeAllSeats();
    int GroupSize() const;
    bool VipGroupDraggedHere() const;
    void DrawNumberBadge();
    void DrawPlates();
    void DrawBubble();
    void DrawVipMarks();

    int style_ = 0;
    int world_ = 0;
    std::unique_ptr<CPeople> ownedGroup_;
    const DragState* drag_ = nullptr;
    AnimDesc plateDesc_;
    std::string numberPicture_, numberActivePicture_, platePicture_;
};

// Pulses a badge's scale between 0.8 and 1.2 at 0.03 per tick.
template <class Direction>
void PulseScale(float scale[2], Direction& direction, double step) {
    const float change = static_cast<float>(direction * 0.03 * step);
    scale[0] += change;
    scale[1] += change;
    if (scale[0] > 1.2f) direction = -1;
    if (scale[0] < 0.8f) direction = 1;
}
