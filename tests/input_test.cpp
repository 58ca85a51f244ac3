/*
 * Drives GE_Input through a HeadlessPlatform and checks the global Input state it updates and the
 * MouseEvents it delivers through inputList(). The fixture makes the headless host the platform,
 * clears Input, then creates and acquires input and registers one recording view. Each poll() is
 * one frame of pollInput. Other tests cover scripted platforms, gamepad messages, the input-script
 * text format, keyDownMessages and the typed-code history, which need no fixture.
 */
#include "engine/input.h"
#include "engine/timer.h"
#include "headless/headless_platform.h"
#include "platform/input_script.h"
#include "ui/input_list.h"
#include "ui/view.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps every delivered event in order, so a test can compare the whole sequence and catch both a
// missing and a doubled event.
struct RecordingView : cView {
    RecordingView() : cView(nullptr) {}
    std::vector<MouseEvent> events;
    void OnMouseEvent(MouseEvent e) override { events.push_back(e); }
};

struct InputFixture : ::testing::Test {
    HeadlessPlatform host{kMsPerTick};
    GE_Input input;
    RecordingView view;

    void SetUp() override {
        setPlatform(&host);
        // Input is global, so it is reset here to keep one test's buttons and position out of the
        // next.
        Input = InputState{};
        input.createInput();
        input.acquireInput(1);
        inputList().add(&view);
    }
    void TearDown() override {
        // inputList() is shared by all tests and outlives the fixture, so the view is removed
        // before it is destroyed.
        inputList().remove(&view);
        setPlatform(nullptr);
    }
    // Windowed polling by default; passing true switches to the scaled, clamped relative motion
    // tested further down.
    void poll(bool fullScreen = false) { input.pollInput(fullScreen, inputList()); }
};

// Events come only from changes, so three polls with the button held still give a single LeftDown.
TEST_F(InputFixture, HeldButtonGivesOneDownAndOneUp) {
    host.injectMouseButton(0, true);
    poll();
    EXPECT_TRUE(Input.leftHeld);
    poll();
    poll();
    EXPECT_TRUE(Input.leftHeld);
    host.injectMouseButton(0, false);
    poll();
    EXPECT_FALSE(Input.leftHeld);
    EXPECT_EQ(view.events, (std::vector<MouseEvent>{MouseEvent::LeftDown, MouseEvent::LeftUp}));
}

// A touchpad's tap or a remote desktop sends the press and the release together: the frame
// that reads them sees the button pressed, the next one released.
TEST_F(InputFixture, PressAndReleaseWithinOneFrameClickOnce) {
    host.injectMouseButton(0, true);
    host.injectMouseButton(0, false);
    poll();
    // The release is already queued, yet this frame reports the button held; the release is held
    // back to the next frame so the LeftDown is not swallowed.
    EXPECT_TRUE(Input.leftHeld);
    poll();
    poll();
    EXPECT_FALSE(Input.leftHeld);
    EXPECT_EQ(view.events, (std::vector<MouseEvent>{MouseEvent::LeftDown, MouseEvent::LeftUp}));
}

TEST_F(InputFixture, ScriptedPressAndReleaseOnOneFrameClickOnce) {
    // Both entries are on frame 0 for button 1, which the expected events show as the right
    // button.
    HeadlessPlatform scripted(kMsPerTick, {{0, ScriptKind::Down, 1, 0}, {0, ScriptKind::Up, 1, 0}});
    setPlatform(&scripted);
    // Input is acquired again because the platform was just swapped for the scripted one.
    input.acquireInput(1);
    for (uint64_t frame = 0; frame < 3; ++frame) {
        scripted.beginFrame(frame);
        poll();
    }
    EXPECT_EQ(view.events, (std::vector<MouseEvent>{MouseEvent::RightDown, MouseEvent::RightUp}));
    // Puts the fixture's host back before the local scripted platform goes out of scope.
    setPlatform(&host);
}

Message padMessage(MessageKind kind, uint32_t code, bool active, int32_t value = 0) {
    Message m;
    m.kind = kind;
    m.code = code;
    m.active = active;
    m.value = value;
    return m;
}

// The stick moves the cursor, slowly at first and faster while held; A clicks as the left
// button does; the mouse takes the cursor back as soon as it moves.
TEST_F(InputFixture, ThePadMovesTheCursorFasterWhileHeldAndAClicks) {
    InterfaceStep = 1;
    host.injectMouseMove(100, 100);
    poll();
    // Axis 0 at full deflection; the checks below ask for at most 2 pixels on the second frame and
    // at least 6 by the eightieth, which shows the speed-up.
    input.padMessage(padMessage(MessageKind::PadAxis, 0, false, 32767));
    std::vector<int32_t> xs;
    for (int i = 0; i < 80; ++i) {
        poll();
        xs.push_back(Input.mouseX);
    }
    EXPECT_EQ(Input.mouseY, 100);
    EXPECT_LE(xs[1] - xs[0], 2);
    EXPECT_GE(xs[79] - xs[78], 6);
    input.padMessage(padMessage(MessageKind::PadAxis, 0, false, 2000));  // inside the dead zone
    const int32_t restedAt = Input.mouseX;
    poll();
    EXPECT_EQ(Input.mouseX, restedAt);
    // Pressing and releasing A before one poll still gives one LeftDown and one LeftUp over two
    // polls, as the mouse does.
    input.padMessage(padMessage(MessageKind::PadButton, kPadA, true));
    input.padMessage(padMessage(MessageKind::PadButton, kPadA, false));
    poll();
    poll();
    EXPECT_EQ(view.events, (std::vector<MouseEvent>{MouseEvent::LeftDown, MouseEvent::LeftUp}));
    // A real mouse move overrides the pad-driven position at once.
    host.injectMouseMove(50, 60);
    poll();
    EXPECT_EQ(Input.mouseX, 50);
    EXPECT_EQ(Input.mouseY, 60);
}

TEST_F(InputFixture, APadPulledOutMidDragLetsGo) {
    // A is pressed while the pad is connected; pulling the pad out then has to send LeftUp so no
    // drag stays held.
    input.padMessage(padMessage(MessageKind::PadConnected, 0, true));
    input.padMessage(padMessage(MessageKind::PadButton, kPadA, true));
    poll();
    input.padMessage(padMessage(MessageKind::PadConnected, 0, false));
    poll();
    EXPECT_EQ(view.events, (std::vector<MouseEvent>{MouseEvent::LeftDown, MouseEvent::LeftUp}));
    EXPECT_FALSE(Input.pad.connected);
}

TEST(InputScript, PadEventsRoundTripAndAreChecked) {
    // Each line is a frame number, a kind and its arguments; the bad lines show the checked
    // ranges: pad button 15, a state other than 0 or 1, axis index 2, an axis value past the
    // 16-bit range, and a connect state of 3.
    ParsedScript s = parseInputScript("4 pad 0 1\n5 axis 1 -32768\n6 padconnect 1\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_EQ(formatScriptEvent(s.events[0]), "4 pad 0 1");
    EXPECT_EQ(formatScriptEvent(s.events[1]), "5 axis 1 -32768");
    EXPECT_EQ(scriptedMessage(s.events[1]).value, -32768);
    EXPECT_TRUE(scriptedMessage(s.events[2]).active);
    for (const char* bad : {"4 pad 15 1", "4 pad 0 2", "4 axis 2 0", "4 axis 0 40000", "4 padconnect 3"})
        EXPECT_NE(parseInputScript(bad).error, "") << bad;
}

struct KeyDownCase {
    uint32_t key;
    bool repeat, alt;
    std::vector<std::pair<MessageKind, uint32_t>> messages;
};

TEST(KeyDownMessages, HeldBackspaceRepeatsAndOtherHeldKeysCountOnce) {
    // Repeats make nothing except a Char for Backspace; Backspace and Return add a Char on the
    // first press; Return with alt becomes SysKeyDown without a Char; key 0 makes nothing. Two
    // messages at most, hence out[2].
    const KeyDownCase cases[] = {
        {'A', false, false, {{MessageKind::KeyDown, 'A'}}},
        {'A', true, false, {}},
        {kKeyPause, true, false, {}},
        {kKeyBackspace, false, false, {{MessageKind::KeyDown, kKeyBackspace}, {MessageKind::Char, kKeyBackspace}}},
        {kKeyBackspace, true, false, {{MessageKind::Char, kKeyBackspace}}},
        {kKeyReturn, false, false, {{MessageKind::KeyDown, kKeyReturn}, {MessageKind::Char, kKeyReturn}}},
        {kKeyReturn, true, false, {}},
        {kKeyReturn, false, true, {{MessageKind::SysKeyDown, kKeyReturn}}},
        {0, false, false, {}},
    };
    for (const KeyDownCase& c : cases) {
        Message out[2];
        const int count = keyDownMessages(c.key, c.repeat, c.alt, out);
        std::vector<std::pair<MessageKind, uint32_t>> got;
        for (int i = 0; i < count; ++i) got.emplace_back(out[i].kind, out[i].code);
        EXPECT_EQ(got, c.messages) << "key " << c.key << " repeat " << c.repeat << " alt " << c.alt;
    }
}

// The wheel, left and right all land in one frame, and delivery keeps this order: wheel first,
// then left, then right.
TEST_F(InputFixture, WheelThenLeftThenRightInOneFrame) {
    HeadlessPlatform scripted(kMsPerTick, {{0, ScriptKind::Wheel, -120, 0}});
    setPlatform(&scripted);
    input.acquireInput(1);
    scripted.injectMouseButton(0, true);
    scripted.injectMouseButton(1, true);
    scripted.beginFrame(0);
    poll();
    EXPECT_EQ(view.events,
              (std::vector<MouseEvent>{MouseEvent::WheelBack, MouseEvent::LeftDown, MouseEvent::RightDown}));
    setPlatform(&host);
}

TEST_F(InputFixture, WindowedPositionIsAbsoluteAndUnclamped) {
    // In windowed mode the platform's position is taken as it is, even off the window.
    host.injectMouseMove(-20, 640);
    poll();
    EXPECT_EQ(Input.mouseX, -20);
    EXPECT_EQ(Input.mouseY, 640);
}

// Full-screen motion is relative and scaled by 1.5: +10 counts moves from 400 to 415. Moving to
// 1000 gives +590 counts, or 885 pixels, which is clamped to 800; going back to -1000 clamps both
// axes to 0.
TEST_F(InputFixture, FullScreenMotionIsScaledAndClamped) {
    Input.mouseX = 400;
    Input.mouseY = 300;
    poll(true);                      // reads the starting position once
    host.injectMouseMove(410, 300);  // +10 counts
    poll(true);
    EXPECT_EQ(Input.mouseX, 415);
    host.injectMouseMove(1000, 300);
    poll(true);
    EXPECT_EQ(Input.mouseX, 800);
    host.injectMouseMove(-1000, -1000);
    poll(true);
    EXPECT_EQ(Input.mouseX, 0);
    EXPECT_EQ(Input.mouseY, 0);
}

TEST_F(InputFixture, LostMouseKeepsTheButtonsSoNoReleaseIsLost) {
    host.injectMouseButton(0, true);
    poll();
    host.acquireMouse(false);  // focus lost behind our back
    host.injectMouseButton(0, false);
    // This poll only re-acquires the mouse and keeps the old button state, so the release comes
    // one poll later instead of being lost.
    poll();  // re-acquires, no events
    EXPECT_TRUE(Input.leftHeld);
    poll();
    EXPECT_FALSE(Input.leftHeld);
    EXPECT_EQ(view.events, (std::vector<MouseEvent>{MouseEvent::LeftDown, MouseEvent::LeftUp}));
}

TEST_F(InputFixture, InactiveViewLeavesTheListAndHearsNothing) {
    RecordingView other;
    // A disabled view is dropped from the list during delivery and gets no event, while the
    // fixture's view gets its one RightDown.
    other.Disable();
    inputList().add(&other);
    host.injectMouseButton(1, true);
    poll();
    EXPECT_TRUE(other.events.empty());
    EXPECT_FALSE(inputList().contains(&other));
    EXPECT_EQ(view.events.size(), 1u);
}

// Delivery has to survive a handler removing the view due next: the victim is gone before its
// turn, so it hears nothing.
TEST(InputListWalk, ViewMayRemoveTheNextViewWhileHandling) {
    struct Remover : cView {
        Remover() : cView(nullptr) {}
        iView* victim = nullptr;
        void OnMouseEvent(MouseEvent) override { inputList().remove(victim); }
    };
    Remover remover;
    RecordingView victim;
    remover.victim = &victim;
    inputList().add(&remover);
    inputList().add(&victim);
    inputList().deliver(MouseEvent::LeftDown);
    EXPECT_TRUE(victim.events.empty());
    EXPECT_FALSE(inputList().contains(&victim));
    inputList().remove(&remover);
}

TEST(TypedCodes, MatchOnceThenReset) {
    Input = InputState{};
    GE_Input input;
    for (char c : std::string("XYPLUMVERATHOSK")) input.recordTypedChar(c);
    // The history always has kTypedBufferLength characters, even after 15 inputs. A match refills
    // it with '0', so the same code cannot match twice in a row.
    EXPECT_EQ(Input.typedBuffer.size(), kTypedBufferLength);
    EXPECT_TRUE(input.matchTypedCode("PLUMVERATHOSK"));
    EXPECT_EQ(Input.typedBuffer, std::string(30, '0'));
    EXPECT_FALSE(input.matchTypedCode("PLUMVERATHOSK"));
}

TEST(TypedCodes, TheCodeMustBeTheMostRecentInput) {
    Input = InputState{};
    GE_Input input;
    for (char c : std::string("ZJA")) input.recordTypedChar(c);
    // A code matches only as the suffix of the history: "ZJ" fails while "A" follows it, lowercase
    // fails, and 31 characters can never fit. After 40 'Q's, typing Z then J matches.
    EXPECT_FALSE(input.matchTypedCode("ZJ"));
    EXPECT_FALSE(input.matchTypedCode("zja"));                 // case-sensitive
    EXPECT_FALSE(input.matchTypedCode(std::string(31, '0')));  // longer than the history
    for (int i = 0; i < 40; ++i) input.recordTypedChar('Q');
    input.recordTypedChar('Z');
    input.recordTypedChar('J');
    EXPECT_TRUE(input.matchTypedCode("ZJ"));
}

}  // namespace
