#pragma once
// The game loop: owns the running day and its particles, cuts each frame into simulation steps,
// decides how a day ends and moves between days.
#include "game/day/level.h"
#include "game/effects/game_particles.h"
#include "game/model/base.h"

#include <memory>
#include <string>

inline constexpr int kDaysPerWorld = 20;
inline constexpr int kWorlds = 3;

// The days of a career world: the records of its pack (career day numbers keep room for
// kDaysPerWorld a world, so never more), or kDaysPerWorld while the pack has not been read.
int CareerWorldDays(int world);

class CGameLoop : public CBase {
public:
    CGameLoop() = default;
    ~CGameLoop();
    int Load() override;
    void Update() override;
    void Draw() override;
    void Unload();

    // With a count above 0, a finished day continues by itself until that many were played.
    void SetDaysToPlay(int days) { daysToPlay_ = days; }
    // Nobody is there to press the results panel's button: the run presses it (with --days).
    void SetPressesForThePlayer(bool presses) { pressesForThePlayer_ = presses; }
    // The last of the days to play ended a world: the run ends once the story after it closes.
    bool QuitAfterStory() const { return quitAfterStory_; }
    void NextDay();
    void PreviousDay();

    // Cuts a frame's game time into steps of at most one tick; 0 gives one step of 0. Returns
    // the number of steps written (at most 8 for the longest frame).
    static int CutSteps(double frameStep, double* steps, int capacity);

    // Why the last day could not be built, handed out once; the shell reports it.
    bool TakeDayProblem(std::string& why);

    CLevel* Level() { return level.get(); }
    CGameParticles* Particles() { return particles.get(); }

    std::unique_ptr<CGameParticles> particles;
    std::unique_ptr<CLevel> level;
    bool levelLoaded = false;
    double endDelay = 0;
    bool goalPending = true;
    bool expertPending = true;

    // Exposed for the tests: the parts of Update.
    void CareerEndCheck();
    void CareerRestart();
    void EndlessCheck();
    void EndlessRestart();
    void DebugKeys();
    void ActionStreaks();
    void OpenGameOver(bool withSound);

private:
    void RestartDay();
    void ReturnToMenusIfNothingBuilt();
    void DebugRestart();
    void DebugNextDay();
    void DebugPreviousDay();
    void ClosePanelsForDebug();
    bool LastCareerDay() const { return WorldIndex == kWorlds - 1 && LevelIndex == CareerWorldDays(WorldIndex) - 1; }
    bool FadeBeforeRestart();
    void FillResults();
    void OnDayEnded(bool passed);
    void AutoContinue();
    void FoldTrace();

    bool autoContinuePending_ = false;
    bool pressesForThePlayer_ = true;
    int daysToPlay_ = -1;
    bool quitAfterStory_ = false;
    bool menusPending_ = false;
    int framesSinceEmptyLoad_ = 0;
    std::string dayProblem_;
};
