#include "game/model/random.h"

#include <cstdlib>
#include <ctime>

namespace {
std::optional<unsigned> fixedSeed;
}

int RandomInRange(int a, int b) { return a + std::rand() % (b - a + 1); }

void SetFixedRandomSeed(std::optional<unsigned> seed) { fixedSeed = seed; }

void SeedRandomFromTime() { std::srand(fixedSeed ? *fixedSeed : static_cast<unsigned>(std::time(nullptr))); }
