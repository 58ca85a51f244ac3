#pragma once
// Game-wide counters written by the restaurant's objects and read by the loop and the interface.
#include <cstdint>

extern int Score;
extern int Goal;
extern int ExpertGoal;
extern int TotalScore;
extern int Stars;
extern int WorldIndex;
extern int LevelIndex;
extern int TablesServed;
extern int TablesLost;
extern int CarsServed;
extern int CarsLost;
extern int DaysPlayed;
extern int DaysPassed;
extern double SimulatedTicks;

// A running hash of the game state, folded in after every simulation step.
class StateTrace {
public:
    void fold(const void* bytes, std::size_t count);
    void foldValue(int64_t value) { fold(&value, sizeof value); }
    uint64_t value() const { return hash_; }
    void reset() { hash_ = kOffset; }

private:
    static constexpr uint64_t kOffset = 0xcbf29ce484222325ull;
    uint64_t hash_ = kOffset;
};

extern StateTrace Trace;
