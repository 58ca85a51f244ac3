// Tables and chairs: the service transitions, seats, plates, blinking and the colour bonus.
#include "customer_fixture.h"

namespace {

// The fixture's DragState is shared by SeatByMouse in SeatAt and by the hover test.
class TableTest : public CustomerTest {
protected:
    // A table with a seated group of `people` in the given group state.
    std::unique_ptr<CPeople> SeatAt(CTable& table, int people) {
        // Each test declares the table before the group, so the group is destroyed first. The
        // tests detach it with SetGroup(nullptr) before that happens.
        auto g = std::make_unique<CPeople>(Record(people));
        g->PlaceAt(Point2D(100, 500));
        g->SetMood(5);
        g->Event(0, true);
        SeatByMouse(*g, table, drag);
        return g;
    }
    DragState drag;
};

// Each case seats three people and prepares the group: Event(6) for state 9, and a stored resume
// state plus Event(8) for state 11. The table is then put in `from`, and the waiter's SetState(5)
// must succeed and lead to `to`. A count of -1 stands for the group's three people.
TEST_F(TableTest, ServedTableMovesOnByItsState) {
    struct Case {
        int from;
        int to;
        int tableNumber;
        int count;       // -1: the group's size
        int groupState;  // -1: not checked
    };
    // For example, 12 goes to 3 as the group leaves happy, and 3 goes to 5 with the seats cleared.
    const Case cases[] = {
        {4, 9, 1, 1, kSit},         {9, 10, 1, 1, kSitEat},      {10, 10, 1, -1, -1},
        {11, 10, 1, -1, kSitOrder}, {12, 3, 1, -1, kLeaveHappy}, {3, 5, 1, 1, -1},
    };
    for (const Case& c : cases) {
        auto table = Table(4);
        auto g = SeatAt(*table, 3);
        ASSERT_TRUE(g->Seated());
        if (c.from == 9) g->Event(6);
        if (c.from == 11) {
            g->resumeState = kSitOrder;
            g->resumePhase = kReadMenu;
            g->Event(8);
        }
        table->SetState(c.from);
        EXPECT_TRUE(table->SetState(5));
        EXPECT_EQ(table->GetState(), c.to) << c.from;
        EXPECT_EQ(table->GetTableNumber(), c.tableNumber) << c.from;
        EXPECT_EQ(table->GetCount(), c.count < 0 ? 3 : c.count) << c.from;
        if (c.groupState >= 0) {
            EXPECT_EQ(g->GetState(), c.groupState) << c.from;
        }
        if (c.to == 5) {
            EXPECT_FALSE(table->SeatTaken(0));
        }
        // Detached before the group goes out of scope at the end of the iteration.
        table->SetGroup(nullptr);
    }
    // Other values are stored as they are.
    auto table = Table(2);
    // Without a waiter's 5, state 12 is stored as it is, even on a table with no group.
    table->SetState(12);
    EXPECT_EQ(table->GetState(), 12);
}

// With no group, a 5 on state 10 keeps 10 and a snack mark is ignored. The table does not count as
// free.
TEST_F(TableTest, ACallWithoutAGroupDoesNothingToIt) {
    auto table = Table(2);
    table->SetState(10);
    table->SetState(5);  // a drink for a table without a group
    EXPECT_EQ(table->GetState(), 10);
    table->MarkSnack(true);
    EXPECT_FALSE(table->SnackMarked());
    EXPECT_TRUE(table->IsFree() == false);
}

// Two payments against a goal of 100 are recorded in order: at score 10 the coins are silver, at
// 500 they are gold.
TEST_F(TableTest, PaymentPaysInSilverBelowTheGoalAndGoldAbove) {
    for (int score : {10, 500}) {
        Goal = 100;
        Score = score;
        auto table = Table(4);
        auto g = SeatAt(*table, 2);
        table->SetState(12);
        table->SetState(5);
        table->SetGroup(nullptr);
    }
    EXPECT_EQ(effects.coinsGold, (std::vector<bool>{false, true}));
}

// Seats 0 and 1 sit 30 to the left at y + 10 and y + 40. Seats 2 and 3 sit 30 to the right in the
// reverse order and are drawn mirrored.
TEST_F(TableTest, SecondHalfMirrorsTheFirst) {
    auto table = Table(4);
    const Point2D p = table->position;
    const Point2D expected[4] = {{-30, 10}, {-30, 40}, {30, 40}, {30, 10}};
    for (int seat = 0; seat < 4; ++seat) {
        const Point2D chair = table->Chairs()[seat]->position;
        EXPECT_EQ(Point2D(chair.x - p.x, chair.y - p.y), expected[seat]) << seat;
        EXPECT_EQ(table->Chairs()[seat]->Mirrored(), seat >= 2);
    }
}

// With a group being dragged over the table, the mouse's quadrant picks the seat: up-left 0,
// down-left 1, down-right 2, up-right 3. Sixty to the right picks none. With no dragged group, no
// seat is hovered.
TEST_F(TableTest, HoveredSeatIsTheBoxUnderTheMouse) {
    auto table = Table(4);
    CPeople dragged(Record(1));
    drag.dragged = &dragged;
    table->SetDragState(&drag);
    table->hovered = true;
    struct Case {
        int dx, dy;
        int seat;
    };
    for (Case c : {Case{-20, -20, 0}, Case{-20, 20, 1}, Case{20, 20, 2}, Case{20, -20, 3}, Case{60, 0, -1}}) {
        Input.mouseX = static_cast<int>(table->position.x) + c.dx;
        Input.mouseY = static_cast<int>(table->position.y) + c.dy;
        table->FindHoveredSeat();
        EXPECT_EQ(table->HoveredSeat(), c.seat) << c.dx << "," << c.dy;
    }
    drag.dragged = nullptr;
    table->FindHoveredSeat();
    EXPECT_EQ(table->HoveredSeat(), -1);
}

// The score rises by 100 times the factor before each paid sitting: 100, 200, 300, 400, then 400
// again at the cap of 4. A new colour resets the factor to 1 without paying. Six bonuses, each
// with two texts, give the count of 12.
TEST_F(TableTest, ChairColourBonusGrowsToFour) {
    struct Case {
        int colour;
        bool paid;
        int scoreAfter;
        int factorAfter;
    };
    const Case cases[] = {
        {1, false, 0, 1},  // the first customer only colours the chair
        {1, true, 100, 2},   {1, true, 300, 3},   {1, true, 600, 4},   {1, true, 1000, 4},
        {1, true, 1400, 4},  {6, false, 1400, 4}, {0, false, 1400, 4},  // VIP and colourless customers change nothing
        {2, false, 1400, 1},                                            // another colour recolours
        {2, true, 1500, 2},
    };
    CChair chair(1, Point2D(50, 100), false, nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(chair.SitColour(c.colour), c.paid) << c.colour;
        EXPECT_EQ(Score, c.scoreAfter);
        EXPECT_EQ(chair.BonusFactor(), c.factorAfter);
    }
    EXPECT_EQ(chair.Colour(), 2);
    EXPECT_EQ(chair.Texture(), "data/game/worlds/1/chairs/chair2.dds");
    EXPECT_EQ(effects.texts.size(), 12u);  // points and "colour x factor" for each bonus
    CChair vipFirst(1, Point2D(), false, nullptr);
    vipFirst.SitColour(6);
    EXPECT_EQ(vipFirst.Colour(), 0);
    // ChangeBonusFactor clamps the factor to between 1 and 4.
    chair.ChangeBonusFactor(+5);
    EXPECT_EQ(chair.BonusFactor(), 4);
    chair.ChangeBonusFactor(-9);
    EXPECT_EQ(chair.BonusFactor(), 1);
}

TEST_F(TableTest, PlatesShowTheMealAndPauseForASnack) {
    auto table = Table(4);
    auto g = SeatAt(*table, 1);
    // A plate sheet of eight frames and a meal of 680 ticks: one frame every 85 ticks.
    ASSERT_EQ(table->plateAnim.numFrames, 7);
    Tuning.customers[0].eatFood = 680;
    Tuning.customers[0].orderSnack = 1000;
    // State 4, then the waiter twice: once for the order, once for the food.
    table->SetState(4);
    table->SetState(5);  // order taken
    table->SetState(5);  // food served
    EXPECT_TRUE(table->eating);
    EXPECT_DOUBLE_EQ(table->plateAnim.animSpeed, 85);
    Steps(*table, 84);
    EXPECT_EQ(table->PlateFrame(), 0);
    Steps(*table, 1);
    EXPECT_EQ(table->PlateFrame(), 1);
    g->resumeState = kSitEat;
    g->resumePhase = kEat;
    g->resumeTimer = 5000;
    // Event(14) later resumes the meal. The frame is then capped at 7 however long the meal runs.
    g->Event(8);  // a snack wish stops the plates
    Steps(*table, 200);
    EXPECT_EQ(table->PlateFrame(), 1);
    g->Event(14);
    Steps(*table, 85 * 10);
    EXPECT_EQ(table->PlateFrame(), 7);  // never beyond the last frame
    table->SetGroup(nullptr);
}

// After a rest of 425 ticks, the alpha flips every 17 ticks. When the series ends, blinkCount
// returns to 0 and the rest restarts at 425. Turning the blinking off restores an alpha of 255.
TEST_F(TableTest, OnlyOneSeriesOfBlinksAfterARest) {
    auto table = Table(2);
    table->SetPlatesBlinking(true);
    Steps(*table, 425);
    EXPECT_DOUBLE_EQ(table->blinkAlpha, 255);
    Steps(*table, 17);
    EXPECT_DOUBLE_EQ(table->blinkAlpha, 0);
    Steps(*table, 17);
    EXPECT_DOUBLE_EQ(table->blinkAlpha, 255);
    EXPECT_EQ(table->blinkCount, 1);
    Steps(*table, 34 * 3);
    EXPECT_EQ(table->blinkCount, 0);
    EXPECT_DOUBLE_EQ(table->blinkPause, 425);
    table->SetPlatesBlinking(false);
    Steps(*table, 1);
    EXPECT_DOUBLE_EQ(table->blinkAlpha, 255);
}

TEST_F(TableTest, GroupLeavingAngryLeavesPlatesOnlyAfterTheMeal) {
    struct Case {
        int tableState;
        int after;
        int count;
    };
    // A table in state 12 keeps its two plates and goes to 3. States 9 and 4 free the table, with
    // a count of 0.
    for (Case c : {Case{12, 3, 2}, Case{9, 5, 0}, Case{4, 5, 0}}) {
        auto table = Table(4);
        auto owned = SeatAt(*table, 2);
        CPeople* g = owned.get();
        table->SetGroup(nullptr);
        // The table takes ownership, so it can let the group go itself once the group has walked
        // off. `g` is not used after that.
        table->AdoptGroup(std::move(owned));
        table->SetState(c.tableState);
        // A mood of 0 makes the group leave angry on the next step.
        g->SetMood(0);
        Steps(*table, 1);
        EXPECT_EQ(g->GetState(), kLeaveAngry);
        EXPECT_EQ(table->GetState(), c.after) << c.tableState;
        EXPECT_EQ(table->GetCount(), c.count);
        EXPECT_EQ(table->GetTableNumber(), 0);
        Steps(*table, 90);  // walked off: the table lets the group go
        EXPECT_EQ(table->Group(), nullptr);
        EXPECT_EQ(table->IsFree(), c.after == 5);
    }
}

// A drink on an eating table raises the mood by one. The table stays in 10, and the group queues a
// drinking pose while still eating.
TEST_F(TableTest, DrinkRaisesTheMoodAndKeepsTheTableEating) {
    auto table = Table(4);
    auto g = SeatAt(*table, 2);
    g->Event(9);
    table->SetState(10);
    const int mood = g->Mood();
    table->SetState(5);
    EXPECT_EQ(table->GetState(), 10);
    EXPECT_EQ(g->Mood(), mood + 1);
    EXPECT_EQ(g->GetState(), kSitEat);
    EXPECT_TRUE(g->Figure(0).PoseQueued(kSitDrink));
    table->SetGroup(nullptr);
}

}  // namespace
