#pragma once
// The one JSON line that --summary prints at exit.
#include <cstdint>
#include <string>

std::string summaryJson(uint64_t frames);
