/*
 * Wraps the C runtime rand(): a range comes from rand() modulo its span, and seeding uses the run
 * options' seed when there is one, otherwise the time.
 */
#include "game/random.h"

#include "app/application.h"

#include <cstdlib>
#include <ctime>

int RandomInRange(int a, int b) { return a + std::rand() % (b - a + 1); }

void SeedRandomFromTime() {
    const Options& options = runOptions();
    std::srand(options.seed ? *options.seed : static_cast<unsigned>(std::time(nullptr)));
}
