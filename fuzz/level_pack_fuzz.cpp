// Any bytes as a level pack: the game's reader and the tool's index agree on the records, and
// every record decodes into a day plan whose values lie in the ranges the restaurant can run.
#include "game/data/day_plan.h"
#include "game/data/level_json.h"
#include "game/data/level_record.h"
#include "game/model/geometry.h"
#include "resources/level_pack.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {
// Traps instead of returning, so any broken rule below ends the run as a crash that the fuzzer
// keeps as a finding.
void require(bool condition) {
    if (!condition) __builtin_trap();
}

// Each check is a range the restaurant can run; the first value outside it traps.
void checkPlan(const DayPlan& plan) {
    require(plan.worldSkin >= 1 && plan.worldSkin <= 3);
    require(plan.daySeconds >= 1 && plan.daySeconds <= 3600);
    require(std::isfinite(plan.pace) && plan.pace >= 1 && plan.pace <= 100);
    // The expert goal may equal the goal, so goal 0 with expert goal 0 passes.
    require(plan.goal >= 0 && plan.expertGoal >= plan.goal);
    require(plan.startMood >= 1 && plan.startMood <= 9);
    for (const PlannedTable& t : plan.tables) {
        require(t.number >= 1 && t.number <= kMaxTableNumber);
        require(t.seats == 2 || t.seats == 4 || t.seats == 6);
        require(CellInsideGrid(t.cell) && t.style >= 0);
        for (int colour : t.colours) require(colour >= 0 && colour <= 6);
    }
    for (const PlannedGroup& g : plan.groups) {
        require(g.people >= 1 && g.people <= kGroupPeople);
        // Only the first people slots of a group are checked; slots past that count are not read.
        for (int p = 0; p < g.people; ++p)
            require(g.types[p] >= 0 && g.types[p] <= 4 && g.colours[p] >= 0 && g.colours[p] <= 6);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto records = SplitLevelPack("fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
    // The same bytes go through a second, independent reader, so the two must find the same number
    // of records.
    const PackIndex index = IndexLevelPack(data, size);
    require(records.size() == index.recordOffsets.size());
    // One record object on the heap is reused for every record in the pack.
    auto record = std::make_unique<DayRecord>();
    for (const std::vector<uint8_t>& bytes : records) {
        // Every split record must be exactly one day record long before it is decoded.
        require(bytes.size() == kDayRecordSize);
        DecodeDayRecord(bytes.data(), *record);
        checkPlan(PlanDay(*record));
        // The JSON text is thrown away: writing it only has to finish without a fault.
        DayRecordToJson(*record).write();
    }
    return 0;
}
