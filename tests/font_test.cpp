// Glyph tables, measuring and drawing text in its alignments, and fonts built with FreeType.
#include "engine/font.h"
#include "engine/dds.h"
#include "engine/render.h"
#include "font_builder.h"
#include "recording_device.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Builds a glyph table in memory as little-endian 16-bit words: the magic as two words, then six
// header words, then three words per record. With the four records below that is 4 + 12 + 24 = 40
// bytes.
std::vector<uint8_t> table(std::vector<GlyphRecord> records, uint16_t count, uint16_t cellsPerRow = 4,
                           uint32_t magic = kUfptMagic) {
    std::vector<uint8_t> bytes;
    // Appends the low byte first, then the high byte, so each value takes exactly two bytes.
    auto u16 = [&](unsigned v) {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
    };
    // The low half of the magic comes before the high half.
    u16(magic & 0xFFFF);
    u16(magic >> 16);
    // The header order is count, cell width 10, cell height 12, cells per row, extra 7, then a
    // zero word; ReadsTheTable checks the first five of these back through the getters.
    for (unsigned v : {unsigned(count), 10u, 12u, unsigned(cellsPerRow), 7u, 0u}) u16(v);
    // Each record is cell, code, advance, in the same order that GlyphRecord is built in kRecords.
    for (const auto& r : records) {
        u16(r.cell);
        u16(r.code);
        u16(r.advance);
    }
    return bytes;
}

// Cells: 0 'A' advance 10, 1 'B' 12, 2 ' ' 4, 3 'C' without a glyph (cell 1000).
const std::vector<GlyphRecord> kRecords = {{0, u'A', 10}, {1, u'B', 12}, {2, u' ', 4}, {kNoGlyph, u'C', 9}};

// The picture is 48 x 48 inside a 64 x 64 texture, so the used part reaches 48 / 64 = 0.75 of it
// in u and v.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture.width = picture.height = 48;
        picture.textureWidth = picture.textureHeight = 64;
        picture.uMax = picture.vMax = 0.75f;
        font.initFont("font.dds", &picture, "");  // no table path: not a font yet
        // The glyphs come from the in-memory table instead of a file; the ASSERT stops the test if
        // SetUp's table is refused.
        ASSERT_TRUE(font.readTable(bytes.data(), bytes.size()));
        // Drawing goes to the recording device, so centres() can read back every quad drawText
        // produced.
        render.useDevice(&device);
    }
    // Glyph centres (screen x) of the quads drawn, in order.
    std::vector<double> centres() {
        // Flushing pushes batched quads into device.calls before they are read.
        render.flush();
        std::vector<double> xs;
        // Every four vertices form one quad; adding 400 to the mean x of its first two corners
        // gives the screen x the tests pass to drawText.
        for (const auto& call : device.calls)
            for (size_t q = 0; q < call.vertices.size(); q += 4)
                xs.push_back((call.vertices[q].x + call.vertices[q + 1].x) / 2 + 400);
        // Clearing leaves the next call with only the quads of its own drawText.
        device.calls.clear();
        return xs;
    }
    // Member initialisers run before SetUp, so the bytes are ready when readTable reads them.
    std::vector<uint8_t> bytes = table(kRecords, 4);
    Bitmap picture;
    cFont font;
    RecordingDevice device;
    GE_Render render;
};

TEST_F(FontTest, ReadsTheTable) {
    EXPECT_EQ(font.cellWidth(), 10);
    EXPECT_EQ(font.cellHeight(), 12);
    EXPECT_EQ(font.cellsPerRow(), 4);
    EXPECT_EQ(font.extra(), 7);
    EXPECT_EQ(font.glyphs().size(), 4u);

    cFont other;
    // The header claims 500 glyphs but only four records follow; the table is still accepted.
    auto claimsMore = table(kRecords, 500);
    EXPECT_TRUE(other.readTable(claimsMore.data(), claimsMore.size()));
    EXPECT_EQ(other.glyphs().size(), 4u) << "the count is limited to what the file holds";
    // A wrong magic is refused and leaves the font with no glyphs.
    auto wrongMagic = table(kRecords, 4, 4, 0x1234);
    EXPECT_FALSE(other.readTable(wrongMagic.data(), wrongMagic.size()));
    EXPECT_TRUE(other.glyphs().empty());
    // The result is ignored here; only the empty glyph list is checked.
    auto noRow = table(kRecords, 4, 0);
    other.readTable(noRow.data(), noRow.size());
    EXPECT_TRUE(other.glyphs().empty()) << "cellsPerRow 0 gives a font without glyphs";
    // Ten bytes end before the 16-byte magic and header.
    EXPECT_FALSE(other.readTable(bytes.data(), 10));
    // Both calls are expected to return 1: the first with an empty table path, the second with no
    // picture.
    EXPECT_EQ(other.initFont("x.dds", &picture, ""), 1);
    EXPECT_EQ(other.initFont("x.dds", nullptr, "x.ufpt"), 1);
}

TEST_F(FontTest, FindsAndMeasures) {
    EXPECT_EQ(font.findGlyph(u'B'), 1);
    // 'C' has a record, but its cell is kNoGlyph, so looking it up gives the same answer as the
    // unknown 'Z'.
    EXPECT_EQ(font.findGlyph(u'C'), kNoGlyph);
    EXPECT_EQ(font.findGlyph(u'Z'), kNoGlyph);
    // The width is the sum of advances times the scale: 10 + 12 = 22, and 44 at scale 2.
    EXPECT_DOUBLE_EQ(font.textWidth(1, u"AB"), 22);
    EXPECT_DOUBLE_EQ(font.textWidth(2, u"AB"), 44);
    EXPECT_DOUBLE_EQ(font.textWidth(1, u"ACZB"), 22) << "characters without a glyph measure nothing";
    // The texts hold a backslash followed by 'n' as the line separator. The empty text has no
    // lines, two separators give three lines, and a lone backslash does not split.
    const struct {
        std::u16string text;
        int lines;
    } cases[] = {{u"", 0}, {u"A", 1}, {u"A\\nB", 2}, {u"\\n\\n", 3}, {u"A\\B", 1}};
    for (const auto& c : cases) EXPECT_EQ(cFont::lineCount(c.text), c.lines);
}

TEST_F(FontTest, DrawsGlyphsOnTheirAdvances) {
    // 'Z' has no glyph and moves the pen by nothing. Each centre sits half an advance past its
    // pen: A at 100 + 5, B at 110 + 6.
    font.drawText(render, u"AZB", 100, 50, 1, false, false, 0xFFFFFFFF, 20, kAlignOneLine);
    EXPECT_EQ(centres(), (std::vector<double>{105, 116}));
    // Centred at scale 2, the text is 44 wide, so the pen starts at 78. A is then centred at 78 +
    // 10, and B at 78 + 20 + 12 = 110.
    font.drawText(render, u"AB", 100, 50, 2, false, true, 0xFFFFFFFF, 20, kAlignOneLine);
    EXPECT_EQ(centres(), (std::vector<double>{100 - 22 + 10, 100 - 22 + 32})) << "centred starts 22 px left at scale 2";
    // One-line mode keeps the separator's characters; the others split there.
    font.drawText(render, u"A\\nB", 0, 0, 1, false, false, 0xFFFFFFFF, 20, kAlignOneLine);
    // The backslash and the 'n' have no glyphs in this table, so only A and B give quads.
    EXPECT_EQ(centres().size(), 2u);
}

TEST_F(FontTest, Alignments) {
    // The first line "AB" is 22 wide and the second, "A", is 10. Centring shifts each line left by
    // half its own width, and right alignment shifts it by the full width.
    const std::u16string text = u"AB\\nA";
    const struct {
        int align;
        std::vector<double> xs;
    } cases[] = {
        {kAlignLeft, {105, 116, 105}},
        {kAlignCentre, {100 - 11 + 5, 100 - 11 + 16, 100 - 5 + 5}},
        {kAlignRight, {100 - 22 + 5, 100 - 22 + 16, 100 - 10 + 5}},
    };
    for (const auto& c : cases) {
        font.drawText(render, text, 100, 50, 1, false, false, 0xFFFFFFFF, 20, c.align);
        EXPECT_EQ(centres(), c.xs) << c.align;
    }
    font.drawText(render, text, 100, 50, 1, false, false, 0xFFFFFFFF, 20, kAlignLeft);
    render.flush();
    // vertices[8] is the first corner of the third quad, the A on the second line; 300 minus the
    // device y gives the screen y.
    EXPECT_FLOAT_EQ(300 - device.calls[0].vertices[8].y, 50 + 20 - 6) << "the second line is lineSpacing lower";
    device.calls.clear();
}

TEST_F(FontTest, JustifiesInFontUnits) {
    // Widest line "ABBA" = 44; "A A" = 24 with one space: the space stretches to 4 + 20 = 24.
    const std::u16string text = u"A A\\nABBA\\nA A";
    // Running the same text at scale 1 and 2 shows that the stretch is worked out in font units
    // and then scaled.
    for (double scale : {1.0, 2.0}) {
        font.drawText(render, text, 0, 0, scale, false, false, 0xFFFFFFFF, 20, kAlignJustify);
        auto xs = centres();
        // 3 + 4 + 3 glyphs: the space has a glyph in this table, so it draws a quad too.
        ASSERT_EQ(xs.size(), 10u);
        // xs[2] is the second A of the first line, drawn after A (10) and the space stretched to
        // 24.
        EXPECT_DOUBLE_EQ(xs[2], scale * (10 + 24 + 5)) << "first line stretched to the widest, scale " << scale;
        // That A's right edge lands exactly on the widest line's width, 44.
        EXPECT_DOUBLE_EQ(xs[2] + scale * 5, scale * 44);
        EXPECT_DOUBLE_EQ(xs[9], scale * (10 + 4 + 5)) << "the last line is left-aligned";
    }
    const auto noSpace = table({{0, u'A', 10}, {1, u'B', 12}}, 2);
    // This smaller table replaces the one read in SetUp for the rest of the test.
    font.readTable(noSpace.data(), noSpace.size());
    font.drawText(render, u"A A\\nABBA\\nA", 0, 0, 1, false, false, 0xFFFFFFFF, 20, kAlignJustify);
    // Without a space glyph the space moves the pen by nothing: the second A starts at 10 and is
    // centred at 15.
    EXPECT_DOUBLE_EQ(centres()[1], 15) << "without a space glyph lines stay left-aligned";
}

TEST(FontBuilder, MakesATableAndPictureFromDejaVu) {
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The test depends on a system copy of DejaVu Sans and is skipped where it is absent.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no DejaVu font";
    FontBuildOptions options;
    options.fontPath = path;
    options.pixelSize = 16;
    // Five characters, the space included, give five glyphs; 'é' is the fifth, in cell 4.
    options.characters = u"Mi 0é";
    options.outline = 1;
    BuiltFont built;
    std::string error;
    ASSERT_TRUE(buildFont(options, built, error)) << error;
    EXPECT_EQ(built.glyphCount, 5);
    cFont font;
    ASSERT_TRUE(font.readTable(built.table.data(), built.table.size()));
    // The extra header word is expected to equal the pixel size.
    EXPECT_EQ(font.extra(), 16);
    EXPECT_EQ(font.findGlyph(u'é'), 4);
    EXPECT_GT(font.textWidth(1, u"M"), font.textWidth(1, u"i"));
    // The picture is one row holding all five cells.
    EXPECT_EQ(built.width, font.cellWidth() * 5);
    EXPECT_EQ(built.height, font.cellHeight());
    int opaque = 0;
    // Counts non-zero alpha bytes, every fourth byte starting at index 3, to show that glyphs were
    // actually drawn.
    for (size_t i = 3; i < built.rgba.size(); i += 4) opaque += built.rgba[i] != 0;
    EXPECT_GT(opaque, 20);

    // A round trip through an A8R8G8B8 DDS must give back every pixel unchanged.
    auto dds = encodeDds(built.rgba.data(), built.width, built.height, DdsFormat::A8R8G8B8);
    DecodedPicture picture;
    ASSERT_TRUE(decodeDds(dds.data(), dds.size(), picture, error));
    EXPECT_EQ(picture.rgba, built.rgba);

    options.fontPath = "/nonexistent.ttf";
    EXPECT_FALSE(buildFont(options, built, error));
}

}  // namespace
