// The stations: the drink station's brewing in whole animation passes and its upgrades, the
// snack station and the trash bin with their actions, and the podium: resting, becoming ready,
// the song with its lights, music and mood bonus, and its upgrades.
#include "customer_fixture.h"
#include "game/data/tuning_anims.h"
#include "game/stations/drink_station.h"
#include "game/stations/podium.h"
#include "game/stations/snack_station.h"
#include "game/stations/trash.h"

#include <cmath>
#include <limits>

namespace {

// The recorder with a music volume that the podium turns down and up.
struct MusicRecorder : EffectRecorder {
    int volume = 100;
    std::vector<int> volumes;
    int musicVolume() const override { return volume; }
    void setMusicVolume(int percent) override {
        volume = percent;
        volumes.push_back(percent);
    }
};

class StationTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        setServiceEffects(&music);
        savedAnims_ = std::make_unique<GameAnims>(Anims);
    }
    void TearDown() override {
        Anims = *savedAnims_;
        CustomerTest::TearDown();
    }
    MusicRecorder music;

private:
    std::unique_ptr<GameAnims> savedAnims_;
};

// ---- drink station -------------------------------------------------------------------------

TEST_F(StationTest, BrewingTimeIsCutToWholeAnimationPasses) {
    const double infinite = std::numeric_limits<double>::infinity();
    struct Case {
        double ticks, cycle, expected;
    };
    for (Case c : {Case{450, 100, 400}, Case{399, 100, 300}, Case{30, 100, 0}, Case{-20, 100, 0},
                   Case{450, infinite, 450}, Case{450, 0, 450}, Case{-5, infinite, 0}})
        EXPECT_EQ(WholeCycles(c.ticks, c.cycle), c.expected) << c.ticks << " " << c.cycle;
    AnimDesc still;
    still.numFrames = 9;
    still.animSpeed = 0;
    EXPECT_TRUE(std::isinf(AnimationCycle(still)));
    still.animSpeed = 0.1;
    EXPECT_DOUBLE_EQ(AnimationCycle(still), 100);
}

TEST_F(StationTest, UpgradesFromTheSecondOnShortenTheBrewing) {
    Anims.drink.base.numFrames = 9;
    Anims.drink.base.animSpeed = 0.1;  // a pass of 100 ticks
    Tuning.drink.timeComplete = 450;
    CDrinkStation station;
    EXPECT_DOUBLE_EQ(Tuning.drink.timeComplete, 400);
    const double afterUpgrade[] = {400, 200, 0, 0};
    for (double expected : afterUpgrade) {
        station.Upgrade();
        EXPECT_NEAR(Tuning.drink.timeComplete, expected, 1e-9) << station.GetUpgradeLevel();
    }
    EXPECT_EQ(station.GetUpgradeLevel(), 3);
}

TEST_F(StationTest, ADrinkIsReadyAfterTheBrewingTimeAndTheVisitStartsTheNext) {
    Anims.drink.base.numFrames = 3;
    Anims.drink.base.animSpeed = 0.1;
    Tuning.drink.timeComplete = 85;
    CDrinkStation station;
    ASSERT_DOUBLE_EQ(Tuning.drink.timeComplete, 80);
    EXPECT_EQ(station.GetState(), 5);
    for (int i = 0; i < 79; ++i) station.Update();
    EXPECT_EQ(station.GetState(), 5);
    station.Update();
    EXPECT_EQ(station.GetState(), 1);
    EXPECT_EQ(station.GetCount(), 1);
    EXPECT_EQ(station.BrewTime(), 0);
    for (int i = 0; i < 200; ++i) station.Update();
    EXPECT_EQ(station.GetState(), 1);  // a ready drink waits
    station.SetState(5);               // the waiter takes it
    station.Update();
    EXPECT_EQ(station.GetState(), 5);
    EXPECT_EQ(station.BrewTime(), 1);
}

// ---- snack station and trash ---------------------------------------------------------------

TEST_F(StationTest, TheSnackStationAlwaysOffersASnack) {
    CSnackStation station;
    EXPECT_EQ(station.GetState(), 2);
    EXPECT_TRUE(station.Busy());
    for (int value : {5, 0, 13}) {
        station.SetState(value);
        EXPECT_EQ(station.GetState(), 2);
        EXPECT_EQ(station.GetCount(), 1);
        EXPECT_EQ(station.GetTableNumber(), 0);
    }
}

TEST_F(StationTest, TheTrashThrowsOnceAtTheStartAndAfterEachLoad) {
    CTrash trash;
    EXPECT_EQ(trash.GetState(), 5);
    for (int i = 0; i < 10; ++i) trash.Update();
    EXPECT_EQ(trash.GetState(), 6);
    EXPECT_EQ(music.count("waiter_throw"), 1);
    EXPECT_TRUE(trash.Busy());
    trash.SetState(5);  // the waiter has thrown something in
    trash.Update();
    EXPECT_EQ(trash.GetState(), 6);
    EXPECT_EQ(music.count("waiter_throw"), 2);
}

// ---- podium --------------------------------------------------------------------------------

class PodiumTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        PodiumTuning& p = Tuning.podium;
        p.readyTime = 300;
        p.genericTime = 100;
        p.tolmSong = 240;
        p.timeLightCycle = 60;
        p.percVolumeDown = 40;
        p.incMoodPoint = 1;
        p.pos = Point2D(200, 120);
        for (int i = 0; i < 3; ++i) p.posItem[i] = Point2D(180 + 20 * i, 140);
        queue.SetStartMood(5);
        queue.AddGroup(std::make_unique<CPeople>(Record(1)), 1);
        queue.AddGroup(std::make_unique<CPeople>(Record(2)), 1);
        for (int i = 0; i < 4; ++i) queue.Update();
    }
    std::unique_ptr<CPodium> NewPodium() {
        auto podium = std::make_unique<CPodium>();
        podium->SetQueue(&queue);
        return podium;
    }
    static void Steps(CPodium& podium, int n, bool singing = false) {
        for (int i = 0; i < n; ++i) {
            if (singing && podium.Ready()) podium.SingTick();
            podium.Update();
        }
    }
    int QueueMood(int place) const { return queue.Place(place)->Mood(); }
    CPeopleList queue;
};

TEST_F(PodiumTest, RestsThenBecomesReadyWithItsItemsUp) {
    auto podium = NewPodium();
    EXPECT_EQ(podium->GetState(), 5);
    EXPECT_EQ(podium->BlinkCount(), 3);
    for (int i = 0; i < CPodium::kLights; ++i) EXPECT_EQ(podium->Light(i).alpha, 0);
    // The items wait just below their places on the stage (never down in the dining room) and
    // rise, one after the other, to arrive about when ready.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(podium->ItemPosition(i).y, Tuning.podium.posItem[i].y + 40);
    EXPECT_DOUBLE_EQ(podium->ItemsStart(), 300 - 40.0 / 3);
    Steps(*podium, 286);
    EXPECT_FALSE(podium->ItemsRising());
    Steps(*podium, 1);
    EXPECT_TRUE(podium->ItemsRising());
    Steps(*podium, 12);
    EXPECT_EQ(podium->GetState(), 5);
    EXPECT_FALSE(podium->targetGlow);
    Steps(*podium, 1);
    EXPECT_EQ(podium->GetState(), 7);
    EXPECT_TRUE(podium->targetGlow);
    EXPECT_EQ(podium->ReadyTimer(), 0);
    Steps(*podium, 400);  // without a singer nothing happens
    EXPECT_EQ(podium->GetState(), 7);
    EXPECT_FALSE(podium->ItemsRising());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(podium->ItemPosition(i), Tuning.podium.posItem[i]);
    EXPECT_EQ(QueueMood(0), 5);
}

TEST_F(PodiumTest, ASongCheersTheQueueAtItsMoodTimeAndEndsInRest) {
    auto podium = NewPodium();
    Steps(*podium, 300);
    ASSERT_TRUE(podium->Ready());
    Steps(*podium, 99, true);
    EXPECT_EQ(QueueMood(0), 5);
    Steps(*podium, 1, true);
    EXPECT_EQ(QueueMood(0), 6);
    EXPECT_EQ(QueueMood(1), 6);
    EXPECT_TRUE(podium->MoodGiven());
    EXPECT_EQ(music.count("people_applause1"), 1);
    // The lights come on one per twelfth of the song.
    EXPECT_EQ(podium->LightIndex(), 5);
    Steps(*podium, 140, true);
    EXPECT_EQ(podium->GetState(), 5);
    EXPECT_FALSE(podium->targetGlow);
    EXPECT_TRUE(podium->ItemsFalling());
    EXPECT_EQ(podium->SongTime(), 0);
    EXPECT_EQ(QueueMood(0), 6);  // once per song
    // After the song the lights blink three half-cycles, then dim and go out.
    EXPECT_EQ(podium->BlinkCount(), 0);
    Steps(*podium, 90);
    EXPECT_EQ(podium->BlinkCount(), 3);
    EXPECT_FALSE(podium->Light(0).Dimming());
    Steps(*podium, 1);
    EXPECT_TRUE(podium->Light(0).Dimming());
    // They hold 91 ticks and fade out over 102.
    Steps(*podium, 193);
    for (int i = 0; i < CPodium::kLights; ++i) EXPECT_EQ(podium->Light(i).alpha, 0) << i;
    EXPECT_EQ(podium->GetState(), 5);
}

// The song reaches the whole room: a group at a table cheers up with the queue.
TEST_F(PodiumTest, ASongCheersTheSeatedGroupsToo) {
    std::vector<std::unique_ptr<CTable>> tables;
    tables.push_back(Table(4));
    CPeople seated(Record(2));
    seated.PlaceAt(Point2D(100, 500));
    seated.SetMood(5);
    seated.Event(0, true);
    DragState drag;
    SeatByMouse(seated, *tables[0], drag);
    ASSERT_EQ(tables[0]->Group(), &seated);
    queue.SetTables(&tables);
    auto podium = NewPodium();
    Steps(*podium, 300);
    Steps(*podium, 100, true);
    EXPECT_EQ(QueueMood(0), 6);
    EXPECT_EQ(seated.Mood(), 6);
    queue.SetTables(nullptr);
}

TEST_F(PodiumTest, LeavingTheSongKeepsAGivenBonusAndTheNextFullSongGivesItAgain) {
    auto podium = NewPodium();
    Steps(*podium, 300);
    Steps(*podium, 120, true);
    EXPECT_EQ(QueueMood(0), 6);
    podium->StopSong();
    EXPECT_EQ(podium->GetState(), 7);  // still ready
    EXPECT_EQ(podium->SongTime(), 0);
    EXPECT_FALSE(podium->MoodGiven());
    Steps(*podium, 50);
    EXPECT_EQ(QueueMood(0), 6);
    // Left before the mood time: no bonus.
    Steps(*podium, 60, true);
    podium->StopSong();
    EXPECT_EQ(QueueMood(0), 6);
    Steps(*podium, 240, true);
    EXPECT_EQ(QueueMood(0), 7);
    EXPECT_EQ(podium->GetState(), 5);
}

TEST_F(PodiumTest, TheMusicGoesQuietOverTwentyTicksWhileSingingAndComesBack) {
    music.volume = 80;
    auto podium = NewPodium();
    EXPECT_EQ(podium->QuietVolume(), 48);
    Steps(*podium, 300);
    EXPECT_TRUE(music.volumes.empty());
    Steps(*podium, 19, true);
    EXPECT_GT(music.volume, 48);
    Steps(*podium, 1, true);
    EXPECT_EQ(music.volume, 48);
    podium->StopSong();
    Steps(*podium, 19);
    EXPECT_LT(music.volume, 80);
    Steps(*podium, 1);
    EXPECT_EQ(music.volume, 80);
    // A quiet player's music is lowered in proportion, not to nothing.
    music.volume = 50;
    EXPECT_EQ(NewPodium()->QuietVolume(), 30);
    music.volume = 80;
    {
        auto dying = NewPodium();
        music.volume = 48;
    }
    EXPECT_EQ(music.volume, 80);  // the podium puts the music back when the day ends
}

TEST_F(PodiumTest, UpgradesShortenTheSongAndItsMoodTime) {
    auto podium = NewPodium();
    const double song[] = {155, 70, 70};
    const double mood[] = {15, 0, 0};
    for (int i = 0; i < 3; ++i) {
        podium->Upgrade();
        EXPECT_DOUBLE_EQ(Tuning.podium.tolmSong, song[i]) << i;
        EXPECT_DOUBLE_EQ(Tuning.podium.genericTime, mood[i]) << i;
        EXPECT_DOUBLE_EQ(podium->LightStep(), song[i] / 12) << i;
    }
}

// Songs shorter than a tick, light steps shorter than a step, a light cycle of no length.
TEST_F(PodiumTest, DegenerateTimingsStayFinite) {
    Tuning.podium.tolmSong = 0;
    Tuning.podium.timeLightCycle = 0;
    auto podium = NewPodium();
    EXPECT_DOUBLE_EQ(Tuning.podium.tolmSong, 1);
    Tuning.podium.tolmSong = 24;  // a light step of 2 ticks
    podium = NewPodium();
    Steps(*podium, 300);
    SimStep = 1;
    podium->SingTick();
    podium->SingTick();
    podium->SingTick();
    podium->SingTick();
    podium->SingTick();  // 5 ticks sung: the timer is 2.5 light steps ahead
    podium->Update();
    EXPECT_EQ(podium->LightIndex(), 1);  // one light per step
    Steps(*podium, 400, true);
    for (int i = 0; i < CPodium::kLights; ++i) {
        EXPECT_TRUE(std::isfinite(podium->Light(i).alpha)) << i;
        EXPECT_TRUE(std::isfinite(podium->Light(i).Target())) << i;
    }
}

TEST_F(PodiumTest, LightsTakeTheColourOfTheLastOneSwitchedOn) {
    auto podium = NewPodium();
    Steps(*podium, 300);
    Steps(*podium, 21, true);  // light step 20: the first light is on
    const uint32_t colour = podium->Light(0).Colour();
    EXPECT_EQ(colour >> 24, 0xFFu);
    for (int i = 0; i < CPodium::kLights; ++i) EXPECT_EQ(podium->Light(i).Colour(), colour);
    EXPECT_TRUE(podium->Light(0).Rising() || podium->Light(0).Lit());
    EXPECT_FALSE(podium->Light(1).Rising());
}

}  // namespace
