#pragma once
// One day of a level pack (".qlp"): the fixed 122720-byte little-endian record and the pack
// that holds such records back to back behind a 12-byte header.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kDayRecordSize = 122720;
inline constexpr size_t kPackHeaderSize = 12;
inline constexpr int kRecordTables = 20;
inline constexpr int kRecordGroups = 300;
inline constexpr int kRecordCalls = 30;
inline constexpr int kRecordCars = 50;
inline constexpr int kGroupPeople = 10;
inline constexpr int kTableSeatColours = 6;
inline constexpr size_t kWalkGridSize = 50 * 37;

struct TableRecord {
    uint16_t style = 1;   // 1-based picture style
    uint16_t placed = 1;  // 1 stands from the start, 0 held for the "Table" upgrade, else none
    uint16_t seats = 2;
    uint16_t colours[kTableSeatColours] = {};
    int32_t column = 0;
    int32_t row = 0;
};

struct GroupRecord {
    uint16_t people = 1;
    int32_t arrival = 0;  // seconds from the start of the day
    uint16_t types[kGroupPeople] = {};
    uint16_t colours[kGroupPeople] = {};
    uint16_t wish1 = 0;  // present flag of the first optional wish
    int32_t wish1Seconds = 0;
    uint16_t wish2 = 0;
    int32_t wish2Seconds = 0;
};

struct CallRecord {
    int32_t seconds = 0;  // after the previous accepted call
    uint8_t size = 0;     // 0 = no call
    uint8_t table = 0;
};

struct CarRecord {
    int32_t seconds = 0;  // 0 = no car
};

struct DayRecord {
    uint8_t worldSkin = 0;
    double pace = 10.0;
    int32_t daySeconds = 0;
    int32_t goal = 0;
    int32_t expertGoal = 0;
    int32_t lossPenalty = 0;
    uint16_t hasPodium = 0;
    uint16_t hasDrinkStation = 0;
    uint16_t hasSnackStation = 0;
    uint8_t tableCount = 0;
    TableRecord tables[kRecordTables];
    uint8_t startMood = 5;
    GroupRecord groups[kRecordGroups];
    uint16_t groupCount = 0;
    uint8_t walkGrid[kWalkGridSize] = {};  // non-zero: the waiter cannot walk there
    uint8_t hasPhone = 0;
    CallRecord calls[kRecordCalls];
    uint8_t hasDrive = 0;
    CarRecord cars[kRecordCars];
};

// Decodes exactly kDayRecordSize bytes.
void DecodeDayRecord(const uint8_t* bytes, DayRecord& out);
// Encodes into exactly kDayRecordSize bytes; the unused bytes are zero.
void EncodeDayRecord(const DayRecord& record, uint8_t* bytes);

// The records of a pack file. A wrong magic gives no records; a count larger than the bytes hold
// gives the records that are whole. `problem` says what was wrong (empty when nothing).
struct PackIndex {
    std::vector<size_t> recordOffsets;
    std::string problem;
};
PackIndex IndexLevelPack(const uint8_t* bytes, size_t size);

// A whole pack file holding the records in order.
std::string BuildLevelPack(const std::vector<DayRecord>& records);
