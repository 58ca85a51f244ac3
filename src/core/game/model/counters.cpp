/*
 * Defines the game-wide counters with their start values, and the trace's byte-by-byte fold.
 * ResetGameCounters writes those same start values back and resets the trace hash, so a new run or
 * a test starts from a known state.
 */
#include "game/model/counters.h"

int Score = 0;
int Goal = 0;
int ExpertGoal = 0;
int PreviousGoal = 0;
int TotalScore = 0;
int Stars = 0;
int WorldIndex = 0;
int LevelIndex = 0;
int LossPenalty = 0;
double LevelClock = 0;
double LevelDuration = 0;
double PaceFactor = 1.0;
double SceneFade = 255.0;
bool Paused = false;
bool ContinueRequest = false;
bool RestartRequest = false;
int ActionStreak[4] = {};
int StreakTarget[4] = {100, 100, 100, 100};
int TablesServed = 0;
int TablesLost = 0;
int GroupsSeated = 0;
int GroupsLostWaiting = 0;
int CarsServed = 0;
int CarsLost = 0;
int ShiftTablesLost = 0;
int ShiftCarsLost = 0;
int PendingUpgrade = 0;
std::vector<int> EndlessGoalSteps;
int SelectedDay = 0;
bool HighScoreRequest = false;
bool KeepDayRequest = false;
bool DropSavedDayRequest = false;
int NextDayIndex = 0;
double SimStep = 0;
bool RenderPass = false;
int DaysPlayed = 0;
int DaysPassed = 0;
double SimulatedTicks = 0;
StateTrace Trace;
bool RelaxedInScore = false;

// Mixes one byte at a time, xor then multiply, so any object's raw bytes can be folded in.
void StateTrace::fold(const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        hash_ ^= p[i];
        hash_ *= 0x100000001b3ull;  // FNV-1a
    }
}

void ResetGameCounters() {
    // Each value here must match the definition above; a new counter needs a line here too.
    Score = Goal = ExpertGoal = PreviousGoal = TotalScore = Stars = 0;
    WorldIndex = LevelIndex = LossPenalty = 0;
    LevelClock = LevelDuration = 0;
    PaceFactor = 1.0;
    SceneFade = 255.0;
    Paused = ContinueRequest = RestartRequest = false;
    for (int i = 0; i < 4; ++i) {
        ActionStreak[i] = 0;
        StreakTarget[i] = 100;
    }
    TablesServed = TablesLost = GroupsSeated = GroupsLostWaiting = CarsServed = CarsLost = 0;
    ShiftTablesLost = ShiftCarsLost = 0;
    PendingUpgrade = 0;
    EndlessGoalSteps.clear();
    SelectedDay = 0;
    HighScoreRequest = KeepDayRequest = DropSavedDayRequest = false;
    NextDayIndex = 0;
    RelaxedInScore = false;
    SimStep = 0;
    RenderPass = false;
    DaysPlayed = DaysPassed = 0;
    SimulatedTicks = 0;
    // The hash returns to its start, so runs begun from a reset fold alike.
    Trace.reset();
}
