/*
 * Converts day records between the little-endian byte layout of a level pack and DayRecord, and
 * indexes and builds whole packs. Reader and Writer read and write fixed-width values at absolute
 * offsets and index the buffer directly, so each record call needs kDayRecordSize bytes.
 * DecodeDayRecord and EncodeDayRecord use the same offsets and widths for every field they touch,
 * so re-encoding a decoded record reproduces those field bytes, and encoding zeroes all other
 * bytes. A pack is a kPackHeaderSize header, holding a magic and a record count, followed by the
 * records back to back.
 */
#include "game/data/level_record.h"

#include <cstring>

namespace {

class Reader {
public:
    explicit Reader(const uint8_t* bytes) : bytes_(bytes) {}
    uint8_t u8(size_t at) const { return bytes_[at]; }
    // Low byte first: the bytes 0x34 then 0x12 give 0x1234.
    uint16_t u16(size_t at) const { return static_cast<uint16_t>(bytes_[at] | (bytes_[at + 1] << 8)); }
    // Reinterprets the unsigned value as two's complement, so the bytes FF FF FF FF give -1.
    int32_t i32(size_t at) const { return static_cast<int32_t>(u32(at)); }
    uint32_t u32(size_t at) const {
        return static_cast<uint32_t>(bytes_[at]) | (static_cast<uint32_t>(bytes_[at + 1]) << 8) |
               (static_cast<uint32_t>(bytes_[at + 2]) << 16) | (static_cast<uint32_t>(bytes_[at + 3]) << 24);
    }
    // Assembles the eight bytes, lowest first, into a bit pattern and copies it into a double.
    // There is no numeric conversion, so the exact bits are kept, NaN payloads included.
    double f64(size_t at) const {
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes_[at + i];
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const uint8_t* bytes_;
};

class Writer {
public:
    explicit Writer(uint8_t* bytes) : bytes_(bytes) {}
    void u8(size_t at, uint8_t v) { bytes_[at] = v; }
    void u16(size_t at, uint16_t v) {
        bytes_[at] = static_cast<uint8_t>(v);
        bytes_[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    void i32(size_t at, int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<uint8_t>(u >> (8 * i));
    }
    // The mirror of Reader::f64: the double's bits go out lowest byte first.
    void f64(size_t at, double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) bytes_[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }

private:
    uint8_t* bytes_;
};

// Field offsets of the day record.
constexpr size_t kWorldSkin = 0x0, kPace = 0x8, kDaySeconds = 0x10, kGoal = 0x14, kExpertGoal = 0x18,
                 kLossPenalty = 0x1C, kHasPodium = 0x24, kHasDrink = 0x26, kHasSnack = 0x28, kTableCount = 0x7A,
                 kTables = 0x7C, kStartMood = 0x34C, kGroups = 0xD190, kGroupCount = 0x19FDA, kWalkGrid = 0x19FDC,
                 kHasPhone = 0x1A716, kCalls = 0x1A718, kHasDrive = 0x1BB68, kCars = 0x1BB6C;
// Strides of the fixed arrays: entry i starts at base + i*size, so table 2 starts at 0x7C + 72 =
// 0xC4.
constexpr size_t kTableSize = 36, kGroupSize = 176, kCallSize = 104, kCarSize = 104;

// The bytes at +4..+5 and any gap before +28 are not read, and encoding leaves them zero.
void decodeTable(const Reader& r, size_t at, TableRecord& t) {
    t.style = r.u16(at);
    t.placed = r.u16(at + 2);
    t.seats = r.u16(at + 6);
    for (int i = 0; i < kTableSeatColours; ++i) t.colours[i] = r.u16(at + 8 + 2 * i);
    t.column = r.i32(at + 28);
    t.row = r.i32(at + 32);
}

void encodeTable(Writer& w, size_t at, const TableRecord& t) {
    w.u16(at, t.style);
    w.u16(at + 2, t.placed);
    w.u16(at + 6, t.seats);
    for (int i = 0; i < kTableSeatColours; ++i) w.u16(at + 8 + 2 * i, t.colours[i]);
    w.i32(at + 28, t.column);
    w.i32(at + 32, t.row);
}

// Group fields start at +2. Bytes 0..1 and the gaps between fields are not read.
void decodeGroup(const Reader& r, size_t at, GroupRecord& g) {
    g.people = r.u16(at + 2);
    g.arrival = r.i32(at + 8);
    for (int i = 0; i < kGroupPeople; ++i) {
        g.types[i] = r.u16(at + 16 + 2 * i);
        g.colours[i] = r.u16(at + 36 + 2 * i);
    }
    g.wish1 = r.u16(at + 56);
    g.wish1Seconds = r.i32(at + 60);
    g.wish2 = r.u16(at + 64);
    g.wish2Seconds = r.i32(at + 68);
}

void encodeGroup(Writer& w, size_t at, const GroupRecord& g) {
    w.u16(at + 2, g.people);
    w.i32(at + 8, g.arrival);
    for (int i = 0; i < kGroupPeople; ++i) {
        w.u16(at + 16 + 2 * i, g.types[i]);
        w.u16(at + 36 + 2 * i, g.colours[i]);
    }
    w.u16(at + 56, g.wish1);
    w.i32(at + 60, g.wish1Seconds);
    w.u16(at + 64, g.wish2);
    w.i32(at + 68, g.wish2Seconds);
}

}  // namespace

// Decodes every slot of the fixed arrays whatever tableCount and groupCount say, so unused slots
// keep whatever the file holds.
void DecodeDayRecord(const uint8_t* bytes, DayRecord& out) {
    const Reader r(bytes);
    out.worldSkin = r.u8(kWorldSkin);
    out.pace = r.f64(kPace);
    out.daySeconds = r.i32(kDaySeconds);
    out.goal = r.i32(kGoal);
    out.expertGoal = r.i32(kExpertGoal);
    out.lossPenalty = r.i32(kLossPenalty);
    out.hasPodium = r.u16(kHasPodium);
    out.hasDrinkStation = r.u16(kHasDrink);
    out.hasSnackStation = r.u16(kHasSnack);
    out.tableCount = r.u8(kTableCount);
    for (int i = 0; i < kRecordTables; ++i) decodeTable(r, kTables + i * kTableSize, out.tables[i]);
    out.startMood = r.u8(kStartMood);
    for (int i = 0; i < kRecordGroups; ++i) decodeGroup(r, kGroups + i * kGroupSize, out.groups[i]);
    out.groupCount = r.u16(kGroupCount);
    // The walk grid is copied raw, one byte per cell.
    std::memcpy(out.walkGrid, bytes + kWalkGrid, kWalkGridSize);
    out.hasPhone = r.u8(kHasPhone);
    for (int i = 0; i < kRecordCalls; ++i) {
        // Each call takes kCallSize bytes, but only its first six are read: seconds, then size,
        // then table.
        out.calls[i].seconds = r.i32(kCalls + i * kCallSize);
        out.calls[i].size = r.u8(kCalls + i * kCallSize + 4);
        out.calls[i].table = r.u8(kCalls + i * kCallSize + 5);
    }
    out.hasDrive = r.u8(kHasDrive);
    for (int i = 0; i < kRecordCars; ++i) out.cars[i].seconds = r.i32(kCars + i * kCarSize);
}

void EncodeDayRecord(const DayRecord& record, uint8_t* bytes) {
    // Zeroing first makes every byte outside the listed fields zero, so the output depends only on
    // the record.
    std::memset(bytes, 0, kDayRecordSize);
    Writer w(bytes);
    w.u8(kWorldSkin, record.worldSkin);
    w.f64(kPace, record.pace);
    w.i32(kDaySeconds, record.daySeconds);
    w.i32(kGoal, record.goal);
    w.i32(kExpertGoal, record.expertGoal);
    w.i32(kLossPenalty, record.lossPenalty);
    w.u16(kHasPodium, record.hasPodium);
    w.u16(kHasDrink, record.hasDrinkStation);
    w.u16(kHasSnack, record.hasSnackStation);
    w.u8(kTableCount, record.tableCount);
    for (int i = 0; i < kRecordTables; ++i) encodeTable(w, kTables + i * kTableSize, record.tables[i]);
    w.u8(kStartMood, record.startMood);
    for (int i = 0; i < kRecordGroups; ++i) encodeGroup(w, kGroups + i * kGroupSize, record.groups[i]);
    w.u16(kGroupCount, record.groupCount);
    std::memcpy(bytes + kWalkGrid, record.walkGrid, kWalkGridSize);
    w.u8(kHasPhone, record.hasPhone);
    for (int i = 0; i < kRecordCalls; ++i) {
        w.i32(kCalls + i * kCallSize, record.calls[i].seconds);
        w.u8(kCalls + i * kCallSize + 4, record.calls[i].size);
        w.u8(kCalls + i * kCallSize + 5, record.calls[i].table);
    }
    w.u8(kHasDrive, record.hasDrive);
    for (int i = 0; i < kRecordCars; ++i) w.i32(kCars + i * kCarSize, record.cars[i].seconds);
}

// A problem message does not always mean there are no offsets. A count larger than the file can
// hold is cut to the whole records present, so a count of 10 with room for 7 gives 7 offsets and a
// message.
PackIndex IndexLevelPack(const uint8_t* bytes, size_t size) {
    PackIndex index;
    if (size < kPackHeaderSize) {
        index.problem = "too short for a level pack header";
        return index;
    }
    // The first two bytes must be 'Q' and 'L' and the next two must be zero.
    if (bytes[0] != 'Q' || bytes[1] != 'L' || bytes[2] != 0 || bytes[3] != 0) {
        index.problem = "not a level pack (wrong magic)";
        return index;
    }
    // The count is the little-endian int32 at offset 8; bytes 4..7 are not read.
    const int32_t count = Reader(bytes).i32(8);
    // A trailing partial record is not counted: a header plus 2.5 records' worth of bytes gives 2.
    const size_t whole = (size - kPackHeaderSize) / kDayRecordSize;
    size_t usable = count < 0 ? 0 : static_cast<size_t>(count);
    if (count < 0) {
        index.problem = "negative record count " + std::to_string(count);
    } else if (usable > whole) {
        index.problem = "record count " + std::to_string(count) + " but the file holds " + std::to_string(whole);
        usable = whole;
    }
    index.recordOffsets.reserve(usable);
    for (size_t i = 0; i < usable; ++i) index.recordOffsets.push_back(kPackHeaderSize + i * kDayRecordSize);
    return index;
}

std::string BuildLevelPack(const std::vector<DayRecord>& records) {
    // The string starts zeroed, so header bytes other than the magic and the count stay zero. Each
    // record is encoded straight into its slot.
    std::string file(kPackHeaderSize + records.size() * kDayRecordSize, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(file.data());
    bytes[0] = 'Q';
    bytes[1] = 'L';
    Writer(bytes).i32(8, static_cast<int32_t>(records.size()));
    for (size_t i = 0; i < records.size(); ++i)
        EncodeDayRecord(records[i], bytes + kPackHeaderSize + i * kDayRecordSize);
    return file;
}
