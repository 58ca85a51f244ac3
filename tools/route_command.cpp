// tumblewick-tool route: the waiter's route over a walk grid, as the game finds it.
//   route GRID FROM_COL FROM_ROW TO_COL TO_ROW [--links c0,r0,c1,r1,c2,r2,c3,r3]
// GRID is a text file of 37 lines of 50 characters, '.' walkable and anything else blocked. Prints
// one waypoint per line as "x y" (pixel centres, in walking order) and exits 0, or prints
// "no route" and exits 1. A malformed grid or malformed arguments: one line saying so, exit 2.
#include "game/staff/route_search.h"
#include "platform/files.h"
#include "tool_commands.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMalformed = 2;
constexpr size_t kLargestGridFile = 64 * 1024;

int malformed(const std::string& message) {
    std::fprintf(stderr, "tumblewick-tool route: %s\n", message.c_str());
    return kMalformed;
}

bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// The grid's lines, without their line ends; a final line end is allowed, and "\r\n" too.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Reads the walk grid into the search; an empty string when it is well formed, else what is wrong.
std::string readGrid(const std::string& path, RouteSearch& search) {
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) return "cannot read grid file '" + path + "'";
    if (text->size() > kLargestGridFile) return "grid file '" + path + "' is too large to be a walk grid";
    const std::vector<std::string> lines = splitLines(*text);
    if (static_cast<int>(lines.size()) != kGridRows)
        return "grid file '" + path + "' has " + std::to_string(lines.size()) + " lines, not " +
               std::to_string(kGridRows);
    for (int row = 0; row < kGridRows; ++row) {
        if (static_cast<int>(lines[row].size()) != kGridColumns)
            return "grid line " + std::to_string(row + 1) + " has " + std::to_string(lines[row].size()) +
                   " characters, not " + std::to_string(kGridColumns);
        for (int column = 0; column < kGridColumns; ++column)
            search.SetWalkable(row * kGridColumns + column, lines[row][column] == '.');
    }
    return std::string();
}

std::string readLinks(const std::string& text, RouteSearch& search) {
    std::vector<int> values;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        int value = 0;
        if (!parseInt(text.substr(start, end - start), value)) return "bad --links value '" + text + "'";
        values.push_back(value);
        start = end + 1;
    }
    if (values.size() != 2 * kRouteLinks) return "--links needs 8 numbers (four cells), got '" + text + "'";
    for (int k = 0; k < kRouteLinks; ++k) search.SetLink(k, GridCell(values[2 * k], values[2 * k + 1]));
    return std::string();
}

int runRoute(const std::vector<std::string>& args) {
    const char* usage = "usage: route GRID FROM_COL FROM_ROW TO_COL TO_ROW [--links c0,r0,c1,r1,c2,r2,c3,r3]";
    if (args.size() != 5 && args.size() != 7) return malformed(usage);
    if (args.size() == 7 && args[5] != "--links") return malformed(usage);
    int numbers[4];
    for (int i = 0; i < 4; ++i)
        if (!parseInt(args[1 + i], numbers[i])) return malformed("bad cell coordinate '" + args[1 + i] + "'");

    auto search = std::make_unique<RouteSearch>();
    if (std::string problem = readGrid(args[0], *search); !problem.empty()) return malformed(problem);
    if (args.size() == 7)
        if (std::string problem = readLinks(args[6], *search); !problem.empty()) return malformed(problem);

    std::vector<Point2D> lastFirst;
    if (!search->FindPath(GridCell(numbers[0], numbers[1]), GridCell(numbers[2], numbers[3]), lastFirst)) {
        std::puts("no route");
        return 1;
    }
    for (auto point = lastFirst.rbegin(); point != lastFirst.rend(); ++point)
        std::printf("%d %d\n", static_cast<int>(point->x), static_cast<int>(point->y));
    return 0;
}

ToolCommandRegistration registration({"route", "GRID FROM_COL FROM_ROW TO_COL TO_ROW [--links c0,r0,...,c3,r3]",
                                      runRoute});

}  // namespace
