/*
 * Converts between grid cells and the pixel centres of the 16-pixel grid, and tests whether an
 * integer screen point lies in a box centred on a sprite.
 */
#include "game/model/geometry.h"

Point2D CellToPixel(GridCell cell) {
    return Point2D(cell.column * kCellSize + kCellSize / 2, cell.row * kCellSize + kCellSize / 2);
}

GridCell PixelToCell(Point2D point) {
    // Cell (3, 2) has its centre at (56, 40), and (56 - 8) / 16 = 3 and (40 - 8) / 16 = 2 recover
    // it.
    return GridCell(static_cast<int>((point.x - 8) / 16), static_cast<int>((point.y - 8) / 16));
}

bool PointInBox(int px, int py, double cx, double cy, double w, double h) {
    return cx - w / 2 <= px && px <= cx + w / 2 && cy - h / 2 <= py && py <= cy + h / 2;
}

bool PointInSpriteBox(int px, int py, double cx, double cy, int left, int top, int right, int bottom, double w,
                      double h) {
    // Each value is the reach from the centre to one edge of the rectangle: a 64-wide sprite with
    // left 10 reaches 32 - 10 = 22 pixels left of cx.
    const int towardLeft = static_cast<int>(w / 2 - left);
    const int towardTop = static_cast<int>(h / 2 - top);
    const int towardRight = static_cast<int>(right - w / 2);
    const int towardBottom = static_cast<int>(bottom - h / 2);
    return cx - towardLeft <= px && px <= cx + towardRight && cy - towardTop <= py && py <= cy + towardBottom;
}
