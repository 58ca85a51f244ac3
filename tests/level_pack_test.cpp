/*
 * Tests the day record at three levels: the fixed-size binary layout and its JSON form, the level
 * pack index over several records, and PlanDay and DayRecordProblem, which check values. sampleDay
 * builds one valid record that every test starts from. Encode, decode and JSON conversion must
 * round-trip. PlanDay clamps or skips bad values and counts each correction, and DayRecordProblem
 * names the first value the game would change.
 */
#include "game/data/day_plan.h"
#include "game/data/json_value.h"
#include "game/data/level_json.h"
#include "game/data/level_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// A valid day with two tables (the second held in reserve), one group, calls in slots 0 and 2, and
// one car in slot 1. It plans with no corrections, so later tests can blame any correction on the
// one field they damage.
std::unique_ptr<DayRecord> sampleDay() {
    auto r = std::make_unique<DayRecord>();
    r->worldSkin = 2;
    r->pace = 12.5;
    r->daySeconds = 180;
    r->goal = 900;
    r->expertGoal = 1400;
    r->lossPenalty = 30;
    r->hasDrinkStation = 1;
    r->tableCount = 2;
    r->tables[0] = TableRecord{1, 1, 4, {1, 2, 3, 4, 0, 0}, 10, 12};
    r->tables[1] = TableRecord{2, 0, 2, {5, 5, 0, 0, 0, 0}, 20, 12};
    r->startMood = 7;
    r->groupCount = 1;
    r->groups[0].people = 3;
    r->groups[0].arrival = 15;
    r->groups[0].types[2] = 4;
    r->groups[0].colours[1] = 6;
    r->groups[0].wish2 = 1;
    r->groups[0].wish2Seconds = 40;
    r->walkGrid[0] = 1;
    // Marks the last cell of the 50 by 37 walk grid, so both ends of the grid's byte range are
    // checked.
    r->walkGrid[50 * 37 - 1] = 1;
    r->hasPhone = 1;
    r->calls[0] = CallRecord{30, 2, 1};
    r->calls[2] = CallRecord{20, 4, 1};
    r->hasDrive = 1;
    r->cars[1].seconds = 60;
    return r;
}

TEST(LevelRecord, FieldsSitAtTheirOffsetsAndRoundTrip) {
    auto day = sampleDay();
    std::vector<uint8_t> bytes(kDayRecordSize);
    EncodeDayRecord(*day, bytes.data());
    // Spot checks against values set in sampleDay. The full check is the JSON comparison after
    // decoding, which covers every field.
    EXPECT_EQ(bytes[0x0], 2);
    EXPECT_EQ(bytes[0x10], 180);
    EXPECT_EQ(bytes[0x7A], 2);
    EXPECT_EQ(bytes[0x7C + 36 + 2], 0);          // the second table is held in reserve
    EXPECT_EQ(bytes[0x7C + 28], 10);             // the first table's column
    EXPECT_EQ(bytes[0xD190 + 2], 3);             // people of the first group
    EXPECT_EQ(bytes[0x19FDC], 1);                // walk grid, top left
    EXPECT_EQ(bytes[0x1A718 + 2 * 104 + 4], 4);  // third call's group size
    EXPECT_EQ(bytes[0x1BB6C + 104], 60);         // second car
    auto back = std::make_unique<DayRecord>();
    DecodeDayRecord(bytes.data(), *back);
    EXPECT_EQ(DayRecordToJson(*back).write(), DayRecordToJson(*day).write());
}

TEST(LevelRecord, JsonRoundTripsThroughText) {
    auto day = sampleDay();
    const std::string text = DayRecordToJson(*day).write();
    // The JSON text is parsed back and converted again; the text must come out the same.
    JsonParseResult parsed = ParseJson(text);
    ASSERT_TRUE(parsed.value) << parsed.error;
    auto back = std::make_unique<DayRecord>();
    std::string error;
    ASSERT_TRUE(DayRecordFromJson(*parsed.value, *back, error)) << error;
    EXPECT_EQ(DayRecordToJson(*back).write(), text);
}

TEST(LevelRecord, JsonErrorsNameTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each error must name the path of the bad value: a fraction where an integer is expected, a
    // negative seat count, a bad walk grid row, and an array where the day object belongs.
    for (Case c : {Case{R"({"goal": 1.5})", "day.goal"}, Case{R"({"tables": [{"seats": -1}]})", "tables[0].seats"},
                   Case{R"({"walkGrid": ["..."]})", "walkGrid"}, Case{R"([1])", "day"}}) {
        JsonParseResult parsed = ParseJson(c.json);
        ASSERT_TRUE(parsed.value) << c.json;
        auto r = std::make_unique<DayRecord>();
        std::string error;
        EXPECT_FALSE(DayRecordFromJson(*parsed.value, *r, error)) << c.json;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    EXPECT_FALSE(ParseJson("{\"a\": [1, 2}").value);
    // 200 open brackets are rejected by the nesting limit.
    EXPECT_FALSE(ParseJson(std::string(200, '[')).value);
}

TEST(LevelRecord, JsonTextErrorsNameTheLine) {
    struct Case {
        std::string text;
        const char* error;
    };
    for (const Case& c :
         {Case{"{\n  \"a\": [1, 2}\n}", "line 2: "}, Case{"{\"a\": 1}\n\nx", "line 3: "}, Case{"", "line 1: "},
          Case{std::string(100, '[') + std::string(100, ']'), "line 1: nested too deeply"}}) {
        const JsonParseResult parsed = ParseJson(c.text);
        EXPECT_FALSE(parsed.value) << c.text;
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
    }
    const JsonParseResult nested = ParseJson(std::string(64, '[') + std::string(64, ']'));
    EXPECT_TRUE(nested.value) << nested.error;
}

TEST(LevelPack, CorruptPacksGiveNoOrFewerRecords) {
    auto day = sampleDay();
    const std::string good = BuildLevelPack({*day, *day});
    auto index = [](const std::string& file) {
        return IndexLevelPack(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    };
    EXPECT_EQ(index(good).recordOffsets.size(), 2u);
    EXPECT_TRUE(index(good).problem.empty());

    std::string wrongMagic = good;
    // A broken magic gives no records and a problem.
    wrongMagic[1] = 'X';
    EXPECT_TRUE(index(wrongMagic).recordOffsets.empty());
    EXPECT_FALSE(index(wrongMagic).problem.empty());

    std::string tooMany = good;
    // A count larger than the file still indexes only the two records that fit, and reports a
    // problem.
    tooMany[8] = 100;  // count 100 in a file of two records
    EXPECT_EQ(index(tooMany).recordOffsets.size(), 2u);
    EXPECT_FALSE(index(tooMany).problem.empty());

    // Cutting the last byte leaves only the first record whole.
    std::string cut = good.substr(0, good.size() - 1);
    EXPECT_EQ(index(cut).recordOffsets.size(), 1u);
    std::string negative = good;
    // Setting the top bit of byte 11 makes the count the test calls negative, and nothing is
    // indexed; five bytes are too short for a header.
    negative[11] = static_cast<char>(0x80);
    EXPECT_TRUE(index(negative).recordOffsets.empty());
    EXPECT_TRUE(index(good.substr(0, 5)).recordOffsets.empty());
}

TEST(DayPlan, OutOfRangeValuesAreSkippedOrClamped) {
    auto r = sampleDay();
    // Only kRecordTables entries are read, however large tableCount is.
    r->tableCount = 25;  // more than a record holds
    for (int i = 2; i < kRecordTables; ++i) r->tables[i] = TableRecord{1, 1, 2, {}, 1, 1};
    r->tables[2].seats = 3;       // no such table size
    r->tables[3].column = 50;     // outside the grid
    r->tables[4].placed = 2;      // not created, by design
    r->tables[5].colours[0] = 9;  // clamped to 6
    r->groupCount = 3;
    r->groups[1].people = 0;   // skipped
    r->groups[2].people = 12;  // clamped to 10
    r->groups[2].types[0] = 7;
    r->startMood = 0;
    int corrections = 0;
    DayPlan plan = PlanDay(*r, &corrections);
    std::vector<int> numbers;
    for (const PlannedTable& t : plan.tables) numbers.push_back(t.number);
    // Numbers follow the record index plus one. Entries 2 to 4 are dropped for seats, column and
    // placement; entries 5 to 8 become tables 6 to 9; anything from index 9 on has no badge.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 6, 7, 8, 9}));  // badges exist for tables 1 to 9 only
    EXPECT_TRUE(plan.tables[1].reserve);
    EXPECT_EQ(plan.tables[2].colours[0], 6);
    ASSERT_EQ(plan.groups.size(), 2u);
    EXPECT_EQ(plan.groups[1].people, 10);
    // Type 7 is clamped to 4. The group of 0 is skipped, so the clamped group of 12 ends up at
    // index 1.
    EXPECT_EQ(plan.groups[1].types[0], 4);
    EXPECT_EQ(plan.startMood, 1);
    EXPECT_EQ(plan.calls.size(), 2u);
    EXPECT_EQ(plan.carSeconds, std::vector<int>{60});
    // Every dropped table, clamped colour, people count, type and the start mood each add a
    // correction.
    EXPECT_GE(corrections, 8);
}

// Day-wide values a damaged or careless record may hold: each is brought into the range the
// day can run with (a skin without pictures, a day that ends at once, customers whose timers
// never run, goals that cannot be reached in order).
TEST(DayPlan, DayValuesAreClampedToWhatADayCanRun) {
    struct Case {
        const char* what;
        void (*damage)(DayRecord&);
        void (*check)(const DayPlan&);
    };
    const Case cases[] = {
        {"skin 0", [](DayRecord& r) { r.worldSkin = 0; }, [](const DayPlan& p) { EXPECT_EQ(p.worldSkin, 1); }},
        {"skin 9", [](DayRecord& r) { r.worldSkin = 9; }, [](const DayPlan& p) { EXPECT_EQ(p.worldSkin, 3); }},
        {"no seconds", [](DayRecord& r) { r.daySeconds = 0; }, [](const DayPlan& p) { EXPECT_EQ(p.daySeconds, 1); }},
        {"negative seconds", [](DayRecord& r) { r.daySeconds = -5; },
         [](const DayPlan& p) { EXPECT_EQ(p.daySeconds, 1); }},
        {"endless day", [](DayRecord& r) { r.daySeconds = INT32_MAX; },
         [](const DayPlan& p) { EXPECT_EQ(p.daySeconds, 3600); }},
        {"pace 0", [](DayRecord& r) { r.pace = 0; }, [](const DayPlan& p) { EXPECT_EQ(p.pace, 1); }},
        {"negative pace", [](DayRecord& r) { r.pace = -10; }, [](const DayPlan& p) { EXPECT_EQ(p.pace, 1); }},
        {"huge pace", [](DayRecord& r) { r.pace = 1e300; }, [](const DayPlan& p) { EXPECT_EQ(p.pace, 100); }},
        {"pace not a number", [](DayRecord& r) { r.pace = std::nan(""); },
         [](const DayPlan& p) { EXPECT_EQ(p.pace, 10); }},
        {"negative goals", [](DayRecord& r) { r.goal = r.expertGoal = -100; },
         [](const DayPlan& p) {
             EXPECT_EQ(p.goal, 0);
             EXPECT_EQ(p.expertGoal, 0);
         }},
        {"negative loss penalty", [](DayRecord& r) { r.lossPenalty = -500; },
         [](const DayPlan& p) { EXPECT_EQ(p.lossPenalty, 0); }},
        {"expert below goal", [](DayRecord& r) { r.expertGoal = 100; },
         [](const DayPlan& p) {
             EXPECT_EQ(p.goal, 900);
             EXPECT_EQ(p.expertGoal, 900);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = sampleDay();
        int corrections = 0;
        PlanDay(*r, &corrections);
        // The untouched sample needs no corrections, so at least one correction after the damage
        // comes from that field.
        EXPECT_EQ(corrections, 0);
        c.damage(*r);
        c.check(PlanDay(*r, &corrections));
        EXPECT_GE(corrections, 1);
    }
}

// What the game would change or drop is named by its field, so that the level builder can refuse
// it; a day played as written has no problem.
TEST(DayPlan, ValuesTheGameWouldChangeAreNamedByTheirField) {
    struct Case {
        const char* what;
        void (*damage)(DayRecord&);
        const char* field;
    };
    const Case cases[] = {
        {"negative loss penalty", [](DayRecord& r) { r.lossPenalty = -1; }, "lossPenalty: -1"},
        {"start mood 0", [](DayRecord& r) { r.startMood = 0; }, "startMood: 0"},
        {"ten tables",
         [](DayRecord& r) {
             r.tableCount = 10;
             // Columns 1 + 2i keep the added tables apart, so the only problem is the tenth
             // table's number, which has no badge.
             for (int i = 2; i < 10; ++i) r.tables[i] = TableRecord{1, 1, 2, {}, 1 + 2 * i, 1};
         },
         "tables[9]: table 10"},
        {"three seats", [](DayRecord& r) { r.tables[1].seats = 3; }, "tables[1].seats: 3"},
        {"group of 12", [](DayRecord& r) { r.groups[0].people = 12; }, "groups[0].people: 12"},
        {"group of none", [](DayRecord& r) { r.groups[0].people = 0; }, "groups[0].people: 0"},
        {"call to a reserve table", [](DayRecord& r) { r.calls[2].table = 2; }, "calls[2].table: 2"},
        {"call to no table", [](DayRecord& r) { r.calls[0].table = 5; }, "calls[0].table: 5"},
        {"skin 4", [](DayRecord& r) { r.worldSkin = 4; }, "worldSkin: 4"},
    };
    // A day played as written reports an empty problem.
    EXPECT_EQ(DayRecordProblem(*sampleDay()), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = sampleDay();
        c.damage(*r);
        // The problem text must begin with the field path and its value; rfind at position 0
        // checks the prefix.
        EXPECT_EQ(DayRecordProblem(*r).rfind(c.field, 0), 0u) << DayRecordProblem(*r);
    }
}

}  // namespace
