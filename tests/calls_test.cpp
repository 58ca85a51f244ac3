// The phone and the drive-through: calls ringing on time, answered and booking their group,
// missed and costing the penalty, calls waiting for the phone to rest; cars driving up,
// ordering, waiting with a falling mood, paying or leaving angry.
#include "base/app_state.h"
#include "customer_fixture.h"
#include "game/calls/drive.h"
#include "game/calls/phone.h"
#include "game/data/tuning_anims.h"

namespace {

class PhoneTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        Tuning.phone.ringTime = 100;
        Tuning.phone.delayRing = 10;
        LossPenalty = 30;
        for (int n = 1; n <= 3; ++n) tables.push_back(Table(4, n));
        queue.SetTables(&tables);
        phone.SetQueue(&queue);
        phone.SetTables(&tables);
    }
    void Book(double at, int table) {
        phone.ScheduleCall(at);
        queue.AddBookedGroup(2, table, false);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) phone.Update();
    }
    // The waiter picks up and, after talking, puts the handset down.
    void Answer() {
        phone.SetState(13);
        phone.SetState(5);
    }
    std::vector<std::unique_ptr<CTable>> tables;
    CPeopleList queue;
    CPhone phone;
};

TEST_F(PhoneTest, AnAnsweredCallBooksItsGroupsTable) {
    Book(50, 2);
    Steps(49);
    EXPECT_EQ(phone.Phase(), CPhone::kAtRest);
    Steps(1);
    EXPECT_EQ(phone.Phase(), CPhone::kRinging);
    EXPECT_EQ(phone.GetState(), 13);
    EXPECT_EQ(effects.count("phone_ring"), 0);
    Steps(1);
    EXPECT_EQ(effects.count("phone_ring"), 1);  // on the step after it starts
    phone.SetState(13);
    EXPECT_EQ(phone.Phase(), CPhone::kTalking);
    EXPECT_FALSE(phone.Ringing());
    Steps(500);  // talking is not ringing: no miss
    EXPECT_EQ(TablesLost, 0);
    phone.SetState(5);
    EXPECT_EQ(phone.Phase(), CPhone::kAtRest);
    EXPECT_TRUE(queue.BookedWaiting().empty());
    ASSERT_EQ(queue.BookedConfirmed().size(), 1u);
    EXPECT_TRUE(tables[1]->Vip());
}

TEST_F(PhoneTest, AMissedCallCostsThePenaltyButNeverBelowZero) {
    struct Case {
        int score, expected;
    };
    for (Case c : {Case{100, 70}, Case{10, 0}}) {
        Score = c.score;
        TablesLost = 0;
        Book(1, 1);
        Steps(1 + 100);
        EXPECT_EQ(phone.Phase(), CPhone::kAtRest);
        EXPECT_EQ(Score, c.expected);
        EXPECT_EQ(TablesLost, 1);
        EXPECT_TRUE(queue.BookedWaiting().empty());  // the caller's group is dropped
        EXPECT_EQ(effects.texts.back(), u"-30");
    }
}

// A call at 0 s rings; a call falling due during another waits until the phone is at rest, so
// every answer books the group that called.
TEST_F(PhoneTest, CallsRingOneAtATimeFromTimeZero) {
    Book(0, 1);
    Book(20, 3);
    Steps(1);
    EXPECT_EQ(phone.Phase(), CPhone::kRinging);
    phone.SetState(13);
    Steps(60);
    EXPECT_EQ(phone.Phase(), CPhone::kTalking);  // the second call waits
    phone.SetState(5);
    EXPECT_TRUE(tables[0]->Vip());
    EXPECT_FALSE(tables[2]->Vip());
    Steps(1);
    EXPECT_EQ(phone.Phase(), CPhone::kRinging);
    Answer();
    EXPECT_TRUE(tables[2]->Vip());
    EXPECT_TRUE(queue.BookedWaiting().empty());
}

TEST_F(PhoneTest, APaceOfTwoRunsTheCallsTwiceAsFast) {
    PaceFactor = 2;
    Book(100, 1);
    Steps(50);
    EXPECT_EQ(phone.Phase(), CPhone::kRinging);
    Steps(50);
    EXPECT_EQ(phone.Phase(), CPhone::kAtRest);
    EXPECT_EQ(TablesLost, 1);
}

TEST_F(PhoneTest, EndlessCallsBookTablesThatExist) {
    PlayMode = 1;
    for (int i = 0; i < 16; ++i) Tuning.endless.callIntervals[i] = 1000 + i;
    tables.erase(tables.begin());  // tables 2 and 3 are left
    phone.Update();
    EXPECT_EQ(phone.CallTimes().size(), 10u);
    ASSERT_EQ(queue.BookedWaiting().size(), 10u);
    int previous = 0;
    for (const auto& group : queue.BookedWaiting()) {
        EXPECT_TRUE(group->BookedTable() == 2 || group->BookedTable() == 3) << group->BookedTable();
        EXPECT_NE(group->BookedTable(), previous);
        previous = group->BookedTable();
    }
    // Without tables nothing is booked.
    CPeopleList empty;
    std::vector<std::unique_ptr<CTable>> none;
    CPhone bare;
    bare.SetQueue(&empty);
    bare.SetTables(&none);
    bare.Update();
    EXPECT_TRUE(bare.CallTimes().empty());
    PlayMode = 0;
}

// ---- drive-through -------------------------------------------------------------------------

class DriveTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        DriveTuning& d = Tuning.drive;
        d.timeWaitOrder = 340;
        d.timeWaitFood = 200;
        d.speedDriveUpCar = 10;
        d.posCar = Point2D(600, 560);
        d.posWindow = Point2D(680, 520);
        LossPenalty = 40;
        Goal = 500;
    }
    // Drives a car up to the window; the steps it took.
    int ArriveWithACar(CDrive& drive) {
        drive.SetEnabled(true);
        drive.ScheduleCar(1);
        int steps = 0;
        while (drive.CarPhase() != CDrive::kAtWindow && steps < 500) {
            drive.Update();
            ++steps;
        }
        return steps;
    }
};

TEST_F(DriveTest, ACarDrivesUpStopsAndWaitsToOrder) {
    CDrive drive;
    EXPECT_FALSE(drive.CarAtWindow());
    ArriveWithACar(drive);
    EXPECT_EQ(drive.GetState(), 4);
    EXPECT_EQ(drive.GetTableNumber(), 99);
    EXPECT_EQ(drive.Mood(), 9);
    EXPECT_TRUE(drive.CarAtWindow());
    EXPECT_EQ(effects.count("car_signal"), 1);
    EXPECT_NEAR(drive.CarPosition().x, 605, 1e-9);  // stopped, then rolled on 5 pixels
}

TEST_F(DriveTest, ACarNeverServedHonksAtMoodFiveAndLeavesAtZero) {
    CDrive drive;
    ArriveWithACar(drive);
    Score = 25;
    for (int i = 0; i < 1359; ++i) drive.Update();
    EXPECT_FALSE(drive.CarAngry());
    drive.Update();
    EXPECT_EQ(drive.Mood(), 5);
    EXPECT_TRUE(drive.CarAngry());
    EXPECT_EQ(effects.count("car_signal1"), 1);
    for (int i = 0; i < 3060 - 1360 - 1; ++i) drive.Update();
    EXPECT_EQ(drive.CarPhase(), CDrive::kAtWindow);
    drive.Update();
    EXPECT_EQ(drive.CarPhase(), CDrive::kLeavingAngry);
    EXPECT_EQ(CarsLost, 1);
    EXPECT_EQ(Score, 0);  // never below 0
    EXPECT_EQ(drive.GetState(), 5);
    for (int i = 0; i < 200; ++i) drive.Update();
    EXPECT_EQ(drive.CarPhase(), CDrive::kNoCar);
}

TEST_F(DriveTest, AServedCarPaysAndTheNextBringsItsOwnPatience) {
    CDrive drive;
    ArriveWithACar(drive);
    for (int i = 0; i < 400; ++i) drive.Update();
    EXPECT_EQ(drive.Mood(), 8);
    drive.SetState(5);  // the order is taken
    EXPECT_EQ(drive.GetState(), 9);
    EXPECT_EQ(drive.Patience(), 200);
    drive.targetGlow = true;
    drive.SetState(5);  // the dish is served
    EXPECT_EQ(CarsServed, 1);
    EXPECT_EQ(drive.CarPhase(), CDrive::kLeavingPaid);
    EXPECT_FALSE(drive.targetGlow);
    EXPECT_EQ(effects.count("car_pay"), 1);
    EXPECT_EQ(effects.coinsGold, std::vector<bool>{false});
    for (int i = 0; i < 200 && drive.CarPhase() != CDrive::kNoCar; ++i) drive.Update();
    EXPECT_EQ(drive.CarPhase(), CDrive::kNoCar);
    ArriveWithACar(drive);
    EXPECT_EQ(drive.Patience(), 340);
    EXPECT_EQ(drive.Mood(), 9);
}

// Cars due while one stands at the window wait their turn; a disabled window gets none.
TEST_F(DriveTest, DueCarsComeOneAfterAnother) {
    CDrive drive;
    drive.ScheduleCar(1);
    for (int i = 0; i < 10; ++i) drive.Update();
    EXPECT_EQ(drive.CarPhase(), CDrive::kNoCar);
    drive.SetEnabled(true);
    drive.ScheduleCar(1);
    drive.Update();
    EXPECT_EQ(drive.CarPhase(), CDrive::kDrivingUp);
    EXPECT_EQ(drive.CarTimes().size(), 1u);
    EXPECT_EQ(drive.CarTimes()[0], 0);  // waits at 0
}

}  // namespace
