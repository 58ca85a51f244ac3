#pragma once
// The game's own random numbers: the classic linear congruential rand() recurrence (state times
// 214013 plus 2531011, results 0..32767), so a seeded run draws the same numbers on every
// system. Seeded from the time, or from a fixed seed (the command line's).
#include <cstdint>
#include <optional>

// The next number, 0..32767.
int RandomNumber();
// Restarts the sequence from a seed.
void SeedRandom(uint32_t seed);
// a + RandomNumber() % (b - a + 1); callers pass a <= b.
int RandomInRange(int a, int b);
// Seeds with the time, or with the fixed seed when one was set.
void SeedRandomFromTime();
// A fixed seed replaces the time in every later seeding.
void SetFixedRandomSeed(std::optional<uint32_t> seed);
