// The view tree: flag cascades, the display list's order and lazy removal, the input list's
// walks under handlers that change the tree, singletons.
#include "engine/render.h"
#include "ui/control.h"
#include "ui/display_list.h"
#include "ui/singleton.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace {

// Set only while a ViewTest runs; Probe appends its name here on each draw.
std::vector<std::string>* drawLog = nullptr;

// A control that records its drawing and the events it hears.
struct Probe : cControl {
    Probe(iView* parent, std::string name) : cControl(parent), name(std::move(name)) {}
    // Without a log set, drawing records nothing, so probes outside ViewTest can still be drawn.
    void Draw(GE_Render&) override {
        if (drawLog) drawLog->push_back(name);
    }
    // The event is recorded before onEvent runs, so a handler that changes the tree still leaves a
    // trace of the event that triggered it.
    void OnMouseEvent(MouseEvent event) override {
        heard.push_back(event);
        if (onEvent) onEvent();
    }
    std::string name;
    std::vector<MouseEvent> heard;
    std::function<void()> onEvent;
};

struct ViewTest : UiTest {
    GE_Render render;
    std::vector<std::string> drawn;
    void SetUp() override {
        UiTest::SetUp();
        drawLog = &drawn;
    }
    // The pointer is cleared so no later draw writes into the vector of a finished fixture.
    void TearDown() override { drawLog = nullptr; }
    // The log is cleared first, so the result holds only this one pass over the display list, in
    // drawing order.
    std::vector<std::string> drawFrame() {
        drawn.clear();
        displayList().draw(render);
        return drawn;
    }
};

// A parent's hide changes only what is displayed, not the child's own visible flag. Showing the
// parent again displays only the children whose own flag is still set.
TEST_F(ViewTest, HidingAMenuAndShowingItAgainRestoresOnlyTheWidgetsThatWereVisible) {
    auto* menu = new cView(&root);
    auto* shown = new Probe(menu, "shown");
    auto* ownHidden = new Probe(menu, "ownHidden");
    ownHidden->Hide();
    root.open();
    EXPECT_TRUE(shown->isDisplayed());
    EXPECT_FALSE(ownHidden->isDisplayed());

    menu->Hide();
    EXPECT_FALSE(shown->isDisplayed());
    EXPECT_TRUE(shown->IsVisible()) << "the parent's hide leaves the widget's own flag alone";
    menu->Show();
    EXPECT_TRUE(shown->isDisplayed());
    EXPECT_FALSE(ownHidden->isDisplayed());
    EXPECT_EQ(drawFrame(), (std::vector<std::string>{"shown"}));
}

// A child shown under a hidden parent is kept off the display list until the parent itself is
// shown.
TEST_F(ViewTest, AViewShownUnderAHiddenParentAppearsWithTheParent) {
    auto* menu = new cView(&root);
    menu->Hide();
    root.open();
    auto* late = new Probe(menu, "late");
    late->Show();
    EXPECT_FALSE(displayList().contains(late));
    menu->Show();
    EXPECT_TRUE(displayList().contains(late));
    EXPECT_EQ(drawFrame(), (std::vector<std::string>{"late"}));
}

// A probe disabled on its own stays silent after the menu is enabled again; only "on" hears the
// second press.
TEST_F(ViewTest, DisablingAMenuSilencesItsWidgetsAndEnablingRestoresOnlyTheEnabledOnes) {
    auto* menu = new cView(&root);
    auto* on = new Probe(menu, "on");
    auto* off = new Probe(menu, "off");
    off->Disable();
    root.open();
    menu->Disable();
    send(MouseEvent::LeftDown);
    EXPECT_TRUE(on->heard.empty());
    menu->Enable();
    send(MouseEvent::LeftDown);
    EXPECT_EQ(on->heard.size(), 1u);
    EXPECT_TRUE(off->heard.empty());
}

// Views of equal depth draw in creation order, whatever order they were shown in. A higher depth
// draws later and a lower one first. SetDepth takes effect on the very next draw, and three draws
// check that the order is stable.
TEST_F(ViewTest, EqualDepthsDrawInCreationOrderAndSetDepthMovesAtOnce) {
    auto* a = new Probe(&root, "a");
    auto* b = new Probe(&root, "b");
    auto* c = new Probe(&root, "c");
    auto* top = new Probe(&root, "top");
    top->SetDepth(5);
    // Shown in another order than made: the order still follows creation.
    c->Hide();
    b->Hide();
    root.open();
    b->Show();
    c->Show();
    const std::vector<std::string> expected{"a", "b", "c", "top"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(drawFrame(), expected);
    a->SetDepth(10);
    EXPECT_EQ(drawFrame(), (std::vector<std::string>{"b", "c", "top", "a"}));
    a->SetDepth(-1);
    EXPECT_EQ(drawFrame(), (std::vector<std::string>{"a", "b", "c", "top"}));
}

// Hiding only marks the view. The next draw skips it and then removes it from the display list.
TEST_F(ViewTest, AHiddenViewStaysListedUntilTheNextDrawingAndIsNotDrawn) {
    auto* gone = new Probe(&root, "gone");
    root.open();
    gone->Hide();
    EXPECT_TRUE(displayList().contains(gone));
    EXPECT_TRUE(drawFrame().empty());
    EXPECT_FALSE(displayList().contains(gone));
}

// Deleting a view removes it at once from the display list, the input list and its parent's
// children.
TEST_F(ViewTest, ADeletedViewLeavesBothListsAndItsParent) {
    auto* doomed = new Probe(&root, "doomed");
    root.open();
    ASSERT_TRUE(displayList().contains(doomed));
    ASSERT_TRUE(inputList().contains(doomed));
    const size_t shown = displayList().size(), listening = inputList().size();
    delete doomed;
    EXPECT_EQ(displayList().size(), shown - 1);
    EXPECT_EQ(inputList().size(), listening - 1);
    EXPECT_TRUE(root.Children().empty());
    EXPECT_TRUE(drawFrame().empty());
}

// Handlers that delete, hide, disable or create views while an event is delivered: every view
// is checked before it hears the event, and views made meanwhile wait for the next one.
TEST_F(ViewTest, EventWalksSurviveHandlersThatChangeTheTree) {
    // The first handler deletes one probe, disables another, hides a third and creates a fourth.
    // The guard on made keeps it from doing so again on the second event.
    auto* first = new Probe(&root, "first");
    auto* deleted = new Probe(&root, "deleted");
    auto* disabled = new Probe(&root, "disabled");
    auto* hidden = new Probe(&root, "hidden");
    root.open();
    Probe* made = nullptr;
    first->onEvent = [&] {
        if (made) return;
        delete deleted;
        disabled->Disable();
        hidden->Hide();
        made = new Probe(&root, "made");
        // A view made after the root is opened is given ParentShown and ParentActivated by hand to
        // enter the lists.
        made->ParentShown();
        made->ParentActivated();
    };
    send(MouseEvent::LeftDown);
    EXPECT_EQ(first->heard.size(), 1u);
    EXPECT_TRUE(disabled->heard.empty());
    EXPECT_EQ(hidden->heard.size(), 1u) << "a hidden view still listens; widgets ignore events themselves";
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->heard.empty());
    send(MouseEvent::LeftUp);
    EXPECT_EQ(made->heard, (std::vector<MouseEvent>{MouseEvent::LeftUp}));
    EXPECT_FALSE(inputList().contains(disabled));
}

// A pre-order walk: the root is visited first, then each child before its own children. The root
// is not a Probe, so it is logged as "root".
TEST_F(ViewTest, ForEachViewVisitsTheRootThenEachChildDepthFirst) {
    auto* a = new Probe(&root, "a");
    new Probe(a, "a1");
    new Probe(&root, "b");
    std::vector<std::string> order;
    ForEachView(root, [&](iView& view) {
        auto* probe = dynamic_cast<Probe*>(&view);
        order.push_back(probe ? probe->name : "root");
    });
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));
}

struct OnlyOne : iSingleton<OnlyOne> {
    // Registering from the constructor makes a second construction throw SingletonError, and the
    // first instance stays registered.
    OnlyOne() { RegisterInstance(this); }
};

TEST(Singleton, ASecondInstanceIsRefusedAndTheFirstStays) {
    EXPECT_EQ(OnlyOne::Instance(), nullptr);
    {
        OnlyOne one;
        EXPECT_EQ(OnlyOne::Instance(), &one);
        try {
            OnlyOne two;
            FAIL() << "a second instance was made";
        } catch (const SingletonError& error) {
            EXPECT_EQ(error.message, u"Instance already axist.");
        }
        EXPECT_EQ(OnlyOne::Instance(), &one);
    }
    // The instance is cleared again once the registered object is destroyed at the end of its
    // scope.
    EXPECT_EQ(OnlyOne::Instance(), nullptr);
}

}  // namespace
