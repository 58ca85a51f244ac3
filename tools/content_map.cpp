// content map: a review picture of the layout — background, grid, walk map, fixtures with their
// service cells, table spots with the outline of a day's tables, queue places and the cook's round.
#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "content_commands.h"
#include "content_dds.h"
#include "content_files.h"
#include "content_layout.h"

namespace content {
namespace {

// The text path is stroked white first and then filled dark; stroke_preserve keeps the path for
// the fill, so labels stay readable on any background.
void label(cairo_t* cr, const std::string& text, double x, double y, double size = 9) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.2);
    cairo_fill(cr);
}

// Reads the walk grid rows of a day source ('.' walkable, '#' blocked).
bool readDayGrid(const std::string& path, std::vector<bool>& walkable) {
    // Not a JSON parser: it finds the "walkGrid" key, then takes each row as the kColumns
    // characters after the next opening quote. It relies on each row being exactly that long, as
    // writeDay writes it, and returns false if the text ends early.
    std::string text;
    if (!readText(path, text)) return false;
    size_t at = text.find("\"walkGrid\"");
    if (at == std::string::npos) return false;
    walkable.assign(kColumns * kRows, false);
    at = text.find('[', at);
    for (int row = 0; row < kRows; ++row) {
        at = text.find('"', at);
        if (at == std::string::npos || at + 1 + kColumns > text.size()) return false;
        for (int column = 0; column < kColumns; ++column)
            walkable[row * kColumns + column] = text[at + 1 + column] == '.';
        at += kColumns + 2;  // past the row and its closing quote
    }
    return true;
}

}  // namespace

// content map LAYOUT BACKGROUND.dds DAY.json OUT.png (BACKGROUND and DAY may be "-")
int runMap(const std::vector<std::string>& a) {
    if (a.size() != 4)
        return std::fprintf(stderr, "usage: tumblewick-tool content map LAYOUT BACKGROUND.dds|- DAY.json|- OUT.png\n"),
               2;
    std::string error;
    auto layout = readLayout(a[0], error);
    if (!layout) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    // When DAY is "-", the base grid is shown; otherwise the day's grid replaces it completely.
    std::vector<bool> walkable = layout->baseWalkable();
    if (a[2] != "-" && !readDayGrid(a[2], walkable)) return std::fprintf(stderr, "%s: no walk grid\n", a[2].c_str()), 1;

    // The 800 by 600 canvas holds the 800 by 592 pixel grid, so an 8-pixel strip at the bottom
    // lies outside it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.9, 0.88, 0.84);
    cairo_paint(cr);
    if (a[1] != "-") {
        // A background that cannot be read leaves the plain fill.
        if (cairo_surface_t* back = readDds(a[1])) {
            cairo_set_source_surface(cr, back, 0, 0);
            cairo_paint(cr);
            cairo_surface_destroy(back);
        }
    }
    // Walk map: blocked cells shaded red, walkable ones left clear; the grid over everything.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (!walkable[row * kColumns + column]) {
                cairo_rectangle(cr, column * kCell, row * kCell, kCell, kCell);
                cairo_set_source_rgba(cr, 0.85, 0.1, 0.1, 0.28);
                cairo_fill(cr);
            }
    cairo_set_line_width(cr, 0.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    // All grid lines go into one path that is stroked once below.
    for (int x = 0; x <= 800; x += kCell) cairo_move_to(cr, x + 0.25, 0), cairo_line_to(cr, x + 0.25, kRows * kCell);
    for (int y = 0; y <= kRows * kCell; y += kCell) cairo_move_to(cr, 0, y + 0.25), cairo_line_to(cr, 800, y + 0.25);
    cairo_stroke(cr);
    for (const Fixture& f : layout->fixtures) {
        // The rectangle is inset by 1 pixel, so the 2-pixel outline stays inside the fixture's
        // area.
        cairo_rectangle(cr, f.area.column * kCell + 1, f.area.row * kCell + 1, f.pixelWidth() - 2, f.pixelHeight() - 2);
        cairo_set_source_rgb(cr, 0.1, 0.3, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        label(cr, f.name, f.area.column * kCell + 3, f.area.row * kCell + 11);
        if (f.serviceColumn >= 0) {
            cairo_rectangle(cr, f.serviceColumn * kCell + 3, f.serviceRow * kCell + 3, kCell - 6, kCell - 6);
            cairo_set_source_rgb(cr, 0.1, 0.7, 0.2);
            cairo_fill(cr);
            // Offset 8 is half a cell, so the line runs from the service cell's centre to the
            // fixture's pixel centre.
            cairo_move_to(cr, f.serviceColumn * kCell + 8, f.serviceRow * kCell + 8);
            cairo_line_to(cr, f.pixelX(), f.pixelY());
            cairo_set_source_rgba(cr, 0.1, 0.6, 0.2, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    for (const TableSpot& spot : layout->spots) {
        cairo_rectangle(cr, spot.column * kCell + 2, spot.row * kCell + 2, kCell - 4, kCell - 4);
        cairo_set_source_rgb(cr, 0.9, 0.5, 0.0);
        cairo_fill(cr);
        label(cr, "spot " + std::to_string(spot.number), spot.column * kCell - 8, spot.row * kCell + 28);
        // Each spot is outlined with the 6-seat footprint, which is empty when the layout has no
        // 6-seat shape.
        for (const auto& cell : layout->tableCells(spot, 6)) {
            cairo_rectangle(cr, cell[0] * kCell + 0.5, cell[1] * kCell + 0.5, kCell - 1, kCell - 1);
            cairo_set_source_rgba(cr, 0.9, 0.5, 0.0, 0.7);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    int n = 0;
    for (const auto& [name, xy] : layout->points) {
        cairo_arc(cr, xy[0], xy[1], 4, 0, 6.2832);
        // rfind(..., 0) == 0 is a prefix test: names starting "queue" get more red, and names
        // starting "cook" get more blue.
        cairo_set_source_rgb(cr, name.rfind("queue", 0) == 0 ? 0.7 : 0.5, 0.1, name.rfind("cook", 0) == 0 ? 0.8 : 0.5);
        cairo_fill(cr);
        // Labels alternate below and above their dots in the map's name order, so neighbouring
        // names overlap less.
        label(cr, name, xy[0] + 5, xy[1] + (n++ % 2 ? 10 : -3), 8);
    }
    cairo_destroy(cr);
    writeBytes(a[3], "", 0);
    // The exit status reflects only the PNG write.
    const bool ok = cairo_surface_write_to_png(s, a[3].c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok ? 0 : 1;
}

}  // namespace content
