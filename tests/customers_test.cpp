// The customer group: its state machine, phase timers, mood, dragging and seating.
#include "customer_fixture.h"
#include "game/model/random.h"

#include "game/model/random.h"
namespace {
#include "game/model/random.h"

#include "game/model/random.h"
class GroupTest : public CustomerTest {
#include "game/model/random.h"
protected:
#include "game/model/random.h"
    std::unique_ptr<CPeople> Queued(const PlannedGroup& record, int mood) {
#include "game/model/random.h"
        auto g = std::make_unique<CPeople>(record);
#include "game/model/random.h"
        g->PlaceAt(Point2D(100, 500));
#include "game/model/random.h"
        g->SetMood(mood);
#include "game/model/random.h"
        g->Event(0, true);
#include "game/model/random.h"
        return g;
#include "game/model/random.h"
    }
#include "game/model/random.h"
    // A group seated at the table by the mouse, reading the menu.
#include "game/model/random.h"
    std::unique_ptr<CPeople> Seated(const PlannedGroup& record, int mood, CTable& table) {
#include "game/model/random.h"
        auto g = Queued(record, mood);
#include "game/model/random.h"
        SeatByMouse(*g, table, drag);
#include "game/model/random.h"
        return g;
#include "game/model/random.h"
    }
#include "game/model/random.h"
    DragState drag;
#include "game/model/random.h"
};
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, EventsMoveTheSeatedGroupThroughTheService) {
#include "game/model/random.h"
    struct Case {
#include "game/model/random.h"
        int from;  // state reached before the event
#include "game/model/random.h"
        int event;
#include "game/model/random.h"
        int state;  // afterwards
#include "game/model/random.h"
        int phase;
#include "game/model/random.h"
        int moodChange;
#include "game/model/random.h"
        int tableState;  // -1: not checked
#include "game/model/random.h"
    };
#include "game/model/random.h"
    const Case cases[] = {
#include "game/model/random.h"
        {kSitOrder, 11, kSitWave, kSeatWait, 0, -1},
#include "game/model/random.h"
        {kSitWave, 6, kSit, kSeatWait, 3, -1},  // within inc_mood_order
#include "game/model/random.h"
        {kSit, 9, kSitEat, kEat, 0, -1},
#include "game/model/random.h"
        {kSitOrder, 8, kSitSnack, kSnackWait, 0, 11},
#include "game/model/random.h"
        {kSit, 12, kSitToAngry, kSeatWait, 0, -1},
#include "game/model/random.h"
        {kSit, 13, kSitToHappy, kSeatWait, 0, -1},
#include "game/model/random.h"
        {kSitOrder, 3, kSitOrder, kReadMenu, 0, -1},
#include "game/model/random.h"
        {kSitOrder, 17, kAway, kReadMenu, 0, -1},
#include "game/model/random.h"
        {kSitOrder, 15, kLeaveAngry, kReadMenu, 0, -1},
#include "game/model/random.h"
        {kSitOrder, 16, kLeaveHappy, kReadMenu, 0, -1},
#include "game/model/random.h"
    };
#include "game/model/random.h"
    for (const Case& c : cases) {
#include "game/model/random.h"
        auto table = Table(4);
#include "game/model/random.h"
        auto g = Seated(Record(2), 5, *table);
#include "game/model/random.h"
        ASSERT_EQ(g->GetState(), kSitOrder);
#include "game/model/random.h"
        if (c.from == kSitWave) g->Event(11);
#include "game/model/random.h"
        if (c.from == kSit) g->Event(6);
#include "game/model/random.h"
        ASSERT_EQ(g->GetState(), c.from);
#include "game/model/random.h"
        const int mood = g->Mood();
#include "game/model/random.h"
        g->Event(c.event);
#include "game/model/random.h"
        EXPECT_EQ(g->GetState(), c.state) << c.from << " x " << c.event;
#include "game/model/random.h"
        EXPECT_EQ(g->phase, c.phase) << c.from << " x " << c.event;
#include "game/model/random.h"
        EXPECT_EQ(g->Mood() - mood, c.moodChange) << c.from << " x " << c.event;
#include "game/model/random.h"
        if (c.tableState >= 0) {
#include "game/model/random.h"
            EXPECT_EQ(table->GetState(), c.tableState);
#include "game/model/random.h"
        }
#include "game/model/random.h"
    }
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, PaidOrLeavingGroupsOnlyWalkAway) {
#include "game/model/random.h"
    for (int leaving : {15, 16}) {
#include "game/model/random.h"
        auto table = Table(4);
#include "game/model/random.h"
        auto g = Seated(Record(2), 5, *table);
#include "game/model/random.h"
        g->Event(leaving);
#include "game/model/random.h"
        const int mood = g->Mood();
#include "game/model/random.h"
        for (int n = 0; n <= 16; ++n) {
#include "game/model/random.h"
            g->Event(n);
#include "game/model/random.h"
            EXPECT_EQ(g->GetState(), leaving) << "event " << n;
#include "game/model/random.h"
        }
#include "game/model/random.h"
        // No timer, wish or mood loss runs while they walk off.
#include "game/model/random.h"
        Steps(*g, 79);
#include "game/model/random.h"
        EXPECT_EQ(g->Mood(), mood);
#include "game/model/random.h"
        EXPECT_EQ(g->GetState(), leaving);
#include "game/model/random.h"
        Steps(*g, 2);
#include "game/model/random.h"
        EXPECT_EQ(g->GetState(), kAway);
#include "game/model/random.h"
    }
#include "game/model/random.h"
    EXPECT_EQ(TablesLost, 1);
#include "game/model/random.h"
    EXPECT_EQ(TablesServed, 1);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, QueuePosesFollowTheMood) {
#include "game/model/random.h"
    struct Case {
#include "game/model/random.h"
        int mood;
#include "game/model/random.h"
        int state;
#include "game/model/random.h"
    };
#include "game/model/random.h"
    for (Case c : {Case{9, kStand}, Case{7, kStand}, Case{6, kStandAngry1}, Case{4, kStandAngry1},
#include "game/model/random.h"
                   Case{3, kStandAngry2}, Case{1, kStandAngry2}}) {
#include "game/model/random.h"
        auto g = Queued(Record(1), c.mood);
#include "game/model/random.h"
        EXPECT_EQ(g->GetState(), c.state) << c.mood;
#include "game/model/random.h"
    }
#include "game/model/random.h"
    // A drop from 7 to 6 while standing plays the angry reaction before the new pose.
#include "game/model/random.h"
    auto g = Queued(Record(1), 7);
#include "game/model/random.h"
    g->SetMood(6);
#include "game/model/random.h"
    g->Event(0);
#include "game/model/random.h"
    EXPECT_EQ(g->GetState(), kStandAngry1);
#include "game/model/random.h"
    EXPECT_TRUE(g->Figure(0).PoseQueued(kStandToAngry));
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, PhaseTimersRunWithThePaceButPoseTimersDoNot) {
#include "game/model/random.h"
    for (double pace : {1.0, 2.0}) {
#include "game/model/random.h"
        PaceFactor = pace;
#include "game/model/random.h"
        auto table = Table(4);
#include "game/model/random.h"
        auto g = Seated(Record(1), 9, *table);
#include "game/model/random.h"
        SeedRandom(3);
#include "game/model/random.h"
        g->Figure(0).SetPose(kStand);
#include "game/model/random.h"
        const double poseTimer = g->Figure(0).poseTimer;
#include "game/model/random.h"
        const int ticks = static_cast<int>(50 / pace);  // order_food = 50
#include "game/model/random.h"
        Steps(*g, ticks - 1);
#include "game/model/random.h"
        EXPECT_EQ(table->GetState(), 10) << pace;
#include "game/model/random.h"
        Steps(*g, 1);
#include "game/model/random.h"
        EXPECT_EQ(table->GetState(), 4) << pace;
#include "game/model/random.h"
        EXPECT_EQ(table->GetTableNumber(), 1);
#include "game/model/random.h"
        EXPECT_EQ(g->GetState(), kSitWave);
#include "game/model/random.h"
        EXPECT_EQ(effects.count("people_menu_down"), pace == 1.0 ? 1 : 2);
#include "game/model/random.h"
        // Figures animate in game ticks whatever the pace.
#include "game/model/random.h"
        EXPECT_DOUBLE_EQ(g->Figure(0).poseTimer, poseTimer - ticks) << pace;
#include "game/model/random.h"
    }
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, MoodFallsWhileWaitingAndTheBadgePulsesWhenLow) {
#include "game/model/random.h"
    auto g = Queued(Record(1), 9);
#include "game/model/random.h"
    Steps(*g, 99);
#include "game/model/random.h"
    EXPECT_EQ(g->Mood(), 9);
#include "game/model/random.h"
    Steps(*g, 1);
#include "game/model/random.h"
    EXPECT_EQ(g->Mood(), 8);
#include "game/model/random.h"

#include "game/model/random.h"
    struct Case {
#include "game/model/random.h"
        int mood;
#include "game/model/random.h"
        float afterOneStep;
#include "game/model/random.h"
    };
#include "game/model/random.h"
    for (Case c : {Case{3, 1.0f}, Case{2, 1.03f}, Case{1, 1.06f}}) {
#include "game/model/random.h"
        auto low = Queued(Record(1), c.mood);
#include "game/model/random.h"
        low->Update();
#include "game/model/random.h"
        EXPECT_FLOAT_EQ(low->badgeScale[0], c.afterOneStep) << c.mood;
#include "game/model/random.h"
    }
#include "game/model/random.h"
    auto pulsing = Queued(Record(1), 2);
#include "game/model/random.h"
    Steps(*pulsing, 8);  // above 1.2 after seven steps: turning back
#include "game/model/random.h"
    EXPECT_EQ(pulsing->badgeDirection, -1);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, MoodZeroWhileDraggedDropsTheGroupAndLeavesAngry) {
#include "game/model/random.h"
    Score = 5;
#include "game/model/random.h"
    LossPenalty = 20;
#include "game/model/random.h"
    auto g = Queued(Record(2), 1);
#include "game/model/random.h"
    g->SetDragState(&drag);
#include "game/model/random.h"
    g->figureUnderMouse = 0;
#include "game/model/random.h"
    Input.leftHeld = true;
#include "game/model/random.h"
    g->Update();
#include "game/model/random.h"
    ASSERT_EQ(drag.dragged, g.get());
#include "game/model/random.h"
    g->SetMood(0);
#include "game/model/random.h"
    g->Update();
#include "game/model/random.h"
    EXPECT_EQ(g->GetState(), kLeaveAngry);
#include "game/model/random.h"
    EXPECT_EQ(Score, 0);
#include "game/model/random.h"
    EXPECT_EQ(TablesLost, 1);
#include "game/model/random.h"
    EXPECT_EQ(drag.dragged, nullptr);
#include "game/model/random.h"
    EXPECT_FALSE(Input.leftHeld);
#include "game/model/random.h"
    EXPECT_EQ(g->grabbedFigure, -1);
#include "game/model/random.h"
    EXPECT_FALSE(g->Figure(0).grabbed);
#include "game/model/random.h"
    ASSERT_EQ(effects.texts.size(), 1u);
#include "game/model/random.h"
    EXPECT_EQ(effects.texts[0], u"-20");
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, QuickOrderRaisesTheMoodOnlyInsideTheWindow) {
#include "game/model/random.h"
    struct Case {
#include "game/model/random.h"
        int wait;
#include "game/model/random.h"
        int gain;
#include "game/model/random.h"
    };
#include "game/model/random.h"
    for (Case c : {Case{5, 3}, Case{18, 3}, Case{25, 0}}) {
#include "game/model/random.h"
        auto table = Table(4);
#include "game/model/random.h"
        auto g = Seated(Record(1), 5, *table);
#include "game/model/random.h"
        Steps(*g, 50);
#include "game/model/random.h"
        ASSERT_EQ(table->GetState(), 4);
#include "game/model/random.h"
        Steps(*g, c.wait);
#include "game/model/random.h"
        const int mood = g->Mood();
#include "game/model/random.h"
        table->SetState(5);  // the waiter takes the order
#include "game/model/random.h"
        EXPECT_EQ(table->GetState(), 9);
#include "game/model/random.h"
        EXPECT_EQ(g->GetState(), kSit);
#include "game/model/random.h"
        EXPECT_EQ(g->Mood() - mood, c.gain) << c.wait;
#include "game/model/random.h"
    }
#include "game/model/random.h"
    auto table = Table(4);
#include "game/model/random.h"
    auto g = Seated(Record(1), 8, *table);
#include "game/model/random.h"
    g->Event(11);
#include "game/model/random.h"
    g->Event(6);
#include "game/model/random.h"
    EXPECT_EQ(g->Mood(), 9);  // never above 9
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, MatchingChairsRaiseTheMoodWithOneHappyReaction) {
#include "game/model/random.h"
    auto table = Table(4, 1, 1);  // every chair red already
#include "game/model/random.h"
    auto g = Seated(Record(2, 1), 5, *table);
#include "game/model/random.h"
    ASSERT_TRUE(g->Seated());
#include "game/model/random.h"
    EXPECT_EQ(g->Mood(), 7);
#include "game/model/random.h"
    EXPECT_EQ(g->GetState(), kSitOrder);
#include "game/model/random.h"
    EXPECT_EQ(g->Figure(0).pose, kSitToHappy);
#include "game/model/random.h"
    EXPECT_EQ(Score, 200);
#include "game/model/random.h"
    Steps(*g, 80);  // the reaction plays out, then the figures read
#include "game/model/random.h"
    EXPECT_EQ(effects.count("people_happy_f1"), 1);
#include "game/model/random.h"
    EXPECT_EQ(effects.count("people_sit"), 1);
#include "game/model/random.h"

#include "game/model/random.h"
    auto plain = Table(4);
#include "game/model/random.h"
    auto other = Seated(Record(2, 1), 5, *plain);
#include "game/model/random.h"
    EXPECT_EQ(other->Mood(), 5);
#include "game/model/random.h"
    EXPECT_EQ(other->Figure(0).pose, kSitOrder);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, SeatingPreviewAndDrop) {
#include "game/model/random.h"
    struct Case {
#include "game/model/random.h"
        int people, seats;
#include "game/model/random.h"
        bool tableFree;
#include "game/model/random.h"
        bool seatHovered;
#include "game/model/random.h"
        bool seated;
#include "game/model/random.h"
    };
#include "game/model/random.h"
    for (Case c : {Case{2, 4, true, true, true}, Case{4, 4, true, true, true}, Case{3, 2, true, true, false},
#include "game/model/random.h"
                   Case{2, 4, false, true, false}, Case{2, 4, true, false, false}}) {
#include "game/model/random.h"
        auto table = Table(c.seats);
#include "game/model/random.h"
        if (!c.tableFree) table->SetState(3);
#include "game/model/random.h"
        auto g = Queued(Record(c.people), 5);
#include "game/model/random.h"
        g->SetDragState(&drag);
#include "game/model/random.h"
        table->SetDragState(&drag);
#include "game/model/random.h"
        g->figureUnderMouse = 0;
#include "game/model/random.h"
        Input.leftHeld = true;
#include "game/model/random.h"
        g->Update();
#include "game/model/random.h"
        drag.dropTarget = table.get();
#include "game/model/random.h"
        table->hovered = true;
#include "game/model/random.h"
        Input.mouseX = static_cast<int>(table->position.x) + (c.seatHovered ? -20 : 200);
#include "game/model/random.h"
        Input.mouseY = static_cast<int>(table->position.y) - 20;
#include "game/model/random.h"
        table->FindHoveredSeat();
#include "game/model/random.h"
        g->Update();
#include "game/model/random.h"
        EXPECT_EQ(drag.dropping == g.get(), c.seated) << c.people << " on " << c.seats;
#include "game/model/random.h"
        Input.leftHeld = false;
#include "game/model/random.h"
        g->Update();
#include "game/model/random.h"
        EXPECT_EQ(g->Seated(), c.seated) << c.people << " on " << c.seats;
#include "game/model/random.h"
        EXPECT_EQ(table->Group() == g.get(), c.seated);
#include "game/model/random.h"
        EXPECT_EQ(drag.dropping, nullptr);
#include "game/model/random.h"
        EXPECT_EQ(drag.dragged, nullptr);
#include "game/model/random.h"
        if (!c.seated) {
#include "game/model/random.h"
            EXPECT_LE(g->GetState(), kStandToHappy);
#include "game/model/random.h"
        }
#include "game/model/random.h"
        if (c.seated) {
#include "game/model/random.h"
            EXPECT_EQ(table->GetState(), 10);
#include "game/model/random.h"
            // The grabbed figure takes the hovered seat, the others wrap round the table.
#include "game/model/random.h"
            for (int i = 0; i < c.people; ++i) {
#include "game/model/random.h"
                EXPECT_EQ(g->Figure(i).seat, (c.seats - i) % c.seats);
#include "game/model/random.h"
                EXPECT_TRUE(table->SeatTaken(g->Figure(i).seat));
#include "game/model/random.h"
            }
#include "game/model/random.h"
        }
#include "game/model/random.h"
        table->SetGroup(nullptr);
#include "game/model/random.h"
    }
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, PreviewLeftWithoutDropClearsTheDroppingGroup) {
#include "game/model/random.h"
    auto table = Table(4);
#include "game/model/random.h"
    auto g = Queued(Record(2), 5);
#include "game/model/random.h"
    g->SetDragState(&drag);
#include "game/model/random.h"
    table->SetDragState(&drag);
#include "game/model/random.h"
    g->figureUnderMouse = 0;
#include "game/model/random.h"
    Input.leftHeld = true;
#include "game/model/random.h"
    g->Update();
#include "game/model/random.h"
    PreviewOn(*g, *table, drag);
#include "game/model/random.h"
    ASSERT_EQ(drag.dropping, g.get());
#include "game/model/random.h"
    drag.dropTarget = nullptr;
#include "game/model/random.h"
    table->hovered = false;
#include "game/model/random.h"
    g->Update();
#include "game/model/random.h"
    EXPECT_EQ(drag.dropping, nullptr);
#include "game/model/random.h"
    EXPECT_EQ(g->PreviewTable(), nullptr);
#include "game/model/random.h"
    EXPECT_LE(g->GetState(), kStandToHappy);
#include "game/model/random.h"
    EXPECT_EQ(drag.dragged, g.get());
#include "game/model/random.h"
    g.reset();
#include "game/model/random.h"
    EXPECT_EQ(drag.dragged, nullptr);  // a destroyed group leaves no pointer behind
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, VipGroupsSitOnlyAtTheirBookedTable) {
#include "game/model/random.h"
    struct Case {
#include "game/model/random.h"
        int tableNumber;
#include "game/model/random.h"
        bool reservedExists;
#include "game/model/random.h"
        bool seated;
#include "game/model/random.h"
    };
#include "game/model/random.h"
    for (Case c : {Case{3, true, true}, Case{4, true, false}, Case{4, false, true}}) {
#include "game/model/random.h"
        auto booked = Table(4, 3);
#include "game/model/random.h"
        auto table = c.tableNumber == 3 ? std::move(booked) : Table(4, c.tableNumber);
#include "game/model/random.h"
        PlannedGroup record = Record(2, kColourVip, 1);
#include "game/model/random.h"
        auto g = Queued(record, 5);
#include "game/model/random.h"
        ASSERT_TRUE(g->Vip());
#include "game/model/random.h"
        g->SetBookedTable(3);
#include "game/model/random.h"
        if (c.reservedExists) g->SetReservedTable(c.tableNumber == 3 ? table.get() : booked.get());
#include "game/model/random.h"
        if (c.tableNumber == 3) table->SetVip(true);
#include "game/model/random.h"
        SeatByMouse(*g, *table, drag);
#include "game/model/random.h"
        EXPECT_EQ(g->Seated(), c.seated) << c.tableNumber;
#include "game/model/random.h"
        if (c.seated) {
#include "game/model/random.h"
            EXPECT_FALSE(table->Vip());
#include "game/model/random.h"
        }
#include "game/model/random.h"
        table->SetGroup(nullptr);
#include "game/model/random.h"
    }
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, SnackWishesComeOnlyInTheirPhase) {
#include "game/model/random.h"
    PlannedGroup record = Record(1);
#include "game/model/random.h"
    record.wish1 = true;  // while reading the menu
#include "game/model/random.h"
    record.wish1Seconds = 0;
#include "game/model/random.h"
    auto table = Table(4);
#include "game/model/random.h"
    auto g = Seated(record, 5, *table);
#include "game/model/random.h"
    g->menuSnackDelay = 10;
#include "game/model/random.h"
    g->menuWishRunning = true;
#include "game/model/random.h"
    Steps(*g, 10);
#include "game/model/random.h"
    EXPECT_EQ(g->GetState(), kSitSnack);
#include "game/model/random.h"
    EXPECT_EQ(table->GetState(), 11);
#include "game/model/random.h"
    EXPECT_EQ(g->resumeState, kSitOrder);
#include "game/model/random.h"

#include "game/model/random.h"
    // A meal wish does not count down while the group reads the menu.
#include "game/model/random.h"
    auto other = Table(4);
#include "game/model/random.h"
    PlannedGroup meal = Record(1);
#include "game/model/random.h"
    meal.wish2 = true;
#include "game/model/random.h"
    meal.wish2Seconds = 1;
#include "game/model/random.h"
    auto h = Seated(meal, 5, *other);
#include "game/model/random.h"
    h->mealWishRunning = true;
#include "game/model/random.h"
    Steps(*h, 49);
#include "game/model/random.h"
    EXPECT_DOUBLE_EQ(h->mealSnackDelay, 85);
#include "game/model/random.h"
    EXPECT_EQ(h->GetState(), kSitOrder);
#include "game/model/random.h"
    // and is cancelled when the meal ends.
#include "game/model/random.h"
    h->Event(9);
#include "game/model/random.h"
    h->mealSnackDelay = 1000;
#include "game/model/random.h"
    Steps(*h, 60);
#include "game/model/random.h"
    EXPECT_EQ(h->GetState(), kSitWave);
#include "game/model/random.h"
    EXPECT_FALSE(h->mealWishRunning);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, GivingUpASnackEarnsNoBonus) {
#include "game/model/random.h"
    auto table = Table(4);
#include "game/model/random.h"
    auto g = Seated(Record(1), 6, *table);
#include "game/model/random.h"
    g->resumeState = kSitOrder;
#include "game/model/random.h"
    g->resumePhase = kReadMenu;
#include "game/model/random.h"
    g->resumeTimer = 40;
#include "game/model/random.h"
    g->Event(8);
#include "game/model/random.h"
    ASSERT_GT(g->quickWindow, 0);
#include "game/model/random.h"
    Steps(*g, 30);  // order_snack runs out without a promised snack
#include "game/model/random.h"
    EXPECT_EQ(g->Mood(), 5);
#include "game/model/random.h"
    EXPECT_EQ(g->GetState(), kSitOrder);
#include "game/model/random.h"
    EXPECT_EQ(g->phase, kReadMenu);
#include "game/model/random.h"
    EXPECT_EQ(table->GetState(), 10);
#include "game/model/random.h"
    EXPECT_TRUE(g->mealSnackWish);
#include "game/model/random.h"

#include "game/model/random.h"
    // A promised snack keeps the group waiting for it.
#include "game/model/random.h"
    g->Event(8);
#include "game/model/random.h"
    table->MarkSnack(true);
#include "game/model/random.h"
    Steps(*g, 30);
#include "game/model/random.h"
    EXPECT_EQ(g->GetState(), kSitSnack);
#include "game/model/random.h"
    EXPECT_EQ(g->Mood(), 4);
#include "game/model/random.h"
    table->SetState(5);  // served: within the fresh window
#include "game/model/random.h"
    EXPECT_EQ(g->Mood(), 7);
#include "game/model/random.h"
    EXPECT_FALSE(table->SnackMarked());
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(GroupTest, FoodWindowOpensOnce) {
#include "game/model/random.h"
    auto table = Table(4);
#include "game/model/random.h"
    auto g = Seated(Record(1), 5, *table);
#include "game/model/random.h"
    g->OpenFoodWindow();
#include "game/model/random.h"
    EXPECT_DOUBLE_EQ(g->quickWindow, 20);
#include "game/model/random.h"
    g->OpenFoodWindow();
#include "game/model/random.h"
    EXPECT_DOUBLE_EQ(g->quickWindow, 0);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
}  // namespace
#include "game/model/random.h"
