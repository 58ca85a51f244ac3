/*
 * Renders a chosen set of UTF-16 characters with FreeType into one RGBA picture of equal-sized
 * cells, and builds a little-endian table that describes that grid. buildFont checks the options,
 * copies each glyph's 8-bit coverage into a Coverage, sizes the cells from the widest glyph and
 * the line height, then draws every glyph (and, with an outline, its dilated copy) into its cell
 * while adding a table entry for it. FreeTypeLibrary owns the library and the face, so every early
 * return frees them. utf8ToUtf16 turns command-line text into the character list.
 */
#include "font_builder.h"

#include "base/utf.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

namespace {

constexpr uint32_t kMagic = 0x0000463E;

struct Coverage {
    int width = 0, height = 0;
    std::vector<uint8_t> value;
    uint8_t at(int x, int y) const {
        // Reads outside the bitmap give 0, so dilate and the cell drawing can sample beyond a
        // glyph's edges without bounds checks.
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : value[size_t(y) * width + x];
    }
};

struct RenderedGlyph {
    char16_t code;
    int advance;
    Coverage fill;
    int left, top;  // bitmap offset from the pen at the baseline (top counts up)
};

// Writes the value little-endian and keeps only 16 bits, so 0x1234 becomes the bytes 0x34, 0x12.
void putU16(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t(value >> 8 & 0xFF));
}

// The coverage grown by `radius` pixels in every direction (a disc), for outlines.
Coverage dilate(const Coverage& in, int radius) {
    Coverage out;
    out.width = in.width + 2 * radius;
    out.height = in.height + 2 * radius;
    // The result is larger by radius on each side, so input pixel (x, y) lands at (x + radius, y +
    // radius).
    out.value.assign(size_t(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint8_t best = 0;
            // The test dx² + dy² ≤ r² + r rounds the disc outward. At r = 1 the limit is 2, so the
            // diagonals count and the disc fills the whole 3×3 square. At r = 2 the limit is 6, so
            // (2, 1) counts but (2, 2) does not.
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius + radius)
                        best = std::max(best, in.at(x - radius + dx, y - radius + dy));
            out.value[size_t(y) * out.width + x] = best;
        }
    return out;
}

uint8_t channel(uint32_t argb, int shift) { return uint8_t(argb >> shift & 0xFF); }

// The destructor releases only what was created, face before library.
struct FreeTypeLibrary {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeLibrary() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

}  // namespace

bool utf8ToUtf16(const std::string& text, std::u16string& out) {
    // Removing the whole surrogate range drops both halves of a pair, so a character outside the
    // first plane leaves nothing behind.
    if (!narrowToWideStrict(text, out)) return false;
    // A glyph code is one UTF-16 unit: characters beyond the first plane have no glyph.
    std::erase_if(out, [](char16_t unit) { return unit >= 0xD800 && unit < 0xE000; });
    return true;
}

bool buildFont(const FontBuildOptions& options, BuiltFont& out, std::string& error) {
    if (options.pixelSize < 4 || options.pixelSize > 256 || options.cellsPerRow < 1 || options.outline < 0 ||
        options.outline > 16) {
        error = "pixel size 4..256, cells per row at least 1 and outline 0..16 are needed";
        return false;
    }
    FreeTypeLibrary ft;
    if (FT_Init_FreeType(&ft.library) != 0 || FT_New_Face(ft.library, options.fontPath.c_str(), 0, &ft.face) != 0) {
        error = "cannot read the font " + options.fontPath;
        return false;
    }
    if (FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(options.pixelSize)) != 0) {
        error = "the font has no size " + std::to_string(options.pixelSize);
        return false;
    }
    std::u16string characters = options.characters;
    if (characters.empty())
        for (char16_t c = 32; c < 127; ++c) characters.push_back(c);

    // One pixel beyond the outline on each side keeps neighbouring cells from touching.
    const int pad = options.outline + 1;
    std::vector<RenderedGlyph> glyphs;
    int widest = 0;
    for (char16_t code : characters) {
        const FT_UInt index = FT_Get_Char_Index(ft.face, code);
        // Space stays in even when the character map gives it index 0. Any other missing code, or
        // any glyph that fails to load, is skipped without an error.
        if (index == 0 && code != u' ') continue;  // the font lacks it
        if (FT_Load_Glyph(ft.face, index, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = ft.face->glyph;
        // FreeType's advance is 26.6 fixed point, so >> 6 gives whole pixels: 640 becomes 10. The
        // outline width is then added, so outline 2 gives 12.
        RenderedGlyph g{code, int(slot->advance.x >> 6) + options.outline, {}, slot->bitmap_left, slot->bitmap_top};
        g.fill.width = int(slot->bitmap.width);
        g.fill.height = int(slot->bitmap.rows);
        g.fill.value.resize(size_t(g.fill.width) * g.fill.height);
        for (int y = 0; y < g.fill.height; ++y)
            for (int x = 0; x < g.fill.width; ++x)
                g.fill.value[size_t(y) * g.fill.width + x] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        // The widest value also counts the bitmap grown by the outline on both sides, since ink
        // can be wider than the advance.
        widest = std::max({widest, g.advance, g.fill.width + 2 * options.outline});
        glyphs.push_back(std::move(g));
    }
    // The count is capped so the glyph count and the indices fit the 16-bit table fields with room
    // to spare.
    if (glyphs.empty() || glyphs.size() > 999) {
        error = "the font has none of the characters asked for (or more than 999)";
        return false;
    }
    const int ascender = int(ft.face->size->metrics.ascender >> 6);
    const int lineHeight = int(ft.face->size->metrics.height >> 6);
    // For example, widest 12 and outline 2 give pad 3, so the cell is 18 wide.
    const int cellWidth = options.cellWidth > 0 ? options.cellWidth : widest + 2 * pad;
    const int cellHeight = options.cellHeight > 0 ? options.cellHeight : lineHeight + 2 * pad;
    // Capping at the glyph count stops a short set from leaving empty columns.
    const int perRow = std::min<int>(options.cellsPerRow, int(glyphs.size()));
    // This rounds up: 95 glyphs at 16 per row need (95 + 15) / 16 = 6 rows.
    const int rows = (int(glyphs.size()) + perRow - 1) / perRow;
    // The products are taken in 64 bits so that huge cell sizes cannot overflow before the 8192
    // limit is checked.
    if (cellWidth > 1024 || cellHeight > 1024 || int64_t(cellWidth) * perRow > 8192 ||
        int64_t(cellHeight) * rows > 8192) {
        error = "the glyph grid would be larger than 8192 pixels";
        return false;
    }
    out.width = cellWidth * perRow;
    out.height = cellHeight * rows;
    out.rgba.assign(size_t(out.width) * out.height * 4, 0);
    out.table.clear();
    // The header is eight 16-bit fields, 16 bytes in all. Each glyph then adds 6 bytes, so 95
    // glyphs give a 586-byte table.
    putU16(out.table, kMagic & 0xFFFF);
    putU16(out.table, kMagic >> 16);
    putU16(out.table, unsigned(glyphs.size()));
    putU16(out.table, unsigned(cellWidth));
    putU16(out.table, unsigned(cellHeight));
    putU16(out.table, unsigned(perRow));
    putU16(out.table, unsigned(options.pixelSize));  // extra: the size the font was made at
    putU16(out.table, 0);

    // The text is drawn with each cell centred on the middle of the glyph's advance and on
    // the middle of the cell vertically: place the pen so the glyph sits there.
    const int baseline = (cellHeight - lineHeight) / 2 + ascender;
    // Glyph i goes at column i % perRow and row i / perRow. With 16 per row, glyph 17 sits at
    // column 1, row 1.
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const RenderedGlyph& g = glyphs[i];
        const int cellX = int(i % perRow) * cellWidth, cellY = int(i / perRow) * cellHeight;
        // This centres the advance in the cell: cell width 18 and advance 12 give a pen at 3. With
        // cell height 34, line height 28 and ascender 22, the baseline above is 3 + 22 = 25.
        const int penX = (cellWidth - g.advance) / 2;
        const Coverage outline = options.outline ? dilate(g.fill, options.outline) : Coverage{};
        for (int y = 0; y < cellHeight; ++y)
            for (int x = 0; x < cellWidth; ++x) {
                // The bitmap's top row sits top pixels above the baseline, and its left column
                // sits left pixels right of the pen.
                const int gx = x - penX - g.left, gy = y - (baseline - g.top);
                const double fill = g.fill.at(gx, gy) / 255.0;
                // The dilated bitmap is shifted by the outline width, so it is sampled at the same
                // point plus that offset.
                const double edge =
                    options.outline ? outline.at(gx + options.outline, gy + options.outline) / 255.0 : 0;
                const double alpha = std::max(fill, edge);
                if (alpha <= 0) continue;
                uint8_t* p = &out.rgba[(size_t(cellY + y) * out.width + cellX + x) * 4];
                // Shifts 16, 8 and 0 write R, G and B into bytes 0 to 2 in that order. Each
                // channel mixes the glyph colour and the outline colour by fill, so a fully
                // covered pixel takes the glyph colour alone.
                for (int c = 0; c < 3; ++c) {
                    const int shift = 16 - 8 * c;
                    p[c] = uint8_t(channel(options.colour, shift) * fill +
                                   channel(options.outlineColour, shift) * (1 - fill) + 0.5);
                }
                // Fill coverage takes the glyph colour's alpha, and the outline adds only the
                // coverage the fill lacks. With fill 0.5, edge 1 and both alphas 255, the result
                // is 127.5 + 127.5 = 255.
                const double baseAlpha = options.outline ? fill * channel(options.colour, 24) +
                                                               (alpha - fill) * channel(options.outlineColour, 24)
                                                         : fill * channel(options.colour, 24);
                // The +0.5 rounds, and the clamp stops a full pixel from reaching 255.5.
                p[3] = uint8_t(std::min(255.0, baseAlpha + 0.5));
            }
        // Each entry is three 16-bit fields: the cell index, the UTF-16 code and the advance in
        // pixels.
        putU16(out.table, unsigned(i));
        putU16(out.table, g.code);
        putU16(out.table, unsigned(g.advance));
    }
    out.glyphCount = int(glyphs.size());
    return true;
}
