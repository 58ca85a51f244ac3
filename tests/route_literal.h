/*
 * Finds a route by a wave search and then walks back over the wave to list the route's corners.
 * FindPath first fills wave breadth-first from the start: 0 for blocked cells, 255 for unreached
 * ones, 254 for the goal, 1 for the start, and otherwise one more than the cell the wave came
 * from. Link cells in neighbouring slots are joined at their Manhattan distance. The walk back
 * then follows decreasing values from the goal. The result is inserted at the front of path, which
 * is never cleared here.
 */
#pragma once
// The route search written step by step as the waiter's design describes it, kept as the
// reference that the game's fast search must match: the whole frontier is sorted (stably, by wave
// value) before every removal. Slow on purpose; used by the route tests and route_bench.
#include "game/model/geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

struct LiteralRouteSearch {
    static constexpr int kCells = kGridColumns * kGridRows;

    bool walkable[kCells];
    // Only slots whose indexes differ by one are joined; the (-1, -1) default lies outside the
    // grid, so it never matches a frontier cell.
    GridCell links[4] = {GridCell(-1, -1), GridCell(-1, -1), GridCell(-1, -1), GridCell(-1, -1)};
    uint8_t wave[kCells] = {};
    std::vector<GridCell> frontier;
    std::vector<Point2D> path;  // in walking order

    LiteralRouteSearch() { std::fill(std::begin(walkable), std::end(walkable), true); }

    static bool Inside(GridCell c) {
        return c.column >= 0 && c.column < kGridColumns && c.row >= 0 && c.row < kGridRows;
    }
    // Cells outside the grid read as 0 (blocked), so the walk back can look past the edges without
    // its own bounds test.
    int Read(GridCell c) const { return Inside(c) ? wave[c.row * kGridColumns + c.column] : 0; }
    void Write(GridCell c, int value) { wave[c.row * kGridColumns + c.column] = static_cast<uint8_t>(value); }
    int LinkAt(GridCell c) const {
        for (int k = 0; k < 4; ++k)
            if (links[k] == c) return k;
        return -1;
    }
    static int Manhattan(GridCell a, GridCell b) { return std::abs(a.column - b.column) + std::abs(a.row - b.row); }

    bool FindPath(GridCell from, GridCell to) {
        if (!Inside(from) || !Inside(to)) return false;
        if (from == to) {
            path.insert(path.begin(), CellToPixel(to));
            return true;
        }
        // The goal gets 254 even when it is blocked, so an object's own cell can still be reached.
        for (int i = 0; i < kCells; ++i) wave[i] = walkable[i] ? 255 : 0;
        Write(from, 1);
        Write(to, 254);
        frontier.clear();
        frontier.push_back(from);
        bool found = false;
        bool searching = true;
        while (searching) {
            if (frontier.empty()) break;
            const size_t n = frontier.size();
            for (size_t i = 0; i < n; ++i) {
                // Cells reached over a passage can hold larger values than later grid cells, so
                // the lowest value is taken first; the sort is stable, so ties leave in the order
                // they were added.
                std::stable_sort(frontier.begin(), frontier.end(),
                                 [this](GridCell a, GridCell b) { return Read(a) < Read(b); });
                const GridCell c = frontier.front();
                frontier.erase(frontier.begin());
                const int w = Read(c) + 1;
                const int k = LinkAt(c);
                if (k >= 0) {
                    for (int other : {k - 1, k + 1}) {
                        if (other < 0 || other > 3) continue;
                        const GridCell l = links[other];
                        const int value = Read(c) + Manhattan(l, c);
                        // Only unreached link cells (255) are entered, never the goal (254), so a
                        // passage alone never ends the search.
                        if (Read(l) == 255 && value <= 253) {
                            frontier.push_back(l);
                            Write(l, value);
                        }
                    }
                }
                const GridCell neighbours[4] = {GridCell(c.column - 1, c.row), GridCell(c.column + 1, c.row),
                                                GridCell(c.column, c.row - 1), GridCell(c.column, c.row + 1)};
                for (GridCell nb : neighbours) {
                    // Values above 253 would collide with the markers, so the wave stops at 252
                    // steps and longer routes are not found.
                    if (!Inside(nb) || w > 253) continue;
                    if (Read(nb) == 255) {
                        frontier.push_back(nb);
                        Write(nb, w);
                    } else if (Read(nb) == 254) {
                        Write(nb, w);
                        found = true;
                        searching = false;
                    }
                }
            }
        }
        frontier.clear();
        if (!found) return false;

        std::vector<Point2D> corners;
        // d is the last step's direction (p minus c), and r is the direction at the last recorded
        // corner.
        GridCell c = to, p = to, d(0, 0), r(0, 0);
        int steps = 0;
        while (Read(c) != 1) {
            if (++steps > kCells) return false;
            const int wanted = Read(c) - 1;
            GridCell next(-1000, -1000);
            const GridCell straight(c.column - d.column, c.row - d.row);
            // Going straight on is tried first to keep corners few; after a passage, d is longer
            // than one step, so this is skipped.
            if (std::abs(d.column) + std::abs(d.row) == 1 && Read(straight) == wanted) {
                next = straight;
            } else {
                const GridCell neighbours[4] = {GridCell(c.column - 1, c.row), GridCell(c.column + 1, c.row),
                                                GridCell(c.column, c.row - 1), GridCell(c.column, c.row + 1)};
                for (GridCell nb : neighbours)
                    if (Read(nb) == wanted) next = nb;
            }
            const int k = LinkAt(c);
            if (k >= 0) {
                const std::vector<int> others =
                    k == 0 ? std::vector<int>{1} : (k < 3 ? std::vector<int>{k - 1, k + 1} : std::vector<int>{2});
                for (int other : others) {
                    const GridCell l = links[other];
                    const int m = Manhattan(l, c);
                    // A link wins when its reached value is exactly the Manhattan distance lower.
                    // For example, with c at 20 and the link 5 cells away at 15, the link is
                    // taken.
                    if (m > 0 && Read(l) >= 1 && Read(l) <= 253 && Read(l) == Read(c) - m) next = l;
                }
            }
            if (next == GridCell(-1000, -1000)) return false;
            p = c;
            c = next;
            d = GridCell(p.column - c.column, p.row - c.row);
            if (!(d == r)) {
                r = d;
                // The walk runs from the goal backwards, so inserting at the front gives walking
                // order. From (0,0) to (5,3) the walk turns at (5,3) and then at (5,0), which
                // yields {(5,0), (5,3)}.
                corners.insert(corners.begin(), CellToPixel(p));
            }
        }
        path.insert(path.begin(), corners.begin(), corners.end());
        return true;
    }
};
