// The in-game interface: the status bar's texts, stars and goal bar follow the game's counters,
// and the pause toggle respects the other panels.
#include "app/globals.h"
#include "base/app_state.h"
#include "engine/engine_error.h"
#include "engine/timer.h"
#include "game/model/counters.h"
#include "menus/esc_panel.h"
#include "menus/goal_bar.h"
#include "menus/level_end_panel.h"
#include "menus/start_panel.h"
#include "platform/files.h"
#include "resources/xml.h"
#include "ui/text.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

std::string narrow(const std::u16string& text) { return wideToNarrow(text); }

// A data folder with a small status bar layout, and the run's objects over it.
struct InterfaceFixture : ::testing::Test {
    std::string root;
    std::unique_ptr<Globals> globals;
    cGameInterface* hud = nullptr;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = ::testing::TempDir() + "/tw_hud_" + info->name();
        fs::remove_all(root);
        fs::create_directories(root + "/data/config");
        writeFileAtomically(root + "/data/config/gameinterface.xml",
                            utf16File("<GameInterface>"
                                      "<Star position_X=\"20\" position_Y=\"580\" size_between=\"30\" max_count=\"3\"/>"
                                      "<EmptyStar position_X=\"20\" position_Y=\"580\"/>"
                                      "<StarCircle position_X=\"20\" position_Y=\"580\"/>"
                                      "<Goal_Bar size_between=\"10\" max_count=\"8\"><Silver_Coin/><Gold_Coin/>"
                                      "<SilverHide sizeFrame_X=\"10\" sizeFrame_Y=\"10\" countFrame=\"2\" "
                                      "countFrameInLine=\"2\"/></Goal_Bar>"
                                      "</GameInterface>"));
        setDataDirectory(root);
        ResetGameCounters();
        resetAppState();
        globals = std::make_unique<Globals>(root + "/user");
        G = globals.get();
        setEngineErrorSink([](const std::string&) {});
        hud = &G->gameInterface;
        hud->LoadLayout();
        hud->ParentShown();
        hud->ParentActivated();
        InterfaceStep = 1;
        FrameStep = 1;
        SceneFade = 255;
    }
    void TearDown() override {
        globals.reset();
        G = nullptr;
        setEngineErrorSink(nullptr);
    }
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
    for (const Case& c : {Case{0, 0, 100, 0}, Case{50, 0, 100, 4}, Case{100, 0, 100, 8}, Case{150, 0, 100, 8},
                          Case{-20, 0, 100, 0}, Case{50, 0, 0, 0}, Case{50, 100, 40, 0}, Case{150, 100, 200, 4}})
        EXPECT_EQ(cGoalBar::CoinsFor(c.score, c.from, c.to, 8), c.coins) << c.score << " " << c.from << " " << c.to;
}

TEST_F(InterfaceFixture, GoalTextSwitchesToTheExpertGoalAndBack) {
    Goal = 100;
    ExpertGoal = 250;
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
    Stars = 1;  // two lost in one frame
    hud->Refresh();
    EXPECT_EQ(starsShown(), 1);
    EXPECT_TRUE(hud->StarCircle(1).IsVisible());
    Stars = -1;  // below nothing: the first circle marks it
    hud->Refresh();
    EXPECT_EQ(starsShown(), 0);
    EXPECT_TRUE(hud->StarCircle(0).IsVisible());
}

TEST_F(InterfaceFixture, PauseTogglesOnlyWhenNoOtherPanelStands) {
    hud->TogglePause();
    EXPECT_TRUE(hud->EscapePanelDisplayed());
    hud->Update();
    EXPECT_TRUE(Paused);
    hud->TogglePause();  // continue: the panel fades out
    EXPECT_TRUE(hud->EscPanel().Disappearing());
    hud->TogglePause();  // ignored while it fades
    EXPECT_TRUE(hud->EscPanel().Disappearing());
    for (int i = 0; i < 100 && hud->EscapePanelDisplayed(); ++i) hud->Update();
    EXPECT_FALSE(hud->EscapePanelDisplayed());
    EXPECT_FALSE(Paused);

    hud->OpenStartPanel();
    hud->OnKey(1);
    EXPECT_FALSE(hud->EscapePanelDisplayed());
    hud->CloseStartPanel();
    hud->Results().ShowAndEnable();
    hud->OnKey(1);
    EXPECT_FALSE(hud->EscapePanelDisplayed());
}

TEST_F(InterfaceFixture, StartPanelHoldsTheGameUntilPlay) {
    hud->OpenStartPanel();
    EXPECT_EQ(SceneFade, 0);
    for (int i = 0; i < 400; ++i) {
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

TEST_F(InterfaceFixture, ResultsButtonRaisesTheProceedRequestAfterTheFade) {
    cLCPanel& panel = hud->LevelEndPanel();
    panel.ShowAndEnable();
    panel.PrepareAppearance();
    panel.ShowElement("ButtonContinue", true);
    panel.ShowElement("ButtonQuit", false);
    panel.PressForThePlayer();
    for (int i = 0; i < 400 && panel.Displayed(); ++i) hud->Update();
    EXPECT_FALSE(panel.Displayed());
    EXPECT_TRUE(ContinueRequest);
    EXPECT_FALSE(Paused);
    EXPECT_EQ(SceneFade, 0);  // the day fades out before the next one is built
}

}  // namespace
