// The in-game interface: the status bar's texts, stars and goal bar follow the game's counters,
// and the pause toggle respects the other panels.
#include "app/globals.h"
#include "base/app_state.h"
#include "engine/engine_error.h"
#include "engine/timer.h"
#include "game/model/counters.h"
#include "menus/esc_panel.h"
#include "menus/goal_bar.h"
#include "menus/hint_panel.h"
#include "menus/level_end_panel.h"
#include "menus/start_panel.h"
#include "menus/upgrade_panel.h"
#include "platform/files.h"
#include "resources/xml.h"
#include "ui/button.h"
#include "ui/button_ex.h"
#include "ui/text.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

// Converts to a narrow string so texts can be compared with plain literals.
std::string narrow(const std::u16string& text) { return wideToNarrow(text); }

// A data folder with a small status bar layout, and the run's objects over it.
struct InterfaceFixture : ::testing::Test {
    std::string root;
    std::unique_ptr<Globals> globals;
    // Points into G's interface; it stays valid until TearDown destroys the Globals.
    cGameInterface* hud = nullptr;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = ::testing::TempDir() + "/tw_hud_" + info->name();
        fs::remove_all(root);
        fs::create_directories(root + "/data/config");
        // Three stars 30 apart, a goal bar of 8 coins, and a silver-hide sheet of two 10 x 10
        // frames.
        writeFileAtomically(root + "/data/config/gameinterface.xml",
                            utf16File("<GameInterface>"
                                      "<Star position_X=\"20\" position_Y=\"580\" size_between=\"30\" max_count=\"3\"/>"
                                      "<EmptyStar position_X=\"20\" position_Y=\"580\"/>"
                                      "<StarCircle position_X=\"20\" position_Y=\"580\"/>"
                                      "<Goal_Bar size_between=\"10\" max_count=\"8\"><Silver_Coin/><Gold_Coin/>"
                                      "<SilverHide sizeFrame_X=\"10\" sizeFrame_Y=\"10\" countFrame=\"2\" "
                                      "countFrameInLine=\"2\"/></Goal_Bar>"
                                      "</GameInterface>"));
        // Tutorial index 0 holds Hint_0 with no arrows and Hint_1 with arrows UP and LEFT;
        // tutorial index 1 holds only Hint_5.
        writeFileAtomically(root + "/data/config/hints.xml",
                            utf16File("<Hints><Tutorial1>"
                                      "<Hint_0 pic_hint=\"a.dds\" position_X=\"10\" count_arrows=\"0\"/>"
                                      "<Hint_1 pic_hint=\"b.dds\" count_arrows=\"2\"><Arrow_1 direction=\"UP\"/>"
                                      "<Arrow_2 direction=\"LEFT\"/></Hint_1></Tutorial1>"
                                      "<Tutorial2><Hint_5 pic_hint=\"f.dds\" count_arrows=\"1\"/></Tutorial2>"
                                      "</Hints>"));
        // Gas has a weight of 0 and can never be offered; "none" is the text shown for an empty
        // offer.
        writeFileAtomically(root + "/data/config/panel_upgrade.xml",
                            utf16File("<UpgradePanel defaultText=\"none\"><Texts/>"
                                      "<Table upgrade_1=\"t1.dds\" text_1=\"one table\" perc=\"1\"/>"
                                      "<Podium perc=\"1\"/><Drink perc=\"1\"/><Gas perc=\"0\"/>"
                                      "<Waiter perc=\"1\"/><IncMood perc=\"1\"/></UpgradePanel>"));
        writeFileAtomically(root + "/data/config/panel_esc.xml",
                            utf16File("<EscPanel><Text_RestartQuestion wstrText=\"Restart?\"/>"
                                      "<Text_RestartCostsStar wstrText=\"a star\"/>"
                                      "<Text_RestartCostsLastStar wstrText=\"the game\"/>"
                                      "<Text_RestartEndless wstrText=\"the score\"/></EscPanel>"));
        setDataDirectory(root);
        ResetGameCounters();
        resetAppState();
        globals = std::make_unique<Globals>(root + "/user");
        G = globals.get();
        setEngineErrorSink([](const std::string&) {});
        hud = &G->gameInterface;
        // The layout is loaded and the interface shown and activated before any test touches it.
        hud->LoadLayout();
        hud->ParentShown();
        hud->ParentActivated();
        InterfaceStep = 1;
        FrameStep = 1;
        // Tests that fade the scene compare SceneFade against this starting 255.
        SceneFade = 255;
    }
    void TearDown() override {
        globals.reset();
        G = nullptr;
        setEngineErrorSink(nullptr);
    }
    // Counts how many star pictures are visible.
    int starsShown() const {
        int n = 0;
        for (int i = 0; i < hud->StarCount(); ++i) n += hud->Star(i).IsVisible();
        return n;
    }
};

TEST(GoalBarCoins, FillIsClampedAndEmptySpansFillNothing) {
    struct Case {
        int score, from, to, coins;
    };
    // Coins = 8 x (score - from) / (to - from), clamped to 0..8. For example 50 in 0..100 gives 4,
    // 150 in 100..200 gives 4, and an empty or reversed span gives 0.
    for (const Case& c : {Case{0, 0, 100, 0}, Case{50, 0, 100, 4}, Case{100, 0, 100, 8}, Case{150, 0, 100, 8},
                          Case{-20, 0, 100, 0}, Case{50, 0, 0, 0}, Case{50, 100, 40, 0}, Case{150, 100, 200, 4}})
        EXPECT_EQ(cGoalBar::CoinsFor(c.score, c.from, c.to, 8), c.coins) << c.score << " " << c.from << " " << c.to;
}

TEST_F(InterfaceFixture, GoalTextSwitchesToTheExpertGoalAndBack) {
    Goal = 100;
    ExpertGoal = 250;
    // Reaching the goal switches the text and picture to the expert goal; dropping one below
    // switches them back.
    Score = 100;
    hud->Refresh();
    EXPECT_EQ(narrow(hud->GoalText().GetText()), "$250");
    EXPECT_TRUE(hud->ExpertGoalPicture().IsVisible());
    EXPECT_FALSE(hud->NormalGoalPicture().IsVisible());
    Score = 99;
    hud->Refresh();
    EXPECT_EQ(narrow(hud->ScoreText().GetText()), "$99");
    hud->Refresh();
    EXPECT_EQ(narrow(hud->GoalText().GetText()), "$100");
    EXPECT_TRUE(hud->NormalGoalPicture().IsVisible());
    EXPECT_FALSE(hud->ExpertGoalPicture().IsVisible());
}

TEST_F(InterfaceFixture, GoalBarTurnsSilverIntoGold) {
    Goal = 100;
    ExpertGoal = 200;
    // Silver fills from 0 to Goal: 50 / 100 x 8 = 4. At 175, gold fills from Goal to ExpertGoal:
    // 75 / 100 x 8 = 6, all silver is hidden, and the silver-hide sheet is shown.
    Score = 50;
    hud->GoalBar().Refresh();
    EXPECT_EQ(hud->GoalBar().SilverShown(), 4);
    EXPECT_EQ(hud->GoalBar().GoldShown(), 0);
    Score = 175;
    hud->GoalBar().Refresh();
    EXPECT_EQ(hud->GoalBar().SilverShown(), 0);
    EXPECT_EQ(hud->GoalBar().GoldShown(), 6);
    EXPECT_TRUE(hud->GoalBar().SilverHideShown());
    // Endless: from the last goal step to the next, never gold.
    PlayMode = 1;
    // Endless fills from PreviousGoal to Goal: (200 - 100) / (300 - 100) x 8 = 4.
    PreviousGoal = 100;
    Goal = 300;
    Score = 200;
    hud->GoalBar().Refresh();
    EXPECT_EQ(hud->GoalBar().SilverShown(), 4);
    EXPECT_EQ(hud->GoalBar().GoldShown(), 0);
}

TEST_F(InterfaceFixture, LostStarsShowTheirCircleWithinTheStarsThatExist) {
    hud->SetUpForMode(true);
    Stars = 3;
    hud->Refresh();
    EXPECT_EQ(starsShown(), 3);
    // With one star left, circle 1 is shown, the first of the lost stars.
    Stars = 1;  // two lost in one frame
    hud->Refresh();
    EXPECT_EQ(starsShown(), 1);
    EXPECT_TRUE(hud->StarCircle(1).IsVisible());
    // A negative count shows no star and puts the circle at index 0.
    Stars = -1;  // below nothing: the first circle marks it
    hud->Refresh();
    EXPECT_EQ(starsShown(), 0);
    EXPECT_TRUE(hud->StarCircle(0).IsVisible());
}

TEST_F(InterfaceFixture, PauseTogglesOnlyWhenNoOtherPanelStands) {
    G->cursor.SetObjectHovered(true);  // a table was under the pointer as the game froze
    hud->TogglePause();
    EXPECT_TRUE(hud->EscapePanelDisplayed());
    // The first Update pauses the game; the second clears the hover that was forced when the pause
    // began.
    hud->Update();
    EXPECT_TRUE(Paused);
    hud->Update();
    EXPECT_FALSE(G->cursor.ForcedOver()) << "no pointing hand over the panel's empty parts";
    hud->TogglePause();  // continue: the panel fades out
    EXPECT_TRUE(hud->EscPanel().Disappearing());
    hud->TogglePause();  // ignored while it fades
    EXPECT_TRUE(hud->EscPanel().Disappearing());
    // Updates until the fade-out ends, with a cap of 100 steps.
    for (int i = 0; i < 100 && hud->EscapePanelDisplayed(); ++i) hud->Update();
    EXPECT_FALSE(hud->EscapePanelDisplayed());
    EXPECT_FALSE(Paused);

    hud->OpenStartPanel();
    // OnKey(1) is expected to leave the pause panel closed while the start panel or the results
    // panel is up.
    hud->OnKey(1);
    EXPECT_FALSE(hud->EscapePanelDisplayed());
    hud->CloseStartPanel();
    hud->Results().ShowAndEnable();
    hud->OnKey(1);
    EXPECT_FALSE(hud->EscapePanelDisplayed());
    hud->Results().Close();

    RestartRequest = true;  // "Restart day": the room fades out before the day is built again
    hud->OnKey(1);
    EXPECT_FALSE(hud->EscapePanelDisplayed()) << "no pause in the half-dark room";
    RestartRequest = false;
    // With the request cleared, the same key opens the pause panel.
    hud->OnKey(1);
    EXPECT_TRUE(hud->EscapePanelDisplayed());
}

// Restarting costs a star (the last one ends the game; the endless mode keeps its stars): the
// pause panel asks first and says which, and only its Yes raises the restart. Every pause opens
// on the three buttons again.
TEST_F(InterfaceFixture, RestartAsksFirstAndSaysWhatItCosts) {
    // Stars 2 in a career day, 0 in a career day, and 1 in endless mode give the three cost texts.
    struct Case {
        int mode, stars;
        std::u16string cost;
    } cases[] = {{0, 2, u"a star"}, {0, 0, u"the game"}, {1, 1, u"the score"}};
    cEscPanel& panel = hud->EscPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        PlayMode = c.mode;
        Stars = c.stars;
        RestartRequest = false;
        hud->TogglePause();
        for (int i = 0; i < 40; ++i) hud->Update();
        EXPECT_FALSE(panel.Asking());
        EXPECT_TRUE(panel.RestartButton().IsVisible());
        EXPECT_FALSE(panel.YesButton().IsVisible());
        panel.AskRestart();
        EXPECT_TRUE(panel.Asking());
        EXPECT_FALSE(RestartRequest);
        EXPECT_FALSE(panel.RestartButton().IsVisible());
        EXPECT_TRUE(panel.YesButton().IsVisible() && panel.NoButton().IsVisible());
        EXPECT_EQ(panel.ShownCost().GetText(), c.cost);
        EXPECT_TRUE(panel.ShownCost().IsVisible());
        // Going back from the question raises no restart and shows the main buttons again.
        panel.KeepPlaying();
        EXPECT_FALSE(panel.Asking());
        EXPECT_TRUE(panel.ContinueButton().IsVisible());
        EXPECT_FALSE(RestartRequest);
        panel.AskRestart();
        hud->TogglePause();  // Escape while asking continues the day
        for (int i = 0; i < 100 && hud->EscapePanelDisplayed(); ++i) hud->Update();
        EXPECT_FALSE(RestartRequest);
        // Reopening the pause shows the three buttons again, not the question.
        hud->TogglePause();
        for (int i = 0; i < 40; ++i) hud->Update();
        EXPECT_FALSE(panel.Asking());
        panel.AskRestart();
        // Only confirming the question raises RestartRequest.
        panel.Restart();
        EXPECT_TRUE(RestartRequest);
        for (int i = 0; i < 100 && hud->EscapePanelDisplayed(); ++i) hud->Update();
        EXPECT_FALSE(hud->EscapePanelDisplayed());
    }
}

TEST_F(InterfaceFixture, StartPanelHoldsTheGameUntilPlay) {
    hud->OpenStartPanel();
    // Opening the start panel drops the scene to dark.
    EXPECT_EQ(SceneFade, 0);
    for (int i = 0; i < 400; ++i) {
        // FrameStep is set to 1 before every Update; the panel keeps the game paused and sets
        // FrameStep back to 0 while the scene fades up to 255.
        FrameStep = 1;
        hud->Update();
    }
    EXPECT_TRUE(Paused);
    EXPECT_EQ(FrameStep, 0);
    EXPECT_EQ(SceneFade, 255);
    EXPECT_FALSE(hud->StartPanel().Waiting());
    hud->StartPanel().Play();
    for (int i = 0; i < 400 && hud->StartPanelDisplayed(); ++i) hud->Update();
    EXPECT_FALSE(hud->StartPanelDisplayed());
    EXPECT_FALSE(Paused);
}

// The career's last day leads to the finale, not to a next day: its results button says so.
TEST_F(InterfaceFixture, TheLastCareerDaysButtonNamesTheFinale) {
    cLCPanel& panel = hud->LevelEndPanel();
    const std::u16string nextDay = panel.ContinueCaption();
    const struct {
        int playMode, world, day;
        bool finale;
    } cases[] = {{0, 2, 19, true}, {0, 2, 18, false}, {0, 1, 19, false}, {1, 2, 19, false}};
    for (const auto& c : cases) {
        PlayMode = c.playMode;
        WorldIndex = c.world;
        LevelIndex = c.day;
        panel.PrepareAppearance();
        EXPECT_EQ(panel.ContinueCaption() == u"To the finale", c.finale) << c.world << "/" << c.day;
        if (!c.finale) {
            EXPECT_EQ(panel.ContinueCaption(), nextDay);
        }
    }
}

TEST_F(InterfaceFixture, ResultsButtonRaisesTheProceedRequestAfterTheFade) {
    cLCPanel& panel = hud->LevelEndPanel();
    panel.ShowAndEnable();
    panel.PrepareAppearance();
    // Continue is shown and Quit hidden, so the press is taken as continuing.
    panel.ShowElement("ButtonContinue", true);
    panel.ShowElement("ButtonQuit", false);
    panel.PressForThePlayer();
    for (int i = 0; i < 400 && panel.Displayed(); ++i) hud->Update();
    EXPECT_FALSE(panel.Displayed());
    EXPECT_TRUE(ContinueRequest);
    EXPECT_FALSE(Paused);
    EXPECT_EQ(SceneFade, 0);  // the day fades out before the next one is built
}

TEST_F(InterfaceFixture, HintsAreClampedAndShowTheirArrows) {
    cHintPanel& hints = hud->HintPanel();
    // Tutorial index 1 has only Hint_5, so asking for hint 10 shows hint 5.
    hud->ShowHint(1, 10);
    EXPECT_EQ(hints.ShownTutorial(), 1);
    EXPECT_EQ(hints.ShownHint(), 5);
    EXPECT_EQ(hints.GetPicture(), "f.dds");
    hud->ShowHint(0, 0);
    EXPECT_EQ(hints.GetPicture(), "a.dds");
    EXPECT_EQ(hints.GetX(), 10);
    EXPECT_FALSE(hints.Arrow(0).IsVisible());
    EXPECT_FALSE(hints.Arrow(1).IsVisible());
    hud->ShowHint(0, 1);
    EXPECT_TRUE(hints.Arrow(0).IsVisible());
    EXPECT_TRUE(hints.Arrow(1).IsVisible());
    // UP is expected at an angle of 3.14 and LEFT at 4.71.
    EXPECT_DOUBLE_EQ(hints.Arrow(0).GetAngle(), 3.14);
    EXPECT_DOUBLE_EQ(hints.Arrow(1).GetAngle(), 4.71);
    EXPECT_FALSE(Paused);  // hints do not stop the game
}

// A day holds the hint pictures of its own tutorial and no other's: starting a day of another
// tutorial, or of none, gives back what the last one held.
TEST_F(InterfaceFixture, HintPicturesHeldAreThoseOfTheDaysTutorial) {
    PictureLoaders loaders;
    // The loader reports success without making anything, so only which pictures are held is
    // observed.
    loaders.bitmap = [](Bitmap&, const std::string&) { return kLoadOk; };
    G->resources.setLoaders(loaders);
    struct Case {
        int tutorial;
        bool firstHeld, secondHeld;  // a.dds and b.dds of the first tutorial, f.dds of the second
    };
    // A repeated tutorial keeps its pictures; -1 and kTutorials, one past the last tutorial, hold
    // none and give back the earlier ones.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{1, false, true}, Case{-1, false, false},
                          Case{0, true, false}, Case{cHintPanel::kTutorials, false, false}}) {
        hud->LoadHintTextures(c.tutorial);
        EXPECT_EQ(G->resources.holdsPicture("a.dds"), c.firstHeld) << c.tutorial;
        EXPECT_EQ(G->resources.holdsPicture("b.dds"), c.firstHeld) << c.tutorial;
        EXPECT_EQ(G->resources.holdsPicture("f.dds"), c.secondHeld) << c.tutorial;
    }
    hud->LoadHintTextures(1);
    // Releasing gives back the pictures of the last tutorial loaded.
    hud->ReleaseHintTextures();
    EXPECT_FALSE(G->resources.holdsPicture("f.dds"));
}

TEST_F(InterfaceFixture, HidingAHiddenHintLeavesTheNextOneAlone) {
    // Hiding while nothing is shown must not hide the hint shown next; after 100 updates that hint
    // stands at full alpha.
    hud->HideHint();
    hud->ShowHint(0, 0);
    for (int i = 0; i < 100; ++i) hud->Update();
    EXPECT_TRUE(hud->HintDisplayed());
    EXPECT_EQ(hud->HintPanel().GetAlpha(), 255u);
    hud->HideHint();
    for (int i = 0; i < 100 && hud->HintDisplayed(); ++i) hud->Update();
    EXPECT_FALSE(hud->HintDisplayed());
}

TEST_F(InterfaceFixture, OffersAreDistinctKindsThatCanStillGrow) {
    cUPanel& panel = hud->UpgradePanel();
    // Offers are drawn at random, so 30 rounds are run. Kind 1 is complete, kind 4 weighs 0, and 0
    // marks an empty offer; the three offers must be distinct.
    for (int round = 0; round < 30; ++round) {
        panel.ResetUpgrades();
        panel.SetLevel(1, 3);  // the tables are complete; Gas weighs nothing
        panel.PrepareOffers();
        std::set<int> kinds;
        for (int i = 0; i < cUPanel::kOffers; ++i) {
            const int kind = panel.Offer(i);
            EXPECT_NE(kind, 0);
            EXPECT_NE(kind, 1);
            EXPECT_NE(kind, 4);
            kinds.insert(kind);
        }
        EXPECT_EQ(kinds.size(), 3u);
    }
    // Only two kinds left: the third button says so and cannot be pressed.
    panel.ResetUpgrades();
    // With kinds 1 to 3 complete and Gas at weight 0, only two kinds remain, so the third offer is
    // empty.
    for (int kind : {1, 2, 3}) panel.SetLevel(kind, 3);
    panel.PrepareOffers();
    EXPECT_NE(panel.Offer(0), 0);
    EXPECT_NE(panel.Offer(1), 0);
    EXPECT_EQ(panel.Offer(2), 0);
    EXPECT_EQ(narrow(panel.OfferText(2).GetText()), "none");
    EXPECT_FALSE(panel.OfferButton(2).IsEnabled());
}

TEST_F(InterfaceFixture, PointsAreEarnedOnlyWhileUpgradesRemain) {
    cUPanel& panel = hud->UpgradePanel();
    hud->SetUpForMode(true);
    // Every kind at level 3 leaves nothing to buy, so a point is not granted.
    for (int kind = 1; kind <= cUPanel::kKinds; ++kind) panel.SetLevel(kind, 3);
    hud->GrantUpgradePoint();
    EXPECT_EQ(panel.Points(), 0);
    EXPECT_FALSE(hud->UpgradeButton().IsEnabled());
    // With one level left in kind 2, two grants leave a single point.
    panel.SetLevel(2, 2);
    hud->GrantUpgradePoint();
    hud->GrantUpgradePoint();
    EXPECT_EQ(panel.Points(), 1);
    EXPECT_TRUE(hud->UpgradeButton().IsEnabled());
    EXPECT_TRUE(hud->UpgradeButtonBlinking());
    EXPECT_TRUE(hud->UpgradeCircle().IsVisible());
}

TEST_F(InterfaceFixture, ChosenUpgradesReachTheGameOneByOne) {
    cUPanel& panel = hud->UpgradePanel();
    hud->SetUpForMode(true);
    // Two points: after the first choice the panel reopens for the second.
    hud->GrantUpgradePoint();
    hud->GrantUpgradePoint();
    hud->OpenUpgrades();
    EXPECT_TRUE(hud->UpgradePanelDisplayed());
    hud->Update();
    EXPECT_FALSE(hud->PauseButton().IsEnabled()) << "the panel pauses the game itself";
    const int first = panel.Offer(0);
    panel.Choose(0);
    for (int i = 0; i < 100 && panel.Disappearing(); ++i) hud->Update();
    // A point remains: the panel has opened again with new offers.
    for (int i = 0; i < 100 && !panel.IsOpen(); ++i) hud->Update();
    EXPECT_TRUE(panel.IsOpen());
    const int second = panel.Offer(0);
    panel.Choose(0);
    // A choice waits in PendingUpgrade; the next one is passed on only after the game clears it to
    // 0.
    EXPECT_EQ(PendingUpgrade, first);  // the game has not applied the first one yet
    PendingUpgrade = 0;
    hud->Update();
    EXPECT_EQ(PendingUpgrade, second);
    for (int i = 0; i < 100 && panel.IsOpen(); ++i) hud->Update();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(panel.Points(), 0);
    EXPECT_FALSE(hud->UpgradeButton().IsEnabled());
    EXPECT_TRUE(hud->PauseButton().IsEnabled());
    EXPECT_FALSE(Paused);
}

}  // namespace
