// Any day record as the game reads it: decoded and planned into a day whose values lie in the
// ranges the restaurant can run. (The tool's JSON writing of a record costs ten times the
// reading; the level_pack target still writes every whole record it finds.)
//
// A record is 122,720 bytes, most of them zero. The input is a short list of changes to an
// all-zero record, each "offset (3 bytes, big-endian, wrapped into the record), length (1
// byte), the bytes", so that each run is cheap and the fuzzer changes what the decoder reads.
#include "game/data/day_plan.h"
#include "game/data/level_record.h"
#include "game/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {
void require(bool condition) {
    if (!condition) __builtin_trap();
}

void checkPlan(const DayPlan& plan) {
    require(plan.worldSkin >= 1 && plan.worldSkin <= 3);
    require(plan.daySeconds >= 1 && plan.daySeconds <= 3600);
    require(std::isfinite(plan.pace) && plan.pace >= 1 && plan.pace <= 100);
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
        for (int p = 0; p < g.people; ++p)
            require(g.types[p] >= 0 && g.types[p] <= 4 && g.colours[p] >= 0 && g.colours[p] <= 6);
    }
}

struct Change {
    size_t offset, length;
};

// Applies the input's changes to the zeroed record; returns where they went, so that only those
// bytes are zeroed again.
std::vector<Change>& applyChanges(const uint8_t* data, size_t size, std::vector<uint8_t>& record) {
    static std::vector<Change> changes;
    changes.clear();
    size_t at = 0;
    while (at + 4 <= size) {
        const size_t offset = ((size_t(data[at]) << 16) | (size_t(data[at + 1]) << 8) | data[at + 2]) % kDayRecordSize;
        const size_t length = std::min({size_t(data[at + 3]), size - (at + 4), kDayRecordSize - offset});
        std::memcpy(record.data() + offset, data + at + 4, length);
        changes.push_back({offset, length});
        at += 4 + length;
    }
    return changes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> bytes(kDayRecordSize);
    static auto record = std::make_unique<DayRecord>();
    const std::vector<Change>& changes = applyChanges(data, size, bytes);
    DecodeDayRecord(bytes.data(), *record);
    int corrections = 0;
    checkPlan(PlanDay(*record, &corrections));
    for (const Change& change : changes) std::memset(bytes.data() + change.offset, 0, change.length);
    return 0;
}
