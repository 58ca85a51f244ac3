#include "game/data/day_plan.h"

#include "base/log.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kMaxCustomerType = 4;
constexpr int kMaxColour = 6;

int clampLogged(int value, int low, int high, const char* what, int& corrections) {
    if (value >= low && value <= high) return value;
    const int fixed = value < low ? low : high;
    logWrite("Level record: %s %d out of %d..%d, using %d\n", what, value, low, high, fixed);
    ++corrections;
    return fixed;
}

void planTables(const DayRecord& r, DayPlan& plan, int& corrections) {
    int count = r.tableCount;
    if (count > kRecordTables) {
        logWrite("Level record: %d tables, only %d used\n", count, kRecordTables);
        ++corrections;
        count = kRecordTables;
    }
    for (int i = 0; i < count; ++i) {
        const TableRecord& t = r.tables[i];
        if (t.placed > 1) continue;  // not created by design
        const int number = i + 1;
        if (number > kMaxTableNumber) {
            logWrite("Level record: table %d skipped (tables are numbered 1 to %d)\n", number, kMaxTableNumber);
            ++corrections;
            continue;
        }
        if (t.seats != 2 && t.seats != 4 && t.seats != 6) {
            logWrite("Level record: table %d skipped (%d seats)\n", number, t.seats);
            ++corrections;
            continue;
        }
        const GridCell cell(t.column, t.row);
        if (!CellInsideGrid(cell)) {
            logWrite("Level record: table %d skipped (cell %d,%d outside the grid)\n", number, t.column, t.row);
            ++corrections;
            continue;
        }
        PlannedTable table;
        table.number = number;
        table.reserve = t.placed == 0;
        table.style = t.style > 0 ? t.style - 1 : 0;
        table.seats = t.seats;
        for (int s = 0; s < kTableSeatColours; ++s)
            table.colours[s] = clampLogged(t.colours[s], 0, kMaxColour, "chair colour", corrections);
        table.cell = cell;
        plan.tables.push_back(table);
    }
}

void planGroups(const DayRecord& r, DayPlan& plan, int& corrections) {
    int count = r.groupCount;
    if (count > kRecordGroups) {
        logWrite("Level record: %d groups, only %d used\n", count, kRecordGroups);
        ++corrections;
        count = kRecordGroups;
    }
    for (int i = 0; i < count; ++i) {
        const GroupRecord& g = r.groups[i];
        if (g.people == 0) {
            logWrite("Level record: group %d skipped (no people)\n", i);
            ++corrections;
            continue;
        }
        PlannedGroup group;
        group.people = clampLogged(g.people, 1, kGroupPeople, "group size", corrections);
        group.arrivalSeconds = g.arrival;
        for (int p = 0; p < group.people; ++p) {
            group.types[p] = clampLogged(g.types[p], 0, kMaxCustomerType, "customer type", corrections);
            group.colours[p] = clampLogged(g.colours[p], 0, kMaxColour, "customer colour", corrections);
        }
        group.wish1 = g.wish1 != 0;
        group.wish1Seconds = g.wish1Seconds;
        group.wish2 = g.wish2 != 0;
        group.wish2Seconds = g.wish2Seconds;
        plan.groups.push_back(group);
    }
}

}  // namespace

DayPlan PlanDay(const DayRecord& r, int* correctionsOut) {
    int corrections = 0;
    DayPlan plan;
    plan.worldSkin = r.worldSkin;
    plan.pace = std::isfinite(r.pace) ? r.pace : 10.0;
    if (!std::isfinite(r.pace)) {
        logWrite("Level record: pace is not a number, using 10\n");
        ++corrections;
    }
    plan.daySeconds = r.daySeconds;
    plan.goal = r.goal;
    plan.expertGoal = r.expertGoal;
    plan.lossPenalty = r.lossPenalty;
    plan.hasPodium = r.hasPodium != 0;
    plan.hasDrinkStation = r.hasDrinkStation != 0;
    plan.hasSnackStation = r.hasSnackStation != 0;
    plan.hasPhone = r.hasPhone != 0;
    plan.hasDrive = r.hasDrive != 0;
    plan.startMood = clampLogged(r.startMood, 1, 9, "start mood", corrections);
    planTables(r, plan, corrections);
    planGroups(r, plan, corrections);
    for (const CallRecord& c : r.calls)
        if (c.size != 0) plan.calls.push_back({c.seconds, c.size, c.table});
    for (const CarRecord& c : r.cars)
        if (c.seconds != 0) plan.carSeconds.push_back(c.seconds);
    std::memcpy(plan.walkGrid, r.walkGrid, kWalkGridSize);
    if (correctionsOut) *correctionsOut = corrections;
    return plan;
}
