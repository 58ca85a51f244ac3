// Actions the game refuses, played through its own input (the headless platform's scripted mouse
// and keys over the built content pack): each answers with the error sound and a mark, and leaves
// everything the game keeps as it was.
#include "app/application.h"
#include "app/globals.h"
#include "app/options.h"
#include "base/app_state.h"
#include "engine/input.h"
#include "engine/timer.h"
#include "game/customers/people.h"
#include "game/model/counters.h"
#include "headless/headless_platform.h"
#include "menus/name_panels.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "settings/settings.h"

#include "recording_audio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kBuild = TW_BUILD_DIR;

// Counts the plays of the error sound, known by its file's bytes.
struct ErrorSoundCounter : RecordingAudioDevice {
    std::string errorBytes;
    SampleHandle errorSample = 0;
    int errorPlays = 0;

    SampleHandle loadSample(const uint8_t* bytes, size_t size) override {
        const SampleHandle sample = RecordingAudioDevice::loadSample(bytes, size);
        if (std::string(reinterpret_cast<const char*>(bytes), size) == errorBytes) errorSample = sample;
        return sample;
    }
    void playChannel(int channel, SampleHandle sample, bool loop, int volume, int left, int right) override {
        if (sample != 0 && sample == errorSample) ++errorPlays;
        RecordingAudioDevice::playChannel(channel, sample, loop, volume, left, right);
    }
};

// Everything the restaurant keeps (the trace's fold of every object, the score, the stars and the
// guided day's step), taken at one frame.
class StateTakingHost : public HeadlessPlatform {
public:
    StateTakingHost(double frameMs, std::vector<ScriptEvent> script, std::unique_ptr<AudioDevice> audio,
                    uint64_t frame)
        : HeadlessPlatform(frameMs, std::move(script), nullptr, std::move(audio)), frame_(frame) {}
    void beginFrame(uint64_t frameIndex) override {
        HeadlessPlatform::beginFrame(frameIndex);
        if (frameIndex != frame_ || !G) return;
        CLevel* level = G->gameLoop.Level();
        if (!level) return;
        StateTrace trace;
        level->FoldState(trace);
        state = {trace.value(), Score, Stars, level->hintStep};
        for (const auto& table : level->tables) groupsSeated += table->Group() != nullptr;
        for (const auto& mark : level->RefusalMarks()) marksShowing += mark.ticks > 0;
        for (int i = 0; i < 7; ++i)
            if (CPeople* group = level->peopleList->Place(i)) shaking += group->RefusalShake() > 0;
        taken = true;
    }

    struct State {
        uint64_t trace = 0;
        int score = 0, stars = 0, hintStep = 0;
        bool operator==(const State&) const = default;
    } state;
    bool taken = false;
    int groupsSeated = 0, marksShowing = 0, shaking = 0;

private:
    uint64_t frame_;
};

// The start panel's Play, then a group dragged from the front of the queue to a point.
std::vector<ScriptEvent> play() {
    return {{200, ScriptKind::Move, 400, 430}, {202, ScriptKind::Down, 0, 0}, {204, ScriptKind::Up, 0, 0}};
}

void drag(std::vector<ScriptEvent>& script, uint64_t frame, int x0, int y0, int x1, int y1) {
    constexpr int kSteps = 12;
    script.push_back({frame, ScriptKind::Move, x0, y0});
    script.push_back({frame + 4, ScriptKind::Down, 0, 0});
    for (int i = 1; i <= kSteps; ++i)
        script.push_back({frame + 5 + i, ScriptKind::Move, x0 + (x1 - x0) * i / kSteps, y0 + (y1 - y0) * i / kSteps});
    script.push_back({frame + 8 + kSteps, ScriptKind::Up, 0, 0});
}

void click(std::vector<ScriptEvent>& script, uint64_t frame, int x, int y) {
    script.push_back({frame, ScriptKind::Move, x, y});
    script.push_back({frame + 2, ScriptKind::Down, 0, 0});
    script.push_back({frame + 4, ScriptKind::Up, 0, 0});
}

// The same pointer motion without a button: what the game does when nothing is asked of it.
std::vector<ScriptEvent> withoutButtons(std::vector<ScriptEvent> script, uint64_t from) {
    std::erase_if(script, [from](const ScriptEvent& e) {
        return e.frame >= from && (e.kind == ScriptKind::Down || e.kind == ScriptKind::Up);
    });
    return script;
}

struct RefusalFixture : ::testing::Test {
    std::string user;

    void SetUp() override {
        if (!fs::exists(kBuild + "/packs/1/0.qlp") || !fs::exists(kBuild + "/data/sounds/menu/error.ogg"))
            GTEST_SKIP() << "no content pack in " << kBuild;
        setDataDirectory(kBuild);
    }
    void TearDown() override { setDataDirectory("."); }

    struct Run {
        StateTakingHost::State state;
        int errorPlays = 0, groupsSeated = 0, marksShowing = 0, shaking = 0;
    };
    Run run(int day, std::vector<ScriptEvent> script, uint64_t stateFrame, const std::string& name) {
        user = ::testing::TempDir() + "/tw_refusal_" + name;
        fs::remove_all(user);
        fs::create_directories(user);
        writeFileAtomically(user + "/config.ini", "[CONFIG]\nFullScreen=0\nShowLogo=0\nShowFPS=0\n");
        auto audio = std::make_unique<ErrorSoundCounter>();
        audio->errorBytes = readWholeFile(kBuild + "/data/sounds/menu/error.ogg").value_or("");
        ErrorSoundCounter* sounds = audio.get();
        // Every run starts from what a new process has.
        Input = InputState{};
        resetAppState();
        ResetGameCounters();
        FrameStep = InterfaceStep = 0;
        Options options;
        options.headless = true;
        options.userDir = user;
        options.day = day;
        options.seed = 3;
        options.frames = static_cast<int>(stateFrame) + 2;
        StateTakingHost host(options.frameMs, std::move(script), std::move(audio), stateFrame);
        {
            Application app(options, host);
            EXPECT_EQ(app.run(), 0);
        }
        EXPECT_TRUE(host.taken) << name;
        return {host.state, sounds->errorPlays, host.groupsSeated, host.marksShowing, host.shaking};
    }
};

// Table numbers and places of the content's days: on the guided first day table 1 (the two
// seats at 375,285) is locked while the first guest (at 103,465) is taught to use table 2; on
// the second day a pair sits down at the table of four (520,275) and a group of three comes next;
// on the seventeenth the stations stand locked (the drink station at 765,185) while a full house
// is seated.
TEST_F(RefusalFixture, RefusedActionsAnswerAndChangeNothing) {
    struct Case {
        const char* name;
        int day;
        std::vector<ScriptEvent> script;
        uint64_t actionFrame;  // the refused action's first event
        bool drags;            // a group is let go (it shakes) rather than a click
    };
    std::vector<Case> cases;
    auto add = [&](const char* name, int day, std::vector<ScriptEvent> before, uint64_t frame, bool drags,
                   auto action) {
        Case c{name, day, std::move(before), frame, drags};
        action(c.script, frame);
        cases.push_back(std::move(c));
    };
    std::vector<ScriptEvent> pairSeated = play();
    drag(pairSeated, 950, 103, 465, 520, 275);
    add("a table the guided day has locked, clicked", 0, play(), 720, false,
        [](auto& s, uint64_t f) { click(s, f, 375, 285); });
    add("a group let go on a table the guided day has locked", 0, play(), 720, true,
        [](auto& s, uint64_t f) { drag(s, f, 103, 465, 375, 285); });
    add("a group of three let go on a table of two", 1, pairSeated, 3010, true,
        [](auto& s, uint64_t f) { drag(s, f, 103, 465, 375, 285); });
    add("a group let go on an occupied table", 1, pairSeated, 3010, true,
        [](auto& s, uint64_t f) { drag(s, f, 103, 465, 520, 275); });
    add("a locked station clicked", 16, play(), 1000, false, [](auto& s, uint64_t f) { click(s, f, 765, 185); });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t stateFrame = c.actionFrame + 30;  // the cross and the shake still show
        const Run refused = run(c.day, c.script, stateFrame, "refused");
        const Run untouched = run(c.day, withoutButtons(c.script, c.actionFrame), stateFrame, "untouched");
        EXPECT_EQ(refused.errorPlays, 1);
        EXPECT_EQ(untouched.errorPlays, 0);
        EXPECT_EQ(refused.marksShowing, 1);
        EXPECT_EQ(refused.shaking, c.drags ? 1 : 0);
        EXPECT_EQ(refused.groupsSeated, untouched.groupsSeated);
        EXPECT_EQ(refused.state, untouched.state);
    }
}

// The first player's name is required: Return on an empty name keeps the panel open, shakes it
// and plays the error sound; no profile is made.
TEST_F(RefusalFixture, AnEmptyFirstNameIsRefused) {
    const std::vector<ScriptEvent> script = {{150, ScriptKind::Char, 13, 0}};
    user = ::testing::TempDir() + "/tw_refusal_name";
    fs::remove_all(user);
    fs::create_directories(user);
    writeFileAtomically(user + "/config.ini", "[CONFIG]\nFullScreen=0\nShowLogo=0\nShowFPS=0\n");
    auto audio = std::make_unique<ErrorSoundCounter>();
    audio->errorBytes = readWholeFile(kBuild + "/data/sounds/menu/error.ogg").value_or("");
    ErrorSoundCounter* sounds = audio.get();
    Options options;
    options.headless = true;
    options.userDir = user;
    options.frames = 160;
    HeadlessPlatform host(options.frameMs, script, nullptr, std::move(audio));
    Application app(options, host);
    ASSERT_EQ(app.run(), 0);
    cEnterNamePanel& panel = G->menus.EnterNamePanel();
    EXPECT_TRUE(panel.isDisplayed());
    EXPECT_TRUE(panel.Accepting());
    EXPECT_GT(panel.RefusalShake(), 0);
    EXPECT_EQ(sounds->errorPlays, 1);
    EXPECT_EQ(G->settings.ProfileCount(), 0);
}

}  // namespace
