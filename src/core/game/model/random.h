#pragma once
// The game's random numbers: the runtime's rand(), seeded from the time (or from a fixed seed).
#include <optional>

// a + rand() % (b - a + 1); callers pass a <= b.
int RandomInRange(int a, int b);
// srand with the time, or with the fixed seed when one was set.
void SeedRandomFromTime();
// A fixed seed (the command line's) replaces the time in every later seeding.
void SetFixedRandomSeed(std::optional<unsigned> seed);
