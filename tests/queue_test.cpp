// The arrival queue: arrivals onto places, moving up, closing, booked groups, endless groups,
#include "game/model/random.h"
// the crowd reaction and the hover test.
#include "customer_fixture.h"
#include "game/model/random.h"

#include "game/model/random.h"
namespace {
#include "game/model/random.h"

#include "game/model/random.h"
class QueueTest : public CustomerTest {
#include "game/model/random.h"
protected:
#include "game/model/random.h"
    void SetUp() override {
#include "game/model/random.h"
        CustomerTest::SetUp();
#include "game/model/random.h"
        queue.SetStartMood(8);
#include "game/model/random.h"
    }
#include "game/model/random.h"
    void Add(int count, double arrival, int people = 1) {
#include "game/model/random.h"
        for (int i = 0; i < count; ++i) queue.AddGroup(std::make_unique<CPeople>(Record(people)), arrival);
#include "game/model/random.h"
    }
#include "game/model/random.h"
    void Steps(int n) {
#include "game/model/random.h"
        for (int i = 0; i < n; ++i) queue.Update();
#include "game/model/random.h"
    }
#include "game/model/random.h"
    int Occupied() const { return queue.CountGroups(); }
#include "game/model/random.h"

#include "game/model/random.h"
    CPeopleList queue;
#include "game/model/random.h"
};
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, GroupsDueTogetherArriveOneStepApartOnTheFrontPlaces) {
#include "game/model/random.h"
    Add(3, 5);
#include "game/model/random.h"
    Steps(4);
#include "game/model/random.h"
    EXPECT_EQ(Occupied(), 0);
#include "game/model/random.h"
    for (int step = 1; step <= 3; ++step) {
#include "game/model/random.h"
        Steps(1);
#include "game/model/random.h"
        EXPECT_EQ(Occupied(), step);
#include "game/model/random.h"
    }
#include "game/model/random.h"
    for (int i = 0; i < 3; ++i) {
#include "game/model/random.h"
        CPeople* g = queue.Place(i);
#include "game/model/random.h"
        ASSERT_NE(g, nullptr);
#include "game/model/random.h"
        EXPECT_EQ(g->spotTarget, Tuning.queuePoints[i]);
#include "game/model/random.h"
        EXPECT_EQ(g->Mood(), 8);
#include "game/model/random.h"
        EXPECT_EQ(g->GetState(), kStand);
#include "game/model/random.h"
        EXPECT_GT(g->Figure(0).startDelay, 0);
#include "game/model/random.h"
    }
#include "game/model/random.h"
    EXPECT_EQ(effects.count("people_appear_f"), 3);
#include "game/model/random.h"
    EXPECT_TRUE(queue.PendingGroups().empty());
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, AFullQueueKeepsTheDueGroupWaitingAtZero) {
#include "game/model/random.h"
    Add(8, 1);
#include "game/model/random.h"
    Steps(10);
#include "game/model/random.h"
    EXPECT_EQ(Occupied(), 7);
#include "game/model/random.h"
    ASSERT_EQ(queue.ArrivalTimes().size(), 1u);
#include "game/model/random.h"
    EXPECT_EQ(queue.ArrivalTimes()[0], 0);
#include "game/model/random.h"
    CPeople* third = queue.Place(3);
#include "game/model/random.h"
    queue.FreePlace(2);
#include "game/model/random.h"
    EXPECT_EQ(queue.Place(2), third);
#include "game/model/random.h"
    EXPECT_EQ(third->spotTarget, Tuning.queuePoints[2]);
#include "game/model/random.h"
    EXPECT_EQ(queue.Place(6), nullptr);
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    EXPECT_EQ(Occupied(), 7);
#include "game/model/random.h"
    EXPECT_TRUE(queue.PendingGroups().empty());
#include "game/model/random.h"
    queue.FreePlace(-1);
#include "game/model/random.h"
    queue.FreePlace(7);
#include "game/model/random.h"
    EXPECT_EQ(Occupied(), 7);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, ClosingStopsScheduledArrivalsButNotConfirmedBookings) {
#include "game/model/random.h"
    Add(1, 3);
#include "game/model/random.h"
    queue.SetOpen(false);
#include "game/model/random.h"
    Steps(10);
#include "game/model/random.h"
    EXPECT_EQ(Occupied(), 0);
#include "game/model/random.h"
    EXPECT_EQ(queue.ArrivalTimes()[0], 3);  // the clock stands still while closed
#include "game/model/random.h"
    queue.AddBookedGroup(2, 4, false);
#include "game/model/random.h"
    queue.ConfirmBooking();  // no table 4: the group comes anyway, without a reservation
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    ASSERT_EQ(Occupied(), 1);
#include "game/model/random.h"
    EXPECT_TRUE(queue.Place(0)->Vip());
#include "game/model/random.h"
    EXPECT_EQ(queue.Place(0)->ReservedTable(), nullptr);
#include "game/model/random.h"
    queue.SetOpen(true);
#include "game/model/random.h"
    Steps(3);
#include "game/model/random.h"
    EXPECT_EQ(Occupied(), 2);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, ConfirmedBookingReservesItsTableAndComesFirst) {
#include "game/model/random.h"
    std::vector<std::unique_ptr<CTable>> tables;
#include "game/model/random.h"
    tables.push_back(Table(4, 2));
#include "game/model/random.h"
    queue.SetTables(&tables);
#include "game/model/random.h"
    queue.AddBookedGroup(2, 2, false);
#include "game/model/random.h"
    queue.AddBookedGroup(2, 2, false);
#include "game/model/random.h"
    queue.DropBooking();
#include "game/model/random.h"
    EXPECT_EQ(queue.BookedWaiting().size(), 1u);
#include "game/model/random.h"
    Add(1, 1);
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    queue.ConfirmBooking();
#include "game/model/random.h"
    queue.ConfirmBooking();  // nothing left to confirm
#include "game/model/random.h"
    EXPECT_TRUE(tables[0]->Vip());
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    ASSERT_EQ(Occupied(), 2);
#include "game/model/random.h"
    EXPECT_FALSE(queue.Place(0)->Vip());
#include "game/model/random.h"
    EXPECT_TRUE(queue.Place(1)->Vip());
#include "game/model/random.h"
    EXPECT_EQ(queue.Place(1)->ReservedTable(), tables[0].get());
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, SeatedGroupsGoToTheirTableAndTheQueueMovesUp) {
#include "game/model/random.h"
    std::vector<std::unique_ptr<CTable>> tables;
#include "game/model/random.h"
    tables.push_back(Table(4, 1));
#include "game/model/random.h"
    queue.SetTables(&tables);
#include "game/model/random.h"
    Add(4, 1, 2);
#include "game/model/random.h"
    Steps(90);  // arrived and faded in
#include "game/model/random.h"
    ASSERT_EQ(Occupied(), 4);
#include "game/model/random.h"
    CPeople* second = queue.Place(1);
#include "game/model/random.h"
    CPeople* third = queue.Place(2);
#include "game/model/random.h"
    second->figureUnderMouse = 0;
#include "game/model/random.h"
    Input.leftHeld = true;
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    ASSERT_EQ(queue.DraggedGroup(), second);
#include "game/model/random.h"
    queue.SetDropTarget(tables[0].get());
#include "game/model/random.h"
    tables[0]->hovered = true;
#include "game/model/random.h"
    Input.mouseX = static_cast<int>(tables[0]->position.x) - 20;
#include "game/model/random.h"
    Input.mouseY = static_cast<int>(tables[0]->position.y) - 20;
#include "game/model/random.h"
    tables[0]->FindHoveredSeat();
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    EXPECT_EQ(queue.DroppingGroup(), second);
#include "game/model/random.h"
    DrawList list;
#include "game/model/random.h"
    queue.InsertIntoDrawList(list);
#include "game/model/random.h"
    EXPECT_EQ(list.size(), 3u);  // the dropping group is drawn by its table
#include "game/model/random.h"
    queue.RemoveFromDrawList(list);
#include "game/model/random.h"
    EXPECT_TRUE(list.empty());
#include "game/model/random.h"
    Input.leftHeld = false;
#include "game/model/random.h"
    queue.SetDropTarget(tables[0].get());
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    EXPECT_EQ(tables[0]->Group(), second);
#include "game/model/random.h"
    EXPECT_EQ(Occupied(), 3);
#include "game/model/random.h"
    EXPECT_EQ(queue.Place(1), third);
#include "game/model/random.h"
    EXPECT_EQ(third->spotTarget, Tuning.queuePoints[1]);
#include "game/model/random.h"
    EXPECT_EQ(queue.DraggedGroup(), nullptr);
#include "game/model/random.h"
    // The seated group now lives with its table.
#include "game/model/random.h"
    tables[0]->Update();
#include "game/model/random.h"
    EXPECT_TRUE(second->Seated());
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, QueueWalksUpAtFourPixelsPerTick) {
#include "game/model/random.h"
    Add(2, 1);
#include "game/model/random.h"
    Steps(3);
#include "game/model/random.h"
    queue.FreePlace(0);
#include "game/model/random.h"
    CPeople* g = queue.Place(0);
#include "game/model/random.h"
    const double startY = g->spot.y;
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    EXPECT_DOUBLE_EQ(g->spot.y, startY + 4);
#include "game/model/random.h"
    Steps(20);
#include "game/model/random.h"
    EXPECT_EQ(g->spot, Tuning.queuePoints[0]);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, HoverHighlightsOneFigureUnlessLocked) {
#include "game/model/random.h"
    Add(2, 1, 2);
#include "game/model/random.h"
    Steps(90);
#include "game/model/random.h"
    CPeople* front = queue.Place(0);
#include "game/model/random.h"
    Input.mouseX = static_cast<int>(front->Figure(0).position.x);
#include "game/model/random.h"
    Input.mouseY = static_cast<int>(front->Figure(0).position.y);
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    EXPECT_EQ(front->figureUnderMouse, 0);
#include "game/model/random.h"
    EXPECT_TRUE(front->Figure(0).highlighted);
#include "game/model/random.h"
    EXPECT_FALSE(front->Figure(1).highlighted);
#include "game/model/random.h"
    queue.locked = true;
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    EXPECT_EQ(front->figureUnderMouse, -1);
#include "game/model/random.h"
    EXPECT_FALSE(front->Figure(0).highlighted);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, EndlessPoolsDrawWithoutRepeats) {
#include "game/model/random.h"
    bool used[kEndlessPool] = {};
#include "game/model/random.h"
    std::vector<int> seen;
#include "game/model/random.h"
    for (int i = 0; i < 14; ++i) seen.push_back(PickFromPool(used));
#include "game/model/random.h"
    std::sort(seen.begin(), seen.end());
#include "game/model/random.h"
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
#include "game/model/random.h"
    // Walking forward from a used entry takes the next free one.
#include "game/model/random.h"
    bool walk[kEndlessPool] = {};
#include "game/model/random.h"
    for (int i = 0; i < kEndlessPool; ++i) walk[i] = i != 9;
#include "game/model/random.h"
    SeedRandom(1);
#include "game/model/random.h"
    const int start = RandomNumber() % kEndlessPool;
#include "game/model/random.h"
    SeedRandom(1);
#include "game/model/random.h"
    const int picked = PickFromPool(walk);
#include "game/model/random.h"
    const int steps = (9 - start + kEndlessPool) % kEndlessPool;
#include "game/model/random.h"
    if (steps < 14) {
#include "game/model/random.h"
        EXPECT_EQ(picked, 9);
#include "game/model/random.h"
    } else {
#include "game/model/random.h"
        EXPECT_EQ(picked, (start + 14) % kEndlessPool);  // the marks were cleared on the way
#include "game/model/random.h"
    }
#include "game/model/random.h"
    // Every mark set: fourteen steps clear the pool and the entry reached is taken.
#include "game/model/random.h"
    bool full[kEndlessPool];
#include "game/model/random.h"
    std::fill(std::begin(full), std::end(full), true);
#include "game/model/random.h"
    SeedRandom(1);
#include "game/model/random.h"
    EXPECT_EQ(PickFromPool(full), (start + 14) % kEndlessPool);
#include "game/model/random.h"
    EXPECT_EQ(std::count(std::begin(full), std::end(full), true), 1);
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, EndlessModeKeepsTwoGroupsComing) {
#include "game/model/random.h"
    PlayMode = 1;
#include "game/model/random.h"
    for (int i = 0; i < kEndlessPool; ++i) {
#include "game/model/random.h"
        Tuning.endless.groupSizes[i] = 1 + i % 4;
#include "game/model/random.h"
        Tuning.endless.groupIntervals[i] = 170.5;
#include "game/model/random.h"
    }
#include "game/model/random.h"
    queue.AddColour();
#include "game/model/random.h"
    queue.AddColour();
#include "game/model/random.h"
    queue.AddColour();
#include "game/model/random.h"
    queue.AddColour();
#include "game/model/random.h"
    EXPECT_EQ(queue.ColourCount(), 5);
#include "game/model/random.h"
    Steps(1);
#include "game/model/random.h"
    ASSERT_EQ(queue.ArrivalTimes().size(), 4u);
#include "game/model/random.h"
    EXPECT_EQ(queue.ArrivalTimes()[0], 85);
#include "game/model/random.h"
    EXPECT_EQ(queue.ArrivalTimes()[1], 255);  // 85 + 170.5, truncated
#include "game/model/random.h"
    EXPECT_EQ(queue.ArrivalTimes()[2], 426);
#include "game/model/random.h"
    // The refill runs before the places are filled: at most one of the two leaves in a step.
#include "game/model/random.h"
    for (int step = 0; step < 2000; ++step) {
#include "game/model/random.h"
        Steps(1);
#include "game/model/random.h"
        EXPECT_GE(queue.PendingGroups().size(), 1u);
#include "game/model/random.h"
    }
#include "game/model/random.h"
    for (const auto& g : queue.PendingGroups())
#include "game/model/random.h"
        for (int i = 0; i < g->FigureCount(); ++i) {
#include "game/model/random.h"
            EXPECT_GE(g->Figure(i).Colour(), 1);
#include "game/model/random.h"
            EXPECT_LE(g->Figure(i).Colour(), 5);
#include "game/model/random.h"
            EXPECT_EQ(g->Figure(i).CustomerType(), g->Figure(0).CustomerType());
#include "game/model/random.h"
        }
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
TEST_F(QueueTest, PodiumSongCheersTheQueueButNotVips) {
#include "game/model/random.h"
    struct Case {
#include "game/model/random.h"
        int groups;
#include "game/model/random.h"
        const char* applause;
#include "game/model/random.h"
    };
#include "game/model/random.h"
    for (Case c : {Case{5, "people_applause2"}, Case{2, "people_applause1"}}) {
#include "game/model/random.h"
        CPeopleList crowd;
#include "game/model/random.h"
        crowd.SetStartMood(5);
#include "game/model/random.h"
        crowd.AddBookedGroup(1, 3, false);
#include "game/model/random.h"
        crowd.ConfirmBooking();
#include "game/model/random.h"
        for (int i = 1; i < c.groups; ++i) crowd.AddGroup(std::make_unique<CPeople>(Record(1)), 1);
#include "game/model/random.h"
        for (int i = 0; i < c.groups + 2; ++i) crowd.Update();
#include "game/model/random.h"
        effects.sounds.clear();
#include "game/model/random.h"
        crowd.ChangeMood(+1, false);
#include "game/model/random.h"
        EXPECT_EQ(effects.count(c.applause), 1) << c.groups;
#include "game/model/random.h"
        EXPECT_EQ(effects.sounds.size(), 1u);
#include "game/model/random.h"
        for (int i = 0; i < c.groups; ++i) {
#include "game/model/random.h"
            CPeople* g = crowd.Place(i);
#include "game/model/random.h"
            EXPECT_EQ(g->Mood(), g->Vip() ? 5 : 6);
#include "game/model/random.h"
            EXPECT_EQ(g->muteNextHappySound, !g->Vip());
#include "game/model/random.h"
        }
#include "game/model/random.h"
    }
#include "game/model/random.h"
    // The debug keys change the moods silently.
#include "game/model/random.h"
    Add(1, 1);
#include "game/model/random.h"
    Steps(2);
#include "game/model/random.h"
    effects.sounds.clear();
#include "game/model/random.h"
    queue.ChangeMood(-1, true);
#include "game/model/random.h"
    EXPECT_EQ(queue.Place(0)->Mood(), 7);
#include "game/model/random.h"
    EXPECT_TRUE(effects.sounds.empty());
#include "game/model/random.h"
}
#include "game/model/random.h"

#include "game/model/random.h"
}  // namespace
#include "game/model/random.h"
