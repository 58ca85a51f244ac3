#pragma once
// Game-wide counters written by the restaurant's objects and read by the loop and the interface.
#include <cstddef>
#include <cstdint>
#include <vector>

extern int Score;
extern int Goal;
extern int ExpertGoal;
extern int PreviousGoal;
extern int TotalScore;
extern int Stars;
extern int WorldIndex;
extern int LevelIndex;
extern int LossPenalty;       // taken off Score for an angry group, a lost call or car
extern double LevelClock;     // ticks left in the career day
extern double LevelDuration;  // the day's full length in ticks
extern double PaceFactor;     // multiplier of the restaurant's timers
extern double SceneFade;      // 255 = the restaurant fully visible
extern bool Paused;
extern bool ContinueRequest;
extern bool RestartRequest;
extern int ActionStreak[4];  // order taken, food delivered, payment collected, table cleaned
extern int StreakTarget[4];
extern int TablesServed;
extern int TablesLost;
extern int GroupsSeated;       // groups sat down at a table this day
extern int GroupsLostWaiting;  // of the tables lost, the groups that left the queue before sitting down
extern int CarsServed;
extern int CarsLost;
// Endless: the tables and cars lost in this shift. The shift turns TablesLost and CarsLost into lost
// stars as they happen and clears them; these keep the count for the run's summary.
extern int ShiftTablesLost;
extern int ShiftCarsLost;
extern int PendingUpgrade;  // endless: upgrade kind chosen in the panel, 0 = none
extern std::vector<int> EndlessGoalSteps;
extern int SelectedDay;  // flat career day chosen in the menus (0..59)

// What a game left for the main menu to finish when it appears again: a high-score entry, the
// career day to keep for a later resume (and the day to resume at), the saved day to drop.
extern bool HighScoreRequest;
extern bool KeepDayRequest;
extern bool DropSavedDayRequest;
extern int NextDayIndex;
// The running total holds a day played at the relaxed pace: it enters no high-score table.
extern bool RelaxedInScore;

extern double SimStep;   // length of the simulation step being run, at most 1 tick
extern bool RenderPass;  // true while drawing to the screen, false in the animation pass

// Run statistics reported by --summary.
extern int DaysPlayed;
extern int DaysPassed;
extern double SimulatedTicks;

// A running hash of the game state, folded in after every simulation step.
class StateTrace {
public:
    void fold(const void* bytes, std::size_t count);
    // One whole word at a time: a multiply and a shift mix it in (this runs for every value
    // of the state after every step).
    void foldValue(int64_t value) {
        hash_ = (hash_ ^ static_cast<uint64_t>(value)) * 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 29;
    }
    void foldReal(double value) { foldValue(static_cast<int64_t>(value * 1024.0)); }
    uint64_t value() const { return hash_; }
    void reset() { hash_ = kOffset; }

private:
    static constexpr uint64_t kOffset = 0xcbf29ce484222325ull;
    uint64_t hash_ = kOffset;
};

extern StateTrace Trace;

// Puts every counter back to its start value (tests and a new run).
void ResetGameCounters();
