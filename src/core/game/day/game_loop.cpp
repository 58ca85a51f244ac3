/*
 * Runs one game day from loading to its end. Load builds the assets, the particles and the level,
 * after mapping a career day choice to a world and a day. Update cuts each frame's step into
 * pieces of one tick and a remainder, and advances the particles and the level piece by piece. It
 * then checks the career day's end or the endless goals and losses. The career end waits kEndDelay
 * ticks after the clock runs out and the level empties, then records the result, fills the results
 * panel and spends or earns stars. ContinueRequest and RestartRequest, raised outside the loop,
 * become RestartDay, NextDay or the game-over panel. A day that builds nothing is logged and sent
 * back to the menus a frame later. The debug keys drive the same paths.
 */
#include "game/day/game_loop.h"

#include "audio/sound.h"
#include "base/app_state.h"
#include "base/log.h"
#include "base/score_math.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/timer.h"
#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "game/model/random.h"
#include "platform/process_memory.h"
#include "resources/resource_manager.h"
#include "settings/settings.h"

#include <algorithm>

#include <algorithm>

// Global view of the loop's particles for code outside the loop; it is null whenever they are not
// loaded.
CGameParticles* GameParticles = nullptr;

namespace {
// Ticks waited after the clock reaches zero and the level empties before the day's result is
// shown.
constexpr double kEndDelay = 300;
// Where the goal, expert and streak effects are spawned.
const Point2D kScreenCentre(400, 300);
// Most pieces one frame's step is cut into; a longer step puts all the rest in the last piece.
constexpr int kMaxSteps = 16;
}  // namespace

// Releases the level before the particles, then clears GameParticles, which pointed at the
// released particles.
CGameLoop::~CGameLoop() {
    logWrite("\n--- ~CGameLoop() ---\n");
    level.reset();
    particles.reset();
    GameParticles = nullptr;
    logWrite("release\n");
    logWrite("end destructor\n");
}

// A pack with fewer records than kDaysPerWorld shortens the world to its record count; a count of
// zero or below gives kDaysPerWorld.
int CareerWorldDays(int world) {
    const int records = Services->resources.getLevelCount(LevelPackPath(false, world));
    return records > 0 ? std::min(records, kDaysPerWorld) : kDaysPerWorld;
}

// World and day are set before level->Load runs, and GameParticles is published only after it; the
// progress values climb from 10 to 255 as the steps finish.
int CGameLoop::Load() {
    levelLoaded = true;
    Services->loading.Progress(10);
    Services->input.resetTypedBuffer();
    Services->hud.SetUpForMode(PlayMode == 1);
    SeedRandomFromTime();
    Services->loading.Progress(20);
    Services->initGame.LoadGameTexts();
    Services->initGame.AcquireGameAssets();
    Services->loading.Progress(100);
    Services->initGame.LoadFonts();
    Services->loading.Progress(150);
    particles = std::make_unique<CGameParticles>();
    particles->Load();
    Services->loading.Progress(200);
    level = std::make_unique<CLevel>();
    // SelectedDay is a flat day number: a negative one counts as day 0, and one past the last day
    // clamps to the last day of the last world. With the 20 days per world of CurrentCareerDay, 47
    // gives world 2, day 7 (both 0-based).
    if (PlayMode == 0) {
        const int day = SelectedDay < 0 ? 0 : SelectedDay;
        if (day >= kWorlds * kDaysPerWorld) {
            WorldIndex = kWorlds - 1;
            LevelIndex = kDaysPerWorld - 1;
        } else {
            WorldIndex = day / kDaysPerWorld;
            LevelIndex = day % kDaysPerWorld;
        }
    }
    // Every per-day flag is reset before the level loads, so a reload inherits no pending menu
    // switch and no reached goal.
    endDelay = 0;
    goalPending = expertPending = true;
    autoContinuePending_ = false;
    menusPending_ = false;
    framesSinceEmptyLoad_ = 0;
    level->Load();
    GameParticles = particles.get();
    Services->loading.Progress(255);
    // May mark the load as failed and schedule the return to the menus; Load still returns 0.
    ReturnToMenusIfNothingBuilt();
    return 0;
}

void CGameLoop::Unload() {
    // Nothing to release when no level was loaded and nothing remains, so repeated calls do
    // nothing.
    if (!levelLoaded && !level && !particles) return;
    // Assets are released only while Services exists.
    if (Services) Services->initGame.ReleaseGameAssets();
    GameParticles = nullptr;
    particles.reset();
    level.reset();
    levelLoaded = false;
}

// A day without a record has no waiter, kitchen or queue: the game cannot run it. The switch
// back to the menus is asked for by the next frame's update, so the frame that loaded finishes.
void CGameLoop::ReturnToMenusIfNothingBuilt() {
    if (level && level->Built()) return;
    // An empty build problem from the level falls back to a generic reason, so dayProblem_ is
    // never empty after a failed build.
    dayProblem_ = level && !level->BuildProblem().empty() ? level->BuildProblem() : "the day has no record";
    logWrite("Game: the day cannot be built (%s), back to the menus\n", dayProblem_.c_str());
    // With levelLoaded false, Update never steps the unbuilt level.
    levelLoaded = false;
    menusPending_ = true;
}

// Hands the last build problem to the caller once; true only when there was one, after which none
// is held.
bool CGameLoop::TakeDayProblem(std::string& why) {
    if (dayProblem_.empty()) return false;
    // The swap moves the text out; the clear drops whatever the caller's string held before.
    why.swap(dayProblem_);
    dayProblem_.clear();
    return true;
}

// Cuts a frame step into whole ticks and a remainder, at most capacity pieces. Example: 2.5 gives
// 1, 1, 0.5; 0.4 gives 0.4; 1 gives 1; with capacity 16, 20 gives fifteen 1s and a 5.
int CGameLoop::CutSteps(double frameStep, double* steps, int capacity) {
    int n = 0;
    double rest = frameStep;
    while (rest > 1 && n < capacity - 1) {
        steps[n++] = 1;
        rest -= 1;
    }
    steps[n++] = rest;
    return n;
}

void CGameLoop::Update() {
    // A failed load waits one frame: the first call only counts, the second sets AppMode 0 and
    // asks for the mode switch.
    if (menusPending_) {
        if (framesSinceEmptyLoad_++ == 0) return;
        menusPending_ = false;
        framesSinceEmptyLoad_ = 0;
        AppMode = 0;
        ModeSwitchPending = true;
        return;
    }
    DebugKeys();
    if (autoContinuePending_) AutoContinue();
    // While paused, only the typed codes and the automatic continue run; no tick advances and no
    // end check happens.
    if (Paused) return;
    ActionStreaks();
    double steps[kMaxSteps];
    const int count = CutSteps(FrameStep, steps, kMaxSteps);
    // Each piece sets SimStep for the particles and the level, adds to SimulatedTicks and feeds
    // Trace, so the trace sees every piece.
    for (int i = 0; i < count; ++i) {
        SimStep = steps[i];
        particles->Update();
        if (levelLoaded && level) level->Update();
        SimulatedTicks += SimStep;
        FoldTrace();
    }
    // End checks run once per frame after all pieces; PlayMode 0 is the career, any other value
    // the endless game.
    if (PlayMode == 0) {
        CareerEndCheck();
        CareerRestart();
    } else {
        EndlessCheck();
        EndlessRestart();
    }
}

void CGameLoop::FoldTrace() {
    // Feeds the day's counters and the level's state into Trace after each simulated piece.
    Trace.foldValue(Score);
    Trace.foldValue(Goal);
    Trace.foldValue(Stars);
    Trace.foldReal(LevelClock);
    Trace.foldReal(PaceFactor);
    Trace.foldValue(TablesServed);
    Trace.foldValue(TablesLost);
    Trace.foldValue(CarsServed);
    Trace.foldValue(CarsLost);
    if (level) level->FoldState(Trace);
}

void CGameLoop::ActionStreaks() {
    // Each of the four streaks that reached its target is reset and spawns effect 4 + i with the
    // combo sound; streak 2 spawns effect 6.
    for (int i = 0; i < 4; ++i) {
        if (ActionStreak[i] < StreakTarget[i]) continue;
        ActionStreak[i] = 0;
        particles->Spawn(4 + i, kScreenCentre);
        Services->sound.play("combo_action");
    }
}

void CGameLoop::FillResults() {
    // Shows the six counters in slot order, then stops time: FrameStep 0 and Paused keep Update
    // from advancing the day behind the panel.
    ResultsPanel& panel = Services->hud.Results();
    panel.ShowAndEnable();
    panel.PrepareAppearance();
    const int values[6] = {TablesServed, TablesLost, CarsServed, CarsLost, Score, TotalScore};
    for (int i = 0; i < 6; ++i) panel.SetText(i, values[i]);
    panel.ShowTexts(true);
    FrameStep = 0;
    Paused = true;
}

void CGameLoop::OpenGameOver(bool withSound) {
    // Reuses the results layout but hides the medal, the counters and every button but Quit,
    // leaving the game-over logo.
    FillResults();
    ResultsPanel& panel = Services->hud.Results();
    panel.ShowElement("Medal", false);
    panel.ShowTexts(false);
    for (const char* hidden : {"ButtonContinue", "ButtonTryAgain", "Logo_LC", "Logo_TA"})
        panel.ShowElement(hidden, false);
    panel.ShowElement("ButtonQuit", true);
    panel.ShowElement("Logo_GO", true);
    if (withSound) Services->sound.play("game_over");
}

void CGameLoop::CareerEndCheck() {
    // Runs only with AppMode 1 and a level.
    if (AppMode != 1 || !level) return;
    // The goal and expert effects fire once per day; the pending flags are set again on restart,
    // next day and continue.
    if (goalPending && Score >= Goal) {
        goalPending = false;
        particles->Spawn(2, kScreenCentre);
        Services->sound.play("goal");
    }
    if (expertPending && Score >= ExpertGoal) {
        expertPending = false;
        particles->Spawn(3, kScreenCentre);
        Services->sound.play("expert");
    }
    // The day ends when the clock has run out and the level is empty. endDelay then adds each
    // frame's step: at FrameStep 1 it passes 300 on the 301st frame, and the results show on the
    // 302nd.
    if (!(LevelClock <= 0 && level->IsEmpty())) return;
    if (endDelay <= kEndDelay) {
        endDelay += FrameStep;
        return;
    }
    // FillResults below pauses the game and Update skips this check while paused, so each day end
    // is recorded once.
    if (!ContinueRequest && !Paused) {
        const bool passed = Score >= Goal;
        // Only a passed day adds its score to TotalScore.
        if (passed) TotalScore = addScores(TotalScore, Score);
        // The result is stored under the flat career day, passed or not.
        Services->settings.RecordDayResult(WorldIndex * kDaysPerWorld + LevelIndex, Score, passed, Score >= ExpertGoal);
        FillResults();
        ResultsPanel& panel = Services->hud.Results();
        if (passed) {
            panel.ShowElement("ButtonContinue", true);
            panel.ShowElement("Logo_LC", true);
            for (const char* hidden : {"ButtonTryAgain", "ButtonQuit", "Logo_TA", "Logo_GO"})
                panel.ShowElement(hidden, false);
            const bool expert = Score >= ExpertGoal;
            panel.ShowElement("Medal", expert);
            // An expert result earns back a star, up to 3.
            if (expert && Stars < 3) ++Stars;
            Services->sound.play("level_good");
            logWrite("Day %d of world %d complete: %d of %d\n", LevelIndex + 1, WorldIndex + 1, Score, Goal);
        } else {
            panel.ShowElement("Medal", false);
            // A failed day costs a star; falling below zero opens the game-over panel instead of
            // offering a retry.
            --Stars;
            if (Stars < 0) {
                OpenGameOver(true);
                logWrite("Game over on day %d of world %d: %d of %d\n", LevelIndex + 1, WorldIndex + 1, Score, Goal);
            } else {
                for (const char* hidden : {"ButtonContinue", "ButtonQuit", "Logo_LC", "Logo_GO", "Text_NeedScore"})
                    panel.ShowElement(hidden, false);
                panel.ShowElement("ButtonTryAgain", true);
                panel.ShowElement("Logo_TA", true);
                Services->sound.play("level_bad");
                logWrite("Day %d of world %d failed: %d of %d\n", LevelIndex + 1, WorldIndex + 1, Score, Goal);
            }
        }
        logWrite("Tables: %d served, %d lost (%d of them in the queue), %d seated; cars: %d served, %d lost\n",
                 TablesServed, TablesLost, GroupsLostWaiting, GroupsSeated, CarsServed, CarsLost);
        if (level)
            logWrite("Quiet: at most %.0f seconds with nothing to do\n", level->LongestQuietTicks() / kTicksPerSecond);
        // Runs for every recorded day end, passed or failed, game over included.
        OnDayEnded(passed);
    }
    // A score under the goal replays the day; otherwise the next day is built.
    if (ContinueRequest) {
        endDelay = 0;
        goalPending = expertPending = true;
        if (Score < Goal)
            RestartDay();
        else
            NextDay();
        ContinueRequest = false;
    }
}

// Statistics of the run, and the unattended continue of --days.
void CGameLoop::OnDayEnded(bool passed) {
    // Counts every day end; the rest matters only for a run with a set number of days (daysToPlay_
    // above zero).
    ++DaysPlayed;
    if (passed) ++DaysPassed;
    if (daysToPlay_ <= 0) return;
    // A passed last day of a world is followed by its story: the run goes on until it closes.
    const bool storyFollows = PlayMode == 0 && passed && LevelIndex == CareerWorldDays(WorldIndex) - 1;
    if (DaysPlayed >= daysToPlay_ && storyFollows) quitAfterStory_ = true;
    // The run also ends as soon as the stars are gone; otherwise, when the run presses for the
    // player, the results button is pressed on the next Update.
    if ((DaysPlayed >= daysToPlay_ && !storyFollows) || Stars < 0)
        platform().postQuit();
    else if (pressesForThePlayer_)
        autoContinuePending_ = true;
}

// A run without a player: the results panel's button is pressed for it once the panel shows.
void CGameLoop::AutoContinue() {
    autoContinuePending_ = false;
    Services->hud.Results().PressForThePlayer();
}

bool CGameLoop::FadeBeforeRestart() {
    // With stars at zero or below the restart goes ahead without fading; otherwise SceneFade falls
    // by the escape fade speed each frame until it reaches 0.
    if (Stars <= 0) return true;
    if (SceneFade > 0) SceneFade -= InterfaceStep * Services->hud.EscapeFadeSpeed();
    if (SceneFade > 0) return false;
    SceneFade = 0;
    return true;
}

void CGameLoop::CareerRestart() {
    if (!RestartRequest) return;
    if (!FadeBeforeRestart()) return;
    // A career restart costs a star, the same as a failed day.
    --Stars;
    goalPending = expertPending = true;
    RestartRequest = false;
    // The game is over: the day is not built again under the game-over panel.
    if (Stars < 0)
        OpenGameOver(false);
    else
        RestartDay();
}

// An endless restart costs no star; there only lost tables and cars take stars.
void CGameLoop::EndlessRestart() {
    if (!RestartRequest) return;
    if (!FadeBeforeRestart()) return;
    goalPending = expertPending = true;
    RestartRequest = false;
    if (Stars < 0)
        OpenGameOver(false);
    else
        RestartDay();
}

void CGameLoop::EndlessCheck() {
    // In the endless game the running score is the total.
    TotalScore = Score;
    // An upgrade chosen on the panel is applied here, once.
    if (PendingUpgrade != 0) {
        if (level) level->ApplyUpgrade(PendingUpgrade);
        PendingUpgrade = 0;
    }
    // Reaching the goal raises it by the next step; the last step is kept and repeats, and only
    // one step is taken per frame. Example: steps {100, 150} from goal 200 give 300, then 450,
    // 600, 750.
    if (Score >= Goal) {
        Services->hud.IncrementStepCounter();
        PreviousGoal = Goal;
        if (!EndlessGoalSteps.empty()) {
            Goal += EndlessGoalSteps.front();
            if (EndlessGoalSteps.size() > 1) EndlessGoalSteps.erase(EndlessGoalSteps.begin());
        }
        // A goal step earns an upgrade point; the player opens the panel from the blinking button.
        Services->hud.GrantUpgradePoint();
        Services->sound.play("upgrade");
        if (level && level->peopleList) level->peopleList->AddColour();
        // The endless day is built once: its memory is sampled as its goals are reached.
        logWrite("Memory when the endless goal of %d was reached: %ld KiB at the peak\n", PreviousGoal,
                 peakResidentKiB());
    }
    // Each lost table or car costs a star; the counters move to the shift totals and are cleared,
    // so each loss is charged once.
    Stars -= TablesLost;
    ShiftTablesLost += TablesLost;
    TablesLost = 0;
    Stars -= CarsLost;
    ShiftCarsLost += CarsLost;
    CarsLost = 0;
    // The Displayed check keeps the game-over panel from opening again while it shows.
    if (Stars < 0 && AppMode == 1 && !Services->hud.Results().Displayed()) {
        OpenGameOver(true);
        OnDayEnded(false);
    }
}

void CGameLoop::RestartDay() {
    endDelay = 0;
    // SceneFade 255 removes the dark overlay that the fade before a restart built up.
    SceneFade = 255;
    if (level) level->Restart();
    // A restarted day is checked like a loaded one and goes back to the menus if it cannot be
    // built.
    ReturnToMenusIfNothingBuilt();
}

void CGameLoop::NextDay() {
    ++LevelIndex;
    // Past a world's last day the next world starts; past the last world the career wraps to world
    // 0, day 0 and returns to the menus without building a day.
    if (LevelIndex >= CareerWorldDays(WorldIndex)) {
        LevelIndex = 0;
        ++WorldIndex;
        if (WorldIndex > kWorlds - 1) {
            WorldIndex = LevelIndex = 0;
            AppMode = 0;
            ModeSwitchPending = true;
            return;
        }
    }
    RestartDay();
}

void CGameLoop::PreviousDay() {
    // Before a world's first day comes the previous world's last day; before the first world it
    // stays on world 0, day 0.
    --LevelIndex;
    if (LevelIndex < 0) {
        --WorldIndex;
        if (WorldIndex < 0)
            WorldIndex = LevelIndex = 0;
        else
            LevelIndex = CareerWorldDays(WorldIndex) - 1;
    }
    RestartDay();
}

void CGameLoop::Draw() {
    RenderPass = true;
    if (level) level->Draw();
    if (particles) particles->Draw();
    // Puts 255 - SceneFade in the top byte of the fill colour, the rest zero; at SceneFade 255
    // nothing is drawn.
    if (255 - SceneFade > 0) Services->render.fillScreen(static_cast<uint32_t>(255 - SceneFade) << 24);
}

void CGameLoop::ClosePanelsForDebug() {
    // The debug jumps close every panel, clear the effects and re-arm the goal effects before
    // changing the day.
    goalPending = expertPending = true;
    Services->hud.CloseStartPanel();
    Services->hud.CloseEscapePanel();
    Services->hud.Results().Close();
    if (particles) particles->ClearAll();
}

void CGameLoop::DebugRestart() {
    ClosePanelsForDebug();
    RestartDay();
}

void CGameLoop::DebugNextDay() {
    ClosePanelsForDebug();
    NextDay();
}

void CGameLoop::DebugPreviousDay() {
    ClosePanelsForDebug();
    PreviousDay();
}

namespace {

// Moves the mood of every table's group and of peopleList by delta.
void changeMoods(CLevel& level, int delta) {
    for (auto& table : level.tables)
        if (CPeople* group = table->Group()) group->SetMood(group->Mood() + delta);
    if (level.peopleList) level.peopleList->ChangeMood(delta, true);
}

void changeChairFactors(CLevel& level, int delta) {
    for (auto& table : level.tables)
        for (auto& chair : table->Chairs()) chair->ChangeBonusFactor(delta);
}

}  // namespace

void CGameLoop::DebugKeys() {
    GE_Input& in = Services->input;
    const bool career = PlayMode == 0;
    bool matched = false;
    // Every match is remembered, so the cheat sound plays once after all checks.
    auto code = [&](const char* text) {
        const bool hit = in.matchTypedCode(text);
        matched = matched || hit;
        return hit;
    };
    // With DebugCheats the short keys work; without it only the long typed codes do, a smaller
    // set. Day jumps need the career, and forward jumps stop at the last career day.
    if (DebugCheats) {
        if (code("1") && level) changeMoods(*level, -1);
        if (code("2") && level) changeMoods(*level, +1);
        if (code("3") && level) changeChairFactors(*level, -1);
        if (code("4") && level) changeChairFactors(*level, +1);
        if (code("5")) LevelClock = std::max(0.0, LevelClock - kTicksPerSecond);
        if (code("6")) LevelClock = std::min(LevelDuration, LevelClock + kTicksPerSecond);
        // The pace steps by 0.1 and never goes below 0.
        if (code("7")) PaceFactor = PaceFactor - 0.1 < 0 ? 0 : PaceFactor - 0.1;
        if (code("8")) PaceFactor += 0.1;
        // Back to the day's own pace: a day pace of 10 gives PaceFactor 1.
        if (code("U") && level) PaceFactor = level->DayPace() / 10;
        if (code("R")) DebugRestart();
        if (code("N") && career && !LastCareerDay()) DebugNextDay();
        if (code("B") && career) DebugPreviousDay();
        if (code("M") && career && !LastCareerDay()) {
            // Counts the day as passed at the goal score before moving on.
            TotalScore = addScores(TotalScore, Goal);
            DebugNextDay();
        }
        if (code("G")) Score = Goal;
        if (code("E")) Score = ExpertGoal;
        if (code("T")) LevelClock = 0;
        if (code("H") && level) level->NextHint();
        if (code("J") && level) level->PreviousHint();
        if (code("L")) ++Stars;
        if (code("K")) --Stars;
    } else {
        if (code("QORVELM") && career && !LastCareerDay()) DebugNextDay();
        if (code("ZUMBRAT") && career) DebugPreviousDay();
        if (code("KLOPWIDGER") && career && !LastCareerDay()) {
            TotalScore = addScores(TotalScore, Goal);
            DebugNextDay();
        }
        if (code("MIRVOSTAPEX")) Score = Goal;
        if (code("BRONQUILTASEV")) Score = ExpertGoal;
        if (code("VESKARDO")) LevelClock = 0;
        if (code("GULFIMPERA")) ++Stars;
    }
    if (matched) Services->sound.play("cheat");
}
