#pragma once
// Bitmap fonts: a picture with the glyph cells in a grid and a .ufpt table mapping UTF-16
// codes to cells and advances.
#include "engine/bitmap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GE_Render;

inline constexpr uint32_t kUfptMagic = 0x0000463E;
inline constexpr uint16_t kNoGlyph = 1000;

struct GlyphRecord {
    uint16_t cell = 0;
    uint16_t code = 0;
    uint16_t advance = 0;
};

// Text alignments of drawText.
enum TextAlign : int { kAlignOneLine = 0, kAlignLeft = 1, kAlignCentre = 2, kAlignRight = 3, kAlignJustify = 4 };

class cFont {
public:
    // picture is the Bitmap the resource manager loaded for picturePath; it must stay valid as
    // long as the font (both live until the resource manager releases everything). Returns 0
    // on success, 1 when tablePath is empty or the picture is missing. A missing or wrong table
    // leaves a font without glyphs (success).
    int initFont(const std::string& picturePath, const Bitmap* picture, const std::string& tablePath);
    // Parses a table; false (and no glyphs) when it is not a glyph table.
    bool readTable(const uint8_t* bytes, size_t size);

    uint16_t findGlyph(char16_t code) const;
    double textWidth(double scale, std::u16string_view text) const;
    static int lineCount(std::u16string_view text);

    void drawText(GE_Render& render, std::u16string_view text, double x, double y, double scale, bool linearFilter,
                  bool centred, uint32_t colour, double lineSpacing, int align) const;

    const std::string& picturePath() const { return picturePath_; }
    const std::vector<GlyphRecord>& glyphs() const { return glyphs_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    int cellsPerRow() const { return cellsPerRow_; }
    int extra() const { return extra_; }

    // The advance of ' ' that stretches line to targetUnits (font units), spread over its spaces.
    int justifiedSpace(std::u16string_view line, double targetUnits, int spaceAdvance) const;

private:
    const GlyphRecord* findRecord(char16_t code) const;
    bool cellRect(uint16_t cell, PixelRect& out) const;
    void drawLine(GE_Render& render, std::u16string_view line, double x, double y, double scale, bool linearFilter,
                  bool centred, uint32_t colour, int spaceAdvance) const;

    std::string picturePath_;
    const Bitmap* picture_ = nullptr;
    int32_t cellWidth_ = 0, cellHeight_ = 0, cellsPerRow_ = 0, extra_ = 0;
    std::vector<GlyphRecord> glyphs_;
};
