// The arrival queue: arrivals onto places, moving up, closing, booked groups, endless groups,
// the crowd reaction and the hover test.
#include "customer_fixture.h"
#include "game/model/random.h"
#include "platform/ini.h"

#include <algorithm>
#include <string>

namespace {

// Each test gets a fresh CPeopleList; the start mood of 8 is what every arriving group is expected
// to carry until a test changes it.
class QueueTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        queue.SetStartMood(8);
    }
    // Adds count groups of people figures each, all due at the same arrival time, counted in
    // Update ticks.
    void Add(int count, double arrival, int people = 1) {
        for (int i = 0; i < count; ++i) queue.AddGroup(std::make_unique<CPeople>(Record(people)), arrival);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) queue.Update();
    }
    int Occupied() const { return queue.CountGroups(); }

    CPeopleList queue;
};

TEST_F(QueueTest, GroupsDueTogetherArriveOneStepApartOnTheFrontPlaces) {
    Add(3, 5);
    // Arrival 5 means the first group lands on the fifth Update: four steps leave the places
    // empty, then steps five, six and seven each bring one more group rather than all three at
    // once.
    Steps(4);
    EXPECT_EQ(Occupied(), 0);
    for (int step = 1; step <= 3; ++step) {
        Steps(1);
        EXPECT_EQ(Occupied(), step);
    }
    for (int i = 0; i < 3; ++i) {
        CPeople* g = queue.Place(i);
        ASSERT_NE(g, nullptr);
        // Group i heads for queue point i, so the places fill from the front in arrival order.
        EXPECT_EQ(g->spotTarget, Tuning.queuePoints[i]);
        EXPECT_EQ(g->Mood(), 8);
        EXPECT_EQ(g->GetState(), kStand);
        EXPECT_GT(g->Figure(0).startDelay, 0);
    }
    // One appear effect per group, and nothing is left pending once all three stand.
    EXPECT_EQ(effects.count("people_appear_f"), 3);
    EXPECT_TRUE(queue.PendingGroups().empty());
}

TEST_F(QueueTest, AFullQueueKeepsTheDueGroupWaitingAtZero) {
    Add(8, 1);
    Steps(10);
    // Eight groups are due at tick 1 but there are only seven places: the eighth stays scheduled,
    // its arrival time held at 0.
    EXPECT_EQ(Occupied(), 7);
    ASSERT_EQ(queue.ArrivalTimes().size(), 1u);
    EXPECT_EQ(queue.ArrivalTimes()[0], 0);
    CPeople* third = queue.Place(3);
    // Freeing place 2 moves every group behind it up one place, so the group from place 3 now
    // targets point 2 and place 6 is empty.
    queue.FreePlace(2);
    EXPECT_EQ(queue.Place(2), third);
    EXPECT_EQ(third->spotTarget, Tuning.queuePoints[2]);
    EXPECT_EQ(queue.Place(6), nullptr);
    // The held group arrives on the next step, filling all seven places again and leaving nothing
    // pending.
    Steps(1);
    EXPECT_EQ(Occupied(), 7);
    EXPECT_TRUE(queue.PendingGroups().empty());
    // Indexes outside 0 to 6 are ignored: freeing -1 or 7 removes no group.
    queue.FreePlace(-1);
    queue.FreePlace(7);
    EXPECT_EQ(Occupied(), 7);
}

TEST_F(QueueTest, ClosingStopsScheduledArrivalsButNotConfirmedBookings) {
    Add(1, 3);
    queue.SetOpen(false);
    Steps(10);
    EXPECT_EQ(Occupied(), 0);
    EXPECT_EQ(queue.ArrivalTimes()[0], 3);  // the clock stands still while closed
    queue.AddBookedGroup(2, 4, false);
    queue.ConfirmBooking();  // no table 4: the group comes anyway, without a reservation
    Steps(1);
    ASSERT_EQ(Occupied(), 1);
    // The confirmed booking arrives as a VIP on place 0 even though the list is closed.
    EXPECT_TRUE(queue.Place(0)->Vip());
    EXPECT_EQ(queue.Place(0)->ReservedTable(), nullptr);
    queue.SetOpen(true);
    // After reopening, the clock resumes from 3, so three steps bring the scheduled group onto the
    // second place.
    Steps(3);
    EXPECT_EQ(Occupied(), 2);
}

TEST_F(QueueTest, ConfirmedBookingReservesItsTableAndComesFirst) {
    std::vector<std::unique_ptr<CTable>> tables;
    tables.push_back(Table(4, 2));
    queue.SetTables(&tables);
    queue.AddBookedGroup(2, 2, false);
    queue.AddBookedGroup(2, 2, false);
    // DropBooking removes one of the two waiting bookings, leaving a single one to confirm.
    queue.DropBooking();
    EXPECT_EQ(queue.BookedWaiting().size(), 1u);
    Add(1, 1);
    // The regular group due at 1 takes place 0 before the booking is confirmed.
    Steps(1);
    queue.ConfirmBooking();
    queue.ConfirmBooking();  // nothing left to confirm
    // Confirming marks the booked table as VIP straight away, before the group has arrived.
    EXPECT_TRUE(tables[0]->Vip());
    Steps(1);
    // On the next step the booked group takes the next free place, 1, and holds a pointer to the
    // table it reserved.
    ASSERT_EQ(Occupied(), 2);
    EXPECT_FALSE(queue.Place(0)->Vip());
    EXPECT_TRUE(queue.Place(1)->Vip());
    EXPECT_EQ(queue.Place(1)->ReservedTable(), tables[0].get());
}

TEST_F(QueueTest, SeatedGroupsGoToTheirTableAndTheQueueMovesUp) {
    std::vector<std::unique_ptr<CTable>> tables;
    tables.push_back(Table(4, 1));
    queue.SetTables(&tables);
    // Four groups of two, all due at tick 1; ninety steps let them arrive and finish fading in
    // before one is picked up.
    Add(4, 1, 2);
    Steps(90);  // arrived and faded in
    ASSERT_EQ(Occupied(), 4);
    CPeople* second = queue.Place(1);
    CPeople* third = queue.Place(2);
    // Pointing at figure 0 of the second group with the left button held makes that whole group
    // the dragged one on the next step.
    second->figureUnderMouse = 0;
    Input.leftHeld = true;
    Steps(1);
    ASSERT_EQ(queue.DraggedGroup(), second);
    queue.SetDropTarget(tables[0].get());
    tables[0]->hovered = true;
    // With the table hovered, the pointer 20 pixels up and left of the table's position and its
    // hovered seat looked up, the next step with the button still held turns the dragged group
    // into the dropping one.
    Input.mouseX = static_cast<int>(tables[0]->position.x) - 20;
    Input.mouseY = static_cast<int>(tables[0]->position.y) - 20;
    tables[0]->FindHoveredSeat();
    Steps(1);
    EXPECT_EQ(queue.DroppingGroup(), second);
    DrawList list;
    // The list holds one entry per group, not per figure: four groups of two minus the dropping
    // one gives 3.
    queue.InsertIntoDrawList(list);
    EXPECT_EQ(list.size(), 3u);  // the dropping group is drawn by its table
    queue.RemoveFromDrawList(list);
    EXPECT_TRUE(list.empty());
    // Letting go over the same drop target seats the group, the queue drops to three and the third
    // group moves up to place 1.
    Input.leftHeld = false;
    queue.SetDropTarget(tables[0].get());
    Steps(1);
    EXPECT_EQ(tables[0]->Group(), second);
    EXPECT_EQ(Occupied(), 3);
    EXPECT_EQ(queue.Place(1), third);
    EXPECT_EQ(third->spotTarget, Tuning.queuePoints[1]);
    EXPECT_EQ(queue.DraggedGroup(), nullptr);
    // The seated group now lives with its table.
    tables[0]->Update();
    EXPECT_TRUE(second->Seated());
}

TEST_F(QueueTest, QueueWalksUpAtFourPixelsPerTick) {
    Add(2, 1);
    Steps(3);
    // Freeing place 0 makes the second group the front one while its spot is still away from point
    // 0.
    queue.FreePlace(0);
    CPeople* g = queue.Place(0);
    const double startY = g->spot.y;
    Steps(1);
    // Each step moves the spot 4 in y toward the front point; twenty more steps bring it exactly
    // onto the point.
    EXPECT_DOUBLE_EQ(g->spot.y, startY + 4);
    Steps(20);
    EXPECT_EQ(g->spot, Tuning.queuePoints[0]);
}

TEST_F(QueueTest, HoverHighlightsOneFigureUnlessLocked) {
    Add(2, 1, 2);
    Steps(90);
    CPeople* front = queue.Place(0);
    Input.mouseX = static_cast<int>(front->Figure(0).position.x);
    Input.mouseY = static_cast<int>(front->Figure(0).position.y);
    Steps(1);
    // With the pointer on figure 0's position only that figure is under the mouse and highlighted;
    // its partner stays plain.
    EXPECT_EQ(front->figureUnderMouse, 0);
    EXPECT_TRUE(front->Figure(0).highlighted);
    EXPECT_FALSE(front->Figure(1).highlighted);
    // Locking the list clears the hover on the next step although the pointer has not moved.
    queue.locked = true;
    Steps(1);
    EXPECT_EQ(front->figureUnderMouse, -1);
    EXPECT_FALSE(front->Figure(0).highlighted);
}

TEST_F(QueueTest, EndlessPoolsDrawWithoutRepeats) {
    bool used[kEndlessPool] = {};
    std::vector<int> seen;
    // Fourteen draws from a fresh pool give fourteen different entries; after sorting, any repeat
    // would sit next to its twin.
    for (int i = 0; i < 14; ++i) seen.push_back(PickFromPool(used));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    // Walking forward from a used entry takes the next free one.
    bool walk[kEndlessPool] = {};
    for (int i = 0; i < kEndlessPool; ++i) walk[i] = i != 9;
    SeedRandom(1);
    // The test takes the pick's first entry to be the first random number after seeding 1, reduced
    // modulo kEndlessPool.
    const int start = RandomNumber() % kEndlessPool;
    SeedRandom(1);
    const int picked = PickFromPool(walk);
    // steps counts forward moves from start to the only free entry, 9, wrapping round: a start of
    // 5 gives (9 - 5 + kEndlessPool) % kEndlessPool = 4, under fourteen, so 9 is picked.
    const int steps = (9 - start + kEndlessPool) % kEndlessPool;
    if (steps < 14) {
        EXPECT_EQ(picked, 9);
    } else {
        EXPECT_EQ(picked, (start + 14) % kEndlessPool);  // the marks were cleared on the way
    }
    // Every mark set: fourteen steps clear the pool and the entry reached is taken.
    bool full[kEndlessPool];
    std::fill(std::begin(full), std::end(full), true);
    SeedRandom(1);
    // With every mark set the pick stops at the fourteenth entry after start, and afterwards
    // exactly one mark is left set.
    EXPECT_EQ(PickFromPool(full), (start + 14) % kEndlessPool);
    EXPECT_EQ(std::count(std::begin(full), std::end(full), true), 1);
}

TEST_F(QueueTest, EndlessModeKeepsTwoGroupsComing) {
    // With PlayMode 1 the groups come from the endless pools filled below: sizes cycle 1, 2, 3, 4
    // and every interval is 170.5.
    PlayMode = 1;
    for (int i = 0; i < kEndlessPool; ++i) {
        Tuning.endless.groupSizes[i] = 1 + i % 4;
        Tuning.endless.groupIntervals[i] = 170.5;
    }
    queue.AddColour();
    queue.AddColour();
    queue.AddColour();
    queue.AddColour();
    // Four added colours make five, so a list starts with one colour.
    EXPECT_EQ(queue.ColourCount(), 5);
    Steps(1);
    ASSERT_EQ(queue.ArrivalTimes().size(), 4u);
    EXPECT_EQ(queue.ArrivalTimes()[0], 85);
    EXPECT_EQ(queue.ArrivalTimes()[1], 255);  // 85 + 170.5, truncated
    // 426 = 85 + 2 × 170.5 shows the fractions add up from one time to the next and are dropped
    // only when read: adding 170.5 to the truncated 255 would give 425.
    EXPECT_EQ(queue.ArrivalTimes()[2], 426);
    // The refill runs before the places are filled: at most one of the two leaves in a step.
    for (int step = 0; step < 2000; ++step) {
        Steps(1);
        EXPECT_GE(queue.PendingGroups().size(), 1u);
    }
    for (const auto& g : queue.PendingGroups())
        for (int i = 0; i < g->FigureCount(); ++i) {
            // Every figure of a pending group has a colour from 1 to the five colours and shares
            // its customer type with the group's first figure.
            EXPECT_GE(g->Figure(i).Colour(), 1);
            EXPECT_LE(g->Figure(i).Colour(), 5);
            EXPECT_EQ(g->Figure(i).CustomerType(), g->Figure(0).CustomerType());
        }
}

TEST_F(QueueTest, PodiumSongCheersTheQueueButNotVips) {
    struct Case {
        int groups;
        const char* applause;
    };
    // The test expects the second applause for five groups in the queue and the first for two.
    for (Case c : {Case{5, "people_applause2"}, Case{2, "people_applause1"}}) {
        CPeopleList crowd;
        crowd.SetStartMood(5);
        // The booking is confirmed with no tables, so that group stands as a VIP; groups + 2 steps
        // let it and the groups - 1 regular groups arrive.
        crowd.AddBookedGroup(1, 3, false);
        crowd.ConfirmBooking();
        for (int i = 1; i < c.groups; ++i) crowd.AddGroup(std::make_unique<CPeople>(Record(1)), 1);
        for (int i = 0; i < c.groups + 2; ++i) crowd.Update();
        effects.sounds.clear();
        // A boost of +1 plays exactly one sound, the applause; regular groups go from 5 to 6 and
        // have their next happy sound muted, while the VIP stays at 5 and is not muted.
        crowd.ChangeMood(+1, false);
        EXPECT_EQ(effects.count(c.applause), 1) << c.groups;
        EXPECT_EQ(effects.sounds.size(), 1u);
        for (int i = 0; i < c.groups; ++i) {
            CPeople* g = crowd.Place(i);
            EXPECT_EQ(g->Mood(), g->Vip() ? 5 : 6);
            EXPECT_EQ(g->muteNextHappySound, !g->Vip());
        }
    }
    // The debug keys change the moods silently.
    Add(1, 1);
    Steps(2);
    effects.sounds.clear();
    // With the second argument true the mood still drops from 8 to 7.
    queue.ChangeMood(-1, true);
    EXPECT_EQ(queue.Place(0)->Mood(), 7);
    EXPECT_TRUE(effects.sounds.empty());
}

// The lobby the queue stands in: left of the dining room's rope, from the kitchen wall down to
// the street wall, below the top bar. Figures are 48 x 96 pictures centred on their point.
constexpr double kLobbyLeft = 0, kLobbyRight = 128, kLobbyTop = 144, kLobbyBottom = 512, kTopBarBottom = 60;
constexpr double kFigureHalfWidth = 24, kFigureHalfHeight = 48;
// Group sizes 1 to 6 are each checked in a full queue.
constexpr int kLargestGroup = 6;

TEST_F(QueueTest, FullQueuesOfEveryGroupSizeStandInTheLobbyWithoutOverlapping) {
    // Missing point keys fall back to -1000, far outside the lobby, so the bound checks below fail
    // on an unset point.
    const IniFile places = IniFile::load(std::string(TW_BUILD_DIR) + "/data/config/people_list.ini");
    const IniFile people = IniFile::load(std::string(TW_BUILD_DIR) + "/data/config/people.ini");
    for (int i = 0; i < kQueuePlaces; ++i) {
        const std::string key = "pnt" + std::to_string(i + 1);
        Tuning.queuePoints[i] =
            Point2D(places.getInt("POINTS", key + "_x", -1000), places.getInt("POINTS", key + "_y", -1000));
    }
    Tuning.people.offset = Point2D(people.getInt("OFFSET", "offset_x", 0), 0);
    // Only the x offset is read from people.ini, and it must be positive; y stays 0.
    ASSERT_GT(Tuning.people.offset.x, 0);
    for (int size = 1; size <= kLargestGroup; ++size) {
        CPeopleList full;
        full.SetStartMood(8);
        for (int g = 0; g < kQueuePlaces; ++g) full.AddGroup(std::make_unique<CPeople>(Record(size)), 1);
        for (int step = 0; step < 20; ++step) full.Update();
        ASSERT_EQ(full.CountGroups(), kQueuePlaces) << size;
        double aboveFeet = kLobbyBottom + 1;  // the highest feet of the place in front
        for (int p = 0; p < kQueuePlaces; ++p) {
            const CPeople& group = *full.Place(p);
            double lowestFeet = 0, highestFeet = kLobbyBottom + 1;
            for (int i = 0; i < group.FigureCount(); ++i) {
                const Point2D at = group.Figure(i).position;
                SCOPED_TRACE("group of " + std::to_string(size) + ", place " + std::to_string(p) + ", figure " +
                             std::to_string(i));
                // Each figure's picture is checked: its sides against the lobby walls, its feet
                // (centre plus 48) between the kitchen wall and the street wall, and its head
                // (centre minus 48) below the top bar.
                EXPECT_GE(at.x - kFigureHalfWidth, kLobbyLeft);
                EXPECT_LE(at.x + kFigureHalfWidth, kLobbyRight);
                EXPECT_GE(at.y + kFigureHalfHeight, kLobbyTop);
                EXPECT_LE(at.y + kFigureHalfHeight, kLobbyBottom);
                EXPECT_GE(at.y - kFigureHalfHeight, kTopBarBottom);
                // No two figures of one group may share a point.
                for (int j = 0; j < i; ++j) EXPECT_FALSE(group.Figure(j).position == at) << "on figure " << j;
                lowestFeet = std::max(lowestFeet, at.y);
                highestFeet = std::min(highestFeet, at.y);
            }
            // A group's lowest feet must lie above the highest feet of the place in front;
            // aboveFeet starts at the street wall plus one so place 0 always passes. Example: if
            // place 0's highest feet are at y 400, every figure of place 1 must stand above 400.
            EXPECT_LT(lowestFeet, aboveFeet) << "group of " << size << " at place " << p << " stands among the next";
            aboveFeet = highestFeet;
        }
    }
}

}  // namespace
