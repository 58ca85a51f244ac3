/*
 * Checks the grid conversions, the box hit tests, cObject's upgrade-level clamp and the draw-list
 * sort order. They use a do-nothing cObject subclass.
 */
#include "game/model/draw_list.h"
#include "game/model/geometry.h"
#include "game/model/object.h"

#include <gtest/gtest.h>

namespace {

struct Placed : cObject {
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
};

TEST(GameGrid, ConvertsBetweenCellsAndPixels) {
    EXPECT_EQ(PixelToCell(Point2D(8, 8)), GridCell(0, 0));
    EXPECT_EQ(PixelToCell(Point2D(23.9, 24)), GridCell(0, 1));
    EXPECT_EQ(PixelToCell(Point2D(0, 0)), GridCell(0, 0));  // -0.5 truncates toward zero
    // Cells are 16 pixels, with the pixel at the cell centre. Cell (3, 2) gives 3*16+8 = 56 and
    // 2*16+8 = 40, and going back, 24/16 - 0.5 = 1.
    EXPECT_EQ(CellToPixel(GridCell(3, 2)), Point2D(56, 40));
}

TEST(GameHitTests, BoxesIncludeTheirEdges) {
    struct Case {
        int x, y;
        bool inside;
    };
    // The box is centred on (100, 100) with width 20 and height 10, so it covers x 90 to 110 and y
    // 95 to 105, edges included. The sprite's top-left is at (168, 168), so its rectangle covers x
    // 178 to 222 and y 188 to 228.
    for (Case c : {Case{90, 95, true}, Case{110, 105, true}, Case{111, 100, false}, Case{100, 106, false}})
        EXPECT_EQ(PointInBox(c.x, c.y, 100, 100, 20, 10), c.inside) << c.x << "," << c.y;
    // A 64 x 64 sprite with the rectangle (10, 20, 54, 60) centred on (200, 200).
    for (Case c : {Case{178, 188, true}, Case{222, 228, true}, Case{177, 200, false}, Case{223, 200, false},
                   Case{200, 187, false}, Case{200, 229, false}})
        EXPECT_EQ(PointInSpriteBox(c.x, c.y, 200, 200, 10, 20, 54, 60, 64, 64), c.inside) << c.x << "," << c.y;
}

TEST(GameObject, UpgradeLevelStaysWithinThree) {
    Placed o;
    // Levels are clamped to the range 0 to 3 when set, and Upgrade at 3 leaves the level at 3.
    o.SetUpgradeLevel(7);
    EXPECT_EQ(o.GetUpgradeLevel(), 3);
    o.Upgrade();
    EXPECT_EQ(o.GetUpgradeLevel(), 3);
    o.SetUpgradeLevel(-2);
    EXPECT_EQ(o.GetUpgradeLevel(), 0);
    EXPECT_EQ(o.state, 5);
}

TEST(GameDrawList, SortsByRowAndKeepsTiesFixed) {
    Placed a, b, c, d;
    a.position = Point2D(0, 50);
    b.position = Point2D(0, 10);
    c.position = Point2D(0, 50);
    d.position = Point2D(0, 30);
    DrawList list = {&a, &b, &c, &d};
    // Sorting is by y, ascending, and the two objects at y 50 come out c before a. Sorting again
    // after swapping them gives the same order, so ties do not depend on the input order.
    SortDrawList(list);
    const DrawList expected = {&b, &d, &c, &a};  // the later-created of two equal rows first
    EXPECT_EQ(list, expected);
    std::swap(list[2], list[3]);
    SortDrawList(list);
    EXPECT_EQ(list, expected);
}

}  // namespace
