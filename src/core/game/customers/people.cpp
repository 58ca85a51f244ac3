/*
 * Runs a customer group: a planned record becomes CHuman figures that share one group state, mood
 * and phase timer. Event is the single entry that turns a happening into a new state, phase and
 * poses for every figure. RunPhaseTimer and RunSnackWishes raise events as their timers expire,
 * and SetTableState tells the table about orders, bills and snacks. Update works in a fixed order:
 * timers, figure steps, sounds, leaving checks, then, while unseated, queue walking and mouse
 * dragging. Dragging goes through the shared drag_ record. HandleMouse marks the group dragged,
 * TrySeatingPreview marks it dropping, and Drop seats it at the previewed table.
 */
#include "game/customers/people.h"

#include "engine/input.h"
#include "engine/render.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "game/tables/table.h"
#include "resources/resource_manager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGroupBelowFirstFigure = 56.0;  // the group's position under its first figure
constexpr double kQueueWalkSpeed = 4.0;          // pixels per tick
constexpr double kPenaltyTextLift = 40.0;

// Types 0 and 2 take the female angry and leaving sounds.
bool female(int type) { return type == 0 || type == 2; }
bool sittingState(int s) { return s >= kSit && s <= kSitToHappy; }

const char* happySound(int type) {
    switch (type) {
        case 0: return "people_happy_f1";
        case 1: return "people_happy_m1";
        case 2: return "people_happy_f2";
        case 3: return "people_happy_m2";
        default: return nullptr;
    }
}

void play(const char* name) {
    if (name) serviceEffects().playSound(name);
}

}  // namespace

CPeople::CPeople(const PlannedGroup& record) {
    // The figure count is clamped: 0 figures becomes 1, and anything above kGroupPeople becomes
    // kGroupPeople.
    const int people = record.people < 1 ? 1 : (record.people > kGroupPeople ? kGroupPeople : record.people);
    figures.reserve(people);
    drawOrder.reserve(people);
    for (int i = 0; i < people; ++i) {
        figures.emplace_back(record.types[i], record.colours[i]);
        drawOrder.push_back(i);
    }
    // VIP is decided by the first figure's colour alone.
    vip = record.colours[0] == kColourVip;
    menuSnackWish = record.wish1;
    menuSnackDelay = record.wish1 ? record.wish1Seconds * kTicksPerSecond : 0;
    mealSnackWish = record.wish2;
    // Without a second wish, the meal delay copies the menu delay. It is still used if a missed
    // snack later sets mealSnackWish.
    mealSnackDelay = record.wish2 ? record.wish2Seconds * kTicksPerSecond : menuSnackDelay;
    // The group starts away, in the queue-wait phase. The first Event(0) from StandInQueue gives
    // it a standing state chosen by mood.
    state = kAway;
    phase = kQueueWait;
    RestartTimer();
}

// Clears the shared drag pointers so that they never point at a destroyed group.
CPeople::~CPeople() {
    if (!drag_) return;
    if (drag_->dragged == this) drag_->dragged = nullptr;
    if (drag_->dropping == this) drag_->dropping = nullptr;
}

const CustomerTiming& CPeople::Timing() const {
    int type = vip ? kCustomerVipType : figures[0].type;
    // VIP groups use the VIP timings. An out-of-range first type falls back to type 0.
    if (type < 0 || type >= kCustomerTypes) type = 0;
    return Tuning.customers[type];
}

double CPeople::PhaseLength(int p) const {
    const CustomerTiming& t = Timing();
    switch (p) {
        case kQueueWait: return t.decMoodStand;
        case kSeatWait: return t.decMoodSit;
        case kReadMenu: return t.orderFood;
        case kEat: return t.eatFood;
        case kSnackWait: return t.orderSnack;
        default: return 0;
    }
}

// Only the first call opens a window of incMoodFood; every later call closes it.
void CPeople::OpenFoodWindow() {
    if (Leaving()) return;
    if (firstFoodWindow) {
        quickWindow = Timing().incMoodFood;
        firstFoodWindow = false;
    } else {
        quickWindow = 0;
    }
}

void CPeople::PlaceAt(Point2D point) {
    // Setting both ends places the group with no walk.
    spot = point;
    spotTarget = point;
}

// ---- events --------------------------------------------------------------------------------

void CPeople::GiveFigures(int pose, bool now) {
    // Figures that are leaving or away are left alone. `now` replaces the pose at once, and
    // otherwise the pose is queued.
    for (CHuman& f : figures) {
        if (f.leaving || f.IsAway()) continue;
        if (now)
            f.SetPose(pose);
        else
            f.EnqueuePose(pose);
    }
}

void CPeople::StandByMood(bool now) {
    // Seated figures change to a standing pose at once rather than after their sitting poses.
    now = now || sittingState(state);
    // Mood bands: 7 and up stand calmly, 4–6 show kStandAngry1, and 1–3 show kStandAngry2. At 0
    // nothing changes here, because Update makes the group leave.
    if (mood >= 7) {
        if (state == kStand) return;
        GiveFigures(kStand, now);
        EnterState(kStand);
    } else if (mood >= 4) {
        if (state == kStandAngry1) return;
        // From the calm state, the to-angry reaction plays first and the angry pose is queued
        // behind it.
        if (state == kStand) {
            GiveFigures(kStandToAngry, now);
            now = false;
        }
        GiveFigures(kStandAngry1, now);
        EnterState(kStandAngry1);
    } else if (mood >= 1) {
        if (state == kStandAngry2) return;
        if (state == kStandAngry1) {
            GiveFigures(kStandToAngry, now);
            now = false;
        }
        GiveFigures(kStandAngry2, now);
        EnterState(kStandAngry2);
    }
}

void CPeople::Reaction(int pose, bool now) {
    if (state == pose) return;
    GiveFigures(pose, now);
    EnterState(pose);
}

void CPeople::SetTableState(TableState tableState, bool withNumber, int newCount) {
    if (!table) return;
    table->SetState(static_cast<int>(tableState));
    if (withNumber) table->SetTableNumber(table->Number());
    table->SetCount(newCount);
}

void CPeople::Event(int n, bool now) {
    // A group that has paid or is leaving only walks away.
    if (Leaving() && n != kAway) return;
    switch (n) {
        // All three start the same way: the standing state is recomputed from mood, so which of
        // them is sent does not matter.
        case 0:
        case 1:
        case 2:
            phase = kQueueWait;
            // Re-arms the sit sound so that the next kSitOrder plays it once.
            playSitSound = true;
            StandByMood(now);
            break;
        case kStandToAngry:
        case kStandToHappy: Reaction(n, now); break;
        case kSit:
            phase = kSeatWait;
            // A repeated kSit only resets the phase.
            if (state == kSit) break;
            // A quick response to waving raises mood by 3: the happy reaction plays now and the
            // sitting pose waits behind it.
            if (state == kSitWave && quickWindow > 0) {
                SetMood(mood + 3);
                GiveFigures(kSitToHappy, now);
                now = false;
            }
            GiveFigures(kSit, now);
            EnterState(kSit);
            RestartTimer();
            break;
        case kSitOrder:
            phase = kReadMenu;
            if (state == kSitOrder) break;
            if (menuSnackDelay > 0) menuWishRunning = true;
            GiveFigures(kSitOrder, now);
            EnterState(kSitOrder);
            RestartTimer();
            break;
        case kSitSnack:
            phase = kSnackWait;
            if (state == kSitSnack) break;
            // The table shows the snack request with the current mood as its count.
            SetTableState(TableState::kSnackWanted, false, mood);
            quickWindow = Timing().incMoodSnack;
            GiveFigures(kSitSnack, now);
            EnterState(kSitSnack);
            RestartTimer();
            break;
        case kSitEat:
            phase = kEat;
            if (state == kSitEat) break;
            if (mealSnackDelay > 0) mealWishRunning = true;
            if (quickWindow > 0) {
                SetMood(mood + 3);
                GiveFigures(kSitToHappy, now);
                now = false;
            }
            GiveFigures(kSitEat, now);
            EnterState(kSitEat);
            RestartTimer();
            // The table learns the meal's length from the freshly restarted timer.
            if (table) table->StartMeal(phaseTimer);
            break;
        case kSitDrink: Drink(); break;
        case kSitWave:
            phase = kSeatWait;
            if (state == kSitWave) break;
            // The window depends on what the wave asks for: after reading the menu it waits for an
            // order, and after eating it waits to pay.
            if (state == kSitOrder)
                quickWindow = vip ? Tuning.customers[kCustomerVipType].incMoodOrder : Timing().incMoodOrder;
            if (state == kSitEat)
                quickWindow = vip ? Tuning.customers[kCustomerVipType].incMoodPay : Timing().incMoodPay;
            GiveFigures(kSitWave, now);
            EnterState(kSitWave);
            RestartTimer();
            break;
        case kSitToAngry:
        case kSitToHappy:
            Reaction(n, now);
            phase = kSeatWait;
            break;
        // A snack served inside its window raises mood by 3, then the group returns to the state
        // saved before the snack.
        case kSnackServed:
            snackMark = false;
            if (quickWindow > 0) {
                SetMood(mood + 3);
                GiveFigures(kSitToHappy, now);
                now = false;
            }
            ReturnFromSnack(now);
            break;
        case kLeaveAngry: LeaveAngry(); break;
        case kLeaveHappy: LeaveHappy(); break;
        case kAway: EnterState(kAway); break;
        default: break;
    }
}

// Drinking keeps the group state: drink is queued, then a happy reaction, unless the group is
// sitting with an open quick window, then the current state again so the figures return to it.
void CPeople::Drink() {
    CHuman& first = figures[0];
    if (first.pose == kSitDrink || first.PoseQueued(kSitDrink)) return;
    const int kept = state;
    GiveFigures(kSitDrink, false);
    if (!(state == kSit && quickWindow > 0)) GiveFigures(kSitToHappy, false);
    if (kept >= 0 && kept < kPoseCount) GiveFigures(kept, false);
    if (phase == kSeatWait) RestartTimer();
}

// Restores the state, phase and remaining timer saved when the snack wish fired.
void CPeople::ReturnFromSnack(bool now) {
    GiveFigures(resumeState, now);
    EnterState(resumeState);
    phase = resumePhase;
    phaseTimer = resumeTimer;
    if (table) table->Become(TableState::kWaiting);
}

void CPeople::LeaveAngry() {
    ++TablesLost;
    if (!seated) ++GroupsLostWaiting;
    if (vip && reservedTable) reservedTable->SetVip(false);
    EnterState(kLeaveAngry);
    // Score never goes below 0: with Score 30 and LossPenalty 50 it becomes 0, though the full −50
    // still flies up.
    Score = Score - LossPenalty < 0 ? 0 : Score - LossPenalty;
    const Point2D first = figures[0].position;
    serviceEffects().flyScore(u"-" + DecimalText(LossPenalty), Point2D(first.x, first.y - kPenaltyTextLift),
                              0xFFFFFFFFu);
    for (CHuman& f : figures) f.StartLeaving(kLeaveAngry);
}

void CPeople::LeaveHappy() {
    ++TablesServed;
    if (vip && reservedTable) reservedTable->SetVip(false);
    if (quickWindow > 0) SetMood(mood + 3);
    EnterState(kLeaveHappy);
    for (CHuman& f : figures) f.StartLeaving(kLeaveHappy);
}

// ---- update --------------------------------------------------------------------------------

void CPeople::RunPhaseTimer() {
    // All phase timers run faster or slower with PaceFactor.
    phaseTimer -= SimStep * PaceFactor;
    if (phaseTimer > 0) return;
    switch (phase) {
        // Each expired queue period costs one mood point, and Event(0) then shows the standing
        // pose for the new mood.
        case kQueueWait:
            SetMood(mood - 1);
            RestartTimer();
            Event(0);
            break;
        case kSeatWait: {
            SetMood(mood - 1);
            RestartTimer();
            const int kept = state;
            // An angry reaction, followed by a return to whatever sitting state the group was in.
            Event(kSitToAngry);
            Event(kept);
            break;
        }
        case kReadMenu:
            RestartTimer();
            menuWishRunning = false;
            Event(kSitWave);
            // The table shows its number and an order to take.
            SetTableState(TableState::kOrderToTake, true, 1);
            play("people_menu_down");
            break;
        case kEat:
            RestartTimer();
            mealWishRunning = false;
            Event(kSitWave);
            SetTableState(TableState::kBillToPay, true, mood);
            break;
        case kSnackWait:
            // A snack that interrupted the menu arms a meal-time wish for later.
            if (resumeState == kSitOrder) mealSnackWish = true;
            SetMood(mood - 1);
            Event(kSitToAngry);
            // While snackMark stays set, the group keeps waiting for the snack, one more period at
            // a time.
            if (snackMark) {
                Event(kSitSnack);
                phase = kSnackWait;
                RestartTimer();
            } else {
                // Given up: no quick-service bonus for a snack that never came.
                quickWindow = 0;
                Event(kSnackServed);
            }
            break;
        default: RestartTimer(); break;
    }
}

// Each wish counts down only during its own phase. Before Event(kSitSnack) switches the phase, the
// state to resume and the remaining phase timer are saved.
void CPeople::RunSnackWishes() {
    if (menuWishRunning && menuSnackWish && phase == kReadMenu) {
        menuSnackDelay -= SimStep * PaceFactor;
        if (menuSnackDelay <= 0) {
            menuWishRunning = false;
            resumeState = kSitOrder;
            resumePhase = kReadMenu;
            resumeTimer = phaseTimer;
            Event(kSitSnack);
        }
    }
    if (mealWishRunning && mealSnackWish && phase == kEat) {
        mealSnackDelay -= SimStep * PaceFactor;
        if (mealSnackDelay <= 0) {
            mealWishRunning = false;
            resumeState = kSitEat;
            resumePhase = kEat;
            resumeTimer = phaseTimer;
            Event(kSitSnack);
        }
    }
}

void CPeople::PulseBadge() {
    // Only moods of 2 and below pulse; above that the badge is reset to rest.
    if (mood > 2) {
        badgeScale[0] = badgeScale[1] = 1;
        badgeDirection = 1;
        return;
    }
    const float rate = mood == 2 ? 0.03f : 0.06f;
    // Mood 2 pulses slowly between 0.8 and 1.2, while lower moods pulse twice as fast between 0.6
    // and 1.4. Example: at mood 2, rising from 1.0, the scale passes 1.2 after 7 ticks and turns
    // back.
    const float low = mood == 2 ? 0.8f : 0.6f, high = mood == 2 ? 1.2f : 1.4f;
    const float change = rate * static_cast<float>(badgeDirection * SimStep);
    badgeScale[0] += change;
    badgeScale[1] += change;
    if (badgeScale[0] > high) badgeDirection = -1;
    if (badgeScale[0] < low) badgeDirection = 1;
}

void CPeople::PlayStateSound() {
    // Sounds follow the first figure's shown pose and play once, on each change of it.
    const int shown = figures[0].pose;
    const int type = figures[0].type;
    // VIP figures play no voiced sounds; sit, eat and drink sounds still play.
    const bool voiced = type != kCustomerVipType;
    if (shown != lastSoundState) {
        switch (shown) {
            case kStandToAngry:
            case kSitToAngry:
                if (voiced) play(female(type) ? "people_angry_f" : "people_angry_m");
                break;
            case kStandToHappy:
                // One stand-happy sound is swallowed while muteNextHappySound is set.
                if (muteNextHappySound)
                    muteNextHappySound = false;
                else if (voiced)
                    play(happySound(type));
                break;
            case kSitToHappy:
                if (voiced) play(happySound(type));
                break;
            case kSitOrder:
                if (playSitSound) {
                    play("people_sit");
                    playSitSound = false;
                }
                break;
            case kSitEat:
                // Plays only while playEatSound is set, and clears it.
                if (playEatSound) {
                    play("people_eat");
                    playEatSound = false;
                }
                break;
            case kSitDrink: play("people_drink"); break;
            case kLeaveAngry:
                if (voiced) play(female(type) ? "people_exit_angry_f" : "people_exit_angry_m");
                break;
            case kLeaveHappy:
                if (voiced) play(female(type) ? "people_exit_happy_f" : "people_exit_happy_m");
                break;
            default: break;
        }
    }
    lastSoundState = shown;
}

void CPeople::Update() {
    const bool active = !Leaving() && state != kAway;
    // A leaving or away group runs no phase timer.
    if (active) RunPhaseTimer();
    PulseBadge();
    refusalShake_ = std::max(0.0, refusalShake_ - SimStep);
    // Leaving and away states are not poses, so -1 keeps the figures from falling back to
    // anything.
    const int fallback = state >= 0 && state < kPoseCount ? state : -1;
    bool anyAway = false;
    for (CHuman& f : figures) {
        if (!f.IsAway()) f.Step(fallback);
        anyAway = anyAway || f.IsAway();
    }
    PlayStateSound();
    // One figure gone makes the whole group away; the rest of the tick is skipped.
    if (anyAway) {
        Event(kAway);
        return;
    }
    // A group whose mood reaches 0 leaves angrily, even while it is being dragged.
    if (mood == 0 && !Leaving()) {
        const bool wasDragged = Dragged();
        Event(kLeaveAngry);
        // Dropped where it is: the held button no longer drags anything.
        if (wasDragged) Input.leftHeld = false;
        ClearDragMarks();
    }
    if (!Leaving() && state != kAway) {
        quickWindow -= SimStep * PaceFactor;
        if (quickWindow < 0) quickWindow = 0;
        RunSnackWishes();
    }
    // A seated group stops here, because queue walking and dragging only apply before seating.
    if (seated) return;
    if (!Leaving()) {
        MoveSpot();
        PlaceFigures();
    }
    // Mouse handling still runs for an unseated group that is leaving, so a held grab can be
    // released.
    HandleMouse();
}

// Drops every hover, grab and preview mark, and the group's claims in the drag record.
void CPeople::ClearDragMarks() {
    grabbedFigure = figureUnderMouse = -1;
    for (CHuman& f : figures) f.highlighted = f.grabbed = false;
    previewTable_ = nullptr;
    if (!drag_) return;
    if (drag_->dragged == this) drag_->dragged = nullptr;
    if (drag_->dropping == this) drag_->dropping = nullptr;
}

void CPeople::MoveSpot() {
    // The spot walks down by kQueueWalkSpeed per tick while the target is lower, or level and to
    // the right. Otherwise it jumps to the target, which also corrects an overshoot on the next
    // tick.
    const bool targetLower = spotTarget.y > spot.y || (spotTarget.y == spot.y && spotTarget.x > spot.x);
    if (targetLower)
        spot.y += kQueueWalkSpeed * SimStep;
    else
        spot = spotTarget;
}

bool CPeople::TableTakes(const CTable& target) const {
    return !target.locked && target.IsFree() && target.Seats() >= FigureCount() && CanSitAt(&target);
}

bool CPeople::CanSitAt(const CTable* target) const {
    // A booked group whose table does not stand in the restaurant may take any table.
    return !vip || reservedTable == nullptr || target->Number() == bookedTable;
}

void CPeople::PlaceFigures() {
    bool previewed = false;
    if (Dragged()) {
        CTable* target = drag_ ? drag_->dropTarget : nullptr;
        // A preview is tried only over a hovered table this group may use; otherwise the group
        // follows the mouse.
        if (target && target->IsHovered() && CanSitAt(target)) previewed = TrySeatingPreview(target);
        if (!previewed) FollowMouse();
    } else {
        StandInQueue();
    }
    // Without a preview, the group gives up any claim to be dropping.
    if (!previewed) {
        previewTable_ = nullptr;
        if (drag_ && drag_->dropping == this) drag_->dropping = nullptr;
    }
}

bool CPeople::TrySeatingPreview(CTable* target) {
    const int seats = target->Seats();
    const int hoveredSeat = target->HoveredSeat();
    if (seats < FigureCount() || !target->IsFree() || hoveredSeat < 0) return false;
    if (state == kLeaveAngry || state == kAway) return false;
    for (int i = 0; i < FigureCount(); ++i) {
        // Seats rotate so that the grabbed figure takes the hovered seat. Example: 4 seats,
        // hovered seat 1, grabbed figure 2 give figures 0, 1, 2 seats 3, 0, 1. The double modulo
        // keeps negative sums in range.
        const int seat = ((hoveredSeat + grabbedFigure - i) % seats + seats) % seats;
        CHuman& f = figures[i];
        f.seat = seat;
        f.position = target->SeatPosition(seat);
        f.sitSide = target->SeatMirrored(seat);
    }
    if (drag_) drag_->dropping = this;
    previewTable_ = target;
    // The preview seats the figures visibly at once and moves the group to the table.
    Event(kSit, true);
    position = target->GetPosition();
    return true;
}

void CPeople::FollowMouse() {
    const double step = Tuning.people.offset.x;
    const Point2D mouse(Input.mouseX, Input.mouseY);
    for (int i = 0; i < FigureCount(); ++i) {
        // Figures line up one step apart around the grabbed one. With step 40 and figure 1
        // grabbed, figure 0 is at mouse.x − 40 and figure 2 at mouse.x + 40.
        figures[i].position = Point2D(mouse.x - step * (grabbedFigure - i), mouse.y);
        figures[i].sitSide = false;
    }
    position = Point2D(figures[0].position.x, figures[0].position.y + kGroupBelowFirstFigure);
    // A group pulled off a preview returns to its standing pose.
    Event(0);
}

Point2D QueueFigureOffset(int figure, int count, double step) {
    // Up to three guests stand in one row; a larger group stands in two, the second row a
    // little higher and half a step to the left, so that six guests keep to the lobby.
    constexpr int kOneRowMost = 3;
    constexpr double kBackRowLift = 14.0;
    if (count <= kOneRowMost) return Point2D(-figure * step, 0);
    // Example with 5 guests: the front row holds 3, at 0, −step and −2·step. Guests 3 and 4 stand
    // 14 pixels higher, at −step/2 and −1.5·step.
    const int frontRow = (count + 1) / 2;
    if (figure < frontRow) return Point2D(-figure * step, 0);
    return Point2D(-(figure - frontRow) * step - step / 2, -kBackRowLift);
}

void CPeople::StandInQueue() {
    const double step = Tuning.people.offset.x;
    for (int i = 0; i < FigureCount(); ++i) {
        const Point2D offset = QueueFigureOffset(i, FigureCount(), step);
        figures[i].position = Point2D(spot.x + offset.x, spot.y + offset.y);
        figures[i].sitSide = false;
    }
    position = Point2D(figures[0].position.x, figures[0].position.y + kGroupBelowFirstFigure);
    Event(0);
}

void CPeople::HandleMouse() {
    if (Input.leftHeld) {
        // A grab needs the button to have been released since the last drag, so a button held down
        // into a figure does not pick it up.
        if (figureUnderMouse >= 0 && figureUnderMouse < FigureCount() && buttonReleased && !Leaving()) {
            if (drag_) drag_->dragged = this;
            grabbedFigure = figureUnderMouse;
            figures[grabbedFigure].grabbed = true;
            figureUnderMouse = -1;
            buttonReleased = false;
        }
        return;
    }
    const bool letGo = grabbedFigure >= 0 && drag_ && drag_->dragged == this;
    // A group showing a seating preview is dropped. One released over a table that will not take
    // it is refused there.
    if (state == kSit && !seated && drag_ && drag_->dropping == this)
        Drop();
    else if (letGo && drag_->tableUnderMouse && !TableTakes(*drag_->tableUnderMouse))
        RefuseDrop(drag_->tableUnderMouse);
    if (grabbedFigure >= 0 && grabbedFigure < FigureCount()) figures[grabbedFigure].grabbed = false;
    if (drag_ && drag_->dragged == this) drag_->dragged = nullptr;
    grabbedFigure = figureUnderMouse = -1;
    buttonReleased = true;
}

void CPeople::Drop() {
    CTable* target = previewTable_;
    // The preview's conditions still hold at the moment of the drop.
    const bool stillPossible = target && target->IsFree() && target->Seats() >= FigureCount() &&
                               target->HoveredSeat() >= 0 && CanSitAt(target) && !Leaving();
    // The dropping mark and the preview are cleared whether or not the seating succeeds.
    if (drag_ && drag_->dropping == this) drag_->dropping = nullptr;
    previewTable_ = nullptr;
    if (!stillPossible) {
        // A failed drop puts the figures back on their feet at once.
        Event(0, true);
        if (target) RefuseDrop(target);
        return;
    }
    seated = true;
    ++GroupsSeated;
    target->SetGroup(this);
    if (vip) target->SetVip(false);
    table = target;
    target->Become(TableState::kWaiting);
    int matches = 0;
    for (CHuman& f : figures)
        if (target->SeatCustomer(f.seat, f.colour)) ++matches;
    // Each figure whose chair colour matches adds one mood point. Example: three figures with two
    // matches give +2 and a happy reaction before ordering.
    SetMood(mood + matches);
    if (matches > 0) {
        Event(kSitToHappy, true);
        Event(kSitOrder);
    } else {
        Event(kSitOrder, true);
    }
}

// The group walks back to its place in the queue; the level plays the refusal at the table.
void CPeople::RefuseDrop(CTable* target) {
    constexpr double kShakeTicks = 34;  // 0.4 s
    refusalShake_ = kShakeTicks;
    if (drag_) drag_->refusedAt = target;
}

bool CPeople::HoverTest(bool permitted) {
    // Nothing is hovered while sitting, leaving or fading in.
    if (sittingState(state) || Leaving() || figures[0].startDelay > 0) permitted = false;
    figureUnderMouse = -1;
    const AnimDesc& stand = peopleAnimations().pose[kStand];
    const PickRect& r = Tuning.people.rect;
    bool found = false;
    for (int i = 0; i < FigureCount(); ++i) {
        CHuman& f = figures[i];
        const bool under = permitted && PointInSpriteBox(Input.mouseX, Input.mouseY, f.position.x, f.position.y, r.left,
                                                         r.top, r.right, r.bottom, stand.frameWidth, stand.frameHeight);
        f.highlighted = under;
        if (under) {
            figureUnderMouse = i;
            // Only the first figure found under the mouse is highlighted; later figures are tested
            // with permission off.
            permitted = false;
            found = true;
        }
    }
    return found;
}

// ---- drawing -------------------------------------------------------------------------------

Point2D CPeople::BadgeOffset() const {
    const CTable* at = seated ? table : previewTable_;
    if (!at) return Tuning.people.offsetMoodList;
    switch (at->Seats()) {
        case 2: return Tuning.people.offsetMoodOfTable2;
        case 4: return Tuning.people.offsetMoodOfTable4;
        // Any seat count other than 2 or 4 uses the six-seat offset.
        default: return Tuning.people.offsetMoodOfTable6;
    }
}

void CPeople::DrawFigures(bool back, bool front) {
    // Lower figures are drawn later; equal rows keep a fixed order.
    for (size_t i = 1; i < drawOrder.size(); ++i) {
        const int moving = drawOrder[i];
        size_t j = i;
        auto before = [&](int a, int b) {
            if (figures[a].position.y != figures[b].position.y) return figures[a].position.y < figures[b].position.y;
            return figures[a].IdentityKey() > figures[b].IdentityKey();
        };
        while (j > 0 && before(moving, drawOrder[j - 1])) {
            drawOrder[j] = drawOrder[j - 1];
            --j;
        }
        drawOrder[j] = moving;
    }
    const CTable* at = seated ? table : previewTable_;
    // A refused group shakes its head, side to side, dying away.
    const double shake = refusalShake_ > 0 ? std::sin(refusalShake_ * 0.9) * std::min(refusalShake_, 12.0) * 0.5 : 0;
    for (int index : drawOrder) {
        CHuman& f = figures[index];
        f.shakeX = shake;
        // Figures above the table's y, or every figure when there is no table, belong to the back
        // pass.
        const bool behind = !at || f.position.y < at->position.y;
        if ((behind && back) || (!behind && front)) f.Draw();
    }
}

void CPeople::DrawBadge(Point2D at) {
    if (!Services || !RenderPass || mood <= 0 || figures[0].startDelay > 0 || Leaving() || state == kAway) return;
    if (mood >= 3) {
        AnimBitmap* sheet = Services->resources.getAnimBitmap("data/game/characters/mood/mood.dds");
        if (!sheet) return;
        AnimDesc desc = peopleAnimations().mood;
        // Moods of 3 and up pick a frame of the mood sheet: mood 3 shows frame 6 and mood 8 shows
        // frame 1.
        desc.frame = 9 - mood;
        AnimOptions options;
        options.timeScale = 0;
        options.loop = false;
        options.sprite.centred = true;
        drawAnim(Services->render, *sheet, desc, at.x, at.y, options);
        return;
    }
    Bitmap* picture = Services->resources.getBitmap(mood == 1 ? "data/game/characters/mood/mood_1.dds"
                                                              : "data/game/characters/mood/mood_2.dds");
    if (!picture) return;
    SpriteOptions options;
    options.centred = true;
    // A scale is set only while the badge is pulsing.
    if (badgeScale[0] != 1.0f || badgeScale[1] != 1.0f)
        options.scale = std::array<float, 2>{badgeScale[0], badgeScale[1]};
    Services->render.drawSprite(*picture, at.x, at.y, options);
}

void CPeople::Draw() {
    DrawFigures(true, true);
    const Point2D offset = Tuning.people.offsetMoodList;
    // In the queue, the badge follows the first figure, shake included.
    DrawBadge(Point2D(figures[0].position.x + figures[0].shakeX + offset.x, figures[0].position.y + offset.y));
}

void CPeople::DrawAtTableBack() { DrawFigures(true, false); }

void CPeople::DrawAtTableFront() {
    DrawFigures(false, true);
    const CTable* at = seated ? table : previewTable_;
    if (!at) return;
    const Point2D offset = BadgeOffset();
    DrawBadge(Point2D(at->position.x + offset.x, at->position.y + offset.y));
}
