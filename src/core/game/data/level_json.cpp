/*
 * Converts a DayRecord to and from a JsonValue tree. Writing turns each record field into a number
 * under its own name, lists only the counted tables and groups, drops trailing empty calls and
 * cars, and draws the walk grid as text rows. Reading starts from a default DayRecord; a
 * FieldReader checks each present field's kind and range and copies it in. Every reader shares one
 * error string that keeps the first failure, named by its path. Fields absent from the document
 * keep their defaults, so a partial document is accepted.
 */
#include "game/data/level_json.h"

#include "game/model/geometry.h"

#include <algorithm>
#include <cmath>

namespace {

JsonValue num(double v) { return JsonValue::number(v); }

// Writes all count entries of the fixed array, zeros included. Reading accepts a shorter array.
JsonValue numbers(const uint16_t* values, int count) {
    JsonValue a = JsonValue::array();
    for (int i = 0; i < count; ++i) a.push(num(values[i]));
    return a;
}

JsonValue tableToJson(const TableRecord& t) {
    JsonValue j = JsonValue::object();
    j.set("style", num(t.style));
    j.set("placed", num(t.placed));
    j.set("seats", num(t.seats));
    j.set("colours", numbers(t.colours, kTableSeatColours));
    j.set("column", num(t.column));
    j.set("row", num(t.row));
    return j;
}

JsonValue groupToJson(const GroupRecord& g) {
    JsonValue j = JsonValue::object();
    j.set("people", num(g.people));
    j.set("arrival", num(g.arrival));
    j.set("types", numbers(g.types, kGroupPeople));
    j.set("colours", numbers(g.colours, kGroupPeople));
    j.set("wish1", num(g.wish1));
    j.set("wish1Seconds", num(g.wish1Seconds));
    j.set("wish2", num(g.wish2));
    j.set("wish2Seconds", num(g.wish2Seconds));
    return j;
}

// A call counts as empty only when all three of its fields are zero.
bool emptyCall(const CallRecord& c) { return c.seconds == 0 && c.size == 0 && c.table == 0; }

// Reads the fields of one JSON object into record fields, remembering the first error.
class FieldReader {
public:
    // error is shared with the document's other readers, and where is the path prefix for
    // messages. A non-object has no members, so every later find on it returns null and only "is
    // not an object" is recorded.
    FieldReader(const JsonValue& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {
        if (object.kind() != JsonValue::Kind::Object) fail("", "is not an object");
    }

    template <typename T>
    void integer(const char* key, T& field, double low, double high) {
        const JsonValue* v = object_.find(key);
        if (!v) return;  // missing: the default stays
        integerValue(*v, key, field, low, high);
    }

    template <typename T>
    void integerValue(const JsonValue& v, const std::string& key, T& field, double low, double high) {
        // Checks the kind, wholeness (through floor) and an inclusive range. For example 2.5 or
        // 70000 for hasPodium gives "day.hasPodium must be a whole number from 0 to 65535", and on
        // failure the field keeps its previous value.
        if (v.kind() != JsonValue::Kind::Number || std::floor(v.asNumber()) != v.asNumber() || v.asNumber() < low ||
            v.asNumber() > high) {
            fail(key, "must be a whole number from " + std::to_string(static_cast<long long>(low)) + " to " +
                          std::to_string(static_cast<long long>(high)));
            return;
        }
        field = static_cast<T>(v.asNumber());
    }

    void real(const char* key, double& field) {
        const JsonValue* v = object_.find(key);
        if (!v) return;
        if (v->kind() != JsonValue::Kind::Number)
            fail(key, "must be a number");
        else
            field = v->asNumber();
    }

    template <typename T>
    void integers(const char* key, T* fields, int count, double low, double high) {
        const JsonValue* v = object_.find(key);
        if (!v) return;
        if (v->kind() != JsonValue::Kind::Array || static_cast<int>(v->items().size()) > count) {
            fail(key, "must be an array of at most " + std::to_string(count) + " numbers");
            return;
        }
        for (size_t i = 0; i < v->items().size(); ++i)
            integerValue(v->items()[i], std::string(key) + "[" + std::to_string(i) + "]", fields[i], low, high);
    }

    // Returns the array for the caller to walk, or null when it is absent or rejected. maxItems
    // keeps the caller's indexes inside the record's fixed arrays.
    const JsonValue* array(const char* key, size_t maxItems) {
        const JsonValue* v = object_.find(key);
        if (!v) return nullptr;
        if (v->kind() != JsonValue::Kind::Array || v->items().size() > maxItems) {
            fail(key, "must be an array of at most " + std::to_string(maxItems) + " entries");
            return nullptr;
        }
        return v;
    }

    bool ok() const { return error_.empty(); }
    void fail(const std::string& key, const std::string& message) {
        // Joins path, key and message. With where "tables[1]" and key "row" the message reads
        // "tables[1].row must be ...", because entry readers are built without the "day." prefix.
        if (error_.empty()) error_ = where_ + (key.empty() ? "" : "." + key) + " " + message;
    }

private:
    const JsonValue& object_;
    std::string where_;
    std::string& error_;
};

// The inclusive limits of int32_t, for the record's 32-bit signed fields.
constexpr double kI32Low = -2147483648.0, kI32High = 2147483647.0;

void readTable(const JsonValue& j, const std::string& where, TableRecord& t, std::string& error) {
    FieldReader f(j, where, error);
    f.integer("style", t.style, 0, 65535);
    f.integer("placed", t.placed, 0, 65535);
    f.integer("seats", t.seats, 0, 65535);
    f.integers("colours", t.colours, kTableSeatColours, 0, 65535);
    f.integer("column", t.column, kI32Low, kI32High);
    f.integer("row", t.row, kI32Low, kI32High);
}

void readGroup(const JsonValue& j, const std::string& where, GroupRecord& g, std::string& error) {
    FieldReader f(j, where, error);
    f.integer("people", g.people, 0, 65535);
    f.integer("arrival", g.arrival, kI32Low, kI32High);
    f.integers("types", g.types, kGroupPeople, 0, 65535);
    f.integers("colours", g.colours, kGroupPeople, 0, 65535);
    f.integer("wish1", g.wish1, 0, 65535);
    f.integer("wish1Seconds", g.wish1Seconds, kI32Low, kI32High);
    f.integer("wish2", g.wish2, 0, 65535);
    f.integer("wish2Seconds", g.wish2Seconds, kI32Low, kI32High);
}

// Needs exactly kGridRows strings of kGridColumns characters each; the messages state 37 and 50 as
// literal text. Cells are stored row by row, 1 for '#' and 0 for '.'. Rows before a bad row have
// already been copied when the error is recorded.
void readWalkGrid(const JsonValue& rows, DayRecord& r, FieldReader& f) {
    if (rows.items().size() != static_cast<size_t>(kGridRows)) {
        f.fail("walkGrid", "must hold 37 rows");
        return;
    }
    for (int row = 0; row < kGridRows; ++row) {
        const JsonValue& line = rows.items()[row];
        if (line.kind() != JsonValue::Kind::String || line.asText().size() != static_cast<size_t>(kGridColumns) ||
            line.asText().find_first_not_of(".#") != std::string::npos) {
            f.fail("walkGrid[" + std::to_string(row) + "]", "must be 50 characters of '.' and '#'");
            return;
        }
        for (int column = 0; column < kGridColumns; ++column)
            r.walkGrid[row * kGridColumns + column] = line.asText()[column] == '#' ? 1 : 0;
    }
}

}  // namespace

// The order of the set calls is the key order of the written file. The counts are written as
// stored, but at most the record's capacity of tables and groups is listed, and only up to each
// count.
JsonValue DayRecordToJson(const DayRecord& r) {
    JsonValue j = JsonValue::object();
    j.set("worldSkin", num(r.worldSkin));
    j.set("pace", num(r.pace));
    j.set("daySeconds", num(r.daySeconds));
    j.set("goal", num(r.goal));
    j.set("expertGoal", num(r.expertGoal));
    j.set("lossPenalty", num(r.lossPenalty));
    j.set("hasPodium", num(r.hasPodium));
    j.set("hasDrinkStation", num(r.hasDrinkStation));
    j.set("hasSnackStation", num(r.hasSnackStation));
    j.set("tableCount", num(r.tableCount));
    JsonValue tables = JsonValue::array();
    for (int i = 0; i < std::min<int>(r.tableCount, kRecordTables); ++i) tables.push(tableToJson(r.tables[i]));
    j.set("tables", tables);
    j.set("startMood", num(r.startMood));
    j.set("groupCount", num(r.groupCount));
    JsonValue groups = JsonValue::array();
    for (int i = 0; i < std::min<int>(r.groupCount, kRecordGroups); ++i) groups.push(groupToJson(r.groups[i]));
    j.set("groups", groups);
    JsonValue grid = JsonValue::array();
    for (int row = 0; row < kGridRows; ++row) {
        std::string line(kGridColumns, '.');
        for (int column = 0; column < kGridColumns; ++column)
            if (r.walkGrid[row * kGridColumns + column]) line[column] = '#';
        grid.push(JsonValue::text(line));
    }
    j.set("walkGrid", grid);
    j.set("hasPhone", num(r.hasPhone));
    // Only trailing empty calls are dropped, so when calls 0 and 2 are used, calls 0 to 2 are
    // written, empty call 1 included, and each call keeps its index.
    int callsUsed = kRecordCalls;
    while (callsUsed > 0 && emptyCall(r.calls[callsUsed - 1])) --callsUsed;
    JsonValue calls = JsonValue::array();
    for (int i = 0; i < callsUsed; ++i) {
        JsonValue c = JsonValue::object();
        c.set("seconds", num(r.calls[i].seconds));
        c.set("size", num(r.calls[i].size));
        c.set("table", num(r.calls[i].table));
        calls.push(c);
    }
    j.set("calls", calls);
    j.set("hasDrive", num(r.hasDrive));
    int carsUsed = kRecordCars;
    while (carsUsed > 0 && r.cars[carsUsed - 1].seconds == 0) --carsUsed;
    JsonValue cars = JsonValue::array();
    for (int i = 0; i < carsUsed; ++i) {
        JsonValue c = JsonValue::object();
        c.set("seconds", num(r.cars[i].seconds));
        cars.push(c);
    }
    j.set("cars", cars);
    return j;
}

bool DayRecordFromJson(const JsonValue& json, DayRecord& r, std::string& error) {
    error.clear();
    // Resets the record so that fields absent from the document do not keep values from an earlier
    // read.
    r = DayRecord();
    FieldReader f(json, "day", error);
    if (!f.ok()) return false;
    f.integer("worldSkin", r.worldSkin, 0, 255);
    f.real("pace", r.pace);
    f.integer("daySeconds", r.daySeconds, kI32Low, kI32High);
    f.integer("goal", r.goal, kI32Low, kI32High);
    f.integer("expertGoal", r.expertGoal, kI32Low, kI32High);
    f.integer("lossPenalty", r.lossPenalty, kI32Low, kI32High);
    f.integer("hasPodium", r.hasPodium, 0, 65535);
    f.integer("hasDrinkStation", r.hasDrinkStation, 0, 65535);
    f.integer("hasSnackStation", r.hasSnackStation, 0, 65535);
    f.integer("startMood", r.startMood, 0, 255);
    f.integer("hasPhone", r.hasPhone, 0, 255);
    f.integer("hasDrive", r.hasDrive, 0, 255);

    // Each entry is read into the slot with the same index, and tableCount becomes the array's
    // length. tableCount is read after the array, so an explicit value wins: 3 tables with
    // "tableCount": 5 give 5.
    if (const JsonValue* tables = f.array("tables", kRecordTables)) {
        for (size_t i = 0; i < tables->items().size(); ++i)
            readTable(tables->items()[i], "tables[" + std::to_string(i) + "]", r.tables[i], error);
        r.tableCount = static_cast<uint8_t>(tables->items().size());
    }
    f.integer("tableCount", r.tableCount, 0, 255);
    if (const JsonValue* groups = f.array("groups", kRecordGroups)) {
        for (size_t i = 0; i < groups->items().size(); ++i)
            readGroup(groups->items()[i], "groups[" + std::to_string(i) + "]", r.groups[i], error);
        r.groupCount = static_cast<uint16_t>(groups->items().size());
    }
    f.integer("groupCount", r.groupCount, 0, 65535);
    // Calls and cars have no count field. The entries fill slots from 0, and the remaining slots
    // stay zero from the reset.
    if (const JsonValue* calls = f.array("calls", kRecordCalls)) {
        for (size_t i = 0; i < calls->items().size(); ++i) {
            FieldReader c(calls->items()[i], "calls[" + std::to_string(i) + "]", error);
            c.integer("seconds", r.calls[i].seconds, kI32Low, kI32High);
            c.integer("size", r.calls[i].size, 0, 255);
            c.integer("table", r.calls[i].table, 0, 255);
        }
    }
    if (const JsonValue* cars = f.array("cars", kRecordCars)) {
        for (size_t i = 0; i < cars->items().size(); ++i) {
            FieldReader c(cars->items()[i], "cars[" + std::to_string(i) + "]", error);
            c.integer("seconds", r.cars[i].seconds, kI32Low, kI32High);
        }
    }
    // array() lets one extra row through, so a 38-row grid gets readWalkGrid's "must hold 37 rows"
    // message. Without a grid, the record keeps its default grid.
    if (const JsonValue* rows = f.array("walkGrid", kGridRows + 1)) readWalkGrid(*rows, r, f);
    // Success depends on the shared error string, which holds the first failure from any reader,
    // including the entry readers.
    return error.empty();
}
