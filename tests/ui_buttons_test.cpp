// Buttons, check buttons, pictures and the callback queue, driven through the input list with
// synthetic mouse events in the frame loop's order (update, then the poll's events).
#include "ui/button.h"
#include "ui/button_ex.h"
#include "ui/callback_queue.h"
#include "ui/check_button.h"
#include "ui/picture.h"
#include "ui/slide_widgets.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace {

// A 40 x 20 button at (100, 100) with one picture per look; its press and click handlers append
// their names to calls, so tests can check both order and count.
struct ButtonTest : UiTest {
    cButton* button = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        UiTest::SetUp();
        button = new cButton(&root);
        button->SetPosition(100, 100);
        button->SetSize(40, 20);
        const char* pictures[] = {"disabled", "normal", "hover", "pressed"};
        const int looks[] = {Disabled, Normal, Hover, Pressed};
        // The looks and pictures arrays are paired by index.
        for (int i = 0; i < 4; ++i) button->SetLookPicture(looks[i], pictures[i]);
        button->SetOnPress([this] { calls.push_back("press"); });
        button->SetOnClick([this] { calls.push_back("click"); });
        // With halves 20 and 10 the button covers x 80 to 120 and y 90 to 110, so the mouse at (0,
        // 0) leaves it Normal after the first frame.
        mouseAt(0, 0);
        root.open();
        frame();
    }
};

TEST_F(ButtonTest, PressAndReleaseOnTheButtonPressOnceAndClickOnce) {
    EXPECT_EQ(button->GetPicture(), "normal");
    mouseAt(100, 100);
    frame();
    EXPECT_EQ(button->GetState(), Hover);
    EXPECT_EQ(button->GetPicture(), "hover");
    // The press handler runs as soon as the event is delivered, but the pressed picture only shows
    // after the next frame.
    send(MouseEvent::LeftDown);
    EXPECT_EQ(calls, (std::vector<std::string>{"press"}));
    frame();
    EXPECT_EQ(button->GetPicture(), "pressed");
    send(MouseEvent::LeftUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "click"}));
    frame();
    EXPECT_EQ(button->GetState(), Hover);
    EXPECT_EQ(button->GetPicture(), "hover");
}

TEST_F(ButtonTest, APressDraggedOffDecaysOverTwoFramesAndDoesNotClick) {
    mouseAt(100, 100);
    frame();
    send(MouseEvent::LeftDown);
    mouseAt(300, 300);
    // Dragging off takes two frames to undo the press: Hover first, Normal after the second; the
    // release then clicks nothing.
    frame();
    EXPECT_EQ(button->GetState(), Hover);
    frame();
    EXPECT_EQ(button->GetState(), Normal);
    send(MouseEvent::LeftUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"press"}));
}

TEST_F(ButtonTest, APressOutsideReleasedOnTheButtonDoesNotClick) {
    // The press starts outside the button, so a release over it is not a click.
    send(MouseEvent::LeftDown);
    mouseAt(100, 100);
    frame();
    send(MouseEvent::LeftUp);
    frame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, AFadedButtonNeitherHoversNorPresses) {
    mouseAt(100, 100);
    frame();
    ASSERT_EQ(button->GetState(), Hover);
    // An alpha of 0xFE, just under opaque, already drops the hover and ignores press and release.
    button->SetColor(0xFEFFFFFF);
    frame();
    EXPECT_EQ(button->GetState(), Normal);
    send(MouseEvent::LeftDown);
    send(MouseEvent::LeftUp);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, AHiddenButtonIgnoresEventsWhileStillListening) {
    mouseAt(100, 100);
    frame();
    button->Hide();
    // Hiding keeps the button in the input list; it still gets the events but ignores them.
    ASSERT_TRUE(inputList().contains(button));
    send(MouseEvent::LeftDown);
    send(MouseEvent::LeftUp);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(button->GetState(), Hidden);
}

TEST_F(ButtonTest, DisabledLookUntilEnabledAgain) {
    button->Disable();
    mouseAt(100, 100);
    frame();
    EXPECT_EQ(button->GetState(), Disabled);
    EXPECT_EQ(button->GetPicture(), "disabled");
    send(MouseEvent::LeftDown);
    EXPECT_TRUE(calls.empty());
    // The test waits two frames after Enable before expecting the hover back.
    button->Enable();
    frame();
    frame();
    EXPECT_EQ(button->GetState(), Hover);
}

// A show that changes nothing (the button already on screen) queues no shown look: a hovered
// button keeps its state and look.
TEST_F(ButtonTest, RepeatedShowsKeepTheHover) {
    mouseAt(100, 100);
    frame();
    button->Show();
    // Showing the root again re-announces the already visible button; its hover must survive.
    root.ParentShown();
    frame();
    EXPECT_EQ(button->GetState(), Hover);
    EXPECT_EQ(button->GetPicture(), "hover");
}

TEST_F(ButtonTest, TheCaptionFollowsTheLookAndTheColour) {
    button->SetLookFont(Normal, "font_normal");
    button->SetLookFont(Hover, "font_hover");
    // The caption takes the button's colour and horizontal scale; its font follows the look,
    // checked after hovering.
    button->SetColor(0x80FFFFFF);
    button->SetScaleX(2);
    frame();
    EXPECT_EQ(button->Caption().GetColor(), 0x80FFFFFFu);
    EXPECT_EQ(button->Caption().GetScaleX(), 2);
    button->SetColor(0xFFFFFFFF);
    mouseAt(100, 100);
    frame();
    EXPECT_EQ(button->Caption().GetFont(), "font_hover");
}

TEST_F(UiTest, ACheckButtonsHandlerReadsTheValueFromBeforeTheClick) {
    auto* check = new cCheckButton(&root);
    check->SetPosition(50, 50);
    check->SetSize(20, 20);
    std::vector<bool> seen;
    // The handler reads IsChecked as it runs; the recorded values show it still holds the value
    // from before the click.
    check->SetOnClick([&] { seen.push_back(check->IsChecked()); });
    root.open();
    mouseAt(50, 50);
    frame();
    // The flag picture is displayed exactly while the button is checked.
    EXPECT_FALSE(check->Flag().isDisplayed());
    click();
    EXPECT_TRUE(check->IsChecked());
    EXPECT_TRUE(check->Flag().isDisplayed());
    frame();
    click();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(check->IsChecked());
    EXPECT_FALSE(check->Flag().isDisplayed());
}

TEST_F(UiTest, ASlidingTextButtonIgnoresTheMouseUntilItStops) {
    auto* button = new cButtonEx2(&root);
    button->Caption().SetPosition(200, 200);
    button->RememberPosition();
    button->SetPosition(200, 200);
    button->SetSize(60, 30);
    int clicks = 0;
    button->SetOnClick([&] { ++clicks; });
    root.open();
    mouseAt(200, 200);
    // With a slide of 40 the caption stands at y 240 and a click is ignored; once the slide is 0
    // and a frame has passed, hover and clicks work.
    button->SetSlide(40);
    frame();
    click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->Caption().GetY(), 240);
    button->SetSlide(0);
    frame();
    EXPECT_EQ(button->GetState(), Hover);
    click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AZeroSizedPictureIsHoveredOnlyOnItsCentrePixel) {
    auto* picture = new cPicture(&root);
    picture->SetPosition(30, 40);
    int enters = 0;
    picture->SetOnEnter([&](cControl&) { return ++enters, true; });
    root.open();
    // With no size only the exact position (30, 40) hovers; one pixel off on either axis does not.
    for (auto [x, y, hovered] : {std::tuple{31, 40, false}, {30, 41, false}, {30, 40, true}, {29, 40, false}}) {
        mouseAt(x, y);
        frame();
        EXPECT_EQ(picture->GetState() == Hover, hovered) << x << "," << y;
    }
    // The enter handler ran once, for the single hovered position.
    EXPECT_EQ(enters, 1);
}

TEST_F(UiTest, TheHitRectangleHasInclusiveBoundsAndHalvesTowardZero) {
    cControl control(nullptr);
    control.SetPosition(100, 100);
    // Integer halves of 11 and 5 are 5 and 2, so with inclusive bounds x runs 95 to 105 and y 98
    // to 102, which the cases below probe on each side.
    control.SetSize(11, 5);  // halves 5 and 2
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{95, 100, true}, {105, 100, true}, {94, 100, false}, {106, 100, false},
                 {100, 98, true}, {100, 102, true}, {100, 97, false}, {100, 103, false}};
    for (const auto& c : cases) EXPECT_EQ(control.Contains({c.x, c.y}), c.inside) << c.x << "," << c.y;
}

// ---- The callback queue ---------------------------------------------------------------------

struct CallbackQueueTest : ::testing::Test {
    cControl control{nullptr};
    CallbackQueue queue;
    std::vector<std::string> ran;
    // Builds a callback that records its name and returns finished; returning false keeps it
    // queued for the next run.
    UiCallback record(const std::string& name, bool finished = true) {
        return [this, name, finished](cControl&) {
            ran.push_back(name);
            return finished;
        };
    }
};

// The callback queued during run is run in the same drain after the entries already there, while
// the unfinished one stays for the next drain.
TEST_F(CallbackQueueTest, UnfinishedEntriesRunAgainAndLateEntriesRunInTheSameDrain) {
    UiCallback late = record("late");
    UiCallback first = [&](cControl&) {
        ran.push_back("first");
        queue.queue(late);
        return true;
    };
    queue.queue(first);
    queue.queue(record("again", false));
    queue.run(control);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "again", "late"}));
    ran.clear();
    queue.run(control);
    EXPECT_EQ(ran, (std::vector<std::string>{"again"}));
}

TEST_F(CallbackQueueTest, APendingCallbackIsNeverQueuedTwiceAndTheLatestChangeWins) {
    UiCallback a = record("a"), b = record("b");
    queue.queue(a);
    queue.queue(b);
    // Queuing a again does not add a second entry; it moves a behind b, so the size stays 2 and b
    // runs first.
    queue.queue(a);
    EXPECT_EQ(queue.size(), 2u);
    queue.run(control);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));
}

TEST_F(CallbackQueueTest, ACallbackThatQueuesItselfRunsOncePerDrain) {
    UiCallback self;
    int runs = 0;
    // Re-queuing itself while running does not make it run again in the same drain, only once per
    // run call.
    self = [&](cControl&) {
        ++runs;
        queue.queue(self);
        return false;
    };
    queue.queue(self);
    queue.run(control);
    EXPECT_EQ(runs, 1);
    queue.run(control);
    EXPECT_EQ(runs, 2);
}

TEST_F(UiTest, AFrameCallbackMayReplaceItself) {
    auto* picture = new cPicture(&root);
    int calls = 0;
    // The first frame runs this callback, which swaps itself for one adding 10; the second frame
    // runs the new one, giving 1 + 10 = 11.
    picture->SetFrameCallback([&] {
        ++calls;
        picture->SetFrameCallback([&] { calls += 10; });
    });
    root.open();
    frame();
    frame();
    EXPECT_EQ(calls, 11);
}

}  // namespace
