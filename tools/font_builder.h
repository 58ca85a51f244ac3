#pragma once
// Bitmap fonts for the game made from a TrueType or OpenType font with FreeType: a picture of
// glyph cells in a grid and the .ufpt table that maps UTF-16 codes to cells and advances.
#include <cstdint>
#include <string>
#include <vector>

struct FontBuildOptions {
    std::string fontPath;
    int pixelSize = 24;
    std::u16string characters;  // empty: the printable ASCII characters
    int cellWidth = 0;          // 0: fitted to the widest glyph
    int cellHeight = 0;         // 0: the font's line height
    int cellsPerRow = 16;
    int outline = 0;                      // outline thickness in pixels
    uint32_t colour = 0xFFFFFFFF;         // ARGB of the glyphs
    uint32_t outlineColour = 0xFF000000;  // ARGB of the outline
};

struct BuiltFont {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // the picture, rows top first
    std::vector<uint8_t> table;  // the .ufpt bytes
    int glyphCount = 0;
};

bool buildFont(const FontBuildOptions& options, BuiltFont& out, std::string& error);

// UTF-8 text as UTF-16 units (characters outside the first plane are dropped); false when the
// text is not UTF-8.
bool utf8ToUtf16(const std::string& text, std::u16string& out);
