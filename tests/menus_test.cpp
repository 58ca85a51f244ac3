// The menus without pictures: the name rules, the profiles the panels make and delete, the start
// of a game from the menus and the bookkeeping when the player comes back.
#include "base/app_state.h"
#include "engine/font.h"
#include "engine/timer.h"
#include "game/day/game_end_requests.h"
#include "game/model/counters.h"
#include "menus/career_menu.h"
#include "menus/change_player_menu.h"
#include "menus/continue_panel.h"
#include "menus/endless_menu.h"
#include "menus/exit_menu.h"
#include "menus/help_menu.h"
#include "menus/highscore_menu.h"
#include "menus/main_menu.h"
#include "menus/name_panels.h"
#include "menus/name_rules.h"
#include "menus/options_menu.h"
#include "menus/ui_interface.h"
#include "resources/resource_manager.h"
#include "settings/settings.h"
#include "ui/button_level.h"
#include "ui/check_button.h"
#include "ui/list_box.h"
#include "ui/scroll_bar.h"
#include "ui/slide_widgets.h"

#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// ---- Name rules ------------------------------------------------------------------------------

TEST(NameRules, TypedUnitsChangeTheNameAsAPlayerExpects) {
    const std::u16string full(kMaxNameUnits, u'a');
    struct Case {
        std::u16string before;
        char16_t typed;
        NameEdit result;
        std::u16string after;
    } cases[] = {
        {u"An", u'n', NameEdit::Changed, u"Ann"},
        {u"Ann", kBackspace, NameEdit::Changed, u"An"},
        {u"", kBackspace, NameEdit::Refused, u""},  // nothing to remove
        {u"Ann", kReturn, NameEdit::Submit, u"Ann"},
        {u"Ann", 0x09, NameEdit::Refused, u"Ann"},    // control characters
        {u"Ann", 0x7F, NameEdit::Refused, u"Ann"},    // DEL
        {u"Ann", 0xD83D, NameEdit::Refused, u"Ann"},  // half of a surrogate pair
        {u"Ann", 0xDE00, NameEdit::Refused, u"Ann"},
        {u"Zo", u'\u00EB', NameEdit::Changed, u"Zo\u00EB"},
        {u"Ann", u' ', NameEdit::Changed, u"Ann "},
        {full, u'b', NameEdit::Refused, full},  // 49 units are the most the save keeps
    };
    for (const Case& c : cases) {
        std::u16string name = c.before;
        EXPECT_EQ(ApplyNameChar(name, c.typed, nullptr), c.result) << int(c.typed);
        EXPECT_EQ(name, c.after) << int(c.typed);
    }
    std::u16string name = u"Ann";
    EXPECT_EQ(ApplyNameChar(name, u'e', [](char16_t) { return false; }), NameEdit::Refused);
    EXPECT_EQ(name, u"Ann");
}

TEST(NameRules, StoredNamesLoseTrailingSpacesAndFitTheSave) {
    EXPECT_EQ(StoredName(u"Ann  "), u"Ann");
    EXPECT_EQ(StoredName(u"  Ann"), u"  Ann");
    EXPECT_EQ(StoredName(u"   "), u"");
    EXPECT_EQ(StoredName(std::u16string(60, u'x')).size(), kMaxNameUnits);
    EXPECT_TRUE(NameBlank(u""));
    EXPECT_TRUE(NameBlank(u"   "));
    EXPECT_FALSE(NameBlank(u" a "));
}

// A name edited into the save is shown as the name panel would have let it be typed: letters
// the font cannot draw are left out and the name stops once it is wider than the box.
TEST(NameRules, NamesFromTheSaveAreFittedAsTypedNamesAre) {
    std::vector<uint8_t> bytes;
    const auto u16 = [&](unsigned v) {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
    };
    u16(kUfptMagic & 0xFFFF);
    u16(kUfptMagic >> 16);
    for (unsigned v : {3u, 10u, 12u, 4u, 7u, 0u}) u16(v);
    for (const GlyphRecord& r : {GlyphRecord{0, u'A', 10}, GlyphRecord{1, u'\u00EB', 10}, GlyphRecord{2, u' ', 4}})
        for (unsigned v : {unsigned(r.cell), unsigned(r.code), unsigned(r.advance)}) u16(v);
    cFont font;
    ASSERT_TRUE(font.readTable(bytes.data(), bytes.size()));
    EXPECT_EQ(FittedName(u"A\u00EBxA", &font, 100), u"A\u00EBA") << "x has no glyph";
    EXPECT_EQ(FittedName(u"AAAAAA", &font, 25), u"AAA") << "a letter is taken while the name is at most 25 wide";
    EXPECT_EQ(FittedName(u"AAAAAA", nullptr, 25), u"AAAAAA");
}

TEST(MenuManager, ComicsComeBeforeTheFirstDayOfEachWorld) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}, {19, 0}, {20, 2}, {40, 3}, {59, 0}};
    for (auto [day, comic] : cases) EXPECT_EQ(ComicBeforeDay(day), comic) << day;
}

// ---- The menus with a save -----------------------------------------------------------------------

struct Menus : ::testing::Test {
    std::string dir;
    std::unique_ptr<cResourceManager> resources;
    std::unique_ptr<cSettings> settings;
    std::unique_ptr<cUInterface> menus;

    void SetUp() override {
        dir = ::testing::TempDir() + "/tw_menus_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        resources = std::make_unique<cResourceManager>();
        setResourceManager(resources.get());
        Input = InputState{};
        InterfaceStep = 1;
        FrameStep = 1;
        resetAppState();
        ResetGameCounters();
        HighScoreTable = 0;
    }
    void TearDown() override {
        menus.reset();
        settings.reset();
        setResourceManager(nullptr);
        fs::remove_all(dir);
    }

    // The menus at their defaults (every animation finishes at once), shown as the shell shows
    // them when it switches into the menus.
    void start(const std::function<void(cSettings&)>& prepare = nullptr) {
        settings = std::make_unique<cSettings>(dir);
        if (prepare) prepare(*settings);
        menus = std::make_unique<cUInterface>();
        menus->Connect(settings.get());
        // Only the career needs an element: the template of its day plates.
        const auto empty = layoutElement("<Menu><LevelButton/></Menu>");
        for (iView* menu : menus->Children()) menu->LoadLayout(*empty);
        menus->ChangePlayerMenu().FillList();
        menus->ParentShown();
        menus->ParentActivated();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) menus->Update();
    }
    void type(const std::u16string& text) {
        for (char16_t c : text) menus->NameEntryChar(c);
    }
    static void withPlayers(cSettings& s, std::initializer_list<const char16_t*> names) {
        for (const char16_t* name : names) s.AddProfile(name);
        s.SetCurrentProfile(0);
    }
    cMainMenu& main() { return menus->MainMenu(); }
};

TEST_F(Menus, FirstRunTakesANameBeforeTheMenusGoOn) {
    start();
    frames(3);
    cEnterNamePanel& panel = menus->EnterNamePanel();
    ASSERT_TRUE(panel.isDisplayed());
    EXPECT_TRUE(panel.Mandatory());
    EXPECT_FALSE(main().isDisplayed());
    EXPECT_TRUE(menus->NameEntryActive());

    type(u"   \r");  // only spaces: refused, the panel stays
    frames(3);
    EXPECT_TRUE(panel.isDisplayed());
    EXPECT_EQ(settings->ProfileCount(), 0);

    type(u"\b\b\bAnn  \r");
    EXPECT_FALSE(menus->NameEntryActive());  // typing stops at submit
    type(u"\b\b\b");
    frames(3);
    EXPECT_FALSE(panel.isDisplayed());
    ASSERT_EQ(settings->ProfileCount(), 1);
    EXPECT_EQ(nameText(settings->GetProfile(0)->name), u"Ann");
    EXPECT_EQ(settings->CurrentProfileIndex(), 0);
    EXPECT_TRUE(main().isDisplayed());
    frames(3);
    EXPECT_EQ(main().PlayerName().GetText(), u"Ann");
    EXPECT_EQ(menus->ChangePlayerMenu().List().RowCount(), 1);
    // The save holds the player at once.
    EXPECT_TRUE(fs::exists(dir + "/data.ssp"));
}

TEST_F(Menus, AnExistingNameIsRefusedAndTheFirstEntryComesBack) {
    start();
    frames(3);
    type(u"Ann\r");
    frames(3);
    // A second player with the same name, from the change-player menu.
    main().Choose(cMainMenu::ChangePlayer);
    frames(3);
    ASSERT_TRUE(menus->ChangePlayerMenu().isDisplayed());
    menus->ChangePlayerMenu().Add();
    frames(2);
    EXPECT_FALSE(menus->EnterNamePanel().Mandatory());
    type(u"Ann\r");
    frames(3);
    EXPECT_TRUE(menus->AlreadyExistPanel().isDisplayed());
    EXPECT_EQ(settings->ProfileCount(), 1);
    // A non-mandatory panel closed with an empty name adds nobody.
    menus->AlreadyExistPanel().Leave();
    frames(3);
    EXPECT_TRUE(menus->ChangePlayerMenu().isActive());
    menus->ChangePlayerMenu().Add();
    frames(2);
    type(u"\r");
    frames(3);
    EXPECT_EQ(settings->ProfileCount(), 1);
    EXPECT_TRUE(menus->ChangePlayerMenu().isActive());
}

TEST_F(Menus, DeletingRemovesTheSelectedRowAndNeverTheLastPlayer) {
    start([](cSettings& s) { withPlayers(s, {u"Ann", u"Bob", u"Ann"}); });
    frames(3);
    main().Choose(cMainMenu::ChangePlayer);
    frames(3);
    cChangePlayerMenu& players = menus->ChangePlayerMenu();
    ASSERT_TRUE(players.isDisplayed());
    players.List().Select(2);  // the second "Ann"
    players.Delete();
    frames(2);
    menus->DeleteProfilePanel().Answer(true);
    frames(3);
    ASSERT_EQ(settings->ProfileCount(), 2);
    EXPECT_EQ(nameText(settings->GetProfile(0)->name), u"Ann");
    EXPECT_EQ(nameText(settings->GetProfile(1)->name), u"Bob");
    EXPECT_EQ(players.List().RowCount(), 2);
    EXPECT_LT(settings->CurrentProfileIndex(), settings->ProfileCount());

    players.List().Select(0);
    players.Delete();
    frames(2);
    menus->DeleteProfilePanel().Answer(true);
    frames(3);
    ASSERT_EQ(settings->ProfileCount(), 1);
    EXPECT_EQ(nameText(settings->GetProfile(0)->name), u"Bob");
    // With one player left the question is not even asked.
    players.Delete();
    frames(2);
    EXPECT_FALSE(menus->DeleteProfilePanel().isDisplayed());
    EXPECT_EQ(settings->ProfileCount(), 1);
}

TEST_F(Menus, ACareerDayStartsWithTheChosenDayAndAFullSetOfStars) {
    start([](cSettings& s) {
        withPlayers(s, {u"Ann"});
        s.GetProfile(0)->reachedDay = 6;
    });
    frames(3);
    TotalScore = 999;
    main().Choose(cMainMenu::Career);
    frames(60);  // the pages, then the day plates fade in
    cCareerMenu& career = menus->CareerMenu();
    ASSERT_TRUE(career.isDisplayed());
    EXPECT_EQ(career.UnlockedCount(), 7);
    EXPECT_EQ(career.SelectedIndex(), 6);
    career.SetSelected(7);  // locked: ignored
    EXPECT_EQ(career.SelectedIndex(), 6);
    career.SetSelected(2);
    career.Play();
    frames(60);  // the plates, then the pages fade out
    EXPECT_TRUE(main().StartGameRequested());
    EXPECT_EQ(AppMode, 0);
    frames(300);  // the background fades to black, then the game is asked for
    EXPECT_EQ(AppMode, 1);
    EXPECT_TRUE(ModeSwitchPending);
    EXPECT_EQ(PlayMode, 0);
    EXPECT_EQ(SelectedDay, 2);
    EXPECT_EQ(TotalScore, 0);
    EXPECT_EQ(Stars, 3);
    EXPECT_EQ(HighScoreTable, 0);
    EXPECT_EQ(menus->Background().Fade(), 0);
    EXPECT_EQ(ComicNumber, 0);  // a day inside a world starts without a story
}

TEST_F(Menus, TheFirstDayOfAWorldStartsWithItsStory) {
    for (auto [day, story] : {std::pair{0, 1}, {20, 2}, {40, 3}}) {
        resetAppState();
        start([](cSettings& s) {
            withPlayers(s, {u"Ann"});
            s.GetProfile(0)->reachedDay = 59;
        });
        frames(3);
        main().Choose(cMainMenu::Career);
        frames(60);
        menus->CareerMenu().SetSelected(day);
        menus->CareerMenu().Play();
        frames(360);
        EXPECT_EQ(AppMode, 1) << day;
        EXPECT_EQ(ComicNumber, story) << day;
        ComicNumber = 0;
        menus.reset();
        settings.reset();
        fs::remove_all(dir);
    }
}

TEST_F(Menus, ReturningFromAGameKeepsTheDayAndEntersTheScore) {
    start([](cSettings& s) { withPlayers(s, {u"Ann"}); });
    frames(3);
    main().Choose(cMainMenu::Career);
    frames(60);
    menus->CareerMenu().Play();
    frames(300);
    ASSERT_EQ(AppMode, 1);

    // The player leaves day 5 with a score to keep; the stars went above what a day holds.
    AppMode = 0;
    WorldIndex = 0;
    LevelIndex = 4;
    TotalScore = 1200;
    Stars = 5;
    KeepDayRequest = true;
    menus->ParentShown();
    menus->ParentActivated();
    frames(3);
    const ProfileRecord& ann = *settings->GetProfile(0);
    EXPECT_EQ(ann.reachedDay, 4);
    EXPECT_EQ(ann.hasSavedDay, 1);
    EXPECT_EQ(ann.savedDay, 4);
    EXPECT_EQ(ann.savedScore, 1200);
    EXPECT_EQ(ann.savedStars, 3);
    EXPECT_EQ(TotalScore, 0);
    EXPECT_FALSE(KeepDayRequest);
    // The kept day reached the save file.
    {
        cSettings reread(dir);
        ASSERT_EQ(reread.ProfileCount(), 1);
    }

    // The next game is lost: the saved day goes, the score enters the table and flashes.
    main().Choose(cMainMenu::Career);
    frames(3);
    ASSERT_TRUE(menus->ContinuePanel().isDisplayed());
    EXPECT_EQ(SelectedDay, 4);
    menus->ContinuePanel().Choose(cContinuePanel::Continue);
    frames(300);
    ASSERT_EQ(AppMode, 1);
    EXPECT_EQ(TotalScore, 1200);
    EXPECT_EQ(Stars, 3);
    AppMode = 0;
    TotalScore = 1500;
    DropSavedDayRequest = true;
    HighScoreRequest = true;
    menus->ParentShown();
    menus->ParentActivated();
    frames(3);
    EXPECT_EQ(ann.hasSavedDay, 0);
    EXPECT_EQ(ann.savedScore, 0);
    EXPECT_TRUE(menus->HighscoreMenu().isDisplayed());
    EXPECT_FALSE(main().isDisplayed());
    EXPECT_EQ(menus->HighscoreMenu().FlashIndex(), 0);
    EXPECT_EQ(settings->HighScore(0, 0), 1500);
    EXPECT_EQ(settings->HighScoreName(0, 0), u"Ann");
    EXPECT_EQ(TotalScore, 0);
    EXPECT_FALSE(HighScoreRequest);
    // Coming back once more changes nothing: the requests were taken.
    menus->HighscoreMenu().Leave();
    frames(3);
    EXPECT_TRUE(main().isDisplayed());
    EXPECT_EQ(settings->HighScore(0, 1), 0);
}

// A run that held a day played at the relaxed pace ends without a high-score entry, and its
// total goes as an entered one would; the next run's score enters again.
TEST_F(Menus, ARelaxedRunStaysOutOfTheHighScores) {
    start([](cSettings& s) { withPlayers(s, {u"Ann"}); });
    frames(3);
    ASSERT_TRUE(main().isDisplayed());
    for (const bool relaxed : {true, false}) {
        main().Choose(cMainMenu::Career);
        frames(60);
        menus->CareerMenu().Play();
        frames(300);
        ASSERT_EQ(AppMode, 1);
        AppMode = 0;
        RelaxedInScore = relaxed;
        TotalScore = 1500;
        HighScoreRequest = true;
        menus->ParentShown();
        menus->ParentActivated();
        frames(3);
        EXPECT_EQ(menus->HighscoreMenu().isDisplayed(), !relaxed) << "relaxed " << relaxed;
        EXPECT_EQ(settings->HighScore(0, 0), relaxed ? 0 : 1500) << "relaxed " << relaxed;
        EXPECT_EQ(TotalScore, 0);
        EXPECT_FALSE(HighScoreRequest);
        if (!relaxed) menus->HighscoreMenu().Leave();
        frames(3);
        EXPECT_TRUE(main().isDisplayed());
    }
}

// Turning the page while the new entry flashes stops the flash at full strength, so no line of
// either table stays half transparent.
TEST_F(Menus, TurningTheHighScorePageStopsTheFlashAtFullStrength) {
    start([](cSettings& s) { withPlayers(s, {u"Ann"}); });
    frames(3);
    main().Hide();
    main().Disable();
    HighScoreTable = 1;
    TotalScore = 900;
    cHighscoreMenu& table = menus->HighscoreMenu();
    table.OpenWithNewEntry();
    frames(20);
    ASSERT_EQ(table.FlashIndex(), 0);
    const uint32_t steady = table.NameText(1).GetColor();
    ASSERT_NE(table.NameText(0).GetColor(), steady) << "the new entry flashes";
    for (auto turn : {&cHighscoreMenu::Next, &cHighscoreMenu::Previous}) {
        (table.*turn)();
        frames(20);
        EXPECT_EQ(table.NameText(0).GetColor(), steady);
        EXPECT_EQ(table.ScoreText(0).GetColor(), steady);
    }
}

// The continue panel greets the player in the name font, which has the letters of every name
// (the buttons' font has plain ASCII only), and the greeting keeps its own font.
TEST_F(Menus, TheContinuePanelWritesTheNameInTheNameFont) {
    start([](cSettings& s) { withPlayers(s, {u"Zo\u00EB M\u00FCller"}); });
    cContinuePanel& panel = menus->ContinuePanel();
    panel.LoadLayout(*layoutElement(R"(<Continue><Text_Player nameFont="button.dds" wstrText="Welcome back,"/>)"
                                    R"(<Text_PlayerName nameFont="name.dds"/></Continue>)"));
    panel.OpenFor(*settings->GetProfile(0));
    EXPECT_EQ(panel.Greeting().GetText(), u"Welcome back,");
    EXPECT_EQ(panel.PlayerName().GetText(), u"Zo\u00EB M\u00FCller!");
    EXPECT_EQ(panel.PlayerName().GetFont(), "name.dds");
}

TEST_F(Menus, LayingOutTheMenusLeavesAGameFromTheCommandLineAlone) {
    PlayMode = 1;
    WorldIndex = 2;
    LevelIndex = 0;
    TotalScore = 0;
    SelectedDay = 7;
    start([](cSettings& s) { withPlayers(s, {u"Ann"}); });
    EXPECT_EQ(PlayMode, 1);
    EXPECT_EQ(WorldIndex, 2);
    EXPECT_EQ(SelectedDay, 7);
}

TEST_F(Menus, EndlessDifficultiesOpenWithTheCareer) {
    start([](cSettings& s) { withPlayers(s, {u"Ann"}); });
    cEndlessMenu& endless = menus->EndlessMenu();
    struct Case {
        int reached;
        bool medium, hard;
    } cases[] = {{0, false, false}, {9, false, false}, {10, true, false}, {39, true, false}, {40, true, true}};
    for (const Case& c : cases) {
        endless.SetProgress(c.reached);
        EXPECT_EQ(endless.DifficultyButton(cEndlessMenu::Medium).IsEnabled(), c.medium) << c.reached;
        EXPECT_EQ(endless.DifficultyButton(cEndlessMenu::Hard).IsEnabled(), c.hard) << c.reached;
        EXPECT_EQ(endless.Chosen(), cEndlessMenu::Easy);
    }
}

TEST_F(Menus, TheMenuCodeOpensEveryCareerDay) {
    start([](cSettings& s) { withPlayers(s, {u"Ann"}); });
    frames(3);
    menus->OpenAllCareerDays();
    EXPECT_EQ(settings->GetProfile(0)->reachedDay, kCareerDays - 1);
    // Every day reached: the career offers the saved day, not the last one.
    settings->GetProfile(0)->savedDay = 12;
    main().Choose(cMainMenu::Career);
    frames(3);
    EXPECT_EQ(menus->CareerMenu().UnlockedCount(), kCareerDays);
    EXPECT_EQ(menus->CareerMenu().SelectedIndex(), 12);
}

TEST_F(Menus, OptionsPreviewVolumesAndCancelRestoresThem) {
    start([](cSettings& s) {
        withPlayers(s, {u"Ann"});
        s.SetVolumes(40, 30);
    });
    frames(3);
    cOptionsMenu& options = menus->OptionsMenu();
    options.SoundBar().SetMax(100);
    options.MusicBar().SetMax(100);
    options.SetBars(40, 30);
    main().Choose(cMainMenu::Options);
    frames(3);
    ASSERT_TRUE(options.isDisplayed());
    options.SetBars(90, 10);
    options.FullScreenCheck().SetChecked(true);
    frames(2);
    options.Cancel();
    frames(3);
    EXPECT_EQ(settings->SoundVolume(), 40);
    EXPECT_EQ(settings->MusicVolume(), 30);
    EXPECT_EQ(options.SoundBarValue(), 40);
    EXPECT_FALSE(options.FullScreenBox());
    EXPECT_FALSE(FullScreenRequest);

    main().Choose(cMainMenu::Options);
    frames(3);
    options.SetBars(70, 20);
    options.FullScreenCheck().SetChecked(true);
    options.Ok();
    frames(3);
    EXPECT_EQ(settings->SoundVolume(), 70);
    EXPECT_EQ(settings->MusicVolume(), 20);
    EXPECT_TRUE(FullScreenRequest);
    EXPECT_TRUE(main().isDisplayed());
}

TEST_F(Menus, HelpPagesStayWithinTheirBounds) {
    start([](cSettings& s) { withPlayers(s, {u"Ann"}); });
    cHelpMenu& help = menus->HelpMenu();
    help.Next();
    help.Previous();
    EXPECT_EQ(help.Page(), 0);  // no pages: nothing moves
    EXPECT_FALSE(help.NextButton().IsEnabled());

    help.LoadLayout(*layoutElement(R"(<Help countScreens="3" pic0="a.dds" pic1="b.dds" pic2="c.dds"/>)"));
    EXPECT_TRUE(help.NextButton().IsEnabled());
    EXPECT_FALSE(help.PreviousButton().IsEnabled());
    help.Next();
    help.Next();
    help.Next();
    EXPECT_EQ(help.Page(), 2);
    EXPECT_EQ(help.Sheets().GetPicture(), "c.dds");
    EXPECT_FALSE(help.NextButton().IsEnabled());
    help.Previous();
    help.Previous();
    help.Previous();
    EXPECT_EQ(help.Page(), 0);
    EXPECT_FALSE(help.PreviousButton().IsEnabled());

    help.LoadLayout(*layoutElement(R"(<Help countScreens="1000"/>)"));
    EXPECT_EQ(help.PageCount(), cHelpMenu::kMaxPages);
}

TEST_F(Menus, ExitQuitsOnlyAfterTheAnswer) {
    start([](cSettings& s) { withPlayers(s, {u"Ann"}); });
    frames(3);
    main().Choose(cMainMenu::Exit);
    frames(3);
    ASSERT_TRUE(menus->ExitMenu().isDisplayed());
    menus->ExitMenu().No();
    frames(3);
    EXPECT_FALSE(menus->QuitRequested());
    EXPECT_TRUE(main().isDisplayed());
    main().Choose(cMainMenu::Exit);
    frames(3);
    menus->ExitMenu().Yes();
    EXPECT_TRUE(menus->QuitRequested());
    EXPECT_FALSE(menus->isDisplayed() && main().isDisplayed());
}

}  // namespace
