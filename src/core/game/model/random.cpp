/*
 * Keeps one process-wide linear congruential state and an optional fixed seed; seeding from the
 * time uses the fixed seed instead whenever one is set.
 */
#include "game/model/random.h"

#include <ctime>

namespace {
uint32_t randomState = 1;
std::optional<uint32_t> fixedSeed;
}  // namespace

int RandomNumber() {
    randomState = randomState * 214013u + 2531011u;
    // Bits 16 to 30 of the state, so each result lies in 0..32767.
    return static_cast<int>((randomState >> 16) & 0x7FFFu);
}

void SeedRandom(uint32_t seed) { randomState = seed; }

int RandomInRange(int a, int b) { return a + RandomNumber() % (b - a + 1); }

void SetFixedRandomSeed(std::optional<uint32_t> seed) { fixedSeed = seed; }

void SeedRandomFromTime() { SeedRandom(fixedSeed ? *fixedSeed : static_cast<uint32_t>(std::time(nullptr))); }
