/*
 * Reads a line-based layout source into a Layout, then derives walk grids, table footprints and
 * named template values from it. readLayout starts readLayoutFile at depth 0. In that reader, the
 * first word of each line picks a record kind, and a "base" line loads another file next to this
 * one, keeping everything from it except its table spots. Once a layout is read, baseWalkable
 * builds the fixed grid, tableCells finds the cells that a table shape covers at a spot, and
 * values flattens fixtures, points and shapes into name-to-integer pairs. All grid work indexes
 * the kColumns by kRows grid row-major as row * kColumns + column.
 */
#include "content_layout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {
namespace {

// A -1 coordinate fails here, which is how fixtures without a service cell are skipped wherever
// this test guards an index.
bool insideGrid(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }

// Parts of the rectangle outside the grid are clipped rather than rejected, and a zero or negative
// width or height writes nothing.
void setArea(std::vector<bool>& grid, const CellRect& r, bool walkable) {
    for (int row = r.row; row < r.row + r.height; ++row)
        for (int column = r.column; column < r.column + r.width; ++column)
            if (insideGrid(column, row)) grid[row * kColumns + column] = walkable;
}

// Appends to out without clearing it; callers pass a fresh vector for each line, so n[0] is the
// first value read. Stops with false at the first missing or non-numeric token, and any extra
// tokens stay unread.
bool readInts(std::istringstream& in, std::vector<int>& out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        int v;
        if (!(in >> v)) return false;
        out.push_back(v);
    }
    return true;
}

}  // namespace

// Returns the first fixture with this name, or nullptr. The reader relies on it to refuse
// duplicate names; the pointer is into fixtures and is invalidated when that vector grows.
const Fixture* Layout::fixture(const std::string& name) const {
    for (const Fixture& f : fixtures)
        if (f.name == name) return &f;
    return nullptr;
}

// Returns the first spot with this number, or nullptr when the number has no spot.
const TableSpot* Layout::spot(int number) const {
    for (const TableSpot& s : spots)
        if (s.number == number) return &s;
    return nullptr;
}

// The order of the passes decides the result: floors open cells, non-counter fixtures close them,
// then service cells reopen. Example: a fixture at column 3, row 4, width 2, height 1, with
// service cell 3,5, closes cells 3,4 and 4,4 and opens 3,5 even if no floor covers it.
std::vector<bool> Layout::baseWalkable() const {
    std::vector<bool> grid(kColumns * kRows, false);
    for (const CellRect& r : floors) setArea(grid, r, true);
    for (const Fixture& f : fixtures) {
        // Counter places leave their cells as the floors and the other fixtures made them.
        if (f.onCounter) continue;
        setArea(grid, f.area, false);
    }
    // A separate pass, so a service cell that lies inside another fixture's area is still
    // walkable.
    for (const Fixture& f : fixtures)
        if (insideGrid(f.serviceColumn, f.serviceRow)) grid[f.serviceRow * kColumns + f.serviceColumn] = true;
    return grid;
}

// Works in pixels. The box is the table picture centred on the spot cell's centre and raised by
// lift, widened to take in the chairs. Each cell whose centre lies in the half-open box is
// returned. A seat count with no shape gives an empty list. Example: column 10, row 12 gives cx
// 168; a width of 40 gives left 148 and right 188, so the cell centres 152, 168 and 184 (columns 9
// to 11) are covered.
std::vector<std::array<int, 2>> Layout::tableCells(const TableSpot& s, int seats) const {
    std::vector<std::array<int, 2>> cells;
    auto it = shapes.find(seats);
    if (it == shapes.end()) return cells;
    const TableShape& shape = it->second;
    const int cx = s.column * kCell + kCell / 2;
    const int cy = s.row * kCell + kCell / 2 - shape.lift;
    int left = cx - shape.width / 2, right = cx + shape.width / 2;
    int top = cy - shape.height / 2, bottom = cy + shape.height / 2;
    // Chairs widen the box on both sides by the same chairX. Each chairY is measured from the
    // table centre and can push the top or the bottom out.
    for (int y : shape.chairY) {
        left = std::min(left, cx - shape.chairX - chairWidth / 2);
        right = std::max(right, cx + shape.chairX + chairWidth / 2);
        top = std::min(top, cy + y - chairHeight / 2);
        bottom = std::max(bottom, cy + y + chairHeight / 2);
    }
    // A cell is covered when its centre lies inside the table's outline.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int x = column * kCell + kCell / 2, y = row * kCell + kCell / 2;
            if (x >= left && x < right && y >= top && y < bottom) cells.push_back({column, row});
        }
    return cells;
}

// pos_x and pos_y are the fixture's pixel centre and left and top are its pixel corner, but pnt_x
// and pnt_y stay in cells and are -1 when there is no service cell.
std::map<std::string, int> Layout::values() const {
    std::map<std::string, int> v;
    for (const Fixture& f : fixtures) {
        const std::string p = f.name + ".";
        v[p + "pos_x"] = f.pixelX();
        v[p + "pos_y"] = f.pixelY();
        v[p + "w"] = f.pixelWidth();
        v[p + "h"] = f.pixelHeight();
        v[p + "left"] = f.area.column * kCell;
        v[p + "top"] = f.area.row * kCell;
        v[p + "pnt_x"] = f.serviceColumn;
        v[p + "pnt_y"] = f.serviceRow;
    }
    for (const auto& [name, xy] : points) {
        v[name + ".x"] = xy[0];
        v[name + ".y"] = xy[1];
    }
    for (const auto& [seats, shape] : shapes) {
        const std::string p = "table" + std::to_string(seats) + ".";
        v[p + "w"] = shape.width;
        v[p + "h"] = shape.height;
        v[p + "lift"] = shape.lift;
        // The picking box of a table covers its chairs too, measured from the picture's corner.
        int top = 0, bottom = shape.height;
        for (int y : shape.chairY) {
            top = std::min(top, shape.height / 2 + y - chairHeight / 2);
            bottom = std::max(bottom, shape.height / 2 + y + chairHeight / 2);
        }
        // The left edge turns negative when the chairs stick out past the picture, that is when
        // chairX + chairWidth / 2 exceeds width / 2.
        v[p + "rect_left"] = shape.width / 2 - shape.chairX - chairWidth / 2;
        v[p + "rect_right"] = shape.width / 2 + shape.chairX + chairWidth / 2;
        v[p + "rect_top"] = top;
        v[p + "rect_bottom"] = bottom;
        // Chairs are numbered from 1 in chairY order, and only the left column's x, -chairX, is
        // written.
        for (size_t k = 0; k < shape.chairY.size(); ++k) {
            v[p + "chair" + std::to_string(k + 1) + "_x"] = -shape.chairX;
            v[p + "chair" + std::to_string(k + 1) + "_y"] = shape.chairY[k];
        }
    }
    v["chair.w"] = chairWidth;
    v["chair.h"] = chairHeight;
    return v;
}

namespace {

// depth counts how deep the base nesting goes. Text after '#' is dropped and blank lines are
// skipped. The first bad line rejects the whole file.
std::optional<Layout> readLayoutFile(const std::string& path, std::string& error, int depth) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot open";
        return std::nullopt;
    }
    Layout layout;
    std::string line;
    int lineNumber = 0;
    // lineNumber is captured by reference, so the message names the line being read; std::nullopt
    // converts to the optional return type.
    auto fail = [&](const std::string& why) {
        error = path + ":" + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(file, line)) {
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        std::vector<int> n;
        if (word == "base") {
            // Another world's restaurant: its floor, fixtures, points and table shapes are taken
            // as they are; the tables stand where this file puts them.
            std::string name;
            if (!(in >> name)) return fail("base needs a layout file");
            // The assignment below replaces the whole layout, including any points, shapes or
            // chair size given before the base line.
            if (!layout.floors.empty() || !layout.fixtures.empty() || !layout.spots.empty())
                return fail("base comes before everything else");
            // Stops a file that is its own base, or a cycle of bases, from recursing forever; a
            // chain can be at most five files deep.
            if (depth >= 4) return fail("bases nest too deep (a layout that is its own base?)");
            std::string baseError;
            auto base =
                readLayoutFile((std::filesystem::path(path).parent_path() / name).string(), baseError, depth + 1);
            if (!base) return fail("base: " + baseError);
            // Only this file's table lines place tables, so spot numbers never clash with the
            // base's.
            base->spots.clear();
            layout = *base;
        } else if (word == "grid") {
            // The line only checks that the file matches the compiled grid constants; it stores
            // nothing, and the file may leave it out.
            if (!readInts(in, n, 3) || n[0] != kColumns || n[1] != kRows || n[2] != kCell)
                return fail("the grid must be 50 37 16");
        } else if (word == "floor") {
            if (!readInts(in, n, 4)) return fail("floor needs COL ROW W H");
            layout.floors.push_back({n[0], n[1], n[2], n[3]});
        } else if (word == "fixture" || word == "place") {
            Fixture f;
            if (!(in >> f.name) || !readInts(in, n, 6)) return fail(word + " needs NAME COL ROW W H SCOL SROW");
            if (layout.fixture(f.name)) return fail("fixture " + f.name + " given twice");
            f.area = {n[0], n[1], n[2], n[3]};
            f.serviceColumn = n[4];
            f.serviceRow = n[5];
            // "place" has the same syntax as "fixture" but marks a counter place, which
            // baseWalkable does not block.
            f.onCounter = word == "place";
            // A service column of -1 means none, and then the row is not checked.
            if (f.serviceColumn != -1 && !insideGrid(f.serviceColumn, f.serviceRow))
                return fail("service cell outside the grid");
            layout.fixtures.push_back(f);
        } else if (word == "point") {
            std::string name;
            if (!(in >> name) || !readInts(in, n, 2)) return fail("point needs NAME X Y");
            // A later point with the same name, including one from the base, overwrites the
            // earlier one.
            layout.points[name] = {n[0], n[1]};
        } else if (word == "tableshape") {
            TableShape shape;
            if (!readInts(in, n, 5)) return fail("tableshape needs SEATS W H LIFT CHAIRX CHAIRY...");
            shape.seats = n[0];
            shape.width = n[1];
            shape.height = n[2];
            shape.lift = n[3];
            shape.chairX = n[4];
            int y;
            while (in >> y) shape.chairY.push_back(y);
            // Example: 4 seats need exactly 2 offsets. A shape replaces any earlier one with the
            // same seat count, including one from the base.
            if ((shape.seats != 2 && shape.seats != 4 && shape.seats != 6) ||
                int(shape.chairY.size()) * 2 != shape.seats)
                return fail("a table has 2, 4 or 6 seats and one chair offset per seat of its left column");
            layout.shapes[shape.seats] = shape;
        } else if (word == "chair") {
            if (!readInts(in, n, 2)) return fail("chair needs W H");
            layout.chairWidth = n[0];
            layout.chairHeight = n[1];
        } else if (word == "table") {
            if (!readInts(in, n, 3)) return fail("table needs SPOT SCOL SROW");
            // Numbers must be unique within this file; the base's spots are already cleared.
            if (n[0] < 1 || n[0] > 9 || layout.spot(n[0])) return fail("table spots are numbered 1 to 9, once each");
            if (!insideGrid(n[1], n[2])) return fail("table spot outside the grid");
            layout.spots.push_back({n[0], n[1], n[2]});
        } else {
            return fail("unknown word '" + word + "'");
        }
    }
    return layout;
}

}  // namespace

std::optional<Layout> readLayout(const std::string& path, std::string& error) { return readLayoutFile(path, error, 0); }

}  // namespace content
