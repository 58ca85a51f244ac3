#pragma once
// A day record checked for the ranges the restaurant can show: what the level builds from.
// Level records are outside input; every correction is logged.
#include "game/data/level_record.h"
#include "game/model/geometry.h"

#include <string>
#include <vector>

inline constexpr int kMaxTableNumber = 9;  // badge pictures exist for tables 1 to 9

struct PlannedTable {
    int number = 0;        // record index + 1
    bool reserve = false;  // held for the "Table" upgrade
    int style = 0;         // 0-based
    int seats = 2;
    int colours[kTableSeatColours] = {};
    GridCell cell;
};

struct PlannedGroup {
    int people = 1;
    int arrivalSeconds = 0;
    int types[kGroupPeople] = {};
    int colours[kGroupPeople] = {};
    bool wish1 = false;
    int wish1Seconds = 0;
    bool wish2 = false;
    int wish2Seconds = 0;
};

struct PlannedCall {
    int seconds = 0;
    int size = 0;
    int table = 0;
};

struct DayPlan {
    int worldSkin = 0;
    double pace = 10.0;
    int daySeconds = 0;
    int goal = 0;
    int expertGoal = 0;
    int lossPenalty = 0;
    bool hasPodium = false, hasDrinkStation = false, hasSnackStation = false;
    bool hasPhone = false, hasDrive = false;
    int startMood = 5;
    std::vector<PlannedTable> tables;  // placed and reserve tables in record order
    std::vector<PlannedGroup> groups;
    std::vector<PlannedCall> calls;  // every record with a size, in order
    std::vector<int> carSeconds;     // every car record with a time, in order
    uint8_t walkGrid[kWalkGridSize] = {};
};

// Builds the plan; `corrections` counts the values that had to be changed or skipped.
DayPlan PlanDay(const DayRecord& record, int* corrections = nullptr);

// The first value of the record that PlanDay would have to change or drop, as "field: reason"
// (empty when the record is played as written). Authors get this instead of a silent correction.
std::string DayRecordProblem(const DayRecord& record);
