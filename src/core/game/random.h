#pragma once
// The game's random numbers: the runtime's rand(), seeded from the time (or from --seed).

// a + rand() % (b - a + 1); callers pass a <= b.
int RandomInRange(int a, int b);
// srand with the time, or with the seed of the command line when one was given.
void SeedRandomFromTime();
