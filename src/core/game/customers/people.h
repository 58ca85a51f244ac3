#pragma once
// A group of customers, from its arrival in the queue to its leaving the table: the state
// machine of the service, the phase timers, the mood, the dragging and the seating.
#include "game/customers/human.h"
#include "game/data/day_plan.h"
#include "game/data/tuning.h"

#include <vector>

class CTable;
enum class TableState : int;
class CPeople;

enum GroupPhase : int { kQueueWait = 0, kSeatWait = 1, kReadMenu = 2, kEat = 3, kSnackWait = 4 };

// Where figure `figure` of a group of `count` stands in the queue, from the group's place;
// `step` is the distance between neighbours in a row.
Point2D QueueFigureOffset(int figure, int count, double step);

// The level's dragged group, the group previewed on a table in this step, and the table under
// the mouse (set by the level's hover pass). Owned by the arrival queue.
struct DragState {
    CPeople* dragged = nullptr;
    CPeople* dropping = nullptr;
    CTable* dropTarget = nullptr;
    // Any table under the mouse, a locked one too (the hover pass skips those).
    CTable* tableUnderMouse = nullptr;
    // The table a group was just let go on and could not take it; the level answers it.
    CTable* refusedAt = nullptr;
};

class CPeople : public cObject {
public:
    explicit CPeople(const PlannedGroup& record);
    ~CPeople() override;
    CPeople(const CPeople&) = delete;
    CPeople& operator=(const CPeople&) = delete;
    int GetType() override { return kTypePeople; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;
    void DrawAtTableBack();
    void DrawAtTableFront();

    // The state machine; `now` replaces the figures' poses at once instead of queuing them.
    void Event(int n, bool now = false);
    void SetMood(int m) { mood = m < 0 ? 0 : (m > 9 ? 9 : m); }
    int Mood() const { return mood; }
    void OpenFoodWindow();

    // The queue's side: a place in the queue, where to walk, the drag state it shares.
    void PlaceAt(Point2D point);
    void MoveTo(Point2D point) { spotTarget = point; }
    void SetDragState(DragState* drag) { drag_ = drag; }
    // The queue's hover test of the figures; true when one of them is under the mouse.
    bool HoverTest(bool permitted);

    int FigureCount() const { return static_cast<int>(figures.size()); }
    const CHuman& Figure(int i) const { return figures[i]; }
    CHuman& Figure(int i) { return figures[i]; }
    bool Vip() const { return vip; }
    bool Seated() const { return seated; }
    bool Dragged() const { return grabbedFigure != -1; }
    bool Leaving() const { return state == kLeaveAngry || state == kLeaveHappy; }
    int BookedTable() const { return bookedTable; }
    void SetBookedTable(int number) { bookedTable = number; }
    CTable* ReservedTable() const { return reservedTable; }
    void SetReservedTable(CTable* t) { reservedTable = t; }
    CTable* Table() const { return table; }
    // The table the figures are shown on while previewing (the drop target of this step).
    CTable* PreviewTable() const { return previewTable_; }
    // The timing section of the group: its first figure's type, or VIP1 for a VIP group.
    const CustomerTiming& Timing() const;
    // Whether the table can take this group now (free, big enough, unlocked, the booked one).
    bool TableTakes(const CTable& target) const;
    // Ticks left of the shake that shows a refused drop (drawing only, never game state).
    double RefusalShake() const { return refusalShake_; }

    std::vector<CHuman> figures;
    std::vector<int> drawOrder;  // figure indices sorted for drawing
    int previousState = kAway;
    int phase = kQueueWait;
    double phaseTimer = 0;
    double quickWindow = 0;
    int mood = 0;
    int grabbedFigure = -1;
    int figureUnderMouse = -1;
    Point2D spot{-1, -1};
    Point2D spotTarget{-1, -1};
    bool seated = false;
    bool buttonReleased = true;
    CTable* table = nullptr;
    bool vip = false;
    int bookedTable = -1;
    CTable* reservedTable = nullptr;
    bool firstFoodWindow = true;
    bool menuSnackWish = false;
    double menuSnackDelay = 0;
    bool mealSnackWish = false;
    double mealSnackDelay = 0;
    bool menuWishRunning = false, mealWishRunning = false;
    bool snackMark = false;
    int resumeState = kSitOrder, resumePhase = kReadMenu;
    double resumeTimer = 0;
    int lastSoundState = kAway;
    bool playSitSound = true, playEatSound = true;
    bool muteNextHappySound = false;
    float badgeScale[2] = {1, 1};
    int badgeDirection = 1;

private:
    double PhaseLength(int p) const;
    void RestartTimer() { phaseTimer = PhaseLength(phase); }
    void RunPhaseTimer();
    void PulseBadge();
    void RunSnackWishes();
    void PlayStateSound();
    void MoveSpot();
    void PlaceFigures();
    bool TrySeatingPreview(CTable* target);
    void StandInQueue();
    void FollowMouse();
    void HandleMouse();
    void Drop();
    void RefuseDrop(CTable* target);
    bool CanSitAt(const CTable* target) const;
    void ClearDragMarks();
    void GiveFigures(int pose, bool now);
    void StandByMood(bool now);
    void EnterState(int newState) {
        previousState = state;
        state = newState;
    }
    void Reaction(int pose, bool now);
    void LeaveAngry();
    void LeaveHappy();
    void ReturnFromSnack(bool now);
    void Drink();
    void SetTableState(TableState tableState, bool withNumber, int newCount);
    void DrawBadge(Point2D at);
    void DrawFigures(bool back, bool front);
    Point2D BadgeOffset() const;

    DragState* drag_ = nullptr;
    CTable* previewTable_ = nullptr;
    double refusalShake_ = 0;
};
