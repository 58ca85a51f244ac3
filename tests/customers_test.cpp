// The customer group: its state machine, phase timers, mood, dragging and seating.
#include "customer_fixture.h"
#include "game/model/random.h"

namespace {

class GroupTest : public CustomerTest {
protected:
    // PlaceAt uses queue place 0 from the tuning above; Event 0 with true then picks the standing
    // pose from the mood, as QueuePosesFollowTheMood checks.
    std::unique_ptr<CPeople> Queued(const PlannedGroup& record, int mood) {
        auto g = std::make_unique<CPeople>(record);
        g->PlaceAt(Point2D(100, 500));
        g->SetMood(mood);
        g->Event(0, true);
        return g;
    }
    // A group seated at the table by the mouse, reading the menu.
    std::unique_ptr<CPeople> Seated(const PlannedGroup& record, int mood, CTable& table) {
        auto g = Queued(record, mood);
        SeatByMouse(*g, table, drag);
        return g;
    }
    // Shared by the group and the table so both see the same dragged and dropping pointers.
    DragState drag;
};

TEST_F(GroupTest, EventsMoveTheSeatedGroupThroughTheService) {
    struct Case {
        int from;  // state reached before the event
        int event;
        int state;  // afterwards
        int phase;
        int moodChange;
        int tableState;  // -1: not checked
    };
    // Each case starts from a fresh table and group, so one event's effect on mood or table state
    // cannot carry into the next case.
    const Case cases[] = {
        {kSitOrder, 11, kSitWave, kSeatWait, 0, -1},
        {kSitWave, 6, kSit, kSeatWait, 3, -1},  // within inc_mood_order
        {kSit, 9, kSitEat, kEat, 0, -1},
        {kSitOrder, 8, kSitSnack, kSnackWait, 0, 11},
        {kSit, 12, kSitToAngry, kSeatWait, 0, -1},
        {kSit, 13, kSitToHappy, kSeatWait, 0, -1},
        {kSitOrder, 3, kSitOrder, kReadMenu, 0, -1},
        {kSitOrder, 17, kAway, kReadMenu, 0, -1},
        {kSitOrder, 15, kLeaveAngry, kReadMenu, 0, -1},
        {kSitOrder, 16, kLeaveHappy, kReadMenu, 0, -1},
    };
    for (const Case& c : cases) {
        auto table = Table(4);
        auto g = Seated(Record(2), 5, *table);
        ASSERT_EQ(g->GetState(), kSitOrder);
        // The wave is reached with event 11 and the sit with event 6 after it; the order matters
        // because event 6 is only tried from the wave here.
        if (c.from == kSitWave) g->Event(11);
        if (c.from == kSit) g->Event(6);
        ASSERT_EQ(g->GetState(), c.from);
        const int mood = g->Mood();
        g->Event(c.event);
        EXPECT_EQ(g->GetState(), c.state) << c.from << " x " << c.event;
        EXPECT_EQ(g->phase, c.phase) << c.from << " x " << c.event;
        EXPECT_EQ(g->Mood() - mood, c.moodChange) << c.from << " x " << c.event;
        // Only the snack case checks the table, which moves to state 11 when the group wants a
        // snack.
        if (c.tableState >= 0) {
            EXPECT_EQ(table->GetState(), c.tableState);
        }
    }
}

TEST_F(GroupTest, PaidOrLeavingGroupsOnlyWalkAway) {
    // Events 15 and 16 lead to the angry and the happy leave, as the case table above shows.
    for (int leaving : {15, 16}) {
        auto table = Table(4);
        auto g = Seated(Record(2), 5, *table);
        g->Event(leaving);
        const int mood = g->Mood();
        // Every event from 0 to 16, including the leave events themselves, is ignored once the
        // group is leaving.
        for (int n = 0; n <= 16; ++n) {
            g->Event(n);
            EXPECT_EQ(g->GetState(), leaving) << "event " << n;
        }
        // No timer, wish or mood loss runs while they walk off.
        Steps(*g, 79);
        EXPECT_EQ(g->Mood(), mood);
        EXPECT_EQ(g->GetState(), leaving);
        Steps(*g, 2);
        EXPECT_EQ(g->GetState(), kAway);
    }
    // The counters are summed over both loop passes: the angry leave counts one lost table and the
    // happy leave one served table.
    EXPECT_EQ(TablesLost, 1);
    EXPECT_EQ(TablesServed, 1);
}

TEST_F(GroupTest, QueuePosesFollowTheMood) {
    struct Case {
        int mood;
        int state;
    };
    // The cases bracket each boundary: mood 7 and up stands calmly, 4 to 6 gives the first angry
    // pose and 1 to 3 the second.
    for (Case c : {Case{9, kStand}, Case{7, kStand}, Case{6, kStandAngry1}, Case{4, kStandAngry1},
                   Case{3, kStandAngry2}, Case{1, kStandAngry2}}) {
        auto g = Queued(Record(1), c.mood);
        EXPECT_EQ(g->GetState(), c.state) << c.mood;
    }
    // A drop from 7 to 6 while standing plays the angry reaction before the new pose.
    auto g = Queued(Record(1), 7);
    g->SetMood(6);
    g->Event(0);
    EXPECT_EQ(g->GetState(), kStandAngry1);
    EXPECT_TRUE(g->Figure(0).PoseQueued(kStandToAngry));
}

// A reaction queued behind an idle pose shows on the next step, not after the idle pose's
// random time of several seconds; with nothing queued the idle pose keeps playing.
TEST_F(GroupTest, AQueuedPoseFollowsAnIdlePoseAtOnce) {
    struct Case {
        int idle, next;
    };
    for (Case c : {Case{kSit, kSitEat}, Case{kSit, kSitToHappy}, Case{kStand, kStandToAngry},
                   Case{kStandAngry1, kStandToAngry}, Case{kSitOrder, kSitToAngry}}) {
        CHuman figure(0, 1);
        figure.SetPose(c.idle);
        figure.Step(c.idle);
        EXPECT_EQ(figure.pose, c.idle);
        figure.EnqueuePose(c.next);
        figure.Step(c.idle);
        EXPECT_EQ(figure.pose, c.next) << c.idle << " then " << c.next;
    }
    // A served group: the figures are eating within a second.
    auto table = Table(4);
    auto g = Seated(Record(2), 5, *table);
    g->Event(11);
    g->Event(6);
    Steps(*g, 200);
    g->Event(9);
    ASSERT_EQ(g->GetState(), kSitEat);
    int steps = 0;
    // The 200-step bound stops the loop if the pose never comes; the check below needs it within
    // 85 steps.
    while (g->Figure(0).pose != kSitEat && steps < 200) {
        Steps(*g, 1);
        ++steps;
    }
    EXPECT_LE(steps, 85);
}

TEST_F(GroupTest, PhaseTimersRunWithThePaceButPoseTimersDoNot) {
    for (double pace : {1.0, 2.0}) {
        PaceFactor = pace;
        auto table = Table(4);
        // Reseeding just before SetPose keeps the pose timer's start the same in both passes.
        auto g = Seated(Record(1), 9, *table);
        SeedRandom(3);
        g->Figure(0).SetPose(kStand);
        const double poseTimer = g->Figure(0).poseTimer;
        // Pace 1 gives 50 steps to the wave and pace 2 gives 25, so the table changes on the last
        // of these steps.
        const int ticks = static_cast<int>(50 / pace);  // order_food = 50
        Steps(*g, ticks - 1);
        // State 10 holds while the group reads the menu; on the wave the table moves to 4.
        EXPECT_EQ(table->GetState(), 10) << pace;
        // Figures animate in game ticks whatever the pace (until the wave takes over).
        EXPECT_DOUBLE_EQ(g->Figure(0).poseTimer, poseTimer - (ticks - 1)) << pace;
        Steps(*g, 1);
        EXPECT_EQ(table->GetState(), 4) << pace;
        EXPECT_EQ(table->GetTableNumber(), 1);
        EXPECT_EQ(g->GetState(), kSitWave);
        // The recorder is not cleared between passes, so the second pass finds its own sound plus
        // the first pass's.
        EXPECT_EQ(effects.count("people_menu_down"), pace == 1.0 ? 1 : 2);
    }
}

TEST_F(GroupTest, MoodFallsWhileWaitingAndTheBadgePulsesWhenLow) {
    auto g = Queued(Record(1), 9);
    // With decMoodStand at 100, the 99th step leaves mood 9 and the 100th lowers it to 8.
    Steps(*g, 99);
    EXPECT_EQ(g->Mood(), 9);
    Steps(*g, 1);
    EXPECT_EQ(g->Mood(), 8);

    struct Case {
        int mood;
        float afterOneStep;
    };
    // At mood 2 the badge grows by 0.03 per step and at mood 1 by 0.06, while at mood 3 it does
    // not grow.
    for (Case c : {Case{3, 1.0f}, Case{2, 1.03f}, Case{1, 1.06f}}) {
        auto low = Queued(Record(1), c.mood);
        low->Update();
        EXPECT_FLOAT_EQ(low->badgeScale[0], c.afterOneStep) << c.mood;
    }
    auto pulsing = Queued(Record(1), 2);
    // Example: 1 + 7 × 0.03 = 1.21 passes 1.2, so the eighth step turns the direction to -1.
    Steps(*pulsing, 8);  // above 1.2 after seven steps: turning back
    EXPECT_EQ(pulsing->badgeDirection, -1);
}

TEST_F(GroupTest, MoodZeroWhileDraggedDropsTheGroupAndLeavesAngry) {
    // A 20-point penalty from a score of 5 stops at 0 rather than -15, while the flying text still
    // shows the full -20.
    Score = 5;
    LossPenalty = 20;
    auto g = Queued(Record(2), 1);
    g->SetDragState(&drag);
    g->figureUnderMouse = 0;
    Input.leftHeld = true;
    g->Update();
    ASSERT_EQ(drag.dragged, g.get());
    // Mood reaches zero while the group is still being dragged, so the next Update must both drop
    // it and send it away.
    g->SetMood(0);
    g->Update();
    EXPECT_EQ(g->GetState(), kLeaveAngry);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(TablesLost, 1);
    EXPECT_EQ(drag.dragged, nullptr);
    EXPECT_FALSE(Input.leftHeld);
    EXPECT_EQ(g->grabbedFigure, -1);
    EXPECT_FALSE(g->Figure(0).grabbed);
    ASSERT_EQ(effects.texts.size(), 1u);
    EXPECT_EQ(effects.texts[0], u"-20");
}

TEST_F(GroupTest, QuickOrderRaisesTheMoodOnlyInsideTheWindow) {
    struct Case {
        int wait;
        int gain;
    };
    // Waits of 5 and 18 steps after the wave earn the bonus and 25 does not, so the window's end
    // lies between 18 and 25 steps, in line with the 20 set for incMoodOrder.
    for (Case c : {Case{5, 3}, Case{18, 3}, Case{25, 0}}) {
        auto table = Table(4);
        auto g = Seated(Record(1), 5, *table);
        // 50 steps equal orderFood, which brings the group to the wave and the table to state 4.
        Steps(*g, 50);
        ASSERT_EQ(table->GetState(), 4);
        Steps(*g, c.wait);
        const int mood = g->Mood();
        table->SetState(5);  // the waiter takes the order
        // Setting state 5 passes the order on; the table moves to 9 and the group sits.
        EXPECT_EQ(table->GetState(), 9);
        EXPECT_EQ(g->GetState(), kSit);
        EXPECT_EQ(g->Mood() - mood, c.gain) << c.wait;
    }
    auto table = Table(4);
    auto g = Seated(Record(1), 8, *table);
    g->Event(11);
    g->Event(6);
    // Mood 8 plus the 3-point quick-order gain would be 11, so it is held at 9.
    EXPECT_EQ(g->Mood(), 9);  // never above 9
}

TEST_F(GroupTest, MatchingChairsRaiseTheMoodWithOneHappyReaction) {
    auto table = Table(4, 1, 1);  // every chair red already
    auto g = Seated(Record(2, 1), 5, *table);
    ASSERT_TRUE(g->Seated());
    // Matching chairs add 2 mood (5 to 7) and 200 points to the score.
    EXPECT_EQ(g->Mood(), 7);
    EXPECT_EQ(g->GetState(), kSitOrder);
    EXPECT_EQ(g->Figure(0).pose, kSitToHappy);
    EXPECT_EQ(Score, 200);
    Steps(*g, 80);  // the reaction plays out, then the figures read
    EXPECT_EQ(effects.count("people_happy_f1"), 1);
    EXPECT_EQ(effects.count("people_sit"), 1);

    // Chair colour 0 differs from the group's colour 1, so no bonus, no happy pose and no score.
    auto plain = Table(4);
    auto other = Seated(Record(2, 1), 5, *plain);
    EXPECT_EQ(other->Mood(), 5);
    EXPECT_EQ(other->Figure(0).pose, kSitOrder);
}

TEST_F(GroupTest, SeatingPreviewAndDrop) {
    struct Case {
        int people, seats;
        bool tableFree;
        bool seatHovered;
        bool seated;
    };
    // The failing cases are three people for two seats, a table put in state 3, and a cursor 200
    // pixels right of the centre, outside the ±40 box.
    for (Case c : {Case{2, 4, true, true, true}, Case{4, 4, true, true, true}, Case{3, 2, true, true, false},
                   Case{2, 4, false, true, false}, Case{2, 4, true, false, false}}) {
        auto table = Table(c.seats);
        if (!c.tableFree) table->SetState(3);
        auto g = Queued(Record(c.people), 5);
        g->SetDragState(&drag);
        table->SetDragState(&drag);
        g->figureUnderMouse = 0;
        Input.leftHeld = true;
        g->Update();
        drag.dropTarget = table.get();
        table->hovered = true;
        Input.mouseX = static_cast<int>(table->position.x) + (c.seatHovered ? -20 : 200);
        Input.mouseY = static_cast<int>(table->position.y) - 20;
        table->FindHoveredSeat();
        g->Update();
        // The group is marked as dropping only while a valid seat is previewed, so this already
        // tells seated from refused before the release.
        EXPECT_EQ(drag.dropping == g.get(), c.seated) << c.people << " on " << c.seats;
        Input.leftHeld = false;
        g->Update();
        EXPECT_EQ(g->Seated(), c.seated) << c.people << " on " << c.seats;
        EXPECT_EQ(table->Group() == g.get(), c.seated);
        EXPECT_EQ(drag.dropping, nullptr);
        EXPECT_EQ(drag.dragged, nullptr);
        if (!c.seated) {
            // A refused group goes back to a queue pose; the check relies on those states
            // numbering up to kStandToHappy.
            EXPECT_LE(g->GetState(), kStandToHappy);
        }
        if (c.seated) {
            EXPECT_EQ(table->GetState(), 10);
            // The grabbed figure takes the hovered seat, the others wrap round the table.
            for (int i = 0; i < c.people; ++i) {
                // Example: two people on four seats take seats 0 and 3; four people take 0, 3, 2
                // and 1.
                EXPECT_EQ(g->Figure(i).seat, (c.seats - i) % c.seats);
                EXPECT_TRUE(table->SeatTaken(g->Figure(i).seat));
            }
        }
        // The table's link to the group is cleared before both are destroyed at the end of the
        // pass.
        table->SetGroup(nullptr);
    }
}

TEST_F(GroupTest, PreviewLeftWithoutDropClearsTheDroppingGroup) {
    auto table = Table(4);
    auto g = Queued(Record(2), 5);
    g->SetDragState(&drag);
    table->SetDragState(&drag);
    g->figureUnderMouse = 0;
    Input.leftHeld = true;
    g->Update();
    PreviewOn(*g, *table, drag);
    ASSERT_EQ(drag.dropping, g.get());
    // Taking the table away as drop target mimics the mouse leaving its box while the button is
    // still held.
    drag.dropTarget = nullptr;
    table->hovered = false;
    g->Update();
    EXPECT_EQ(drag.dropping, nullptr);
    EXPECT_EQ(g->PreviewTable(), nullptr);
    EXPECT_LE(g->GetState(), kStandToHappy);
    EXPECT_EQ(drag.dragged, g.get());
    // Destroying the group clears drag.dragged, which the last check relies on.
    g.reset();
    EXPECT_EQ(drag.dragged, nullptr);  // a destroyed group leaves no pointer behind
}

TEST_F(GroupTest, VipGroupsSitOnlyAtTheirBookedTable) {
    struct Case {
        int tableNumber;
        bool reservedExists;
        bool seated;
    };
    // The booked table 3 seats the group; table 4 refuses it while a reserved table exists and
    // seats it when none does.
    for (Case c : {Case{3, true, true}, Case{4, true, false}, Case{4, false, true}}) {
        auto booked = Table(4, 3);
        // For table 3 the booked table is moved into table, so the reserved pointer below must
        // come from table, not booked.
        auto table = c.tableNumber == 3 ? std::move(booked) : Table(4, c.tableNumber);
        PlannedGroup record = Record(2, kColourVip, 1);
        auto g = Queued(record, 5);
        ASSERT_TRUE(g->Vip());
        g->SetBookedTable(3);
        if (c.reservedExists) g->SetReservedTable(c.tableNumber == 3 ? table.get() : booked.get());
        if (c.tableNumber == 3) table->SetVip(true);
        SeatByMouse(*g, *table, drag);
        EXPECT_EQ(g->Seated(), c.seated) << c.tableNumber;
        if (c.seated) {
            // Seating the VIP group clears the table's VIP mark.
            EXPECT_FALSE(table->Vip());
        }
        table->SetGroup(nullptr);
    }
}

TEST_F(GroupTest, SnackWishesComeOnlyInTheirPhase) {
    PlannedGroup record = Record(1);
    record.wish1 = true;  // while reading the menu
    record.wish1Seconds = 0;
    auto table = Table(4);
    auto g = Seated(record, 5, *table);
    // A 10-step delay with the wish running makes the snack wish fire on the tenth step, while the
    // group is still reading.
    g->menuSnackDelay = 10;
    g->menuWishRunning = true;
    Steps(*g, 10);
    EXPECT_EQ(g->GetState(), kSitSnack);
    EXPECT_EQ(table->GetState(), 11);
    // The group remembers reading the menu as the state to return to after the snack.
    EXPECT_EQ(g->resumeState, kSitOrder);

    // A meal wish does not count down while the group reads the menu.
    auto other = Table(4);
    PlannedGroup meal = Record(1);
    meal.wish2 = true;
    meal.wish2Seconds = 1;
    auto h = Seated(meal, 5, *other);
    h->mealWishRunning = true;
    // 49 steps stay one short of the 50-step wave, so the delay is checked while the group still
    // reads.
    Steps(*h, 49);
    EXPECT_DOUBLE_EQ(h->mealSnackDelay, 85);
    EXPECT_EQ(h->GetState(), kSitOrder);
    // and is cancelled when the meal ends.
    h->Event(9);
    // A delay of 1000 cannot run out in 60 steps, so the wave comes from the meal ending after
    // eatFood's 60 steps, not from the wish.
    h->mealSnackDelay = 1000;
    Steps(*h, 60);
    EXPECT_EQ(h->GetState(), kSitWave);
    EXPECT_FALSE(h->mealWishRunning);
}

TEST_F(GroupTest, GivingUpASnackEarnsNoBonus) {
    auto table = Table(4);
    auto g = Seated(Record(1), 6, *table);
    // The resume fields are set by hand so the snack wait returns to reading the menu with 40 left
    // on its timer.
    g->resumeState = kSitOrder;
    g->resumePhase = kReadMenu;
    g->resumeTimer = 40;
    g->Event(8);
    ASSERT_GT(g->quickWindow, 0);
    // One mood point is lost when the wait ends, from 6 to 5, and the quick window gives nothing
    // because no snack came.
    Steps(*g, 30);  // order_snack runs out without a promised snack
    EXPECT_EQ(g->Mood(), 5);
    EXPECT_EQ(g->GetState(), kSitOrder);
    EXPECT_EQ(g->phase, kReadMenu);
    EXPECT_EQ(table->GetState(), 10);
    EXPECT_TRUE(g->mealSnackWish);

    // A promised snack keeps the group waiting for it.
    g->Event(8);
    // Marking the snack as promised keeps the group in its snack state after orderSnack runs out.
    table->MarkSnack(true);
    Steps(*g, 30);
    EXPECT_EQ(g->GetState(), kSitSnack);
    EXPECT_EQ(g->Mood(), 4);
    // Serving inside the new window adds 3, from 4 to 7, and clears the table's snack mark.
    table->SetState(5);  // served: within the fresh window
    EXPECT_EQ(g->Mood(), 7);
    EXPECT_FALSE(table->SnackMarked());
}

TEST_F(GroupTest, FoodWindowOpensOnce) {
    auto table = Table(4);
    auto g = Seated(Record(1), 5, *table);
    // The first call opens the window at incMoodFood's 20; a second call closes it to 0 instead of
    // reopening it.
    g->OpenFoodWindow();
    EXPECT_DOUBLE_EQ(g->quickWindow, 20);
    g->OpenFoodWindow();
    EXPECT_DOUBLE_EQ(g->quickWindow, 0);
}

}  // namespace
