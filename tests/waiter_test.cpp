// The waiter: the queue and its markers, walking the route, the service on arrival at each kind
// of object, the points and combos, cancelling wasted visits and the rules of the two hands.
#include "game/staff/waiter.h"
#include "base/log.h"
#include "customer_fixture.h"
#include "game/calls/drive.h"
#include "game/calls/phone.h"
#include "game/data/tuning_anims.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/order_board.h"
#include "game/stations/drink_station.h"
#include "game/stations/podium.h"
#include "game/stations/snack_station.h"
#include "game/stations/trash.h"
#include "platform/files.h"

#include <unistd.h>
#include <cstdio>

namespace {

class WaiterTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        savedAnims_ = std::make_unique<GameAnims>(Anims);
        Tuning.waiter.speed = 4;
        Tuning.waiter.timeSpeak = 10;
        Tuning.flyScore.dirtyPlate = u"plates x";
        Tuning.flyScore.order = u"order x";
        Tuning.flyScore.food = u"food x";
        Tuning.flyScore.pay = u"pay x";
        Tuning.order.pnt = GridCell(10, 5);
        Tuning.trash.pnt = GridCell(30, 5);
        for (int i = 0; i < 4; ++i) Tuning.kitchen.pnt[i] = GridCell(15 + i, 5);
        kitchen = std::make_unique<CKitchen>();
        RenewWaiter();
    }
    // A new waiter on the cell below the tables' service cell (20, 20).
    void RenewWaiter() {
        waiter = std::make_unique<CWaiter>(CellToPixel(GridCell(20, 21)), false);
        waiter->SetTables(&tables);
        waiter->SetKitchen(kitchen.get());
        waiter->SetDrive(nullptr);
    }
    void TearDown() override {
        waiter.reset();
        tables.clear();
        Anims = *savedAnims_;
        CustomerTest::TearDown();
    }

    // A table with a number and a seated group of `people`.
    CTable& AddTable(int number, int people = 2) {
        tables.push_back(Table(4, number));
        CTable& table = *tables.back();
        if (people > 0) {
            groups.push_back(std::make_unique<CPeople>(Record(people)));
            CPeople& g = *groups.back();
            g.PlaceAt(Point2D(100, 500));
            g.SetMood(5);
            g.Event(0, true);
            SeatByMouse(g, table, drag);
        }
        return table;
    }
    // The table shows a service request as its group would set it.
    static void Wants(CTable& table, int state, int count = 1) {
        table.SetState(state);
        table.SetTableNumber(table.Number());
        table.SetCount(count);
    }
    // Updates until the waiter has nothing left to do (or `limit` steps have gone).
    int Work(int limit = 2000) {
        for (int step = 1; step <= limit; ++step) {
            waiter->Update();
            if (waiter->Tasks().empty() && waiter->PathLastFirst().empty() && !waiter->Target()) return step;
        }
        return limit;
    }
    // One visit: queue the object and work until it is served.
    void Visit(cObject& object) {
        waiter->AddTask(&object);
        Work();
    }

    std::vector<std::unique_ptr<CTable>> tables;
    std::vector<std::unique_ptr<CPeople>> groups;
    std::unique_ptr<CWaiter> waiter;
    std::unique_ptr<CKitchen> kitchen;
    DragState drag;

private:
    std::unique_ptr<GameAnims> savedAnims_;
};

// ---- the queue -----------------------------------------------------------------------------

TEST_F(WaiterTest, ClicksQueueVisitsWithAtMostThreeMarkers) {
    CTable& table = AddTable(1);
    COrder board;
    for (int click = 1; click <= 5; ++click) waiter->AddTask(&table);
    EXPECT_EQ(waiter->Tasks().size(), 5u);
    EXPECT_EQ(table.queuedVisits, 3);

    CWaiter strict(CellToPixel(GridCell(2, 2)), true);
    CTable& other = AddTable(2);
    other.queuedVisits = 0;
    strict.AddTask(&other);
    strict.AddTask(&other);  // still the last task: ignored
    EXPECT_EQ(strict.Tasks().size(), 1u);
    EXPECT_EQ(other.queuedVisits, 1);
    strict.AddTask(&board);
    strict.AddTask(&other);
    EXPECT_EQ(strict.Tasks().size(), 3u);
    EXPECT_EQ(other.queuedVisits, 2);
}

TEST_F(WaiterTest, AnUnreachableTaskIsDroppedAndTheNextOneServed) {
    CTable& table = AddTable(1);
    Wants(table, 4);
    COrder board;
    board.SetCell(GridCell(40, 30));
    for (GridCell wall : {GridCell(39, 30), GridCell(41, 30), GridCell(40, 29), GridCell(40, 31)})
        waiter->SetWalkable(wall.row * kGridColumns + wall.column, false);
    waiter->AddTask(&board);
    waiter->AddTask(&table);
    Work();
    EXPECT_EQ(board.queuedVisits, 0);
    EXPECT_EQ(waiter->HandItem(0), kItemOrder);
    EXPECT_EQ(table.GetState(), 9);
}

// A place that cannot be reached stays so all day: the log says it once, not at every visit.
TEST_F(WaiterTest, AnUnreachablePlaceIsLoggedOnce) {
    COrder board;
    board.SetCell(GridCell(40, 30));
    for (GridCell wall : {GridCell(39, 30), GridCell(41, 30), GridCell(40, 29), GridCell(40, 31)})
        waiter->SetWalkable(wall.row * kGridColumns + wall.column, false);
    const std::string logPath = ::testing::TempDir() + "/tw_waiter_route_" + std::to_string(::getpid()) + ".log";
    cLog log;
    ASSERT_TRUE(log.openLog(logPath));
    Log = &log;
    for (int visit = 0; visit < 5; ++visit) {
        waiter->AddTask(&board);
        Work();
    }
    Log = nullptr;
    log.closeLog();
    const std::string text = readWholeFile(logPath).value_or("");
    size_t lines = 0;
    for (size_t at = text.find("no route"); at != std::string::npos; at = text.find("no route", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << text;
    std::remove(logPath.c_str());
}

// ---- walking -------------------------------------------------------------------------------

TEST_F(WaiterTest, WalksTheRouteInStraightLegsAndServesOnArrival) {
    CTable& table = AddTable(1);
    Wants(table, 4);
    waiter->SetPosition(CellToPixel(GridCell(5, 5)));
    waiter->AddTask(&table);
    waiter->Update();  // the route: along row 5, then down column 20
    ASSERT_EQ(waiter->PathLastFirst().size(), 2u);
    std::vector<int> animations;
    int steps = 1;
    while (!waiter->PathLastFirst().empty() && steps < 500) {
        waiter->Update();
        ++steps;
        if (animations.empty() || animations.back() != waiter->Animation()) animations.push_back(waiter->Animation());
    }
    // Legs of whole cells end exactly on their waypoints.
    EXPECT_EQ(animations, (std::vector<int>{kWaiterRunRight, kWaiterRunDown}));
    EXPECT_EQ(waiter->GetPosition(), CellToPixel(GridCell(20, 20)));
    EXPECT_EQ(waiter->Target(), &table);
    EXPECT_TRUE(waiter->Tasks().empty());
    EXPECT_DOUBLE_EQ(waiter->DistanceWalked(), 15 * 16 + 15 * 16);
    // The search, then on each leg a step to start it and 240 pixels at 4 a step.
    EXPECT_EQ(steps, 1 + 2 * (1 + 60));
    waiter->Update();
    EXPECT_EQ(waiter->HandItem(0), kItemOrder);
    EXPECT_EQ(waiter->Animation(), kWaiterStand + 1);
    EXPECT_EQ(waiter->Target(), nullptr);
}

// Diagonal legs go over the passages between the counter cells; every one of them ends on its
// waypoint, whichever way it points.
TEST_F(WaiterTest, DiagonalLegsOverPassagesArriveInEveryDirection) {
    struct Case {
        GridCell from, to;
        int animation;
    };
    const Case cases[] = {
        {GridCell(30, 20), GridCell(20, 10), kWaiterRunDownLeft},  // up-left: faces left
        {GridCell(20, 10), GridCell(30, 20), kWaiterRunUpRight},   // down-right
        {GridCell(30, 10), GridCell(20, 20), kWaiterRunDownLeft},  // down-left
        {GridCell(20, 20), GridCell(30, 10), kWaiterRunUpRight},   // up-right
    };
    for (const Case& c : cases) {
        CWaiter walker(CellToPixel(c.from), false);
        for (int i = 0; i < kGridCells; ++i) walker.SetWalkable(i, false);
        walker.SetWalkable(c.from.row * kGridColumns + c.from.column, true);
        walker.SetWalkable(c.to.row * kGridColumns + c.to.column, true);
        walker.SetLink(0, c.from);
        walker.SetLink(1, c.to);
        const GridCell beside(c.to.column + 1, c.to.row);
        walker.SetWalkable(beside.row * kGridColumns + beside.column, true);
        COrder board;
        board.SetCell(beside);
        walker.AddTask(&board);
        walker.Update();
        ASSERT_EQ(walker.PathLastFirst().size(), 2u);
        walker.Update();  // the diagonal leg starts
        EXPECT_EQ(walker.Animation(), c.animation);
        int steps = 0;
        while (walker.PathLastFirst().size() == 2u && steps < 100) {
            walker.Update();
            ++steps;
        }
        // 226 pixels at 4 a step, then the step that arrives on the waypoint.
        EXPECT_EQ(steps, 58) << c.to.column << "," << c.to.row;
        EXPECT_EQ(walker.GetPosition(), CellToPixel(c.to));
    }
}

TEST_F(WaiterTest, UpgradesWalkFasterThreeTimes) {
    const double base = waiter->Speed();
    for (int i = 0; i < 5; ++i) waiter->Upgrade();
    EXPECT_DOUBLE_EQ(waiter->Speed(), base + 3);
    EXPECT_EQ(waiter->GetUpgradeLevel(), 3);
}

// ---- service on arrival --------------------------------------------------------------------

TEST_F(WaiterTest, TakesTheOrderAndHandsItInAtTheBoard) {
    CTable& table = AddTable(3);
    Wants(table, 4);
    COrder board;
    board.SetCell(Tuning.order.pnt);
    ASSERT_EQ(board.GetState(), 8);
    waiter->AddTask(&table);
    waiter->AddTask(&board);
    EXPECT_EQ(table.queuedVisits, 1);
    EXPECT_EQ(board.queuedVisits, 1);
    for (int step = 0; step < 500 && waiter->HandItem(0) != kItemOrder; ++step) waiter->Update();
    EXPECT_EQ(waiter->Hand(0).table, 3);
    EXPECT_EQ(table.GetState(), 9);
    EXPECT_EQ(Score, 20);
    EXPECT_EQ(ActionStreak[0], 1);
    EXPECT_EQ(effects.count("waiter_order_take"), 1);
    Work();
    EXPECT_TRUE(waiter->HandsEmpty());
    ASSERT_EQ(kitchen->Jobs().size(), 1u);
    EXPECT_EQ(kitchen->Jobs()[0].tableNumber, 3);
    EXPECT_EQ(Score, 20);  // handing in scores nothing
    EXPECT_EQ(effects.count("waiter_order_bring"), 1);
    board.Update();
    EXPECT_EQ(board.GetState(), 8);
    EXPECT_EQ(table.queuedVisits + board.queuedVisits, 0);
}

TEST_F(WaiterTest, FoodIsTakenAtThePlaceAndServedToItsTable) {
    CTable& three = AddTable(3);
    CTable& five = AddTable(5);
    Wants(three, 9);
    Wants(five, 9);
    waiter->PutInHand(0, kItemFood, 5, 1);
    cPlace& place = kitchen->Place(0);
    place.SetState(0);
    place.SetTableNumber(3);
    place.SetCount(1);
    Visit(place);
    EXPECT_EQ(waiter->Hand(1).item, kItemFood);
    EXPECT_EQ(waiter->Hand(1).table, 3);
    EXPECT_TRUE(three.targetGlow);
    EXPECT_EQ(place.GetState(), 5);
    // Serving table 3 empties the hand with its dish only.
    Visit(three);
    EXPECT_EQ(waiter->Hand(0).item, kItemFood);
    EXPECT_EQ(waiter->Hand(0).table, 5);
    EXPECT_TRUE(waiter->Hand(1).Empty());
    EXPECT_FALSE(three.targetGlow);
    EXPECT_EQ(three.GetState(), 10);
    EXPECT_EQ(Score, 30);
}

TEST_F(WaiterTest, AWastedVisitCancelsTheWholeQueue) {
    CTable& table = AddTable(1);
    CTable& waiting = AddTable(2);
    Wants(waiting, 9);
    waiting.targetGlow = true;  // its food was promised
    waiter->PutInHand(0, kItemDrink, 0, 1);
    waiter->PutInHand(1, kItemDrink, 0, 1);
    cPlace& place = kitchen->Place(0);
    place.SetState(0);
    place.SetTableNumber(1);
    place.SetCount(1);
    COrder board;
    waiter->AddTask(&place);  // both hands full: nothing can be taken
    waiter->AddTask(&table);
    waiter->AddTask(&board);
    Work();
    EXPECT_TRUE(waiter->Tasks().empty());
    EXPECT_EQ(table.queuedVisits + board.queuedVisits + place.queuedVisits, 0);
    EXPECT_EQ(waiter->HandItem(0), kItemDrink);
    EXPECT_EQ(waiter->HandItem(1), kItemDrink);
    EXPECT_EQ(place.GetState(), 0);
    EXPECT_FALSE(waiting.targetGlow);
}

// A table that cannot be served what it asks for gets the drink in hand instead.
TEST_F(WaiterTest, ADrinkInHandIsGivenWhenTheTableCannotBeServed) {
    CTable& table = AddTable(1);
    Wants(table, 9);  // waiting for food that the waiter does not carry
    CPeople* group = table.Group();
    ASSERT_NE(group, nullptr);
    group->SetMood(3);
    waiter->PutInHand(0, kItemOrder, 1, 1);
    waiter->PutInHand(1, kItemDrink, 0, 1);
    COrder board;
    waiter->AddTask(&table);
    waiter->AddTask(&board);
    Work();
    EXPECT_EQ(group->Mood(), 3 + Tuning.drink.incMoodPoint);
    EXPECT_EQ(table.GetState(), 9);
    EXPECT_TRUE(waiter->HandsEmpty());  // the visit to the board went on: the order is handed in
    EXPECT_EQ(kitchen->Jobs().size(), 1u);
}

TEST_F(WaiterTest, DrinksOneAtATime) {
    CDrinkStation station;
    station.SetCell(GridCell(25, 21));
    station.SetState(1);
    Visit(station);
    EXPECT_EQ(waiter->HandItem(0), kItemDrink);
    EXPECT_EQ(station.GetState(), 5);
    EXPECT_EQ(effects.count("waiter_drink_take"), 1);
    station.SetState(1);
    Visit(station);
    EXPECT_TRUE(waiter->Hand(1).Empty());
    EXPECT_EQ(station.GetState(), 1);
}

TEST_F(WaiterTest, PaymentDependsOnTheMoodAndNeedsAFreeHand) {
    struct Case {
        int mood;
        int points;
    };
    for (Case c : {Case{9, 170}, Case{0, 80}, Case{5, 130}}) {
        Score = 0;
        RenewWaiter();
        CTable& table = AddTable(static_cast<int>(tables.size()) + 1);
        Wants(table, 12);
        table.Group()->SetMood(c.mood);
        Visit(table);
        EXPECT_EQ(Score, c.points) << c.mood;
        EXPECT_EQ(table.GetState(), 3);
    }
    CTable& full = AddTable(9);
    Wants(full, 12);
    waiter->PutInHand(0, kItemDirtyPlate, 0, 2);
    waiter->PutInHand(1, kItemDirtyPlate, 0, 2);
    Visit(full);
    EXPECT_EQ(full.GetState(), 12);
}

TEST_F(WaiterTest, SnacksArePromisedServedAndScored) {
    CTable& table = AddTable(1);
    CPeople* group = table.Group();
    group->resumeState = kSitOrder;
    group->resumePhase = kReadMenu;
    group->Event(kSitSnack);
    ASSERT_EQ(group->GetState(), kSitSnack);
    Wants(table, 11);
    CSnackStation station;
    station.SetCell(GridCell(22, 21));
    waiter->AddTask(&station);
    EXPECT_EQ(waiter->SnackRuns(), 1);
    waiter->AddTask(&table);  // the snack still to be fetched is promised
    EXPECT_TRUE(table.SnackMarked());
    EXPECT_TRUE(waiter->Hand(0).snackPromised);
    EXPECT_EQ(waiter->SnackRuns(), 0);
    Work();
    EXPECT_TRUE(waiter->HandsEmpty());
    EXPECT_FALSE(waiter->Hand(0).snackPromised);
    EXPECT_EQ(Score, 100);
    EXPECT_EQ(effects.count("waiter_snack_take"), 1);
    EXPECT_EQ(effects.count("waiter_snack_bring"), 1);
    EXPECT_EQ(table.GetState(), 10);
}

TEST_F(WaiterTest, PlatesGoToTheTrashAndThrownFoodIsCookedAgain) {
    CTable& table = AddTable(1, 0);
    Wants(table, 3, 4);
    CTrash trash;
    trash.Update();
    ASSERT_EQ(trash.GetState(), 6);
    Visit(table);
    EXPECT_EQ(waiter->HandItem(0), kItemDirtyPlate);
    EXPECT_EQ(waiter->Hand(0).count, 4);
    EXPECT_EQ(waiter->Hand(0).table, 0);
    EXPECT_EQ(table.GetState(), 5);
    EXPECT_EQ(Score, 50);
    AddTable(2);
    waiter->PutInHand(1, kItemFood, 2, 1);
    Visit(trash);
    EXPECT_TRUE(waiter->HandsEmpty());
    ASSERT_EQ(kitchen->Jobs().size(), 1u);
    EXPECT_EQ(kitchen->Jobs()[0].tableNumber, 2);
    EXPECT_EQ(Score, 50);
    // Orders are kept: with an order in one hand only the other is emptied.
    trash.Update();
    waiter->PutInHand(0, kItemOrder, 2, 1);
    waiter->PutInHand(1, kItemDirtyPlate, 0, 1);
    Visit(trash);
    EXPECT_EQ(waiter->HandItem(0), kItemOrder);
    EXPECT_TRUE(waiter->Hand(1).Empty());
}

TEST_F(WaiterTest, AnsweringThePhoneTakesTheCallThenPutsItDown) {
    CPhone phone;
    phone.SetCell(GridCell(24, 21));
    phone.SetState(13);
    waiter->AddTask(&phone);
    int steps = 0;
    while (waiter->Animation() != kWaiterSpeak && steps++ < 200) waiter->Update();
    EXPECT_EQ(effects.count("waiter_speak"), 1);
    EXPECT_EQ(phone.GetState(), 13);
    EXPECT_EQ(waiter->Target(), &phone);
    // time_speak is 10 ticks, the first of them the step that picked up.
    for (int i = 0; i < 8; ++i) waiter->Update();
    EXPECT_EQ(waiter->Target(), &phone);
    waiter->Update();
    EXPECT_EQ(phone.GetState(), 5);
    EXPECT_EQ(waiter->Target(), nullptr);
    EXPECT_EQ(effects.stopped, std::vector<std::string>{"waiter_speak"});
    // A phone at rest is a wasted visit.
    CTable& table = AddTable(1);
    waiter->AddTask(&phone);
    waiter->AddTask(&table);
    Work();
    EXPECT_EQ(table.queuedVisits, 0);
}

TEST_F(WaiterTest, SingsAtTheReadyPodiumUntilCalledAway) {
    CPodium podium;
    podium.SetCell(GridCell(20, 22));
    podium.SetState(7);
    waiter->AddTask(&podium);
    for (int i = 0; i < 10; ++i) waiter->Update();
    EXPECT_EQ(waiter->Animation(), kWaiterEntertain);
    EXPECT_EQ(waiter->Target(), &podium);
    EXPECT_EQ(effects.count("waiter_sing1"), 1);
    waiter->AddTask(&podium);  // absorbed while singing
    waiter->Update();
    EXPECT_TRUE(waiter->Tasks().empty());
    EXPECT_EQ(waiter->Target(), &podium);
    CTable& table = AddTable(1);
    Wants(table, 4);
    waiter->AddTask(&table);  // any other click ends the song at once
    EXPECT_EQ(waiter->Target(), nullptr);
    EXPECT_EQ(effects.stopped.size(), 3u);
    Work();
    EXPECT_EQ(waiter->HandItem(0), kItemOrder);
}

// ---- points --------------------------------------------------------------------------------

TEST_F(WaiterTest, RepeatedServicesRaiseTheCombo) {
    CTable& table = AddTable(1, 0);
    auto clear = [&] {
        Wants(table, 3, 1);
        Visit(table);
        waiter->PutInHand(0, kItemNone, 0, 0);
    };
    clear();
    clear();
    clear();
    EXPECT_EQ(Score, 50 + 100 + 150);
    EXPECT_EQ(effects.texts, (std::vector<std::u16string>{u"50", u"100", u"plates x2", u"150", u"plates x3"}));
    EXPECT_EQ(ActionStreak[3], 3);
    // An order taken in between starts the plates over.
    CTable& ordering = AddTable(2);
    Wants(ordering, 4);
    Visit(ordering);
    EXPECT_EQ(ActionStreak[3], 0);
    waiter->PutInHand(0, kItemNone, 0, 0);
    clear();
    EXPECT_EQ(Score, 300 + 20 + 50);
}

TEST_F(WaiterTest, FetchingFoodDoesNotBreakTheServingCombo) {
    CTable& one = AddTable(1);
    CTable& two = AddTable(2);
    cPlace& place = kitchen->Place(1);
    for (CTable* table : {&one, &two}) {
        Wants(*table, 9);
        place.SetState(0);
        place.SetTableNumber(table->Number());
        place.SetCount(1);
        Visit(place);
        Visit(*table);
    }
    EXPECT_EQ(Score, 30 + 60);
    EXPECT_EQ(waiter->ComboCount(), 2);
}

// ---- the hands -----------------------------------------------------------------------------

TEST_F(WaiterTest, OnlyServicesThatTakeAnItemCreateOne) {
    COrder board;
    for (int code : {5, 7, 13, 14, 99, -1}) EXPECT_FALSE(waiter->SetState(code)) << code;
    EXPECT_FALSE(waiter->SetState(kServeTakeFood));  // food only at a counter place
    EXPECT_TRUE(waiter->HandsEmpty());
}

TEST_F(WaiterTest, ALoneItemMovesToTheLeftHandWithAllThatGoesWithIt) {
    CTable& table = AddTable(1);
    CPeople* group = table.Group();
    group->resumeState = kSitOrder;
    group->resumePhase = kReadMenu;
    group->Event(kSitSnack);
    Wants(table, 10);
    waiter->PutInHand(0, kItemDrink, 0, 1);
    waiter->PutInHand(1, kItemSnack, 0, 1);
    waiter->AddTask(&table);  // the snack in the right hand is promised
    ASSERT_TRUE(waiter->Hand(1).snackPromised);
    Work();  // the drink is served from the left hand; the snack moves over
    EXPECT_EQ(waiter->Hand(0).item, kItemSnack);
    EXPECT_TRUE(waiter->Hand(0).snackPromised);
    EXPECT_TRUE(waiter->Hand(1).Empty());
    EXPECT_FALSE(waiter->Hand(1).snackPromised);
}

TEST_F(WaiterTest, FoodForGuestsWhoLeftFadesOutOfTheHand) {
    CTable& table = AddTable(1);
    Wants(table, 9);
    table.targetGlow = true;
    cPlace& place = kitchen->Place(0);
    place.SetState(0);
    place.SetTableNumber(1);
    place.SetCount(1);
    waiter->AddTask(&place);
    waiter->Update();
    EXPECT_EQ(waiter->FoodRuns(), 0);  // its table already glows
    table.targetGlow = false;
    waiter->Update();
    EXPECT_EQ(waiter->FoodRuns(), 1);
    Work();
    ASSERT_EQ(waiter->HandItem(0), kItemFood);
    table.Group()->Event(kLeaveAngry);
    int steps = 0;
    while (!waiter->HandsEmpty() && steps < 100) {
        waiter->Update();
        ++steps;
    }
    EXPECT_EQ(steps, 43);  // 255 / 6 per tick
    EXPECT_FALSE(table.targetGlow);
    EXPECT_EQ(waiter->FoodRuns(), 0);
}

// A dish promised to guests who leave before it is fetched: the promise is taken back, so the
// run is free for the next dish and nothing glows for guests who are gone.
TEST_F(WaiterTest, APromiseToGuestsWhoLeaveBeforeThePickUpIsTakenBack) {
    struct Case {
        const char* who;
        bool car;
    };
    for (const Case& c : {Case{"the group leaves", false}, Case{"the car leaves", true}}) {
        SCOPED_TRACE(c.who);
        tables.clear();
        RenewWaiter();
        CTable& table = AddTable(1);
        Wants(table, kServeFood);
        Tuning.drive.timeWaitOrder = Tuning.drive.timeWaitFood = 5;
        Tuning.drive.speedDriveUpCar = 50;
        CDrive drive;
        drive.SetEnabled(true);
        drive.ScheduleCar(1);
        for (int i = 0; i < 500 && !drive.CarAtWindow(); ++i) drive.Update();
        ASSERT_TRUE(drive.CarAtWindow());
        drive.SetState(kServeNothing);  // the order is taken: the car waits for its dish
        waiter->SetDrive(&drive);
        waiter->PutInHand(0, kItemDrink, 0, 1);  // one hand free: one dish can be promised
        cPlace& place = kitchen->Place(0);
        place.PutDish(c.car ? CDrive::kDriveNumber : 1);
        waiter->AddTask(&place);
        waiter->Update();
        ASSERT_EQ(waiter->FoodRuns(), 1);
        ASSERT_TRUE(c.car ? drive.targetGlow : table.targetGlow);
        if (c.car) {
            for (int i = 0; i < 100 && drive.CarAtWindow(); ++i) drive.Update();
            ASSERT_FALSE(drive.CarAtWindow());
        } else {
            table.Group()->Event(kLeaveAngry);
        }
        place.Withdraw();
        waiter->Update();
        EXPECT_FALSE(table.targetGlow);
        EXPECT_FALSE(drive.targetGlow);
        EXPECT_EQ(waiter->FoodRuns(), 0);
        waiter->SetDrive(nullptr);
        kitchen = std::make_unique<CKitchen>();
        RenewWaiter();
    }
}

TEST_F(WaiterTest, AfterALongWalkTheWaiterRestsOnce) {
    AnimDesc tired{3, 4, 0, 64, 96, 0.5};
    Anims.waiter[kWaiterTired] = tired;
    RenderPass = false;
    COrder far, near;
    far.SetCell(GridCell(49, 21));
    near.SetCell(GridCell(0, 21));
    // Back and forth along row 21 until more than 10000 pixels are walked.
    while (waiter->DistanceWalked() < 10000) {
        Visit(far);
        Visit(near);
    }
    EXPECT_EQ(waiter->Animation(), kWaiterTired);
    int steps = 0;
    while (waiter->Animation() == kWaiterTired && steps < 100) {
        waiter->Update();
        waiter->Draw();
        ++steps;
    }
    EXPECT_EQ(waiter->Animation(), kWaiterStand);
    EXPECT_EQ(waiter->DistanceWalked(), 0);
    EXPECT_EQ(steps, 8);  // the last frame reached after 6 ticks, then one frame's rest
}

}  // namespace
