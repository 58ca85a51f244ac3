#pragma once
// Screen points, grid cells and the 16-pixel grid of the restaurant (50 x 37 cells).

inline constexpr int kGridColumns = 50;
inline constexpr int kGridRows = 37;
inline constexpr int kCellSize = 16;

struct Point2D {
    double x = 0, y = 0;
    Point2D() = default;
    Point2D(double px, double py) : x(px), y(py) {}
    bool operator==(const Point2D&) const = default;
};

struct GridCell {
    int column = 0, row = 0;
    GridCell() = default;
    GridCell(int c, int r) : column(c), row(r) {}
    bool operator==(const GridCell&) const = default;
};

inline bool CellInsideGrid(GridCell cell) {
    return cell.column >= 0 && cell.column < kGridColumns && cell.row >= 0 && cell.row < kGridRows;
}

Point2D CellToPixel(GridCell cell);
GridCell PixelToCell(Point2D point);

// Inclusive box around a centre.
bool PointInBox(int px, int py, double cx, double cy, double w, double h);
// The picking test: a rectangle given in the sprite's own pixels, the sprite centred on (cx, cy).
bool PointInSpriteBox(int px, int py, double cx, double cy, int left, int top, int right, int bottom, double w,
                      double h);
