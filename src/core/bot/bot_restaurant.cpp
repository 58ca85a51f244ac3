#include "bot/bot_restaurant.h"

#include "bot/bot_picking.h"
#include "game/day/level.h"
#include "game/day/tutorial.h"
#include "game/staff/waiter.h"

namespace {

// The day's time is over and nobody is left: no guest at a table or in the queue, no car.
bool ClosedAndEmpty(const CLevel& level) {
    if (LevelClock > 0) return false;
    for (const auto& table : level.tables)
        if (!table->IsFree()) return false;
    if (level.peopleList && !level.peopleList->IsEmpty()) return false;
    return !level.drive || level.drive->CarPhase() == 0;
}

// The service codes a table (and the drive-through, and the phone) shows the waiter, named
// for what the guests want.
constexpr int kWantsPlatesCleared = kServeTakePlates;
constexpr int kWantsOrderTaken = kServeTakeOrder;
constexpr int kWaitsForFood = kServeFood;
constexpr int kMayHaveADrink = kServeDrink;
constexpr int kWantsSnack = kServeSnack;
constexpr int kWantsToPay = kServePayment;
constexpr int kPhoneRinging = kServeAnswer;

// A group whose mood is this low or lower is cheered up with a drink.
constexpr int kDrinkMood = 5;
// The podium is worth a song when a queuing group's mood falls this low.
constexpr int kSongMood = 4;

// A chair that no customer has sat on yet has no colour.
constexpr int kNoColour = 0;

// Visits that take something into a hand (or, for the payment, need one free).
bool NeedsAFreeHand(cObject& object) {
    const int state = object.GetState();
    switch (object.GetType()) {
        case kTypeTable: return state == kWantsOrderTaken || state == kWantsPlatesCleared || state == kWantsToPay;
        case kTypePlace: return state == 0;
        case kTypeDrinkStation:
        case kTypeSnackStation: return true;
        case kTypeDrive: return state == kWantsOrderTaken;
        default: return false;
    }
}

bool Queued(const cObject* object) { return object && object->queuedVisits > 0; }

bool GroupPresent(const CTable& table) {
    const CPeople* g = table.Group();
    return g && !g->Leaving() && g->state != kAway;
}

int MoodAt(const CTable& table) { return table.Group() ? table.Group()->Mood() : 9; }

bool DriveWants(const CLevel& level, int state) {
    return level.drive && level.drive->CarAtWindow() && level.drive->GetState() == state;
}

// Chairs of the table that already have the colour of the figure that would sit on them when
// the first figure takes seat `first` (figure i takes seat first - i).
int ColourMatches(const CTable& table, const CPeople& group, int first) {
    const int seats = table.Seats();
    int matches = 0;
    for (int i = 0; i < group.FigureCount(); ++i) {
        const int seat = ((first - i) % seats + seats) % seats;
        if (seat >= static_cast<int>(table.Chairs().size())) continue;
        const int chair = table.Chairs()[seat]->Colour();
        if (chair != kNoColour && chair == group.Figure(i).Colour()) ++matches;
    }
    return matches;
}

bool WaitingInQueue(const CPeople& group) {
    const int s = group.state;
    const bool sitting = s >= kSit && s <= kSitToHappy;
    return !sitting && !group.Seated() && !group.Leaving() && !group.Dragged() && group.FigureCount() > 0 &&
           group.figures[0].startDelay <= 0;
}

bool Fits(const CPeople& group, const CTable& table) {
    if (!table.IsFree() || table.Seats() < group.FigureCount() || table.locked) return false;
    // A booked group goes to its table; a booked table waits for its group.
    if (group.Vip() && group.ReservedTable()) return table.Number() == group.BookedTable();
    return !table.Vip();
}

}  // namespace

// ---- the projected hands -------------------------------------------------------------------

int BotRestaurant::Hands::Free() const { return (item[0] == kItemNone) + (item[1] == kItemNone); }

bool BotRestaurant::Hands::Holds(int kind) const { return item[0] == kind || item[1] == kind; }

bool BotRestaurant::Hands::HoldsFoodFor(int tableNumber) const {
    for (int h = 0; h < 2; ++h)
        if (item[h] == kItemFood && table[h] == tableNumber) return true;
    return false;
}

void BotRestaurant::Hands::Take(int kind, int tableNumber) {
    for (int h = 0; h < 2; ++h) {
        if (item[h] != kItemNone) continue;
        item[h] = kind;
        table[h] = tableNumber;
        return;
    }
}

void BotRestaurant::Hands::Drop(int kind, int tableNumber) {
    for (int h = 0; h < 2; ++h) {
        if (item[h] != kind || (tableNumber >= 0 && table[h] != tableNumber)) continue;
        item[h] = kItemNone;
        if (kind != kItemOrder) return;  // every order is handed in at once
    }
}

// What the hands hold after the queued visits, judged by what each object asks for now.
BotRestaurant::Hands BotRestaurant::Projected(CLevel& level, bool& doomed) const {
    const CWaiter& waiter = *level.waiter;
    Hands hands{};
    for (int h = 0; h < 2; ++h) {
        const WaiterHand& held = waiter.Hand(h);
        hands.item[h] = held.fading ? kItemNone : held.item;
        hands.table[h] = held.table;
    }
    // The object just reached is served first (the podium and the phone take nothing).
    cObject* reached = waiter.Target();
    const size_t count = waiter.Tasks().size() + (reached ? 1 : 0);
    for (size_t k = 0; k < count; ++k) {
        cObject* object = reached ? (k == 0 ? reached : waiter.Tasks()[k - 1]) : waiter.Tasks()[k];
        const int state = object->GetState();
        const int freeBefore = hands.Free();
        switch (object->GetType()) {
            case kTypeTable: {
                const int number = static_cast<CTable*>(object)->Number();
                if (state == kWantsOrderTaken) hands.Take(kItemOrder, number);
                if (state == kWaitsForFood) {
                    if (hands.HoldsFoodFor(number))
                        hands.Drop(kItemFood, number);
                    else
                        hands.Drop(kItemDrink);
                }
                if (state == kMayHaveADrink) hands.Drop(kItemDrink);
                if (state == kWantsSnack) hands.Drop(kItemSnack);
                if (state == kWantsPlatesCleared) hands.Take(kItemDirtyPlate, 0);
                break;
            }
            case kTypePlace: hands.Take(kItemFood, object->GetTableNumber()); break;
            case kTypeOrder: hands.Drop(kItemOrder); break;
            case kTypeTrash:
                for (int h = 0; h < 2; ++h)
                    if (hands.item[h] != kItemOrder) hands.item[h] = kItemNone;
                break;
            case kTypeDrinkStation: hands.Take(kItemDrink, 0); break;
            case kTypeSnackStation: hands.Take(kItemSnack, 0); break;
            case kTypeDrive:
                if (state == kWantsOrderTaken) hands.Take(kItemOrder, CDrive::kDriveNumber);
                if (state == kWaitsForFood) hands.Drop(kItemFood, CDrive::kDriveNumber);
                break;
            default: break;
        }
        if (NeedsAFreeHand(*object) && freeBefore == 0) doomed = true;
    }
    return hands;
}

// ---- deciding ------------------------------------------------------------------------------

bool BotRestaurant::Decide(CLevel& level, BotHand& hand) {
    const Plan plan = Choose(level);
    if (!plan.valid) return false;
    if (plan.drag)
        hand.Drag(plan.from, plan.to);
    else
        hand.Click(plan.from);
    return true;
}

BotRestaurant::Plan BotRestaurant::Choose(CLevel& level) const {
    if (!level.Built() || !level.waiter) return Plan{};
    CPhone* phone = level.phone.get();
    // A ringing phone is answered first: a missed call costs points and a booked group.
    if (phone && phone->Phase() == CPhone::kRinging && phone->GetState() == kPhoneRinging && !Queued(phone) &&
        level.waiter->Target() != phone)
        if (Plan plan = Visit(level, phone); plan.valid) return plan;
    // On a guided day the locks keep out of reach what the hint does not teach yet; the car, the
    // song and the booked group are taught amid the service and come first while asked for.
    const TutorialAsk ask = CurrentTutorialAsk(level);
    if (ask == TutorialAsk::kServeCar || ask == TutorialAsk::kSing || ask == TutorialAsk::kSeatVip)
        if (Plan plan = FollowHint(level, ask); plan.valid) return plan;
    if (Plan plan = SeatAGroup(level); plan.valid) return plan;
    return NextVisit(level);
}

// On a guided day the hint on show says what to do; the rest is locked anyway.
BotRestaurant::Plan BotRestaurant::FollowHint(CLevel& level, TutorialAsk ask) const {
    if (ask == TutorialAsk::kSeatGroup || ask == TutorialAsk::kSeatVip) return SeatAGroup(level);
    if (ask == TutorialAsk::kWait) return Plan{};
    CWaiter& waiter = *level.waiter;
    if (static_cast<int>(waiter.Tasks().size()) >= kMaxQueuedVisits) return Plan{};
    bool doomed = false;
    const Hands hands = Projected(level, doomed);
    if (doomed) return Plan{};
    auto unqueued = [](cObject* object) { return object && !Queued(object) ? object : nullptr; };
    switch (ask) {
        case TutorialAsk::kServeTables: {
            for (auto& table : level.tables)
                if (table->GetState() == kWaitsForFood && hands.HoldsFoodFor(table->Number()) && !Queued(table.get()))
                    if (Plan plan = Visit(level, table.get()); plan.valid) return plan;
            if (hands.Free() == 0) return Plan{};
            for (int state : {kWantsToPay, kWantsOrderTaken, kWantsPlatesCleared})
                for (auto& table : level.tables)
                    if (table->GetState() == state && !Queued(table.get()))
                        if (Plan plan = Visit(level, table.get()); plan.valid) return plan;
            return Plan{};
        }
        case TutorialAsk::kHandInOrders:
            return hands.Holds(kItemOrder) ? Visit(level, unqueued(level.orderBoard.get())) : Plan{};
        case TutorialAsk::kTakeDishes:
            for (int i = 0; i < CKitchen::kPlaces && hands.Free() > 0; ++i) {
                cPlace& place = level.kitchen->Place(i);
                if (place.HasDish() && !Queued(&place) && !hands.HoldsFoodFor(place.GetTableNumber()))
                    if (Plan plan = Visit(level, &place); plan.valid) return plan;
            }
            return Plan{};
        case TutorialAsk::kEmptyPlates:
            return hands.Holds(kItemDirtyPlate) ? Visit(level, unqueued(level.trash.get())) : Plan{};
        case TutorialAsk::kServeCar:
            if (DriveWants(level, kWantsOrderTaken) && hands.Free() > 0)
                return Visit(level, unqueued(level.drive.get()));
            return Plan{};
        case TutorialAsk::kSing:
            if (level.podium && level.podium->Ready() && waiter.Tasks().empty())
                return Visit(level, unqueued(level.podium.get()));
            return Plan{};
        default: return Plan{};
    }
}

BotRestaurant::Plan BotRestaurant::Visit(CLevel& level, cObject* object) const {
    Plan plan;
    int x, y;
    if (!object || !PointPicking(level, *object, x, y)) return plan;
    plan.drag = false;
    plan.valid = true;
    switch (object->GetType()) {
        case kTypeTable:
            plan.from = BotTarget::Of(BotTarget::Kind::Table, static_cast<CTable*>(object)->Number());
            break;
        case kTypePlace:
            for (int i = 0; i < CKitchen::kPlaces; ++i)
                if (&level.kitchen->Place(i) == object) plan.from = BotTarget::Of(BotTarget::Kind::Place, i);
            break;
        default: plan.from = BotTarget::Of(BotTarget::Kind::Station, static_cast<uint64_t>(object->GetType())); break;
    }
    return plan;
}

// The best pair of a waiting group and a free table: bigger groups first, chairs of their
// colours, little waste of seats, booked and unhappy groups sooner.
BotRestaurant::Plan BotRestaurant::SeatAGroup(CLevel& level) const {
    if (!level.peopleList || level.peopleList->locked || level.peopleList->DraggedGroup()) return Plan{};
    const CPeople* bestGroup = nullptr;
    CTable* bestTable = nullptr;
    int bestFirstSeat = 0, bestScore = -1000000;
    for (int p = 0; p < kQueuePlaces; ++p) {
        const CPeople* group = level.peopleList->Place(p);
        if (!group || !WaitingInQueue(*group)) continue;
        for (auto& table : level.tables) {
            if (!Fits(*group, *table)) continue;
            for (int first = 0; first < table->Seats(); ++first) {
                const int size = group->FigureCount();
                const int score = size * 8 + ColourMatches(*table, *group, first) * 3 - (table->Seats() - size) * 4 +
                                  (group->Vip() ? 20 : 0) + (9 - group->Mood());
                if (score <= bestScore) continue;
                bestScore = score;
                bestGroup = group;
                bestTable = table.get();
                bestFirstSeat = first;
            }
        }
    }
    if (!bestGroup) return Plan{};
    // The first figure that can be taken; the hovered seat moves with it.
    for (int figure = 0; figure < bestGroup->FigureCount(); ++figure) {
        int x, y;
        if (!PointOnFigure(level, *bestGroup, figure, x, y)) continue;
        const int seats = bestTable->Seats();
        const int seat = ((bestFirstSeat + figure) % seats + seats) % seats;
        if (!PointOnSeat(level, *bestTable, seat, x, y)) return Plan{};
        Plan plan;
        plan.valid = plan.drag = true;
        plan.from = BotTarget::Of(BotTarget::Kind::QueueFigure, bestGroup->IdentityKey(), figure);
        plan.to = BotTarget::Of(BotTarget::Kind::Seat, static_cast<uint64_t>(bestTable->Number()), seat);
        return plan;
    }
    return Plan{};
}

// The seated table in that state whose group is unhappiest (the first one on a tie).
CTable* BotRestaurant::MostUrgentTable(CLevel& level, int state) const {
    CTable* best = nullptr;
    for (auto& table : level.tables) {
        if (table->GetState() != state || Queued(table.get()) || table->locked) continue;
        if (state != kWantsPlatesCleared && !GroupPresent(*table)) continue;
        if (!best || MoodAt(*table) < MoodAt(*best)) best = table.get();
    }
    return best;
}

// A table that the projected hands can serve: its dish, its snack, a drink for the unhappiest.
CTable* BotRestaurant::TableToServe(CLevel& level, const Hands& hands) const {
    for (auto& table : level.tables)
        if (table->GetState() == kWaitsForFood && hands.HoldsFoodFor(table->Number()) && !Queued(table.get()) &&
            GroupPresent(*table) && !table->locked)
            return table.get();
    if (hands.Holds(kItemSnack))
        if (CTable* t = MostUrgentTable(level, kWantsSnack)) return t;
    if (hands.Holds(kItemDrink)) {
        CTable* best = nullptr;
        for (auto& table : level.tables) {
            const int s = table->GetState();
            if ((s != kMayHaveADrink && s != kWaitsForFood) || Queued(table.get()) || !GroupPresent(*table) ||
                table->locked)
                continue;
            if (s == kWaitsForFood && hands.HoldsFoodFor(table->Number())) continue;
            if (!best || MoodAt(*table) < MoodAt(*best)) best = table.get();
        }
        return best;
    }
    return nullptr;
}

bool BotRestaurant::QueueUnhappy(CLevel& level) const {
    for (int p = 0; p < kQueuePlaces; ++p) {
        const CPeople* group = level.peopleList->Place(p);
        if (group && WaitingInQueue(*group) && group->Mood() <= kSongMood) return true;
    }
    return false;
}

bool BotRestaurant::SongRunning(CLevel& level) const {
    return level.podium && level.waiter->Target() == level.podium.get() && level.podium->GetState() == 7 &&
           !level.podium->MoodGiven();
}

BotRestaurant::Plan BotRestaurant::NextVisit(CLevel& level) const {
    CWaiter& waiter = *level.waiter;
    if (static_cast<int>(waiter.Tasks().size()) >= kMaxQueuedVisits || SongRunning(level)) return Plan{};
    bool doomed = false;
    const Hands hands = Projected(level, doomed);
    // A queued visit will find the hands unable to serve it, and the waiter will drop the whole
    // queue: nothing is added until that has happened.
    if (doomed) return Plan{};
    if (Plan p = DeliverWhatIsHeld(level, hands); p.valid) return p;
    if (hands.Free() > 0)
        if (Plan p = UseAFreeHand(level, hands); p.valid) return p;
    return CheerOrTidyUp(level, hands);
}

// What the hands carry goes where it belongs first.
BotRestaurant::Plan BotRestaurant::DeliverWhatIsHeld(CLevel& level, const Hands& hands) const {
    const int free = hands.Free();
    if (CTable* t = TableToServe(level, hands))
        if (Plan p = Visit(level, t); p.valid) return p;
    if (hands.HoldsFoodFor(CDrive::kDriveNumber) && DriveWants(level, kWaitsForFood) && !Queued(level.drive.get()))
        if (Plan p = Visit(level, level.drive.get()); p.valid) return p;
    if (hands.Holds(kItemOrder)) {
        if (free > 0)
            if (CTable* t = MostUrgentTable(level, kWantsOrderTaken))
                if (Plan p = Visit(level, t); p.valid) return p;
        if (!Queued(level.orderBoard.get()))
            if (Plan p = Visit(level, level.orderBoard.get()); p.valid) return p;
    }
    if (hands.Holds(kItemDirtyPlate)) {
        if (free > 0)
            if (CTable* t = MostUrgentTable(level, kWantsPlatesCleared))
                if (Plan p = Visit(level, t); p.valid) return p;
        if (!Queued(level.trash.get()))
            if (Plan p = Visit(level, level.trash.get()); p.valid) return p;
    }
    return Plan{};
}

// With a hand free: a dish to carry, a bill, an order, a snack, plates, a drink, most urgent first.
BotRestaurant::Plan BotRestaurant::UseAFreeHand(CLevel& level, const Hands& hands) const {
    if (Plan p = CarryACookedDish(level, hands); p.valid) return p;
    if (CTable* t = MostUrgentTable(level, kWantsToPay))
        if (Plan p = Visit(level, t); p.valid) return p;
    if (CTable* t = MostUrgentTable(level, kWantsOrderTaken))
        if (Plan p = Visit(level, t); p.valid) return p;
    if (DriveWants(level, kWantsOrderTaken) && !Queued(level.drive.get()))
        if (Plan p = Visit(level, level.drive.get()); p.valid) return p;
    if (level.snackStation && !hands.Holds(kItemSnack) && !Queued(level.snackStation.get()) &&
        MostUrgentTable(level, kWantsSnack))
        if (Plan p = Visit(level, level.snackStation.get()); p.valid) return p;
    if (CTable* t = MostUrgentTable(level, kWantsPlatesCleared))
        if (Plan p = Visit(level, t); p.valid) return p;
    return FetchADrink(level, hands);
}

// A cooked dish whose guests still wait for it.
BotRestaurant::Plan BotRestaurant::CarryACookedDish(CLevel& level, const Hands& hands) const {
    for (int i = 0; i < CKitchen::kPlaces; ++i) {
        cPlace& place = level.kitchen->Place(i);
        if (!place.HasDish() || Queued(&place) || place.locked) continue;
        const int number = place.GetTableNumber();
        CTable* table = level.FindTable(number);
        const bool wanted = table ? table->GetState() == kWaitsForFood && GroupPresent(*table)
                                  : number >= kFirstDriveTable && DriveWants(level, kWaitsForFood);
        if (wanted && !hands.HoldsFoodFor(number))
            if (Plan p = Visit(level, &place); p.valid) return p;
    }
    return Plan{};
}

// A drink from the station for a table whose mood has fallen low.
BotRestaurant::Plan BotRestaurant::FetchADrink(CLevel& level, const Hands& hands) const {
    if (!level.drinkStation || !level.drinkStation->DrinkReady() || hands.Holds(kItemDrink) ||
        Queued(level.drinkStation.get()))
        return Plan{};
    for (auto& table : level.tables) {
        const int s = table->GetState();
        if ((s == kMayHaveADrink || s == kWaitsForFood) && GroupPresent(*table) && MoodAt(*table) <= kDrinkMood)
            if (Plan p = Visit(level, level.drinkStation.get()); p.valid) return p;
    }
    return Plan{};
}

// A song for an unhappy queue; the trash for what nobody wants.
BotRestaurant::Plan BotRestaurant::CheerOrTidyUp(CLevel& level, const Hands& hands) const {
    CWaiter& waiter = *level.waiter;
    if (level.podium && level.podium->Ready() && waiter.Tasks().empty() && !Queued(level.podium.get()) &&
        QueueUnhappy(level))
        if (Plan p = Visit(level, level.podium.get()); p.valid) return p;
    // Both hands hold what nobody wants any more (a snack given up, a drink nobody takes); or the
    // restaurant has closed and emptied, and the day cannot end while the hands hold anything.
    const int free = hands.Free();
    const bool unwanted = free == 0 && !hands.Holds(kItemOrder) && !hands.Holds(kItemFood);
    if ((unwanted || (free < 2 && ClosedAndEmpty(level))) && waiter.Tasks().empty() && !Queued(level.trash.get()))
        if (Plan p = Visit(level, level.trash.get()); p.valid) return p;
    return Plan{};
}

// ---- where the targets are -----------------------------------------------------------------

namespace {

cObject* StationOfType(CLevel& level, uint64_t type) {
    switch (type) {
        case kTypeDrinkStation: return level.drinkStation.get();
        case kTypeSnackStation: return level.snackStation.get();
        case kTypeTrash: return level.trash.get();
        case kTypeOrder: return level.orderBoard.get();
        case kTypePodium: return level.podium.get();
        case kTypePhone: return level.phone.get();
        case kTypeDrive: return level.drive.get();
        default: return nullptr;
    }
}

CPeople* QueuedGroup(CLevel& level, uint64_t key) {
    for (int p = 0; p < kQueuePlaces; ++p) {
        CPeople* group = level.peopleList->Place(p);
        if (group && group->IdentityKey() == key) return group;
    }
    return nullptr;
}

cObject* ObjectOf(CLevel& level, const BotTarget& target) {
    switch (target.kind) {
        case BotTarget::Kind::Table:
        case BotTarget::Kind::Seat: return level.FindTable(static_cast<int>(target.id));
        case BotTarget::Kind::Place:
            return target.id < CKitchen::kPlaces ? &level.kitchen->Place(static_cast<int>(target.id)) : nullptr;
        case BotTarget::Kind::Station: return StationOfType(level, target.id);
        default: return nullptr;
    }
}

}  // namespace

bool BotRestaurant::Locate(CLevel& level, const BotTarget& target, int& x, int& y) {
    if (!level.Built()) return false;
    switch (target.kind) {
        case BotTarget::Kind::QueueFigure: {
            CPeople* group = QueuedGroup(level, target.id);
            if (!group) return false;
            return !group->Dragged() && PointOnFigure(level, *group, target.sub, x, y);
        }
        case BotTarget::Kind::Seat: {
            CTable* table = level.FindTable(static_cast<int>(target.id));
            return table && table->IsFree() && PointOnSeat(level, *table, target.sub, x, y);
        }
        default: {
            cObject* object = ObjectOf(level, target);
            return object && PointPicking(level, *object, x, y);
        }
    }
}

bool BotRestaurant::UnderPointer(CLevel& level, const BotTarget& target, bool pressed) {
    if (!level.Built()) return false;
    switch (target.kind) {
        case BotTarget::Kind::QueueFigure: {
            CPeople* group = QueuedGroup(level, target.id);
            if (!group) return false;
            if (pressed) return group->Dragged() && level.peopleList->DraggedGroup() == group;
            return target.sub < group->FigureCount() && group->figures[target.sub].highlighted;
        }
        case BotTarget::Kind::Seat: {
            CTable* table = level.FindTable(static_cast<int>(target.id));
            const CPeople* dragged = level.peopleList->DraggedGroup();
            return table && dragged && table->HoveredSeat() == target.sub && dragged->PreviewTable() == table &&
                   level.peopleList->DroppingGroup() == dragged;
        }
        default: {
            // Pressed only while it is still the visit to make: while the pointer travelled the
            // waiter may have dropped its queue, or another table may have become more urgent.
            cObject* object = ObjectOf(level, target);
            if (!object || !object->IsHovered() || level.hoveredObject != object) return false;
            const Plan plan = Choose(level);
            return plan.valid && !plan.drag && plan.from.kind == target.kind && plan.from.id == target.id;
        }
    }
}
