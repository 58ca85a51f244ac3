#pragma once
// The waiter's route search over the restaurant's walk grid (50 x 37 cells of 16 pixels).
//
// A wave spreads from the start cell: the start holds 1 and every cell reached holds its distance
// from the start plus 1, in the order of a queue sorted by that value (cells of equal value in the
// order they were reached). Four counter cells are joined in a chain by direct passages (link 0
// to 1, 1 to 2, 2 to 3) that cost their Manhattan length. Once the goal is reached, the walk back
// from the goal to the start collects the cells where the direction changes: those corners and
// the goal are the waypoints that the waiter walks in straight legs.
#include "game/model/geometry.h"

#include <cstdint>
#include <vector>

inline constexpr int kGridCells = kGridColumns * kGridRows;
inline constexpr int kRouteLinks = 4;

// Wave values: 0 blocked, 255 open and not yet reached, 254 the goal, 1 the start; a reached
// cell holds its distance plus 1, so no route may cost more than 252 steps.
inline constexpr uint8_t kWaveBlocked = 0;
inline constexpr uint8_t kWaveStart = 1;
inline constexpr uint8_t kWaveLongest = 253;
inline constexpr uint8_t kWaveGoal = 254;
inline constexpr uint8_t kWaveOpen = 255;

class RouteSearch {
public:
    RouteSearch();

    // The walk map: cell index = row x 50 + column. Every cell starts walkable.
    void SetWalkable(int index, bool walkable);
    bool Walkable(GridCell cell) const;
    // The counter cells joined by passages; indexes other than 0..3 are ignored. A link that was
    // never set lies outside the grid and joins nothing.
    void SetLink(int index, GridCell cell);
    GridCell Link(int index) const;

    // Searches a route from one cell to another. On success appends its waypoints (the pixel
    // centres of the corners and of the goal; the start is not among them) to `lastFirst`, the
    // last waypoint first, and returns true. Without a route `lastFirst` is left as it was.
    bool FindPath(GridCell from, GridCell to, std::vector<Point2D>& lastFirst);

    // The wave of the last search at a cell; 0 outside the grid.
    uint8_t WaveAt(GridCell cell) const;

private:
    // The grid is kept with a blocked border one cell wide, so that neighbours never need a
    // bounds check: index = (row + 1) x kStride + column + 1.
    static constexpr int kStride = kGridColumns + 2;
    static constexpr int kPadded = kStride * (kGridRows + 2);
    static int Padded(GridCell cell) { return (cell.row + 1) * kStride + cell.column + 1; }
    static GridCell CellOf(int padded) { return GridCell(padded % kStride - 1, padded / kStride - 1); }

    bool Spread(int start, int goal);
    void Enqueue(int cell);
    void EnqueueAside(int cell, int value);
    int Dequeue();
    int FrontierSize() const { return queueTail_ - queueHead_ + asideCount_; }
    bool WalkBack(GridCell goal, std::vector<Point2D>& lastFirst) const;
    void IndexLinks();

    uint8_t open_[kPadded];  // the wave's starting state: open or blocked
    uint8_t wave_[kPadded];
    uint8_t linkAt_[kPadded];  // 1 + the first link index on the cell, 0 for none
    GridCell links_[kRouteLinks];

    // The frontier, in the order a stable sort by wave value would remove it: a cell reached over
    // the grid gets the value of the cell being removed plus one, which is never below any value
    // queued before it, so those cells wait in one first-in first-out queue. Only the few link
    // cells reached over a passage may jump ahead in value; they wait aside, and a removal takes
    // whichever comes first by value, then by when it was queued.
    struct Aside {
        int cell, value, order;
    };
    int16_t queue_[kPadded];
    int16_t queuedAt_[kPadded];  // when each cell was queued
    int queueHead_ = 0, queueTail_ = 0;
    Aside aside_[kRouteLinks];
    int asideCount_ = 0;
    int queuedCount_ = 0;
};
