// The waiter's route search: the literal search (the whole frontier sorted before each removal)
// against the game's fast one, on the same routes: an open grid corner to corner, a winding
// maze, and the counter cells joined only by their passages. The last line printed is
// "literal/fast: R", R the speed ratio on the open grid.
#include "game/staff/route_search.h"
#include "route_literal.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Scenario {
    std::vector<bool> walkable = std::vector<bool>(kGridCells, true);
    GridCell links[kRouteLinks] = {GridCell(-1, -1), GridCell(-1, -1), GridCell(-1, -1), GridCell(-1, -1)};
    GridCell from, to;
};

Scenario OpenGrid() {
    Scenario s;
    s.from = GridCell(0, 0);
    s.to = GridCell(kGridColumns - 1, kGridRows - 1);
    return s;
}

// The upper half of the grid cut by walls every fifth column, each open alternately at its top
// and its bottom: a winding route of about 200 steps.
Scenario Maze() {
    Scenario s;
    constexpr int kMazeRows = 16;
    for (int r = kMazeRows; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c) s.walkable[r * kGridColumns + c] = false;
    for (int c = 5, wall = 0; c < kGridColumns; c += 5, ++wall)
        for (int r = 0; r < kMazeRows; ++r)
            if (r != (wall % 2 == 0 ? kMazeRows - 1 : 0)) s.walkable[r * kGridColumns + c] = false;
    s.from = GridCell(0, 0);
    s.to = GridCell(kGridColumns - 1, kMazeRows / 2);
    return s;
}

// The dining room of the first world: the floor below the kitchen counter, the drink station's
// cell on it, and the counter cells (first kitchen place, order board, trash) open only toward
// the floor; the passages between them compete with the walk over the floor.
Scenario CounterPassages() {
    Scenario s;
    s.walkable.assign(kGridCells, false);
    for (int r = 10; r < 32; ++r)
        for (int c = 8; c < 46; ++c) s.walkable[r * kGridColumns + c] = true;
    s.links[0] = GridCell(45, 12);
    s.links[1] = GridCell(23, 9);
    s.links[2] = GridCell(17, 9);
    s.links[3] = GridCell(43, 9);
    for (GridCell link : s.links) s.walkable[link.row * kGridColumns + link.column] = true;
    s.from = s.links[0];
    s.to = s.links[2];
    return s;
}

void Literal(benchmark::State& state, Scenario (*make)()) {
    const Scenario s = make();
    auto search = std::make_unique<LiteralRouteSearch>();
    for (int i = 0; i < kGridCells; ++i) search->walkable[i] = s.walkable[i];
    for (int k = 0; k < kRouteLinks; ++k) search->links[k] = s.links[k];
    for (auto _ : state) {
        search->path.clear();
        benchmark::DoNotOptimize(search->FindPath(s.from, s.to));
    }
    state.counters["waypoints"] = static_cast<double>(search->path.size());
}

void Fast(benchmark::State& state, Scenario (*make)()) {
    const Scenario s = make();
    auto search = std::make_unique<RouteSearch>();
    for (int i = 0; i < kGridCells; ++i) search->SetWalkable(i, s.walkable[i]);
    for (int k = 0; k < kRouteLinks; ++k) search->SetLink(k, s.links[k]);
    std::vector<Point2D> path;
    path.reserve(kGridCells);
    for (auto _ : state) {
        path.clear();
        benchmark::DoNotOptimize(search->FindPath(s.from, s.to, path));
    }
    state.counters["waypoints"] = static_cast<double>(path.size());
}

BENCHMARK_CAPTURE(Literal, open_corner_to_corner, OpenGrid);
BENCHMARK_CAPTURE(Fast, open_corner_to_corner, OpenGrid);
BENCHMARK_CAPTURE(Literal, maze, Maze);
BENCHMARK_CAPTURE(Fast, maze, Maze);
BENCHMARK_CAPTURE(Literal, counter_passages, CounterPassages);
BENCHMARK_CAPTURE(Fast, counter_passages, CounterPassages);

// Prints as the console does and keeps the processor time per route of every run by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto literal = reporter.times.find("Literal/open_corner_to_corner");
    const auto fast = reporter.times.find("Fast/open_corner_to_corner");
    if (literal == reporter.times.end() || fast == reporter.times.end() || fast->second <= 0) {
        std::printf("literal/fast: not measured\n");
        return 0;
    }
    std::printf("literal/fast: %.0f\n", literal->second / fast->second);
    return 0;
}
