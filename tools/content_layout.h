#pragma once
// The restaurant layout of a world, read from its source file (content/layout/*.layout).
// It is the single place where positions are written down: the tuning files, the pictures and
// the walk grids are all derived from it.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content {

constexpr int kColumns = 50;
constexpr int kRows = 37;
constexpr int kCell = 16;

struct CellRect {
    int column = 0, row = 0, width = 0, height = 0;  // in cells
};

struct Fixture {
    std::string name;
    CellRect area;
    int serviceColumn = -1, serviceRow = -1;  // -1: no service cell
    bool onCounter = false;                   // a kitchen place standing on the counter
    int pixelX() const { return (area.column * 2 + area.width) * kCell / 2; }
    int pixelY() const { return (area.row * 2 + area.height) * kCell / 2; }
    int pixelWidth() const { return area.width * kCell; }
    int pixelHeight() const { return area.height * kCell; }
};

struct TableShape {
    int seats = 0;
    int width = 0, height = 0;  // picture size
    int lift = 0;               // table centre above the service cell's centre
    int chairX = 0;             // chairs of the left column at -chairX
    std::vector<int> chairY;    // one per seat of the left column
};

struct TableSpot {
    int number = 0;
    int column = 0, row = 0;  // service cell
};

struct Layout {
    std::vector<CellRect> floors;
    std::vector<Fixture> fixtures;
    std::map<std::string, std::array<int, 2>> points;
    std::map<int, TableShape> shapes;
    std::vector<TableSpot> spots;
    int chairWidth = 0, chairHeight = 0;

    const Fixture* fixture(const std::string& name) const;
    const TableSpot* spot(int number) const;
    // Grid of the fixed restaurant: true = the waiter may walk there.
    std::vector<bool> baseWalkable() const;
    // Cells a table of this many seats covers when it stands at the spot (table and chairs).
    std::vector<std::array<int, 2>> tableCells(const TableSpot& spot, int seats) const;
    // Named integer values for the tuning templates ("drink.pos_x", "table4.chair1_y", ...).
    std::map<std::string, int> values() const;
};

// Reads a layout file; on error returns nothing and fills error with "file:line: reason".
std::optional<Layout> readLayout(const std::string& path, std::string& error);

}  // namespace content
