/*
 * Loads a bitmap font's glyph table and draws UTF-16 text from it. initFont keeps the picture
 * pointer and fills glyphs_ through readTable. readTable reads a 16-byte little-endian header
 * (magic, glyph count, cell width, cell height, cells per row, extra), then 6-byte records of
 * cell, code and advance. Drawing looks each character up in glyphs_, finds its cell in the
 * picture's grid with cellRect and draws it as a centred sprite; characters without a record, or
 * whose cell is kNoGlyph, are skipped and add no advance. drawText splits text at backslash + 'n'
 * and places each line by its alignment.
 */
#include "engine/font.h"

#include "base/log.h"
#include "engine/picture.h"
#include "engine/render.h"
#include "resources/file_block.h"

#include <cmath>

namespace {

constexpr size_t kTableHeaderBytes = 16;
constexpr size_t kRecordBytes = 6;
// The two characters backslash and 'n' as written in the text, not a newline character.
constexpr std::u16string_view kLineBreak = u"\\n";

// Little-endian: the first byte is the low one.
uint16_t readU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Calls f(line, index) for every line of text split at the two characters backslash + 'n'.
template <typename F>
void forEachLine(std::u16string_view text, F f) {
    int index = 0;
    while (true) {
        const size_t end = text.find(kLineBreak);
        // With no break left, end is npos and substr yields the rest of the text, so the last line
        // is always reported; for u"a\\n" the lines are "a" (0) and an empty line (1).
        f(text.substr(0, end), index++);
        if (end == std::u16string_view::npos) return;
        text.remove_prefix(end + kLineBreak.size());
    }
}

}  // namespace

int cFont::initFont(const std::string& picturePath, const Bitmap* picture, const std::string& tablePath) {
    picturePath_ = picturePath;
    picture_ = picture;
    glyphs_.clear();
    // The glyphs are cleared first, so a failed call leaves a font that drawText skips.
    if (tablePath.empty() || !picture) return 1;
    // A damaged table leaves the font without (some of) its glyphs: the log names the file.
    auto block = readFileBlock(tablePath);
    if (!block) {
        logWrite("Font: cannot read the glyph table '%s'; its texts are not drawn\n", tablePath.c_str());
    } else if (!readTable(block->data.data(), block->data.size())) {
        logWrite("Font: '%s' is not a glyph table; its texts are not drawn\n", tablePath.c_str());
    } else if (const size_t size = block->data.size();
               readU16(block->data.data() + 4) > (size - kTableHeaderBytes) / kRecordBytes) {
        // The header's count is larger than the records the file holds; readTable has kept only
        // the whole records.
        logWrite("Font: the glyph table '%s' is cut short; the glyphs after its end are missing\n", tablePath.c_str());
    }
    // Table problems are only logged: the font still counts as loaded.
    return 0;
}

bool cFont::readTable(const uint8_t* bytes, size_t size) {
    glyphs_.clear();
    cellWidth_ = cellHeight_ = cellsPerRow_ = extra_ = 0;
    if (size < kTableHeaderBytes) return false;
    const uint32_t magic = readU16(bytes) | uint32_t(readU16(bytes + 2)) << 16;
    if (magic != kUfptMagic) return false;
    cellWidth_ = readU16(bytes + 6);
    cellHeight_ = readU16(bytes + 8);
    cellsPerRow_ = readU16(bytes + 10);
    extra_ = readU16(bytes + 12);
    // Without cells per row no cell has a place in the picture: the font has no glyphs.
    if (cellsPerRow_ == 0) return true;
    // The smaller of the header's count and the whole records after the header; e.g. 40 bytes with
    // a count of 10 gives min(10, 24 / 6) = 4 glyphs.
    const size_t count = std::min<size_t>(readU16(bytes + 4), (size - kTableHeaderBytes) / kRecordBytes);
    glyphs_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* record = bytes + kTableHeaderBytes + i * kRecordBytes;
        glyphs_.push_back({readU16(record), readU16(record + 2), readU16(record + 4)});
    }
    return true;
}

// Cell n of the picture; false when a table's sizes put it beyond any picture.
bool cFont::cellRect(uint16_t cell, PixelRect& out) const {
    // Cells run left to right, then down: with 16 per row, cell 35 is column 3, row 2. Only
    // reached for a found glyph, and readTable keeps glyphs only when cellsPerRow_ is nonzero, so
    // the division is defined; 64-bit products keep right and bottom exact before the size check.
    const int64_t column = cell % cellsPerRow_, row = cell / cellsPerRow_;
    const int64_t right = (column + 1) * cellWidth_, bottom = (row + 1) * cellHeight_;
    if (right > kMaxPictureSide || bottom > kMaxPictureSide) return false;
    out = PixelRect{int32_t(column * cellWidth_), int32_t(row * cellHeight_), int32_t(right), int32_t(bottom)};
    return true;
}

// A linear search; when a table repeats a code, the first record wins.
const GlyphRecord* cFont::findRecord(char16_t code) const {
    for (const GlyphRecord& glyph : glyphs_)
        if (glyph.code == code) return &glyph;
    return nullptr;
}

uint16_t cFont::findGlyph(char16_t code) const {
    const GlyphRecord* glyph = findRecord(code);
    return glyph ? glyph->cell : kNoGlyph;
}

double cFont::textWidth(double scale, std::u16string_view text) const {
    double width = 0;
    for (char16_t c : text) {
        const GlyphRecord* glyph = findRecord(c);
        // Unknown characters and kNoGlyph cells add no width, as drawLine skips them.
        if (glyph && glyph->cell != kNoGlyph) width += scale * glyph->advance;
    }
    return width;
}

int cFont::lineCount(std::u16string_view text) {
    if (text.empty()) return 0;
    int count = 0;
    forEachLine(text, [&](std::u16string_view, int) { ++count; });
    return count;
}

// One line from x (left edge of the first advance); y is the vertical centre of the cells.
// spaceAdvance, when not negative, replaces the advance of ' ' (justified lines).
void cFont::drawLine(GE_Render& render, std::u16string_view line, double x, double y, double scale, bool linearFilter,
                     bool centred, uint32_t colour, int spaceAdvance) const {
    if (centred) x -= textWidth(scale, line) / 2;
    SpriteOptions options;
    options.centred = true;
    options.colour = colour;
    options.scale = std::array<float, 2>{static_cast<float>(scale), static_cast<float>(scale)};
    options.linearFilter = linearFilter;
    double pen = 0;
    for (char16_t c : line) {
        const GlyphRecord* glyph = findRecord(c);
        if (!glyph || glyph->cell == kNoGlyph) continue;
        const double advance = glyph->advance;
        // emplace gives sourceRect a value for cellRect to fill; a cell outside the size limit is
        // not drawn, but its advance still moves the pen.
        if (cellRect(glyph->cell, options.sourceRect.emplace()))
            render.drawSprite(*picture_, x + scale * (pen + advance / 2), y, options);
        // The pen counts font units, and scale applies only when placing. The justified space
        // replaces the advance of ' ' here but not in textWidth.
        pen += (c == u' ' && spaceAdvance >= 0) ? spaceAdvance : advance;
    }
}

void cFont::drawText(GE_Render& render, std::u16string_view text, double x, double y, double scale, bool linearFilter,
                     bool centred, uint32_t colour, double lineSpacing, int align) const {
    if (!picture_ || glyphs_.empty()) return;
    if (align == kAlignOneLine) {
        drawLine(render, text, x, y, scale, linearFilter, centred, colour, -1);
        return;
    }
    // Justification works in the font's own units, so the result is the same at any scale.
    double targetUnits = 0;
    int lastLine = 0;
    if (align == kAlignJustify)
        forEachLine(text, [&](std::u16string_view line, int index) {
            // The target is the widest line's natural width in font units; lastLine ends as the
            // final line's index, and that line keeps its normal spacing.
            targetUnits = std::max(targetUnits, textWidth(1, line));
            lastLine = index;
        });
    const GlyphRecord* space = findRecord(u' ');
    forEachLine(text, [&](std::u16string_view line, int index) {
        // lineSpacing is added unscaled: it is not multiplied by scale.
        const double lineY = y + lineSpacing * index;
        switch (align) {
            case kAlignCentre: drawLine(render, line, x, lineY, scale, linearFilter, true, colour, -1); break;
            case kAlignRight:
                drawLine(render, line, x - textWidth(scale, line), lineY, scale, linearFilter, false, colour, -1);
                break;
            case kAlignJustify:
                // Justified only when a drawable ' ' glyph exists; otherwise, and for the last
                // line, the line falls through to left alignment.
                if (index != lastLine && space && space->cell != kNoGlyph) {
                    drawLine(render, line, x, lineY, scale, linearFilter, false, colour,
                             justifiedSpace(line, targetUnits, space->advance));
                    break;
                }
                [[fallthrough]];
            default: drawLine(render, line, x, lineY, scale, linearFilter, false, colour, -1); break;
        }
    });
}

int cFont::justifiedSpace(std::u16string_view line, double targetUnits, int spaceAdvance) const {
    int spaces = 0;
    for (char16_t c : line) spaces += c == u' ';
    const double lineUnits = textWidth(1, line);
    // A line with no spaces, or already at least as wide as the target, keeps the normal space.
    if (spaces == 0 || lineUnits >= targetUnits) return spaceAdvance;
    return static_cast<int>(std::trunc((targetUnits - (lineUnits - double(spaceAdvance) * spaces)) / spaces));
}
