/*
 * Turns a level's DayRecord into the DayPlan the day runs on, and separately reports the first
 * invalid field of a record as text. PlanDay never rejects a record: each out-of-range value is
 * clamped to its bound or its table or group is skipped, with every change logged and counted in
 * the optional corrections count. DayRecordProblem checks the same ranges in the same order and
 * returns an empty string when it finds nothing. The two differ in places: a chair or customer
 * colour out of range is a problem for DayRecordProblem but is clamped by PlanDay, and only
 * DayRecordProblem checks that a call names a placed table.
 */
#include "game/data/day_plan.h"

#include "base/log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kMaxCustomerType = 4;
constexpr int kMaxColour = 6;
constexpr int kWorldSkins = 3;                  // picture sets under data/game/worlds/1 to 3
constexpr int kMaxDaySeconds = 3600;            // an hour; the longest day of the packs is ten minutes
constexpr double kMinPace = 1, kMaxPace = 100;  // tenths: a tenth to ten times the normal pace

// In-range values pass unchanged; others snap to the nearer bound. Example: start mood 12 with
// bounds 1..9 becomes 9, one log line is written and corrections grows by 1.
int clampLogged(int value, int low, int high, const char* what, int& corrections) {
    if (value >= low && value <= high) return value;
    const int fixed = value < low ? low : high;
    logWrite("Level record: %s %d out of %d..%d, using %d\n", what, value, low, high, fixed);
    ++corrections;
    return fixed;
}

double clampPace(double pace, int& corrections) {
    // NaN and infinities fall back to 10 tenths, the normal pace.
    if (!std::isfinite(pace)) {
        logWrite("Level record: pace is not a number, using 10\n");
        ++corrections;
        return 10.0;
    }
    if (pace >= kMinPace && pace <= kMaxPace) return pace;
    const double fixed = pace < kMinPace ? kMinPace : kMaxPace;
    logWrite("Level record: pace %g out of %g..%g, using %g\n", pace, kMinPace, kMaxPace, fixed);
    ++corrections;
    return fixed;
}

// The goals are never negative, and the expert goal is never below the goal.
void planGoals(const DayRecord& r, DayPlan& plan, int& corrections) {
    plan.goal = clampLogged(r.goal, 0, INT32_MAX, "goal", corrections);
    // The expert goal's lower bound is the goal already clamped. Example: goal 10 and expert goal
    // 3 give an expert goal of 10.
    plan.expertGoal = clampLogged(r.expertGoal, plan.goal, INT32_MAX, "expert goal", corrections);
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
        // Such entries are skipped silently and not counted as corrections.
        if (t.placed > 1) continue;  // not created by design
        // Numbers come from the record index, so a skipped entry still uses up its number and the
        // later tables keep theirs.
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
        // placed 0 makes a reserve table and placed 1 a table on the floor.
        table.reserve = t.placed == 0;
        // style is stored 1-based in the record; 0 or below becomes style 0.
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
        // Only an empty group is skipped; a negative size is clamped up to 1 below.
        if (g.people == 0) {
            logWrite("Level record: group %d skipped (no people)\n", i);
            ++corrections;
            continue;
        }
        PlannedGroup group;
        group.people = clampLogged(g.people, 1, kGroupPeople, "group size", corrections);
        // Arrival times and wish seconds are copied without range checks.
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

std::string range(const std::string& field, long long value, long long low, long long high) {
    // An empty string means the value is in range; every checker below returns the first non-empty
    // message.
    if (value >= low && value <= high) return {};
    return field + ": " + std::to_string(value) + " is not within " + std::to_string(low) + ".." + std::to_string(high);
}

std::string tableProblem(const TableRecord& t, int index) {
    const std::string field = "tables[" + std::to_string(index) + "]";
    // Entries with placed above 1 are not checked at all, which matches planTables skipping them.
    if (t.placed > 1) return {};
    if (index + 1 > kMaxTableNumber)
        return field + ": table " + std::to_string(index + 1) + " (tables are numbered 1 to " +
               std::to_string(kMaxTableNumber) + ")";
    if (t.seats != 2 && t.seats != 4 && t.seats != 6)
        return field + ".seats: " + std::to_string(t.seats) + " (tables seat 2, 4 or 6)";
    if (!CellInsideGrid(GridCell(t.column, t.row)))
        return field + ": cell " + std::to_string(t.column) + "," + std::to_string(t.row) + " is outside the grid";
    for (int s = 0; s < kTableSeatColours; ++s)
        if (auto p = range(field + ".colours[" + std::to_string(s) + "]", t.colours[s], 0, kMaxColour); !p.empty())
            return p;
    return {};
}

std::string groupProblem(const GroupRecord& g, int index) {
    const std::string field = "groups[" + std::to_string(index) + "]";
    // The size is checked first, so the loop below only runs with 1..kGroupPeople entries.
    if (auto p = range(field + ".people", g.people, 1, kGroupPeople); !p.empty()) return p;
    for (int i = 0; i < g.people; ++i) {
        const std::string person = "[" + std::to_string(i) + "]";
        if (auto p = range(field + ".types" + person, g.types[i], 0, kMaxCustomerType); !p.empty()) return p;
        if (auto p = range(field + ".colours" + person, g.colours[i], 0, kMaxColour); !p.empty()) return p;
    }
    return {};
}

bool placesTable(const DayRecord& r, int number) {
    // A call can target only a table within the used count that has placed 1 and passes every
    // table check; a reserve table (placed 0) does not qualify.
    return number >= 1 && number <= std::min<int>(r.tableCount, kRecordTables) && r.tables[number - 1].placed == 1 &&
           tableProblem(r.tables[number - 1], number - 1).empty();
}

}  // namespace

std::string DayRecordProblem(const DayRecord& r) {
    if (auto p = range("worldSkin", r.worldSkin, 1, kWorldSkins); !p.empty()) return p;
    if (!std::isfinite(r.pace) || r.pace < kMinPace || r.pace > kMaxPace)
        return "pace: " + std::to_string(r.pace) + " is not within 1..100";
    if (auto p = range("daySeconds", r.daySeconds, 1, kMaxDaySeconds); !p.empty()) return p;
    if (auto p = range("goal", r.goal, 0, INT32_MAX); !p.empty()) return p;
    // The lower bound mirrors planGoals, where a negative goal is first raised to 0.
    if (auto p = range("expertGoal", r.expertGoal, std::max(r.goal, 0), INT32_MAX); !p.empty()) return p;
    if (auto p = range("lossPenalty", r.lossPenalty, 0, INT32_MAX); !p.empty()) return p;
    if (auto p = range("startMood", r.startMood, 1, 9); !p.empty()) return p;
    if (auto p = range("tableCount", r.tableCount, 0, kRecordTables); !p.empty()) return p;
    // The loop runs only after tableCount passed its range check, so it stays inside the tables
    // array.
    for (int i = 0; i < r.tableCount; ++i)
        if (auto p = tableProblem(r.tables[i], i); !p.empty()) return p;
    if (auto p = range("groupCount", r.groupCount, 0, kRecordGroups); !p.empty()) return p;
    for (int i = 0; i < r.groupCount; ++i)
        if (auto p = groupProblem(r.groups[i], i); !p.empty()) return p;
    for (int i = 0; i < kRecordCalls; ++i) {
        const CallRecord& c = r.calls[i];
        // A size of 0 marks an empty call slot, so every slot is scanned and only used ones are
        // checked.
        if (c.size != 0 && !placesTable(r, c.table))
            return "calls[" + std::to_string(i) + "].table: " + std::to_string(c.table) +
                   " is not a table the day places";
    }
    return {};
}

DayPlan PlanDay(const DayRecord& r, int* correctionsOut) {
    int corrections = 0;
    DayPlan plan;
    plan.worldSkin = clampLogged(r.worldSkin, 1, kWorldSkins, "world skin", corrections);
    plan.pace = clampPace(r.pace, corrections);
    plan.daySeconds = clampLogged(r.daySeconds, 1, kMaxDaySeconds, "day length in seconds", corrections);
    planGoals(r, plan, corrections);
    plan.lossPenalty = clampLogged(r.lossPenalty, 0, INT32_MAX, "loss penalty", corrections);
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
    // The walk grid is copied byte for byte without checks.
    std::memcpy(plan.walkGrid, r.walkGrid, kWalkGridSize);
    // Callers may pass null when they do not need the count.
    if (correctionsOut) *correctionsOut = corrections;
    return plan;
}
