#include "game/staff/route_search.h"

#include <cstdlib>
#include <cstring>

namespace {

const GridCell kUnsetLink(-1, -1);

// The four grid neighbours in the order the search and the walk back test them.
const GridCell kNeighbourSteps[4] = {GridCell(-1, 0), GridCell(1, 0), GridCell(0, -1), GridCell(0, 1)};

GridCell Add(GridCell a, GridCell b) { return GridCell(a.column + b.column, a.row + b.row); }
GridCell Subtract(GridCell a, GridCell b) { return GridCell(a.column - b.column, a.row - b.row); }
int Manhattan(GridCell a, GridCell b) { return std::abs(a.column - b.column) + std::abs(a.row - b.row); }

// The link cells that a passage joins to link k, in the order the search tries them.
int PassageEnds(int k, int ends[2]) {
    int count = 0;
    if (k > 0) ends[count++] = k - 1;
    if (k < kRouteLinks - 1) ends[count++] = k + 1;
    return count;
}

}  // namespace

RouteSearch::RouteSearch() {
    std::memset(open_, kWaveBlocked, sizeof open_);
    for (int row = 0; row < kGridRows; ++row) std::memset(open_ + Padded(GridCell(0, row)), kWaveOpen, kGridColumns);
    std::memcpy(wave_, open_, sizeof wave_);
    for (GridCell& link : links_) link = kUnsetLink;
    IndexLinks();
}

void RouteSearch::SetWalkable(int index, bool walkable) {
    if (index < 0 || index >= kGridCells) return;
    open_[Padded(GridCell(index % kGridColumns, index / kGridColumns))] = walkable ? kWaveOpen : kWaveBlocked;
}

bool RouteSearch::Walkable(GridCell cell) const { return CellInsideGrid(cell) && open_[Padded(cell)] != 0; }

void RouteSearch::SetLink(int index, GridCell cell) {
    if (index < 0 || index >= kRouteLinks) return;
    links_[index] = cell;
    IndexLinks();
}

GridCell RouteSearch::Link(int index) const { return index >= 0 && index < kRouteLinks ? links_[index] : kUnsetLink; }

// Where two links share a cell, the first of them counts.
void RouteSearch::IndexLinks() {
    std::memset(linkAt_, 0, sizeof linkAt_);
    for (int k = kRouteLinks - 1; k >= 0; --k)
        if (CellInsideGrid(links_[k])) linkAt_[Padded(links_[k])] = static_cast<uint8_t>(k + 1);
}

uint8_t RouteSearch::WaveAt(GridCell cell) const { return CellInsideGrid(cell) ? wave_[Padded(cell)] : 0; }

bool RouteSearch::FindPath(GridCell from, GridCell to, std::vector<Point2D>& lastFirst) {
    if (!CellInsideGrid(from) || !CellInsideGrid(to)) return false;
    if (from == to) {
        lastFirst.push_back(CellToPixel(to));
        return true;
    }
    if (!Spread(Padded(from), Padded(to))) return false;
    return WalkBack(to, lastFirst);
}

void RouteSearch::Enqueue(int cell) {
    queuedAt_[cell] = static_cast<int16_t>(queuedCount_++);
    queue_[queueTail_++] = static_cast<int16_t>(cell);
}

void RouteSearch::EnqueueAside(int cell, int value) { aside_[asideCount_++] = {cell, value, queuedCount_++}; }

int RouteSearch::Dequeue() {
    if (asideCount_ == 0) return queue_[queueHead_++];
    int first = -1;  // the aside cell that comes first, if it comes before the queue's head
    for (int a = 0; a < asideCount_; ++a) {
        if (first >= 0 && (aside_[a].value > aside_[first].value ||
                           (aside_[a].value == aside_[first].value && aside_[a].order > aside_[first].order)))
            continue;
        first = a;
    }
    if (queueHead_ < queueTail_) {
        const int head = queue_[queueHead_];
        const int headValue = wave_[head];
        if (headValue < aside_[first].value ||
            (headValue == aside_[first].value && queuedAt_[head] < aside_[first].order)) {
            ++queueHead_;
            return head;
        }
    }
    const int cell = aside_[first].cell;
    aside_[first] = aside_[--asideCount_];
    return cell;
}

// The search runs in rounds: a round removes as many cells as the frontier held when it began.
// The goal is only ever reached from a grid neighbour, and the round in which that happens is
// finished before the search stops. A value that would reach the markers is never written: such a
// cell stays unreached.
bool RouteSearch::Spread(int start, int goal) {
    static constexpr int kNeighbourOffsets[4] = {-1, 1, -kStride, kStride};
    std::memcpy(wave_, open_, sizeof wave_);
    wave_[start] = kWaveStart;
    wave_[goal] = kWaveGoal;
    queueHead_ = queueTail_ = asideCount_ = queuedCount_ = 0;
    Enqueue(start);

    bool reached = false;
    while (!reached) {
        if (FrontierSize() == 0) return false;
        for (int round = FrontierSize(); round > 0; --round) {
            const int index = Dequeue();
            const int value = wave_[index];
            if (const int link = linkAt_[index] - 1; link >= 0) {
                const GridCell cell = CellOf(index);
                int ends[2];
                for (int e = 0, count = PassageEnds(link, ends); e < count; ++e) {
                    const GridCell end = links_[ends[e]];
                    const int cost = value + Manhattan(end, cell);
                    if (WaveAt(end) != kWaveOpen || cost > kWaveLongest) continue;
                    wave_[Padded(end)] = static_cast<uint8_t>(cost);
                    EnqueueAside(Padded(end), cost);
                }
            }
            const int next = value + 1;
            if (next > kWaveLongest) continue;
            for (int offset : kNeighbourOffsets) {
                const int neighbour = index + offset;
                const uint8_t seen = wave_[neighbour];
                if (seen == kWaveOpen) {
                    wave_[neighbour] = static_cast<uint8_t>(next);
                    Enqueue(neighbour);
                } else if (seen == kWaveGoal) {
                    wave_[neighbour] = static_cast<uint8_t>(next);
                    reached = true;
                }
            }
        }
    }
    return true;
}

// From the goal back to the start, one cell at a time down the wave. Going straight on is tried
// first (only after a single grid step: after a passage "straight on" would be a distant cell),
// then the grid neighbours, the last match in the order left, right, up, down; a passage from a
// link cell wins over both. Whenever the direction changes, the cell where it changed is a corner.
bool RouteSearch::WalkBack(GridCell goal, std::vector<Point2D>& lastFirst) const {
    const size_t keep = lastFirst.size();
    GridCell current = goal, previous = goal;
    GridCell lastStep, recorded;
    for (int steps = 0; WaveAt(current) != kWaveStart; ++steps) {
        const int wanted = WaveAt(current) - 1;
        bool found = false;
        GridCell next;
        if (std::abs(lastStep.column) + std::abs(lastStep.row) == 1) {
            const GridCell ahead = Subtract(current, lastStep);
            if (WaveAt(ahead) == wanted) {
                next = ahead;
                found = true;
            }
        }
        if (!found) {
            for (GridCell step : kNeighbourSteps) {
                const GridCell neighbour = Add(current, step);
                if (WaveAt(neighbour) == wanted) {
                    next = neighbour;
                    found = true;
                }
            }
        }
        const int link = CellInsideGrid(current) ? linkAt_[Padded(current)] - 1 : -1;
        if (link >= 0) {
            int ends[2];
            const int count = PassageEnds(link, ends);
            for (int e = 0; e < count; ++e) {
                const GridCell end = links_[ends[e]];
                const int cost = Manhattan(end, current);
                const int endWave = WaveAt(end);
                if (cost == 0 || endWave < kWaveStart || endWave > kWaveLongest) continue;
                if (endWave == WaveAt(current) - cost) {
                    next = end;
                    found = true;
                }
            }
        }
        if (!found || steps >= kGridCells) {
            lastFirst.resize(keep);
            return false;
        }
        previous = current;
        current = next;
        lastStep = Subtract(previous, current);
        if (!(lastStep == recorded)) {
            recorded = lastStep;
            lastFirst.push_back(CellToPixel(previous));
        }
    }
    return true;
}
