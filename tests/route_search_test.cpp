// The waiter's route search: the routes of the design's examples, the passages between the
// counter cells, the mended corners of the walk back, and the fast search against the literal one.
#include "game/staff/route_search.h"
#include "route_literal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A walk grid drawn as text: '.' walkable, anything else blocked; rows missing below are walkable.
struct Grid {
    bool walkable[kGridCells];
    GridCell links[kRouteLinks] = {GridCell(-1, -1), GridCell(-1, -1), GridCell(-1, -1), GridCell(-1, -1)};

    Grid() { std::fill(std::begin(walkable), std::end(walkable), true); }
    explicit Grid(const std::vector<std::string>& rows) : Grid() {
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size() && c < size_t(kGridColumns); ++c)
                walkable[r * kGridColumns + c] = rows[r][c] == '.';
    }
    void Block(GridCell c) { walkable[c.row * kGridColumns + c.column] = false; }
    bool Open(GridCell c) const { return walkable[c.row * kGridColumns + c.column]; }

    std::unique_ptr<RouteSearch> Fast() const {
        auto search = std::make_unique<RouteSearch>();
        for (int i = 0; i < kGridCells; ++i) search->SetWalkable(i, walkable[i]);
        for (int k = 0; k < kRouteLinks; ++k) search->SetLink(k, links[k]);
        return search;
    }
    std::unique_ptr<LiteralRouteSearch> Literal() const {
        auto search = std::make_unique<LiteralRouteSearch>();
        std::copy(std::begin(walkable), std::end(walkable), search->walkable);
        std::copy(std::begin(links), std::end(links), search->links);
        return search;
    }
};

// The fast search's waypoints in walking order, or none.
bool Route(const Grid& grid, GridCell from, GridCell to, std::vector<Point2D>& waypoints) {
    std::vector<Point2D> lastFirst;
    const bool found = grid.Fast()->FindPath(from, to, lastFirst);
    waypoints.assign(lastFirst.rbegin(), lastFirst.rend());
    return found;
}

Point2D Centre(int column, int row) { return CellToPixel(GridCell(column, row)); }

int LinkIndex(const Grid& grid, GridCell c) {
    for (int k = 0; k < kRouteLinks; ++k)
        if (grid.links[k] == c) return k;
    return -1;
}

// A route is walkable when every leg either runs along a row or a column over walkable cells
// (the start and the goal may be blocked: they are the waiter's and the object's own cells) or is
// a passage between two neighbouring link cells. Returns what is wrong, empty when nothing is.
std::string CheckLegs(const Grid& grid, GridCell from, GridCell to, const std::vector<Point2D>& waypoints) {
    if (waypoints.empty()) return "no waypoints";
    if (!(waypoints.back() == CellToPixel(to))) return "the route does not end at the goal";
    GridCell at = from;
    for (const Point2D& w : waypoints) {
        const GridCell next = PixelToCell(w);
        const int a = LinkIndex(grid, at), b = LinkIndex(grid, next);
        const bool passage = a >= 0 && b >= 0 && std::abs(a - b) == 1;
        if (!passage) {
            if (at.column != next.column && at.row != next.row)
                return "diagonal leg without a passage at " + std::to_string(at.column) + "," + std::to_string(at.row);
            const int dc = (next.column > at.column) - (next.column < at.column);
            const int dr = (next.row > at.row) - (next.row < at.row);
            for (GridCell c = at; !(c == next);) {
                c = GridCell(c.column + dc, c.row + dr);
                if (!(c == to) && !grid.Open(c))
                    return "leg through a wall at " + std::to_string(c.column) + "," + std::to_string(c.row);
            }
        }
        at = next;
    }
    return "";
}

TEST(RouteSearch, ExamplesOnAnOpenGrid) {
    Grid open;
    std::vector<Point2D> route;
    ASSERT_TRUE(Route(open, GridCell(4, 4), GridCell(4, 4), route));
    EXPECT_EQ(route, std::vector<Point2D>{Centre(4, 4)});

    ASSERT_TRUE(Route(open, GridCell(0, 0), GridCell(5, 3), route));
    EXPECT_EQ(route, (std::vector<Point2D>{Centre(5, 0), Centre(5, 3)}));

    // Corner to corner: still one corner.
    ASSERT_TRUE(Route(open, GridCell(0, 0), GridCell(49, 36), route));
    EXPECT_EQ(route.size(), 2u);
    EXPECT_EQ(CheckLegs(open, GridCell(0, 0), GridCell(49, 36), route), "");
}

TEST(RouteSearch, ReachesBlockedGoalsButNotWalledInOnes) {
    Grid grid;
    grid.Block(GridCell(10, 10));  // an object's own cell
    std::vector<Point2D> route;
    ASSERT_TRUE(Route(grid, GridCell(2, 10), GridCell(10, 10), route));
    EXPECT_EQ(route, std::vector<Point2D>{Centre(10, 10)});

    for (GridCell wall : {GridCell(9, 10), GridCell(11, 10), GridCell(10, 9), GridCell(10, 11)}) grid.Block(wall);
    auto search = grid.Fast();
    std::vector<Point2D> kept = {Point2D(1, 2)};
    EXPECT_FALSE(search->FindPath(GridCell(2, 10), GridCell(10, 10), kept));
    EXPECT_EQ(kept, std::vector<Point2D>{Point2D(1, 2)});
}

TEST(RouteSearch, CellsOutsideTheGridHaveNoRoute) {
    Grid open;
    std::vector<Point2D> route;
    for (GridCell outside : {GridCell(-1, 0), GridCell(50, 3), GridCell(3, 37), GridCell(0, -5)}) {
        EXPECT_FALSE(Route(open, outside, GridCell(3, 3), route));
        EXPECT_FALSE(Route(open, GridCell(3, 3), outside, route));
    }
}

// The restaurant's counter cells: drink station, first kitchen place, order board, trash bin,
// each an island on the walk map, so that only the passages join them.
Grid CounterIslands() {
    Grid grid;
    std::fill(std::begin(grid.walkable), std::end(grid.walkable), false);
    grid.links[0] = GridCell(45, 12);
    grid.links[1] = GridCell(23, 9);
    grid.links[2] = GridCell(17, 9);
    grid.links[3] = GridCell(43, 9);
    for (GridCell link : grid.links) grid.walkable[link.row * kGridColumns + link.column] = true;
    return grid;
}

TEST(RouteSearch, PassagesJoinTheCounterCells) {
    // Each counter cell is cut off from the others; the trash and the drink station each have
    // one open cell in front.
    Grid grid = CounterIslands();
    grid.walkable[10 * kGridColumns + 43] = true;
    grid.walkable[12 * kGridColumns + 44] = true;
    std::vector<Point2D> route;
    ASSERT_TRUE(Route(grid, GridCell(45, 12), GridCell(43, 10), route));
    EXPECT_EQ(route, (std::vector<Point2D>{Centre(23, 9), Centre(17, 9), Centre(43, 9), Centre(43, 10)}));
    ASSERT_TRUE(Route(grid, GridCell(43, 9), GridCell(44, 12), route));
    EXPECT_EQ(route, (std::vector<Point2D>{Centre(17, 9), Centre(23, 9), Centre(45, 12), Centre(44, 12)}));
    EXPECT_EQ(CheckLegs(grid, GridCell(43, 9), GridCell(44, 12), route), "");
}

TEST(RouteSearch, APassageNeverCompletesTheSearch) {
    // The goal is a link cell walled in on the grid: the passages lead to it but do not count.
    Grid grid = CounterIslands();
    std::vector<Point2D> route;
    EXPECT_FALSE(Route(grid, GridCell(45, 12), GridCell(23, 9), route));
    EXPECT_FALSE(Route(grid, GridCell(45, 12), GridCell(43, 9), route));
    // With an open cell beside it the goal is reached from there.
    grid.walkable[9 * kGridColumns + 22] = true;
    grid.walkable[9 * kGridColumns + 21] = true;
    grid.links[1] = GridCell(21, 9);
    ASSERT_TRUE(Route(grid, GridCell(45, 12), GridCell(22, 9), route));
    EXPECT_EQ(route, (std::vector<Point2D>{Centre(21, 9), Centre(22, 9)}));
}

TEST(RouteSearch, WalkingBackAfterAPassageKeepsToTheCorridors) {
    // A room on the left reached only by the passage from A (20, 5) to B (11, 5). Walking back
    // over the passage, "straight on" by the passage's vector from A is (29, 5): one step nearer
    // the start than A, but behind the wall in column 25.
    Grid grid;
    for (int r = 0; r <= 9; ++r) grid.Block(GridCell(15, r));
    for (int c = 0; c <= 15; ++c) grid.Block(GridCell(c, 9));
    for (int r = 0; r <= 7; ++r) grid.Block(GridCell(25, r));
    grid.links[0] = GridCell(20, 5);
    grid.links[1] = GridCell(11, 5);
    std::vector<Point2D> route;
    ASSERT_TRUE(Route(grid, GridCell(25, 10), GridCell(5, 5), route));
    EXPECT_EQ(CheckLegs(grid, GridCell(25, 10), GridCell(5, 5), route), "");
    EXPECT_TRUE(std::find(route.begin(), route.end(), Centre(20, 5)) != route.end());
}

// Islands on a blocked map: only the given cells are walkable.
Grid Islands(std::initializer_list<GridCell> open) {
    Grid grid;
    std::fill(std::begin(grid.walkable), std::end(grid.walkable), false);
    for (GridCell c : open) grid.walkable[c.row * kGridColumns + c.column] = true;
    return grid;
}

TEST(RouteSearch, ConsecutiveDiagonalPassagesKeepTheMiddleCounter) {
    // Walked up-right, then up-left: the middle link is a corner of the route.
    Grid grid = Islands({GridCell(20, 20), GridCell(30, 10), GridCell(20, 0), GridCell(19, 0)});
    grid.links[0] = GridCell(20, 20);
    grid.links[1] = GridCell(30, 10);
    grid.links[2] = GridCell(20, 0);
    std::vector<Point2D> route;
    ASSERT_TRUE(Route(grid, GridCell(20, 20), GridCell(19, 0), route));
    EXPECT_EQ(route, (std::vector<Point2D>{Centre(30, 10), Centre(20, 0), Centre(19, 0)}));
}

TEST(RouteSearch, AnUnreachedLinkCellIsNoWayBack) {
    // The goal is link 0, nine steps from the start (wave 10); link 1 is a blocked cell (wave 0)
    // ten cells away, so 10 - 10 would take it for the way back.
    Grid grid;
    grid.links[0] = GridCell(5, 4);
    grid.links[1] = GridCell(15, 4);
    grid.Block(GridCell(15, 4));
    std::vector<Point2D> route;
    ASSERT_TRUE(Route(grid, GridCell(0, 0), GridCell(5, 4), route));
    EXPECT_EQ(CheckLegs(grid, GridCell(0, 0), GridCell(5, 4), route), "");
    auto literal = grid.Literal();
    ASSERT_TRUE(literal->FindPath(GridCell(0, 0), GridCell(5, 4)));
    EXPECT_EQ(literal->path, route);
}

TEST(RouteSearch, RoutesTooLongForTheWaveHaveNoRoute) {
    // A corridor winding over the whole map: its far end lies well beyond 252 steps.
    std::vector<std::string> rows;
    for (int r = 0; r < kGridRows; ++r) {
        std::string row(kGridColumns, '.');
        if (r % 2 == 1) {
            row.assign(kGridColumns, '#');
            row[(r / 2) % 2 == 0 ? kGridColumns - 1 : 0] = '.';
        }
        rows.push_back(row);
    }
    const Grid grid(rows);
    std::vector<Point2D> route;
    EXPECT_TRUE(Route(grid, GridCell(0, 0), GridCell(0, 6), route));
    EXPECT_EQ(CheckLegs(grid, GridCell(0, 0), GridCell(0, 6), route), "");
    EXPECT_FALSE(Route(grid, GridCell(0, 0), GridCell(0, 36), route));
    auto literal = grid.Literal();
    EXPECT_FALSE(literal->FindPath(GridCell(0, 0), GridCell(0, 36)));
}

// A random walk grid: scattered blocked cells, often a wall across the map with at most one gap,
// and up to four links, most of them on open cells, so that many routes need a passage.
struct RandomGrid {
    std::mt19937 random;
    explicit RandomGrid(uint32_t seed) : random(seed) {}
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    GridCell AnyCell() { return GridCell(Below(kGridColumns), Below(kGridRows)); }

    Grid Make() {
        Grid grid;
        const int blocked = Below(40);
        for (bool& w : grid.walkable) w = Below(100) >= blocked;
        if (Below(100) < 70) {
            const bool across = Below(2) == 0;
            const int at = across ? 5 + Below(kGridRows - 10) : 5 + Below(kGridColumns - 10);
            const int gap = Below(3) == 0 ? Below(across ? kGridColumns : kGridRows) : -1;
            for (int i = 0; i < (across ? kGridColumns : kGridRows); ++i)
                if (i != gap) grid.Block(across ? GridCell(i, at) : GridCell(at, i));
        }
        const int links = Below(5);
        for (int k = 0; k < links; ++k) {
            grid.links[k] = AnyCell();
            if (Below(100) < 80) grid.walkable[grid.links[k].row * kGridColumns + grid.links[k].column] = true;
        }
        // Now and then a link outside the grid, or two links on one cell.
        if (Below(100) < 5) grid.links[0] = GridCell(-3, 7);
        if (Below(100) < 5) grid.links[2] = grid.links[1];
        return grid;
    }
};

// The fast search must find exactly what the literal one finds (the same answer, waypoints and
// wave) and its routes must be walkable.
TEST(RouteSearch, FastSearchEqualsTheLiteralOneOnRandomGrids) {
    RandomGrid make(20240611);
    auto reused = std::make_unique<RouteSearch>();  // one search for every grid, as in the game
    int found = 0, overPassages = 0;
    constexpr int kGrids = 2000;
    for (int n = 0; n < kGrids; ++n) {
        const Grid grid = make.Make();
        GridCell from = make.AnyCell(), to = make.AnyCell();
        if (make.Below(100) < 15 && grid.links[0].column >= 0) from = grid.links[0];
        if (make.Below(100) < 3) to = GridCell(make.Below(60) - 5, make.Below(45) - 4);

        std::vector<Point2D> lastFirst;
        auto fast = grid.Fast();
        const bool fastFound = fast->FindPath(from, to, lastFirst);
        const std::vector<Point2D> fastRoute(lastFirst.rbegin(), lastFirst.rend());
        auto literal = grid.Literal();
        const bool literalFound = literal->FindPath(from, to);
        ASSERT_EQ(fastFound, literalFound) << "grid " << n;
        for (int i = 0; i < kGridCells; ++i) reused->SetWalkable(i, grid.walkable[i]);
        for (int k = 0; k < kRouteLinks; ++k) reused->SetLink(k, grid.links[k]);
        std::vector<Point2D> again;
        ASSERT_EQ(reused->FindPath(from, to, again), fastFound) << "grid " << n;
        ASSERT_EQ(again, lastFirst) << "grid " << n;
        ASSERT_EQ(fastRoute, literal->path) << "grid " << n;
        if (CellInsideGrid(from) && CellInsideGrid(to) && !(from == to)) {
            for (int i = 0; i < kGridCells; ++i)
                ASSERT_EQ(fast->WaveAt(GridCell(i % kGridColumns, i / kGridColumns)), literal->wave[i])
                    << "grid " << n << " cell " << i;
        }
        if (!fastFound) continue;
        ++found;
        ASSERT_EQ(CheckLegs(grid, from, to, fastRoute), "") << "grid " << n;
        GridCell at = from;
        for (const Point2D& w : fastRoute) {
            const GridCell next = PixelToCell(w);
            overPassages += LinkIndex(grid, at) >= 0 && LinkIndex(grid, next) >= 0 &&
                            std::abs(at.column - next.column) + std::abs(at.row - next.row) > 1;
            at = next;
        }
    }
    // The grids must exercise both answers and the passages.
    EXPECT_GT(found, kGrids / 4);
    EXPECT_LT(found, kGrids * 9 / 10);
    EXPECT_GT(overPassages, kGrids / 20);
    std::printf("random grids: %d routes found, %d legs over passages\n", found, overPassages);
}

}  // namespace
