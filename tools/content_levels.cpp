// content levels: turns a pack's day plan (content/levels/*.days) and the layout into one JSON
// day source per day, in the form "tumblewick-tool level build" reads. Tables stand on the
// layout's table spots and each day's walk grid is the layout's grid with that day's tables.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content_commands.h"
#include "content_files.h"
#include "content_layout.h"

namespace content {
namespace {

// spot is the layout's spot number. reserve comes from a trailing 'r': writeDay writes such a
// table with placed 0, and expandGroups ignores it when capping group sizes.
struct TablePlan {
    int spot = 0, seats = 4;
    bool reserve = false;
};

// types and colours hold one entry per person.
struct GroupPlan {
    int arrival = 0, size = 1;
    std::vector<int> types, colours;
    int menuWish = 0, mealWish = 0;  // seconds; 0 = no wish
};

// One "groups" line: count groups, the first arriving at from, with gaps drawn from everyLow to
// everyHigh, sizes from sizeLow to sizeHigh, and colours from 1 to colours (0 means plain
// clothes). snackPercent is the chance of a wish, used only on snack days.
struct GeneratedGroups {
    int count = 0, from = 0, everyLow = 10, everyHigh = 20, sizeLow = 1, sizeHigh = 2, colours = 1, snackPercent = 0;
};

// These defaults hold for each day unless a line overrides them; parsePlan sets skin to the pack.
struct DayPlan {
    int index = 0;
    int seconds = 240, goal = 0, expert = 0, pace = 10, mood = 9, penalty = 30, skin = 1;
    bool drink = false, snack = false, podium = false, phone = false, drive = false;
    std::vector<TablePlan> tables;
    std::vector<GroupPlan> groups;
    std::vector<GeneratedGroups> generated;
    std::vector<std::array<int, 3>> calls;  // seconds after the previous call, size, table
    std::vector<int> cars;
};

// A small deterministic generator, so the same plan always gives the same days.
class Random {
public:
    // A zero seed is turned into 1 because xorshift from state 0 stays 0 forever.
    explicit Random(uint32_t seed) : state_(seed ? seed : 1) {}
    // An xorshift step, then a remainder maps the state into the inclusive range; for example
    // range(1, 3) is 1 + state % 3.
    int range(int low, int high) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return low + int(state_ % uint32_t(high - low + 1));
    }

private:
    uint32_t state_;
};

// A booking names a table of its day that seats the party, on a day with the phone: the game
// would drop any other call without a word.
bool checkBookings(const std::string& path, const std::vector<DayPlan>& days, std::string& error) {
    // Table numbers are positions in the day's tables list, counted from 1, not spot numbers.
    // Example: with "tables 3:4 5:2", table 2 is the one at spot 5 with 2 seats, so a call for 3
    // people fails.
    for (const DayPlan& d : days)
        for (const auto& [seconds, size, table] : d.calls) {
            const bool fits =
                table >= 1 && table <= int(d.tables.size()) && size >= 1 && size <= d.tables[table - 1].seats;
            const std::string where = path + ": day " + std::to_string(d.index) + ": ";
            // The comma operator sets error and then returns false.
            if (!d.phone) return error = where + "a call on a day without the phone", false;
            if (!fits)
                return error = where + "a call books table " + std::to_string(table) + " for " + std::to_string(size) +
                               ", which the day cannot seat",
                       false;
        }
    return true;
}

// Every day takes the pictures of its pack's world unless it names a skin of its own.
bool parsePlan(const std::string& path, int pack, std::vector<DayPlan>& days, std::string& error) {
    // Days must be numbered 0, 1, 2 in order, and each setting line applies to the most recently
    // opened day. Bookings are checked only after every line has parsed.
    std::ifstream file(path);
    if (!file) return error = path + ": cannot open", false;
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        error = path + ":" + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(file, line)) {
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        if (word == "day") {
            DayPlan d;
            d.skin = pack;
            // The index must equal the number of days so far.
            if (!(in >> d.index) || d.index != int(days.size())) return fail("days are numbered from 0 in order");
            days.push_back(d);
            continue;
        }
        if (days.empty()) return fail("a setting before the first day");
        DayPlan& d = days.back();
        bool ok = true;
        if (word == "time")
            ok = bool(in >> d.seconds);
        else if (word == "goal")
            ok = bool(in >> d.goal >> d.expert);
        else if (word == "pace")
            ok = bool(in >> d.pace);
        else if (word == "mood")
            ok = bool(in >> d.mood) && d.mood >= 1 && d.mood <= 9;
        else if (word == "penalty")
            ok = bool(in >> d.penalty);
        else if (word == "skin")
            ok = bool(in >> d.skin) && d.skin >= 1 && d.skin <= 3;
        else if (word == "has") {
            std::string item;
            while (in >> item) {
                if (item == "drink")
                    d.drink = true;
                else if (item == "snack")
                    d.snack = true;
                else if (item == "podium")
                    d.podium = true;
                else if (item == "phone")
                    d.phone = true;
                else if (item == "drive")
                    d.drive = true;
                else
                    return fail("unknown item " + item);
            }
        } else if (word == "tables") {
            std::string t;
            while (in >> t) {
                TablePlan tp;
                char colon;
                std::istringstream ts(t);
                // For "3:4r", the stream reads spot 3 and seats 4; the trailing 'r' is left
                // unread, so it is found by looking at the token's last character.
                if (!(ts >> tp.spot >> colon >> tp.seats) || colon != ':') return fail("tables are SPOT:SEATS[r]");
                tp.reserve = t.back() == 'r';
                d.tables.push_back(tp);
            }
        } else if (word == "group") {
            GroupPlan g;
            int colour;
            // Size is limited to 1 to 10 because writeDay pads to 10 entries; every member gets
            // the one colour given.
            ok = bool(in >> g.arrival >> g.size >> colour) && g.size >= 1 && g.size <= 10;
            g.colours.assign(g.size, colour);
            if (ok) d.groups.push_back(g);
        } else if (word == "groups") {
            GeneratedGroups g;
            std::string from, every, size, colours, snack;
            // Fixed form "groups N from S every LO HI size LO HI colours C snack P". The keywords
            // are compared after reading, so a misspelt one fails the line.
            ok = bool(in >> g.count >> from >> g.from >> every >> g.everyLow >> g.everyHigh >> size >> g.sizeLow >>
                      g.sizeHigh >> colours >> g.colours >> snack >> g.snackPercent) &&
                 from == "from" && every == "every" && size == "size" && colours == "colours" && snack == "snack";
            if (ok) d.generated.push_back(g);
        } else if (word == "call") {
            std::array<int, 3> c;
            ok = bool(in >> c[0] >> c[1] >> c[2]);
            if (ok) d.calls.push_back(c);
        } else if (word == "car") {
            int t;
            // Car times must be positive.
            ok = bool(in >> t) && t > 0;
            if (ok) d.cars.push_back(t);
        } else {
            return fail("unknown setting " + word);
        }
        // A single check covers every setting that sets ok.
        if (!ok) return fail("bad " + word + " line");
    }
    return checkBookings(path, days, error);
}

// Formats the vector as a JSON array such as "[1, 2]", or "[]" when it is empty.
std::string numbers(const std::vector<int>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
    return s + "]";
}

// Fills in the generated groups and the customer types, in arrival order.
void expandGroups(DayPlan& d, int pack) {
    // The seed mixes the pack and day index, so each pack and day keeps its own fixed sequence.
    // Because every draw shares this stream, editing an earlier groups line shifts all later
    // draws.
    Random rnd(uint32_t(pack * 1000 + d.index + 1) * 2654435761u);
    // With no unreserved table, biggest stays 0 and every generated group gets size 0.
    int biggest = 0;
    for (const TablePlan& t : d.tables)
        if (!t.reserve) biggest = std::max(biggest, t.seats);
    for (const GeneratedGroups& g : d.generated) {
        int at = g.from;
        for (int i = 0; i < g.count; ++i) {
            GroupPlan p;
            p.arrival = at;
            // Only generated groups are capped to the largest placed table; written groups keep
            // their size.
            p.size = std::min(rnd.range(g.sizeLow, g.sizeHigh), biggest);
            // Friends often dress alike: each figure keeps the colour of the one before it half the time.
            // No colours: everybody in plain clothes (no chair colour to match).
            for (int k = 0; k < p.size; ++k)
                p.colours.push_back(g.colours == 0             ? 0
                                    : k > 0 && rnd.range(0, 1) ? p.colours.back()
                                                               : rnd.range(1, g.colours));
            // Half of the wishing groups get a 2-second menu wish, and the rest get a meal wish of
            // 3 to 5 seconds.
            if (d.snack && rnd.range(1, 100) <= g.snackPercent) {
                if (rnd.range(0, 1))
                    p.menuWish = 2;
                else
                    p.mealWish = rnd.range(3, 5);
            }
            d.groups.push_back(p);
            at += rnd.range(g.everyLow, g.everyHigh);
        }
    }
    // A stable sort keeps groups with equal arrival times in the order they were added: written
    // groups first, then each generator in turn.
    std::stable_sort(d.groups.begin(), d.groups.end(),
                     [](const GroupPlan& a, const GroupPlan& b) { return a.arrival < b.arrival; });
    // Types are drawn after sorting, 0 to 3 per person, for all groups, replacing any types set
    // earlier.
    for (GroupPlan& g : d.groups) {
        g.types.clear();
        for (int k = 0; k < g.size; ++k) g.types.push_back(rnd.range(0, 3));
    }
}

// Builds the JSON by hand, with bools streamed as 0 or 1. Each table closes its cells in a copy of
// the base grid, and that grid is written as 37 strings of 50 characters. Nothing is written if a
// spot is missing.
bool writeDay(const Layout& layout, const DayPlan& d, const std::string& out, std::string& error) {
    std::vector<bool> walkable = layout.baseWalkable();
    std::ostringstream j;
    j << "{\n  \"worldSkin\": " << d.skin << ",\n  \"pace\": " << d.pace << ",\n  \"daySeconds\": " << d.seconds
      << ",\n  \"goal\": " << d.goal << ",\n  \"expertGoal\": " << d.expert << ",\n  \"lossPenalty\": " << d.penalty
      << ",\n  \"hasPodium\": " << d.podium << ",\n  \"hasDrinkStation\": " << d.drink
      << ",\n  \"hasSnackStation\": " << d.snack << ",\n  \"tableCount\": " << d.tables.size() << ",\n  \"tables\": [";
    for (size_t i = 0; i < d.tables.size(); ++i) {
        const TablePlan& t = d.tables[i];
        const TableSpot* spot = layout.spot(t.spot);
        if (!spot) return error = "day " + std::to_string(d.index) + ": no table spot " + std::to_string(t.spot), false;
        // Reserved tables close their cells too, because the grid is marked before it is written
        // out below.
        for (const auto& cell : layout.tableCells(*spot, t.seats)) walkable[cell[1] * kColumns + cell[0]] = false;
        j << (i ? ",\n" : "\n") << "    {\"style\": 1, \"placed\": " << (t.reserve ? 0 : 1)
          << ", \"seats\": " << t.seats << ", \"colours\": [0, 0, 0, 0, 0, 0], \"column\": " << spot->column
          << ", \"row\": " << spot->row << "}";
    }
    j << "\n  ],\n  \"startMood\": " << d.mood << ",\n  \"groupCount\": " << d.groups.size() << ",\n  \"groups\": [";
    for (size_t i = 0; i < d.groups.size(); ++i) {
        const GroupPlan& g = d.groups[i];
        std::vector<int> types = g.types, colours = g.colours;
        // Each group is written with exactly 10 types and 10 colours, padded with 0.
        types.resize(10, 0);
        colours.resize(10, 0);
        j << (i ? ",\n" : "\n") << "    {\"people\": " << g.size << ", \"arrival\": " << g.arrival
          << ", \"types\": " << numbers(types) << ", \"colours\": " << numbers(colours)
          << ", \"wish1\": " << (g.menuWish > 0) << ", \"wish1Seconds\": " << g.menuWish
          << ", \"wish2\": " << (g.mealWish > 0) << ", \"wish2Seconds\": " << g.mealWish << "}";
    }
    j << "\n  ],\n  \"walkGrid\": [";
    for (int row = 0; row < kRows; ++row) {
        // '.' marks a walkable cell and '#' a blocked one, the format readDayGrid in content map
        // reads back.
        std::string line(kColumns, '.');
        for (int column = 0; column < kColumns; ++column)
            if (!walkable[row * kColumns + column]) line[column] = '#';
        j << (row ? ",\n" : "\n") << "    \"" << line << "\"";
    }
    j << "\n  ],\n  \"hasPhone\": " << d.phone << ",\n  \"calls\": [";
    for (size_t i = 0; i < d.calls.size(); ++i)
        j << (i ? ", " : "") << "{\"seconds\": " << d.calls[i][0] << ", \"size\": " << d.calls[i][1]
          << ", \"table\": " << d.calls[i][2] << "}";
    j << "],\n  \"hasDrive\": " << d.drive << ",\n  \"cars\": [";
    for (size_t i = 0; i < d.cars.size(); ++i) j << (i ? ", " : "") << "{\"seconds\": " << d.cars[i] << "}";
    j << "]\n}\n";
    return writeText(out, j.str());
}

}  // namespace

// content levels LAYOUT PLAN.days PACK OUT_DIR: writes OUT_DIR/dayNN.json for every day.
int runLevels(const std::vector<std::string>& a) {
    if (a.size() != 4)
        return std::fprintf(stderr, "usage: tumblewick-tool content levels LAYOUT PLAN.days PACK OUT_DIR\n"), 2;
    std::string error;
    auto layout = readLayout(a[0], error);
    // atoi returns 0 for a non-number, which the range check rejects.
    const int pack = std::atoi(a[2].c_str());
    if (pack < 1 || pack > 3) return std::fprintf(stderr, "%s: the pack's world is 1, 2 or 3\n", a[2].c_str()), 2;
    std::vector<DayPlan> days;
    // parsePlan runs only after the layout has read, so error holds a single message.
    if (!layout || !parsePlan(a[1], pack, days, error)) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    for (DayPlan& d : days) {
        expandGroups(d, pack);
        // Checked after expansion, so generated groups count toward the limit of 300.
        if (d.groups.size() > 300 || d.tables.size() > 9)
            return std::fprintf(stderr, "day %d: too many groups or tables\n", d.index), 1;
        char name[32];
        // Example: day 3 is written to OUT_DIR/day03.json.
        std::snprintf(name, sizeof name, "/day%02d.json", d.index);
        if (!writeDay(*layout, d, a[3] + name, error)) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    }
    return 0;
}

}  // namespace content
