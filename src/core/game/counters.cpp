/*
 * Defines the game-wide counters and the state trace, whose fold mixes each byte, in order, into a
 * 64-bit running hash by XOR and then multiply.
 */
#include "game/counters.h"

int Score = 0;
int Goal = 0;
int ExpertGoal = 0;
int TotalScore = 0;
int Stars = 0;
int WorldIndex = 0;
int LevelIndex = 0;
int TablesServed = 0;
int TablesLost = 0;
int CarsServed = 0;
int CarsLost = 0;
int DaysPlayed = 0;
int DaysPassed = 0;
double SimulatedTicks = 0;
StateTrace Trace;

void StateTrace::fold(const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        hash_ ^= p[i];
        hash_ *= 0x100000001b3ull;  // FNV-1a
    }
}
