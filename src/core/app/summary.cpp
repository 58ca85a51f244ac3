/*
 * Formats end-of-run counters from the global state as a single-line JSON object: frames,
 * simulated ticks, mode, world and day, scores and goals, stars, served and lost tables and cars,
 * days played and passed, and the trace value as 16 zero-padded hex digits.
 */
#include "app/summary.h"

#include "base/app_state.h"
#include "game/model/counters.h"

#include <cinttypes>
#include <cstdio>

std::string summaryJson(uint64_t frames) {
    const char* mode = AppMode == 0 ? "menus" : (PlayMode == 0 ? "career" : "endless");
    // An endless shift turns its losses into stars as they happen; its own count is kept aside.
    const bool endless = AppMode != 0 && PlayMode == 1;
    // Only a running endless shift reports its shift counters; in the menus and in career the
    // day's TablesLost and CarsLost are used.
    const int tablesLost = endless ? ShiftTablesLost : TablesLost;
    const int carsLost = endless ? ShiftCarsLost : CarsLost;
    char buffer[1024];
    // %.0f prints the tick count without a fraction, and snprintf cuts the text at the buffer's
    // size rather than write past it.
    std::snprintf(buffer, sizeof buffer,
                  "{\"frames\":%" PRIu64
                  ",\"ticks\":%.0f,\"mode\":\"%s\",\"world\":%d,\"day\":%d,\"score\":%d,"
                  "\"goal\":%d,\"expert_goal\":%d,\"total_score\":%d,\"stars\":%d,\"tables_served\":%d,"
                  "\"tables_lost\":%d,\"cars_served\":%d,\"cars_lost\":%d,\"days_played\":%d,\"days_passed\":%d,"
                  "\"trace\":\"%016" PRIx64 "\"}",
                  frames, SimulatedTicks, mode, WorldIndex, LevelIndex, Score, Goal, ExpertGoal, TotalScore, Stars,
                  TablesServed, tablesLost, CarsServed, carsLost, DaysPlayed, DaysPassed, Trace.value());
    return buffer;
}
