// The picture stories' player and the logo sequence's settings: paging, closing, the guarded
// page counts, and the logo screens that logo.ini describes.
#include "menus/comics.h"
#include "base/app_state.h"
#include "menus/loading.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "resources/resource_manager.h"
#include "ui/slide_widgets.h"
#include "ui/text.h"

#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// ---- Logo settings ------------------------------------------------------------------------------

TEST(LogoSettings, ScreensTakeTheHoldOfTheirLowestSlotAndSkipEmptySlots) {
    // Exercises readLogoSettings, logoScreens and logoFadeStep on ini text parsed in memory. It
    // then drives cComics through the Comics fixture. The fixture writes a comics.xml layout into
    // a data directory of each test's own and runs FrameStep then Update until ComicNumber drops
    // to 0. Setting ComicNumber opens a story, and the tests page it with Next, Prev and End. The
    // story must close itself after its fade, or at once when it has no usable pages, and leave
    // ComicNumber and ComicFrames at 0.
    const IniFile ini = IniFile::parse(
        "[COMMON]\ncentered=1\nLogoSpeedAppear=3.5\nLogoSpeedDisappear=2\n"
        "[Logo_1]\npath=logo/a.dds\nposition_X=400\nposition_Y=300\nsleep_sec=1.5\nscreen=0\n"
        "[Logo_2]\npath=logo/b.dds\nsleep_sec=9\nscreen=0\n"
        "[Logo_3]\npath=\nsleep_sec=4\nscreen=2\n"  // no picture: never shown
        "[Logo_4]\nposition_X=10\nscreen=3\n"       // no path key at all
        "[Logo_5]\npath=logo/c.dds\nsleep_sec=500\nscreen=1\n"
        "[Logo_6]\npath=logo/d.dds\nsleep_sec=-2\nscreen=5\n");
    // Slots keep their ini order: Logo_3 (empty path) and Logo_4 (no path) get kNoLogoScreen, and
    // stored paths gain the data/ prefix.
    const LogoSettings s = readLogoSettings(ini);
    EXPECT_TRUE(s.centered);
    EXPECT_DOUBLE_EQ(s.speedAppear, 3.5);
    EXPECT_DOUBLE_EQ(s.speedDisappear, 2);
    EXPECT_EQ(s.slots[0].path, "data/logo/a.dds");
    EXPECT_EQ(s.slots[0].x, 400);
    EXPECT_EQ(s.slots[2].screen, kNoLogoScreen);
    EXPECT_EQ(s.slots[3].screen, kNoLogoScreen);
    // The six slots collapse to three screens, 0, 1 and 5, because two slots share screen 0 and
    // two have no picture.
    const std::vector<LogoScreen> screens = logoScreens(s);
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0].screen, 0);
    EXPECT_DOUBLE_EQ(screens[0].holdSeconds, 1.5);  // slot 1, not slot 2
    EXPECT_EQ(screens[1].screen, 1);
    EXPECT_DOUBLE_EQ(screens[1].holdSeconds, 30);  // capped
    EXPECT_EQ(screens[2].screen, 5);               // the gap after 1 is not waited for
    EXPECT_DOUBLE_EQ(screens[2].holdSeconds, 0);
}

// Thirty screens of huge holds would keep the player from the game for a quarter of an hour:
// the whole sequence holds at most a minute.
TEST(LogoSettings, TheWholeSequenceHoldsAtMostAMinute) {
    std::string text;
    for (int i = 1; i <= kLogoSlots; ++i)
        text += "[Logo_" + std::to_string(i) +
                "]\npath=logo/a.dds\nsleep_sec=1e9\nposition_X=2147483647\nscreen=" + std::to_string(i) + "\n";
    // Every slot asks for 1e9 seconds and an x of the largest int; x comes back clamped to 100000.
    const LogoSettings s = readLogoSettings(IniFile::parse(text));
    EXPECT_EQ(s.slots[0].x, 100000);
    double asked = 0;
    // asked receives the sum of the per-screen holds after the 30-second cap, 30 * kLogoSlots,
    // while the returned holds are cut so they add up to 60.
    const std::vector<LogoScreen> screens = logoScreens(s, &asked);
    ASSERT_EQ(screens.size(), static_cast<size_t>(kLogoSlots));
    double total = 0;
    for (const LogoScreen& screen : screens) total += screen.holdSeconds;
    EXPECT_DOUBLE_EQ(total, 60);
    EXPECT_DOUBLE_EQ(asked, 30.0 * kLogoSlots);
}

TEST(LogoSettings, AMissingFileHasNoScreensAndFadesOfNoSpeedAreInstant) {
    const LogoSettings s = readLogoSettings(IniFile::load("/nonexistent/logo.ini"));
    EXPECT_TRUE(logoScreens(s).empty());
    // Each case moves alpha toward target by dt * speed and stops there: 0 + 2 * 4 = 8; 250 + 8
    // clamps to 255; 255 - 10 = 245; 4 - 10 clamps to 0. A speed of 0 or below jumps straight to
    // the target.
    const struct {
        double alpha, dt, speed, target, expected;
    } cases[] = {
        {0, 2, 4, 255, 8},   {250, 2, 4, 255, 255}, {255, 2, 5, 0, 245},  {4, 2, 5, 0, 0},
        {0, 2, 0, 255, 255}, {255, 2, 0, 0, 0},     {0, 2, -3, 255, 255},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(logoFadeStep(c.alpha, c.dt, c.speed, c.target), c.expected) << c.alpha << " " << c.speed;
}

// ---- The comic player ---------------------------------------------------------------------------

struct Comics : ::testing::Test {
    std::string dir;
    std::unique_ptr<cResourceManager> resources;
    std::unique_ptr<cComics> comics;

    void SetUp() override {
        // The directory is named after the running test so no two tests share files; the layout
        // goes under its data/config.
        dir = ::testing::TempDir() + "/tw_comics_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir + "/data/config");
        setDataDirectory(dir);
        resources = std::make_unique<cResourceManager>();
        setResourceManager(resources.get());
        // Input, interface step, app state and ComicFrames are reset so each test starts with no
        // story open and no frames counted.
        Input = InputState{};
        InterfaceStep = 1;
        resetAppState();
        ComicFrames = 0;
        comics = std::make_unique<cComics>();
    }
    void TearDown() override {
        // The player is destroyed before its resource manager is unhooked and the data directory
        // is set back to the working directory.
        comics.reset();
        setResourceManager(nullptr);
        setDataDirectory(".");
        fs::remove_all(dir);
        ComicFrames = 0;
    }
    // Wraps the given story elements in a Comics root that holds the sheet, panel, button and
    // name-text elements and high appear and disappear speeds, and writes the file as UTF-16.
    void layout(const std::string& stories) {
        const std::string xml =
            "<Comics SpaceSpeed=\"50\" MaxSpace=\"100\" SpeedAppear=\"100\" SpeedDisappear=\"100\">"
            "<Sheets/><Panel/><NextButton/><EndButton/><PrevButton/><PlayerNameText/>" +
            stories + "</Comics>";
        writeFileAtomically(dir + "/data/config/comics.xml", utf16File(xml));
    }
    // Frames as the shell runs them while a story is shown.
    void frames(int count) {
        // Stops early once ComicNumber is 0, so count is an upper bound and extra frames after
        // closing are harmless.
        for (int i = 0; i < count && ComicNumber != 0; ++i) {
            comics->FrameStep();
            comics->Update();
        }
    }
};

TEST_F(Comics, ThreePagesArePagedWithNextAndTheThirdNextClosesTheStory) {
    layout("<Comics1 countScreens=\"3\" pic0=\"p/a.dds\" pic1=\"p/b.dds\" pic2=\"p/c.dds\"/>");
    ComicNumber = 1;
    // A few frames let the story open before its pages and buttons are checked.
    frames(10);
    ASSERT_EQ(comics->PageCount(), 3);
    EXPECT_EQ(comics->Pages()[2], "p/c.dds");
    EXPECT_FALSE(comics->PrevButton().IsEnabled());
    EXPECT_TRUE(comics->NextButton().IsEnabled());
    EXPECT_FALSE(comics->EndButton().IsVisible());
    comics->Prev();  // nothing before the first page
    EXPECT_EQ(comics->Page(), 0);
    comics->Next();
    EXPECT_TRUE(comics->PrevButton().IsEnabled());
    comics->Next();
    EXPECT_EQ(comics->Page(), 2);
    comics->Prev();
    EXPECT_EQ(comics->Page(), 1);
    // On the last page, the second Next starts the closing fade instead of moving on; ComicNumber
    // stays 1 until the frames below finish it.
    comics->Next();
    comics->Next();
    EXPECT_EQ(comics->Page(), 2);  // stays on the last page while it fades
    EXPECT_TRUE(comics->Disappearing());
    EXPECT_EQ(ComicNumber, 1);
    frames(20);
    EXPECT_EQ(ComicNumber, 0);
    EXPECT_EQ(ComicFrames, 0);
    EXPECT_TRUE(comics->Pages().empty());
}

TEST_F(Comics, AStoryWithoutPagesOrOutsideTheLayoutClosesAtOnce) {
    layout("<Comics2 countScreens=\"0\"/><Comics3 countScreens=\"-5\" pic0=\"p/a.dds\"/>");
    // Story 2 has no pages, story 3 a negative count, and stories 1 and 7 have no element in this
    // layout; each must close within one frame.
    for (int story : {2, 3, 1, 7}) {
        ComicNumber = story;
        frames(1);
        EXPECT_EQ(ComicNumber, 0) << story;
        EXPECT_EQ(ComicFrames, 0) << story;
    }
    fs::remove(dir + "/data/config/comics.xml");  // no layout at all
    ComicNumber = 1;
    frames(1);
    EXPECT_EQ(ComicNumber, 0);
}

TEST_F(Comics, PageCountsAreCappedAndMissingPagesDrawNothing) {
    layout("<Comics2 countScreens=\"1000\" pic0=\"p/a.dds\"/>");
    ComicNumber = 2;
    // The requested 1000 pages are cut to kMaxPages, and a page without a pic attribute holds an
    // empty path.
    frames(1);
    EXPECT_EQ(comics->PageCount(), cComics::kMaxPages);
    EXPECT_EQ(comics->Pages()[1], "");
    // A new story starts from its own count.
    for (int i = 0; i < cComics::kMaxPages; ++i) comics->Next();
    frames(30);
    ASSERT_EQ(ComicNumber, 0);
    layout("<Comics1 countScreens=\"2\" pic0=\"p/a.dds\" pic1=\"p/b.dds\"/>");
    resources = std::make_unique<cResourceManager>();  // the cached layout is read again
    setResourceManager(resources.get());
    ComicNumber = 1;
    frames(1);
    EXPECT_EQ(comics->PageCount(), 2);
}

TEST_F(Comics, TheLastStoryOfOnePageEndsWithEndAndShowsTheNameLine) {
    layout("<Comics4 countScreens=\"1\" pic0=\"p/end.dds\"/>");
    ComicNumber = 4;
    frames(10);
    EXPECT_TRUE(comics->EndButton().IsVisible());
    EXPECT_TRUE(comics->EndButton().IsEnabled());
    EXPECT_FALSE(comics->NextButton().IsVisible());
    EXPECT_FALSE(comics->PrevButton().IsVisible());
    EXPECT_TRUE(comics->PlayerNameText().IsVisible());
    EXPECT_EQ(comics->PlayerNameText().GetText(), u"");  // no player: no name
    // End, followed by the fade frames, closes the story just as the last Next does.
    comics->End();
    frames(20);
    EXPECT_EQ(ComicNumber, 0);
}

TEST_F(Comics, UnattendedRunsTurnThePagesThemselves) {
    layout("<Comics1 countScreens=\"2\" pic0=\"p/a.dds\" pic1=\"p/b.dds\"/>");
    // Unattended mode is set before the story opens; 2000 frames are enough for the player to turn
    // both pages and close without any Next call.
    comics->SetUnattended(true);
    ComicNumber = 1;
    frames(2000);
    EXPECT_EQ(ComicNumber, 0);
}

}  // namespace
