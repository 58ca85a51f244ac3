// List boxes, scroll bars, animated pictures, level buttons, the cursor and the menus' appear
// and disappear animation.
#include "ui/anim_picture.h"
#include "ui/button.h"
#include "ui/button_level.h"
#include "ui/cursor.h"
#include "ui/list_box.h"
#include "ui/panel_animation.h"
#include "ui/scroll_bar.h"
#include "ui/slide_widgets.h"
#include "ui_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// ---- List box ---------------------------------------------------------------------------------

// Rows 20 pixels apart from y = 100, four visible; rows are hit between x 40 and 200.
struct ListTest : UiTest {
    // Created in SetUp with the fixture's root as parent; each test starts with an empty list.
    cListBox* list = nullptr;

    // Position and size are set before setArea, because setArea reads them and writes them back
    // around the layout load. The root is opened only after all the geometry is in place.
    void SetUp() override {
        UiTest::SetUp();
        list = new cListBox(&root);
        list->SetPosition(120, 130);
        list->SetSize(200, 120);
        list->SetVisibleRows(4);
        setArea(list, {50, 100}, {50, 180}, 40, 200);
        // The slider's track runs down x 210 from y 100 to y 180, beside the hit extent that ends
        // at x 200.
        list->ScrollBar().SetTravel({210, 100}, {210, 180}, 0, 10);
        root.open();
    }
    // The rows' area and hit extent, as a layout sets them.
    static void setArea(cListBox* l, ScreenPoint minPoint, ScreenPoint maxPoint, int left, int right);
    // Each item is appended in turn, then one frame runs so row positions, highlight and scroll
    // bar are updated before a test reads them.
    void add(std::initializer_list<const char16_t*> items) {
        for (const char16_t* item : items) list->AddItem(item);
        frame();
    }
    // One flag per row, in row order; rows scrolled out of the window report false.
    std::vector<bool> shownRows() const {
        std::vector<bool> shown;
        for (int i = 0; i < list->RowCount(); ++i) shown.push_back(list->Row(i).isDisplayed());
        return shown;
    }
};

}  // namespace

// A small layout gives the list its geometry, the way menus do.
void ListTest::setArea(cListBox* l, ScreenPoint minPoint, ScreenPoint maxPoint, int left, int right) {
    // The layout fixes countString at 4, matching SetVisibleRows in SetUp, and carries Cursor and
    // ScrollBar child elements for the list's parts to load.
    const std::string xml = "<List minPoint_X=\"" + std::to_string(minPoint.x) + "\" minPoint_Y=\"" +
                            std::to_string(minPoint.y) + "\" maxPoint_X=\"" + std::to_string(maxPoint.x) +
                            "\" maxPoint_Y=\"" + std::to_string(maxPoint.y) + "\" left=\"" + std::to_string(left) +
                            "\" right=\"" + std::to_string(right) + "\" countString=\"4\"><Cursor/><ScrollBar/></List>";
    auto element = layoutElement(xml);
    // The geometry is read before LoadLayout and restored after it, so the position and size
    // chosen by the caller survive whatever the layout sets.
    const int x = l->GetX(), y = l->GetY(), w = l->GetWidth(), h = l->GetHeight();
    l->LoadLayout(*element);
    l->SetPosition(x, y);
    l->SetSize(w, h);
}

namespace {

// Five items with four visible rows: AddItem selects each new item, so index 4 ends up selected
// and the window scrolls to rows 1 to 4. Row 1 takes the top position y 100, and row 4 sits at 100
// + 3 * 20 = 160. The highlight follows the selected row, and the scroll value equals the selected
// index.
TEST_F(ListTest, AFifthItemIsSelectedAndScrollsTheWindowToRowsOneToFour) {
    add({u"a", u"b", u"c", u"d", u"e"});
    EXPECT_EQ(list->GetSelectedIndex(), 4);
    EXPECT_EQ(list->GetSelectedText(), u"e");
    EXPECT_EQ(list->FirstVisible(), 1);
    EXPECT_EQ(list->LastVisible(), 4);
    EXPECT_EQ(shownRows(), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(list->Row(1).GetY(), 100);
    EXPECT_EQ(list->Row(4).GetY(), 160);
    EXPECT_EQ(list->Highlight().GetY(), 160);
    EXPECT_EQ(list->ScrollBar().GetValue(), 4);
}

// Four rows at y 100, 120, 140 and 160, each hit within 10 pixels of its centre. At y 111, which
// is past the midpoint 110, row 1 is chosen. At y 150 both rows 2 and 3 qualify, and the first one
// wins. After that case every click misses, so the selection stays at 2.
TEST_F(ListTest, AClickSelectsTheRowWhoseBandHoldsTheMouse) {
    add({u"a", u"b", u"c", u"d"});  // rows at y 100, 120, 140, 160, bands +-10
    const struct {
        int x, y, selected;
    } cases[] = {
        {60, 109, 0},   // inside row 0's band
        {60, 111, 1},   // just past the middle between rows 0 and 1
        {60, 150, 2},   // on the boundary: the first row whose band holds it
        {39, 120, 2},   // left of "left": nothing changes
        {201, 140, 2},  // right of "right"
        {60, 171, 2},   // below the last band (inside the list picture)
        {60, 200, 2},   // outside the list's picture
    };
    // Moving the mouse and running a frame lets hover update before the press; the second frame
    // applies the click before the selection is read.
    for (const auto& c : cases) {
        mouseAt(c.x, c.y);
        frame();
        send(MouseEvent::LeftDown);
        send(MouseEvent::LeftUp);
        frame();
        EXPECT_EQ(list->GetSelectedIndex(), c.selected) << c.x << "," << c.y;
    }
}

// A lone row cannot be removed. Removing the last of three selects the row before it. Removing row
// 0 shifts the next row up into index 0 and keeps it selected.
TEST_F(ListTest, RemovingSelectedRows) {
    add({u"only"});
    list->RemoveSelected();
    frame();
    EXPECT_EQ(list->RowCount(), 1) << "the last row stays";

    list->AddItem(u"two");
    list->AddItem(u"three");
    frame();
    list->RemoveSelected();  // the last of three: the middle one is selected
    frame();
    EXPECT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->GetSelectedText(), u"two");

    list->Select(0);
    list->RemoveSelected();  // the first: the row after it becomes row 0
    frame();
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_EQ(list->GetSelectedText(), u"two");
}

// Removing from a press handler deletes the row after the event walk, never during it; a list
// deactivated and hidden under a panel keeps its rows.
TEST_F(ListTest, RowsRemovedDuringAnEventWalkAndRowsOfAnInactiveList) {
    // Row 0 sits at y 100, so the click lands in its band, and the press handler removes a row
    // while the event is still being delivered.
    add({u"a", u"b", u"c"});
    list->SetOnPress([&] { list->RemoveSelected(); });
    mouseAt(60, 100);
    frame();
    send(MouseEvent::LeftDown);
    send(MouseEvent::LeftUp);
    frame();
    EXPECT_EQ(list->RowCount(), 2);
    // The four children are the highlight, the scroll bar and the two rows that remain after the
    // deferred delete.
    EXPECT_EQ(list->Children().size(), 4u) << "highlight, scroll bar and the two rows left";

    list->SetOnPress(nullptr);
    // Four more rows make six against four visible, so two rows are scrolled out and hidden.
    add({u"c", u"d", u"e", u"f"});  // six rows, four visible: two are hidden
    list->Select(1);
    frame();
    // Deactivating and reactivating, with frames in between, must leave every row and the
    // selection in place.
    root.ParentDeactivated();  // under a panel: still shown, no longer active
    frame();
    frame();
    root.ParentActivated();
    frame();
    EXPECT_EQ(list->RowCount(), 6);
    EXPECT_EQ(list->GetSelectedText(), u"b");
}

// The slider's track runs from y 100 to 180 at 10 pixels a row: up to nine rows keep that step;
// more rows share the track, so the slider never leaves it and a drag to its end reaches the
// last row.
TEST_F(ListTest, TheSliderStaysOnItsTrackAndReachesTheLastRowForAnyNumberOfRows) {
    // The step is 10 pixels per row while the track's 80 pixels allow it. With 3 rows the last
    // row's slider is at 100 + 2 * 10 = 120, and with 9 rows at 100 + 8 * 10 = 180. With 10 or 20
    // rows the step shrinks, so the last row still lands at 180.
    const struct { int rows, lastRowY; } cases[] = {{3, 120}, {9, 180}, {10, 180}, {20, 180}};
    for (const auto& c : cases) {  // the rows only grow from case to case
        // Only the missing rows are added, which is why the cases must grow from one to the next.
        for (int i = list->RowCount(); i < c.rows; ++i) list->AddItem(u"row");
        frame();
        cButton& slider = list->ScrollBar().Slider();
        EXPECT_EQ(slider.GetY(), c.lastRowY) << c.rows << " rows: the last row's slider";
        list->Select(0);
        frame();
        EXPECT_EQ(slider.GetY(), 100) << c.rows << " rows: the first row's slider";

        // A 10 by 10 slider at the track's top, where Select(0) put it, is hit by the press at
        // (210, 100). The mouse is then dragged to the track's end at y 180 and released.
        slider.SetSize(10, 10);
        mouseAt(210, 100);
        frame();
        send(MouseEvent::LeftDown);
        mouseAt(210, 180);
        frame();
        frame();
        send(MouseEvent::LeftUp);
        frame();
        EXPECT_EQ(list->GetSelectedIndex(), c.rows - 1) << c.rows << " rows: dragged to the track's end";
    }
}

// SetVisibleRows clamps its argument, so 0 and -3 both become 1 visible row.
TEST(ListBoxLayout, CountStringBelowOneCountsAsOne) {
    cListBox list(nullptr);
    list.SetVisibleRows(0);
    EXPECT_EQ(list.VisibleRows(), 1);
    list.SetVisibleRows(-3);
    EXPECT_EQ(list.VisibleRows(), 1);
}

// ---- Scroll bar -------------------------------------------------------------------------------

struct ScrollTest : UiTest {
    // The track runs from x 100 to 200 at y 50 for values 0 to 10, giving 10 pixels per value. The
    // back arrow sits at x 80 and the next arrow at x 220, both 16 by 16.
    cScrollBar* bar = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        bar = new cScrollBar(&root);
        bar->SetTravel({100, 50}, {200, 50}, 10, 0);  // horizontal, values 0..10
        bar->SetMin(0);
        bar->SetMax(10);
        for (auto [button, x] : {std::pair{&bar->BackArrow(), 80}, {&bar->NextArrow(), 220}}) {
            button->SetPosition(x, 50);
            button->SetSize(16, 16);
        }
        bar->Slider().SetSize(16, 16);
        root.open();
    }
    // The frame between the move and the click updates hover, so the click reaches the control
    // under the mouse.
    void clickAt(int x, int y) {
        mouseAt(x, y);
        frame();
        click();
    }
};

// Two clicks on the next arrow give value 2, and the slider moves to x 100 + 2 * 10 = 120. At
// value 10 a further click changes nothing.
TEST_F(ScrollTest, ArrowsStepTheValueAndStopAtTheEnds) {
    clickAt(80, 50);
    EXPECT_EQ(bar->GetValue(), 0) << "at the minimum the back arrow does nothing";
    clickAt(220, 50);
    clickAt(220, 50);
    EXPECT_EQ(bar->GetValue(), 2);
    EXPECT_EQ(bar->Slider().GetX(), 120);
    bar->SetValue(10);
    clickAt(220, 50);
    EXPECT_EQ(bar->GetValue(), 10);
}

// Value 3 puts the slider at x 130, where the press is made. While held, the value follows
// trunc((x - 100) / 10), clamped to 0..10. For example x 175 gives 7, x 149 gives 4, x 500 gives
// 10 and x -20 gives 0. After the release, moving the mouse no longer changes the value.
TEST_F(ScrollTest, TheSliderFollowsTheMouseWhilePressed) {
    bar->SetValue(3);
    clickAt(0, 0);
    mouseAt(130, 50);
    frame();
    send(MouseEvent::LeftDown);
    for (auto [x, value] : {std::pair{175, 7}, {500, 10}, {-20, 0}, {149, 4}}) {
        mouseAt(x, 70);  // dragged off the bar's line: it keeps following
        frame();
        EXPECT_EQ(bar->GetValue(), value) << x;
    }
    send(MouseEvent::LeftUp);
    mouseAt(190, 50);
    frame();
    EXPECT_EQ(bar->GetValue(), 4);
}

// With a speed of 0, a drag leaves the value at 0. A maximum set below the minimum is raised to
// the minimum, 5, and the value is clamped to it.
TEST_F(ScrollTest, ASpeedOfZeroAndAMaximumBelowTheMinimumAreGuarded) {
    bar->SetTravel({100, 50}, {200, 50}, 0, 0);  // vertical with no speed
    mouseAt(bar->Slider().GetX(), bar->Slider().GetY());
    frame();
    send(MouseEvent::LeftDown);
    mouseAt(150, 120);
    frame();
    EXPECT_EQ(bar->GetValue(), 0);
    send(MouseEvent::LeftUp);
    bar->SetMin(5);
    bar->SetMax(2);
    EXPECT_EQ(bar->GetMax(), 5);
    EXPECT_EQ(bar->GetValue(), 5);
}

// ---- Animated picture -------------------------------------------------------------------------

TEST_F(UiTest, AnimationsLoopOrHoldOnTheirLastFrame) {
    // With a frame speed of 0.5 and InterfaceStep 3, each frame adds 1.5. The sequence is 1.5,
    // 3.0, then 4.5 wraps past the count of 4 to 0.5, then 2.0. Without looping the next steps
    // stop at the last frame, 3.0.
    auto* anim = new cAnimPicture(&root);
    ASSERT_TRUE(anim->SetFrameCount(4));
    anim->SetFrameSpeed(0.5);
    root.open();
    InterfaceStep = 3;  // 1.5 frames a step
    std::vector<double> frames;
    for (int i = 0; i < 4; ++i) frame(), frames.push_back(anim->GetFrame());
    EXPECT_EQ(frames, (std::vector<double>{1.5, 3.0, 0.5, 2.0}));
    anim->SetLooping(false);
    frame();
    frame();
    EXPECT_EQ(anim->GetFrame(), 3.0);
}

// Each refused call returns false and leaves the earlier count of 3 unchanged.
TEST(AnimPicture, SizesAndCountsOfZeroOrLessAreRefused) {
    cAnimPicture anim(nullptr);
    EXPECT_FALSE(anim.SetFrameCount(0));
    EXPECT_FALSE(anim.SetFramesPerRow(-1));
    EXPECT_FALSE(anim.SetFrameSize(64, 0));
    EXPECT_TRUE(anim.SetFrameCount(3));
    EXPECT_FALSE(anim.SetFrameCount(-2));
    EXPECT_EQ(anim.GetFrameCount(), 3);
}

// ---- Level button -----------------------------------------------------------------------------

TEST_F(UiTest, LevelButtonsSelectThemselvesBeforeTheirHandlerAndSettleWhenDeselected) {
    // The click handler checks that the button is already selected, and registered as level 7, by
    // the time it runs. While selected the frame turns, so its angle grows. After deselection it
    // settles on a quarter turn (0, 1.57, 3.14 or 4.71 when cut to hundredths) and stays there.
    auto* day = new cButtonLevel(&root);
    day->SetId(7);
    day->SetPosition(100, 100);
    day->SetSize(40, 40);
    bool selectedInHandler = false;
    day->SetOnClick([&] { selectedInHandler = day->IsSelected() && cButtonLevel::SelectedLevelId() == 7; });
    auto frames = layoutElement("<D rotationSpeed=\"0.3\"/>");
    day->LoadLayout(*frames);
    root.open();
    mouseAt(100, 100);
    frame();
    click();
    EXPECT_TRUE(selectedInHandler);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_GT(day->FrameAngle(), 0);
    day->SetSelected(false);
    frame();
    const double settled = day->FrameAngle();
    const int hundredths = static_cast<int>(std::trunc(settled * 100));
    EXPECT_TRUE(settled == 0 || hundredths == 157 || hundredths == 314 || hundredths == 471) << settled;
    frame();
    EXPECT_EQ(day->FrameAngle(), settled) << "a deselected frame stops turning";
}

// A disabled button with alphaForDisableFont 100 shows its number at alpha 100 when its own colour
// is opaque. The number's alpha is the button's alpha minus 255 - 100 = 155, kept at 0 or above.
// For example 0x80 = 128 gives 128 - 155 < 0, which becomes 0.
TEST_F(UiTest, ALockedDayShowsAFadedNumber) {
    auto* day = new cButtonLevel(&root);
    auto layout = layoutElement("<D alphaForDisableFont=\"100\"/>");
    day->LoadLayout(*layout);
    day->Disable();
    root.open();
    frame();
    EXPECT_EQ(day->Number().GetColor() >> 24, 100u);
    day->SetColor(0x80FFFFFF);  // alpha 128 - 155 is below 0
    frame();
    EXPECT_EQ(day->Number().GetColor(), 0x00FFFFFFu);
}

// ---- Cursor -----------------------------------------------------------------------------------

TEST_F(UiTest, TheCursorFollowsTheMouseAndShowsItsOverLookOnlyOverClickables) {
    // The cursor has no parent, so it is shown, activated and updated by hand after each frame. It
    // takes its "h" picture over a hovered enabled button and "p" while pressed. A hovered picture
    // is not clickable and keeps the "n" picture. Forced over shows "h" anywhere, and a disabled
    // button counts as not hovered.
    auto* button = new cButton(&root);
    button->SetPosition(100, 100);
    button->SetSize(40, 40);
    auto* picture = new cPicture(&root);
    picture->SetPosition(300, 100);
    picture->SetSize(40, 40);
    cCursorPicture cursor(nullptr);
    auto layout = layoutElement("<C namePicNormal=\"n\" namePicHover=\"h\" namePicPressed=\"p\"/>");
    cursor.LoadLayout(*layout);
    root.open();
    cursor.ParentShown();
    cursor.ParentActivated();
    auto step = [&](int x, int y) {
        mouseAt(x, y);
        frame();
        cursor.Update();
    };
    step(10, 20);
    EXPECT_EQ(cursor.GetX(), 10);
    EXPECT_EQ(cursor.GetPicture(), "n");
    step(100, 100);
    EXPECT_EQ(cursor.GetState(), Hover);
    EXPECT_EQ(cursor.GetPicture(), "h");
    send(MouseEvent::LeftDown);
    cursor.Update();
    EXPECT_EQ(cursor.GetPicture(), "p");
    send(MouseEvent::LeftUp);
    step(300, 100);
    EXPECT_EQ(picture->GetState(), Hover);
    EXPECT_EQ(cursor.GetState(), Normal) << "a picture is not clickable";
    EXPECT_EQ(cursor.GetPicture(), "n");
    cursor.SetForcedOver(true);
    step(500, 500);
    EXPECT_EQ(cursor.GetPicture(), "h");
    button->Disable();
    cursor.SetForcedOver(false);
    step(100, 100);
    EXPECT_EQ(cursor.GetPicture(), "n") << "a disabled button is not hovered";
}

// ---- Panel animation --------------------------------------------------------------------------

struct Steps {
    // Step counts that did not end the phase; -1 marks a phase cut off after 10000 steps.
    int appear = 0, disappear = 0;
};

// Runs an appearance and a disappearance to their ends; -1 when one never ends.
Steps runAnimation(PanelAnimation& animation, double dt) {
    // Only the calls that return false are counted, so the finishing call is not included. For
    // example, at 100 per step the alpha goes 100, 200, 255, which counts as 2.
    Steps steps;
    animation.Reset();
    while (!animation.AppearStep(dt))
        if (++steps.appear > 10000) return {-1, -1};
    while (!animation.DisappearStep(dt))
        if (++steps.disappear > 10000) return {steps.appear, -1};
    return steps;
}

// Speeds of 0 and below must still finish, as must very large speeds. Appearing ends at alpha 255,
// scale 1 and space 0, with the panel opaque white at its remembered y 300. Disappearing ends at
// alpha 0 and maxScale 1.5, with the panel moved down by maxSpace to 300 + 120 = 420.
TEST(PanelAnimation, EveryStepEndsExactlyOnItsEndValuesAtAnySpeed) {
    for (double speed : {0.0, -3.0, 0.7, 5.0, 300.0}) {
        PanelAnimation animation(true, true, true);
        PanelAnimationSettings s;
        s.speedAppear = s.speedDisappear = speed;
        s.scaleSpeedAppear = s.scaleSpeedDisappear = speed / 100;
        s.maxScale = 1.5;
        s.spaceSpeed = speed;
        s.maxSpace = 120;
        animation.Configure(s, "test menu");
        cPicture2 panel(nullptr);
        panel.SetPosition(400, 300);
        panel.RememberPosition();
        animation.AddFaded(&panel);
        animation.AddScaled(&panel);
        animation.AddSliding(&panel);
        animation.Reset();
        int steps = 0;
        while (!animation.AppearStep(6) && steps < 10000) ++steps;
        EXPECT_EQ(animation.Alpha(), 255) << speed;
        EXPECT_EQ(animation.Scale(), 1) << speed;
        EXPECT_EQ(animation.Space(), 0) << speed;
        EXPECT_EQ(panel.GetColor(), 0xFFFFFFFFu);
        EXPECT_EQ(panel.GetY(), 300);
        EXPECT_EQ(runAnimation(animation, 6).disappear >= 0, true) << speed;
        EXPECT_EQ(animation.Alpha(), 0);
        EXPECT_EQ(animation.Scale(), 1.5);
        EXPECT_EQ(panel.GetY(), 420);
        EXPECT_EQ(panel.GetColor(), 0x00FFFFFFu);
    }
}

// The fade alone decides here. Appearing at 100 goes 100, 200, 255, counting 2. Disappearing at 50
// goes 205, 155, 105, 55, 5, 0, counting 5. The unused maxScale must not hold the fade back.
TEST(PanelAnimation, StepsFollowTheSpeedsAndOnlyTheUsedPartsDecide) {
    PanelAnimation fade(true, false, false);
    PanelAnimationSettings s;
    s.speedAppear = 100;
    s.speedDisappear = 50;
    s.maxScale = 3;  // not used: it must not keep the fade from ending
    fade.Configure(s, "fade");
    const Steps steps = runAnimation(fade, 1);
    EXPECT_EQ(steps.appear, 2);  // 100, 200, 255
    EXPECT_EQ(steps.disappear, 5);

    // A zoom-only animation with maxScale raised to 1 has nothing to change, so its first appear
    // step already ends it.
    PanelAnimation zoom(false, true, false);
    s.maxScale = 0.5;  // below 1 counts as 1: nothing to zoom
    zoom.Configure(s, "zoom");
    EXPECT_EQ(zoom.Settings().maxScale, 1);
    EXPECT_TRUE(zoom.AppearStep(1));
}

// Loading divides ScaleSpeedAppear by 1000 (20 becomes 0.02) and MaxScale by 100 (150 becomes
// 1.5); the other values are kept as written. The space starts at maxSpace, so the panel begins
// offset by 90.
TEST(PanelAnimation, LayoutValuesAreScaledAsTheFilesHoldThem) {
    PanelAnimation animation(true, true, true);
    auto element = layoutElement(
        "<M SpeedAppear=\"8\" ScaleSpeedAppear=\"20\" MaxScale=\"150\" MaxSpace=\"90\" SpaceSpeed=\"4\"/>");
    animation.LoadLayout(*element, "menu");
    EXPECT_EQ(animation.Settings().speedAppear, 8);
    EXPECT_DOUBLE_EQ(animation.Settings().scaleSpeedAppear, 0.02);
    EXPECT_DOUBLE_EQ(animation.Settings().maxScale, 1.5);
    EXPECT_EQ(animation.Settings().maxSpace, 90);
    EXPECT_EQ(animation.Space(), 90);
}

// A menu runs the animation on its panel picture: it appears, idles, disappears on request, then
// hands over once and is ready to appear again.
TEST_F(UiTest, AMenuAppearsIdlesAndDisappearsThroughItsPanelsFrameCallback) {
    // Attach drives the animation from the panel's frame callback. At 100 per frame the fade
    // reaches 255 by the third frame, and the idle callback first runs on the fourth. Disappearing
    // at 100 alpha and 50 space per frame ends within five frames. By then the panel sits at 300 +
    // 100 = 400, and the handover runs exactly once. Showing the menu again restarts the
    // appearance from alpha 0, so one frame gives alpha 100.
    auto* menu = new cView(&root);
    auto* panel = new cPicture2(menu);
    panel->SetPosition(400, 300);
    panel->RememberPosition();
    PanelAnimation animation(true, false, true);
    PanelAnimationSettings s;
    s.speedAppear = s.speedDisappear = 100;
    s.spaceSpeed = 50;
    s.maxSpace = 100;
    animation.Configure(s, "menu");
    animation.AddFaded(panel);
    animation.AddSliding(panel);
    int idles = 0, handovers = 0;
    animation.Attach(*panel, [&] { ++idles; });
    root.open();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(animation.Alpha(), 255);
    EXPECT_EQ(panel->GetY(), 300);
    EXPECT_EQ(idles, 0);
    frame();
    EXPECT_EQ(idles, 1);
    animation.Disappear([&] {
        ++handovers;
        menu->Hide();
        menu->Disable();
    });
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(handovers, 1);
    EXPECT_EQ(panel->GetY(), 400);
    EXPECT_FALSE(panel->isDisplayed());
    menu->Show();
    menu->Enable();
    frame();
    EXPECT_EQ(animation.Alpha(), 100) << "the next showing appears again";
}

}  // namespace
