// The kitchen: orders becoming jobs and dishes on the four counter places, dishes fading in and
// out, dishes and jobs of guests who left, the order board's action, the cook's round, and a
// whole service cycle of one group with its points, streaks and table states.
#include "game/kitchen/kitchen.h"
#include "customer_fixture.h"
#include "game/calls/drive.h"
#include "game/data/tuning_anims.h"
#include "game/kitchen/order_board.h"
#include "game/staff/waiter.h"
#include "game/stations/trash.h"

#include <functional>

namespace {

constexpr double kCookingTime = 100;

class KitchenTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        savedAnims_ = std::make_unique<GameAnims>(Anims);
        Tuning.kitchen.timeComplete = kCookingTime;
        Tuning.kitchen.rect = PickRect{0, 0, 48, 32};
        for (int i = 0; i < 4; ++i) {
            Tuning.kitchen.pnt[i] = GridCell(15 + i, 5);
            Tuning.kitchen.pos[i] = Point2D(100 + 60 * i, 60);
        }
        Tuning.cook.speed = 2;
        Tuning.cook.timeCooking = 40;
        Tuning.cook.pntIdleStand = Point2D(200, 50);
        Tuning.cook.pntGetOrder = Point2D(100, 60);
        Tuning.cook.pntRefrigerator = Point2D(110, 30);
        Tuning.cook.pntBoard = Point2D(160, 56);
        Tuning.cook.pntGas = Point2D(260, 40);
        kitchen = std::make_unique<CKitchen>();
        kitchen->SetTables(&tables);
    }
    void TearDown() override {
        kitchen.reset();
        tables.clear();
        Anims = *savedAnims_;
        CustomerTest::TearDown();
    }

    // A table numbered `number` with a seated group of two (or none).
    CTable& AddTable(int number, bool seated = true) {
        tables.push_back(Table(4, number));
        CTable& table = *tables.back();
        if (!seated) return table;
        groups.push_back(std::make_unique<CPeople>(Record(2)));
        CPeople& g = *groups.back();
        g.PlaceAt(Point2D(100, 500));
        g.SetMood(5);
        g.Event(0, true);
        SeatByMouse(g, table, drag);
        return table;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) kitchen->Update();
    }
    // The places' table numbers, 0 for an empty place.
    std::vector<int> Dishes() const {
        std::vector<int> numbers;
        for (int i = 0; i < 4; ++i) numbers.push_back(kitchen->Place(i).HasDish() ? kitchen->Place(i).tableNumber : 0);
        return numbers;
    }

    std::vector<std::unique_ptr<CTable>> tables;
    std::vector<std::unique_ptr<CPeople>> groups;
    std::unique_ptr<CKitchen> kitchen;
    DragState drag;

private:
    std::unique_ptr<GameAnims> savedAnims_;
};

TEST_F(KitchenTest, FiveOrdersGiveFourDishesThenTheFifthWhenAPlaceIsFree) {
    for (int n = 1; n <= 5; ++n) AddTable(n);
    for (int n = 1; n <= 5; ++n) kitchen->OrderFood(n);
    EXPECT_EQ(effects.count("kitchen"), 5);
    Steps(kCookingTime - 1);
    EXPECT_EQ(Dishes(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(kitchen->AllPlacesEmpty());
    Steps(1);
    EXPECT_EQ(Dishes(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(kitchen->AllPlacesEmpty());
    ASSERT_EQ(kitchen->Jobs().size(), 1u);
    EXPECT_EQ(kitchen->Jobs()[0].timeLeft, 0);  // finished, waiting for a place
    Steps(30);
    EXPECT_EQ(kitchen->Jobs().size(), 1u);
    // The waiter fetches the dish of place 2.
    cPlace& place = kitchen->Place(2);
    place.SetTableNumber(0);
    place.SetCount(0);
    place.SetState(5);
    Steps(1);
    EXPECT_EQ(Dishes(), (std::vector<int>{1, 2, 5, 4}));
    EXPECT_TRUE(kitchen->Jobs().empty());
    // Only a dish's own group gets the quick-service window of its food.
    EXPECT_GT(tables[4]->Group()->quickWindow, 0);
}

TEST_F(KitchenTest, ADishFadesInOverFiftyTicksWithItsSound) {
    AddTable(1);
    kitchen->OrderFood(1);
    Steps(kCookingTime);
    const cPlace& place = kitchen->Place(0);
    EXPECT_EQ(place.Fade(), cPlace::kAppearingFade - 6);
    EXPECT_FALSE(place.ShowsDish());
    Steps(48);
    EXPECT_GT(place.Fade(), 0);
    EXPECT_TRUE(place.ShowsDish());
    EXPECT_EQ(effects.count("kitchen_food_appear"), 0);
    Steps(1);
    EXPECT_EQ(place.Fade(), 0);
    EXPECT_EQ(effects.count("kitchen_food_appear"), 1);
    // Steps shorter than a sixth of a tick still move the fade.
    effects.sounds.clear();
    kitchen->OrderFood(1);
    SimStep = 0.1;
    while (!kitchen->Place(1).HasDish()) kitchen->Update();
    const double start = kitchen->Place(1).Fade();
    kitchen->Update();
    EXPECT_LT(kitchen->Place(1).Fade(), start);
    for (int i = 0; i < 500; ++i) kitchen->Update();
    EXPECT_EQ(effects.count("kitchen_food_appear"), 1);
}

// Guests who leave, a table without a group, a table that does not exist: the dish vanishes
// and frees its place, the same order still cooking is dropped.
TEST_F(KitchenTest, DishesAndJobsOfGuestsWhoLeftAreWithdrawn) {
    struct Case {
        const char* name;
        std::function<void(CTable&)> leave;
    };
    const Case cases[] = {
        {"leaving angry", [](CTable& t) { t.Group()->Event(kLeaveAngry, true); }},
        {"gone", [](CTable& t) { t.Group()->state = kAway; }},
        {"no table", [this](CTable&) { tables.erase(tables.begin()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tables.clear();
        kitchen = std::make_unique<CKitchen>();
        kitchen->SetTables(&tables);
        CTable& table = AddTable(1);
        kitchen->OrderFood(1);
        Steps(kCookingTime + 60);
        kitchen->OrderFood(1);  // thrown away and cooked again
        ASSERT_TRUE(kitchen->Place(0).HasDish());
        c.leave(table);
        Steps(1);
        const cPlace& place = kitchen->Place(0);
        EXPECT_FALSE(place.HasDish());
        EXPECT_TRUE(place.Vanishing());
        EXPECT_TRUE(place.ShowsDish());
        EXPECT_TRUE(kitchen->Jobs().empty());
        Steps(41);  // 42.5 ticks from fully visible to gone
        EXPECT_TRUE(place.Vanishing());
        Steps(1);
        EXPECT_FALSE(place.Vanishing());
        EXPECT_FALSE(place.ShowsDish());
        EXPECT_EQ(place.tableNumber, 0);
    }
}

// A dish withdrawn before it had appeared must not keep its place all day.
TEST_F(KitchenTest, ADishWithdrawnBeforeItAppearedFreesItsPlace) {
    CTable& table = AddTable(1);
    kitchen->OrderFood(1);
    Steps(kCookingTime);
    ASSERT_GT(kitchen->Place(0).Fade(), cPlace::kGoneFade);  // not visible yet
    table.Group()->state = kAway;
    Steps(2);
    EXPECT_FALSE(kitchen->Place(0).Vanishing());
    EXPECT_EQ(kitchen->Place(0).state, 5);
    EXPECT_EQ(effects.count("kitchen_food_appear"), 0);
}

TEST_F(KitchenTest, DriveThroughDishesNeedACarAtTheWindow) {
    CDrive drive;  // no car
    kitchen->SetDrive(&drive);
    kitchen->OrderFood(98);
    Steps(1);
    EXPECT_TRUE(kitchen->Jobs().empty());
}

TEST_F(KitchenTest, PickingADishUnderTheMouse) {
    AddTable(1);
    AddTable(2);
    kitchen->OrderFood(1);
    kitchen->OrderFood(2);
    Steps(kCookingTime);
    Input.mouseX = 100;
    Input.mouseY = 60;
    EXPECT_EQ(kitchen->PickPlace(true), &kitchen->Place(0));
    EXPECT_TRUE(kitchen->Place(0).hovered);
    EXPECT_EQ(kitchen->PickPlace(false), nullptr);
    EXPECT_FALSE(kitchen->Place(0).hovered);
    EXPECT_EQ(kitchen->LockedDishUnderMouse(), nullptr);  // a dish that can be picked is not refused
    kitchen->Place(0).locked = true;
    EXPECT_EQ(kitchen->PickPlace(true), nullptr);
    EXPECT_EQ(kitchen->LockedDishUnderMouse(), &kitchen->Place(0));  // a click there is refused
    kitchen->Place(0).locked = false;
    kitchen->locked = true;
    EXPECT_EQ(kitchen->PickPlace(true), nullptr);
    EXPECT_EQ(kitchen->LockedDishUnderMouse(), &kitchen->Place(0));
    Input.mouseX = 220;  // over the empty place 2
    EXPECT_EQ(kitchen->PickPlace(true), nullptr);
    EXPECT_EQ(kitchen->LockedDishUnderMouse(), nullptr);
}

TEST_F(KitchenTest, TheOrderBoardWaitsAgainOneStepAfterAHandInAndActsOnce) {
    Anims.order.base.numFrames = 3;
    Anims.order.base.animSpeed = 0.5;
    COrder board;
    EXPECT_EQ(board.GetState(), 8);
    board.SetState(5);  // the waiter's hand-in
    board.Update();
    EXPECT_EQ(board.GetState(), 8);
    EXPECT_TRUE(board.Busy());
    int steps = 0;
    RenderPass = false;
    while (board.Busy() && steps < 100) {
        board.Update();
        board.Draw();
        ++steps;
    }
    // Three frames at half a frame per tick; the rest of one frame's time starts on the last.
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(Anims.order.base.frame, 0);
}

TEST_F(KitchenTest, TheCookWalksItsRoundWhenAJobStarts) {
    CCook& cook = kitchen->Cook();
    EXPECT_EQ(cook.position, Tuning.cook.pntIdleStand);
    kitchen->OrderFood(1);
    EXPECT_TRUE(cook.PotOn());
    std::vector<int> reached;
    std::vector<int> animations{cook.Animation()};
    for (int step = 0; step < 2000 && reached.size() < 6; ++step) {
        kitchen->Update();
        if (reached.empty() || reached.back() != cook.CurrentPoint()) reached.push_back(cook.CurrentPoint());
        if (animations.empty() || animations.back() != cook.Animation()) animations.push_back(cook.Animation());
        // The cook stays at the board while the dish shows there.
        if (cook.CurrentPoint() == CCook::kBoard && cook.FoodTime() > 0) {
            EXPECT_EQ(cook.Animation(), CCook::kCooking);
        }
    }
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(cook.position, Tuning.cook.pntIdleStand);
    // Down to the order window, up to the refrigerator, down to the board, up to the stove, down
    // home.
    EXPECT_EQ(animations, (std::vector<int>{CCook::kStand, CCook::kRunDown, CCook::kStand, CCook::kRunUp, CCook::kStand,
                                            CCook::kRunDown, CCook::kCooking, CCook::kRunUp, CCook::kStand,
                                            CCook::kRunDown, CCook::kStand}));
    // The pot boiled for the cooking time; the dish showed on the board and faded away.
    EXPECT_FALSE(cook.PotOn());
    EXPECT_EQ(cook.FoodAlpha(), 0);
}

// ---- a whole service cycle -----------------------------------------------------------------

class ServiceCycleTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Tuning.waiter.speed = 4;
        Tuning.order.pnt = GridCell(10, 5);
        Tuning.trash.pnt = GridCell(30, 5);
        waiter = std::make_unique<CWaiter>(CellToPixel(GridCell(20, 21)), false);
        waiter->SetTables(&tables);
        waiter->SetKitchen(kitchen.get());
    }
    void TearDown() override {
        waiter.reset();
        KitchenTest::TearDown();
    }
    // One step of the restaurant in the level's order.
    void Step() {
        for (auto& t : tables) t->Update();
        waiter->Update();
        trash.Update();
        board.Update();
        kitchen->Update();
    }
    // Steps until the condition holds; false when it never did.
    template <class Condition>
    bool Until(Condition done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Click(cObject& object) { waiter->AddTask(&object); }
    std::vector<int> Streaks() const { return {ActionStreak[0], ActionStreak[1], ActionStreak[2], ActionStreak[3]}; }

    std::unique_ptr<CWaiter> waiter;
    COrder board;
    CTrash trash;
};

TEST_F(ServiceCycleTest, OneGroupFromSeatingToClearedPlates) {
    CTable& table = AddTable(1);
    CPeople& group = *table.Group();
    group.SetMood(9);
    ASSERT_TRUE(Until([&] { return table.GetState() == 4; }));
    EXPECT_EQ(table.GetState(), 4);  // the group waves to order

    Click(table);
    ASSERT_TRUE(Until([&] { return table.GetState() == 9; }));
    EXPECT_EQ(Score, 20);
    EXPECT_EQ(Streaks(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(waiter->HandItem(0), kItemOrder);

    Click(board);
    ASSERT_TRUE(Until([&] { return !kitchen->Jobs().empty(); }));
    EXPECT_TRUE(waiter->HandsEmpty());
    EXPECT_EQ(Score, 20);
    int cooking = 0;
    ASSERT_TRUE(Until([&] { return ++cooking, !kitchen->AllPlacesEmpty(); }));
    EXPECT_EQ(cooking, kCookingTime);  // counted from the step of the hand-in
    EXPECT_EQ(kitchen->Place(0).tableNumber, 1);

    Click(kitchen->Place(0));
    Click(table);
    ASSERT_TRUE(Until([&] { return table.GetState() == 10; }));
    EXPECT_EQ(Score, 50);
    EXPECT_EQ(Streaks(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_TRUE(kitchen->AllPlacesEmpty());
    EXPECT_EQ(group.state, kSitEat);

    ASSERT_TRUE(Until([&] { return table.GetState() == 12; }));  // eaten: the group waves to pay
    const int mood = group.Mood();
    Click(table);
    ASSERT_TRUE(Until([&] { return table.GetState() == 3; }));
    EXPECT_EQ(Score, 50 + 120 - 10 * (9 - mood) + 50);
    EXPECT_EQ(Streaks(), (std::vector<int>{0, 0, 1, 0}));

    const int paid = Score;
    Click(table);
    Click(trash);
    ASSERT_TRUE(Until([&] { return waiter->Tasks().empty() && !waiter->Target() && waiter->HandsEmpty(); }));
    EXPECT_EQ(Score, paid + 50);
    EXPECT_EQ(Streaks(), (std::vector<int>{0, 0, 0, 1}));
    ASSERT_TRUE(Until([&] { return table.IsFree(); }));
    EXPECT_EQ(trash.GetState(), 6);
    EXPECT_EQ(effects.count("waiter_throw"), 2);  // the first step and the plates
}

}  // namespace
