/*
 * Tests the UTF-16 XML reader and its string helpers against hand-built documents. Each document
 * is encoded by utf16 with a byte-order mark and parsed into a cXmlNode, which stands for the root
 * element: its attributes and children are read straight off the returned node. The tests cover
 * lookup by name and attribute, joined text, broken, non-UTF-16 and deeply nested input, entities,
 * and number parsing. They also cover wide/narrow conversion both ways.
 */
#include "resources/xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The document as UTF-16 bytes with a byte-order mark, in either byte order.
std::vector<char> utf16(const std::u16string& text, bool bigEndian = false) {
    // The mark comes first so the parser can tell the byte order from the opening two bytes.
    std::u16string withMark = u"\uFEFF" + text;
    std::vector<char> bytes;
    for (char16_t c : withMark) {
        // Each UTF-16 unit, including each half of a surrogate pair, is split into two bytes:
        // 0x00E9 gives E9 00 little-endian and 00 E9 big-endian.
        char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

cXmlNode parse(const std::vector<char>& bytes) { return cXmlNode(bytes.data(), bytes.size()); }

// A failed lookup yields "<missing>" so it can't be confused with a child whose text is empty.
std::u16string textOf(const cXmlNode& doc, const std::string& child) {
    const cXmlNode* node = nullptr;
    return doc.findChild(child, node) ? node->text() : u"<missing>";
}
}  // namespace

TEST(Xml, RootAttributesAndChildrenBelongToTheDocument) {
    // The same assertions run for both byte orders, so the result must not depend on which mark
    // was written.
    for (bool bigEndian : {false, true}) {
        auto bytes = utf16(
            u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
            u"<menu Speed=\"12\" title=\"Caf\u00e9 \U0001F600\">"
            u"<item id=\"1\" kind=\"a\"/><other/><item id=\"2\" kind=\"b\"/><item id=\"3\" kind=\"a\"/>"
            u"</menu>",
            bigEndian);
        cXmlNode doc(bytes.data(), bytes.size());
        EXPECT_EQ(doc.getAttribute(u"Speed"), u"12");
        EXPECT_EQ(doc.getAttribute(u"title"), u"Caf\u00e9 \U0001F600");
        EXPECT_EQ(doc.getAttribute(u"missing"), u"");
        EXPECT_EQ(doc.countChildren("menu"), 0) << "the root's own name is not a child";

        std::vector<const cXmlNode*> items;
        // The interleaved <other/> is skipped and the matches come back in document order.
        ASSERT_EQ(doc.findChildren("item", items), 3);
        EXPECT_EQ(items[0]->getAttribute(u"id"), u"1");
        EXPECT_EQ(items[1]->getAttribute(u"id"), u"2");
        EXPECT_EQ(items[2]->getAttribute(u"id"), u"3");
        const cXmlNode* first = nullptr;
        ASSERT_TRUE(doc.findChild("item", first));
        // findChild hands back a pointer into the same tree, so it equals the first element
        // findChildren found.
        EXPECT_EQ(first, items[0]);
        EXPECT_FALSE(doc.findChild("nothing", first));
        EXPECT_EQ(doc.countChildren("other"), 1);

        std::vector<const cXmlNode*> kindA;
        // Items 1 and 3 have kind "a", so the second match is id 3.
        doc.findChildrenWithAttributes("item", {{u"kind", u"a"}}, kindA);
        ASSERT_EQ(kindA.size(), 2u);
        EXPECT_EQ(kindA[1]->getAttribute(u"id"), u"3");
        std::vector<const cXmlNode*> none;
        EXPECT_TRUE(doc.findChildrenWithAttributes("item", {{u"kind", u"A"}}, none).empty())
            << "values are case-sensitive";
        // Every listed pair must match, and a pair naming an attribute the item lacks rejects it
        // even with an empty value.
        EXPECT_TRUE(doc.findChildrenWithAttributes("item", {{u"kind", u"a"}, {u"x", u""}}, none).empty());
    }
}

TEST(Xml, TextSplitByAChildIsConcatenated) {
    auto doc = parse(utf16(u"<r><t>before <b>bold</b>\n after&amp;</t></r>"));
    // The child's own text is left out, the pieces on either side of it are joined, and &amp;
    // becomes '&'.
    EXPECT_EQ(textOf(doc, "t"), u"before \n after&");
    const cXmlNode* t = nullptr;
    ASSERT_TRUE(doc.findChild("t", t));
    EXPECT_EQ(textOf(*t, "b"), u"bold");
    EXPECT_EQ(t->textAsString(), "before \n after&");
}

TEST(Xml, HalfBrokenDocumentKeepsWhatCameBefore) {
    // Parsing stops at the mismatched </second>. Everything read before that point survives,
    // including <second> itself, but <third/> is never reached.
    auto doc = parse(utf16(u"<r a=\"1\"><first x=\"y\">text</first><second><broken></second><third/></r>"));
    EXPECT_EQ(doc.getAttribute(u"a"), u"1");
    EXPECT_EQ(textOf(doc, "first"), u"text");
    EXPECT_EQ(doc.countChildren("second"), 1);
    EXPECT_EQ(doc.countChildren("third"), 0);
}

TEST(Xml, InputThatIsNotUtf16GivesAnEmptyDocument) {
    // Plain single-byte text, nothing at all, a three-byte prefix that isn't a UTF-16 mark, and
    // one zero byte all lack a UTF-16 byte-order mark.
    const std::vector<std::string> inputs = {"<r a=\"1\"><c/></r>", "", "\xEF\xBB\xBF<r a=\"1\"/>",
                                             std::string("\0", 1)};
    for (const std::string& input : inputs) {
        cXmlNode doc(input.data(), input.size());
        EXPECT_TRUE(doc.attributes().empty()) << input;
        EXPECT_TRUE(doc.children().empty()) << input;
    }
}

TEST(Xml, ExternalEntitiesAreNotRead) {
    auto doc = parse(utf16(u"<!DOCTYPE r [<!ENTITY secret SYSTEM \"/etc/passwd\">]><r><t>&secret;</t></r>"));
    // The check looks for text that would appear if the named file's contents had been substituted
    // for the entity.
    EXPECT_EQ(textOf(doc, "t").find(u"root"), std::u16string::npos);
}

TEST(Xml, DeepNestingStopsTheParse) {
    std::u16string text;
    // 2000 unclosed <a> tags: the outermost becomes the document and its one <a> child is still
    // kept after the depth limit stops the parse.
    for (int i = 0; i < 2000; ++i) text += u"<a>";
    auto doc = parse(utf16(text));
    EXPECT_EQ(doc.countChildren("a"), 1);
}

TEST(Xml, WideToIntReadsALeadingNumberOrKeepsTheTarget) {
    struct Case {
        std::u16string text;
        int expected;
    };
    // Leading spaces and a sign are taken, digits are read up to the first non-digit, and no
    // digits or a value outside int leaves 99 in place. "0x10" gives 0 because reading stops at
    // 'x'.
    const Case cases[] = {
        {u"42", 42},
        {u"  -17", -17},
        {u"+8", 8},
        {u"12abc", 12},
        {u"", 99},
        {u"abc", 99},
        {u"-", 99},
        {u" ", 99},
        {u"3.9", 3},
        {u"0x10", 0},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"2147483648", 99},
        {u"99999999999999999999", 99},
    };
    for (const Case& c : cases) {
        int target = 99;
        wideToInt(target, c.text);
        EXPECT_EQ(target, c.expected) << wideToNarrow(c.text);
    }
}

TEST(Xml, WideToDoubleReadsALeadingNumberOrKeepsTheTarget) {
    struct Case {
        std::u16string text;
        double expected;
    };
    // An exponent with no digits is ignored ("7e" gives 7). A lone point, overflow to infinity and
    // the word "inf" all leave -1 in place.
    const Case cases[] = {
        {u"1.5", 1.5}, {u" -0.25x", -0.25}, {u"+2", 2},  {u".5", 0.5}, {u"5.", 5},  {u"1e3", 1000}, {u"2E-1s", 0.2},
        {u"7e", 7},    {u"", -1},           {u"x1", -1}, {u".", -1},   {u"-.", -1}, {u"1e999", -1}, {u"inf", -1},
    };
    for (const Case& c : cases) {
        double target = -1;
        wideToDouble(target, c.text);
        EXPECT_DOUBLE_EQ(target, c.expected) << wideToNarrow(c.text);
    }
}

TEST(Xml, WideAndNarrowConvertBothWays) {
    // The string mixes one-, two-, three- and four-byte UTF-8 characters, including a surrogate
    // pair, plus a long run.
    const std::u16string wide = u"A\u00e9\u4e2d\U0001F600" + std::u16string(5000, u'x');
    EXPECT_EQ(narrowToWide(wideToNarrow(wide)), wide);
    // An unpaired surrogate becomes the replacement character in UTF-8, and each byte of an
    // invalid sequence becomes one U+FFFD.
    EXPECT_EQ(wideToNarrow(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(narrowToWide("\xC0\xAF"), u"\uFFFD\uFFFD");
}

TEST(Xml, StrictConversionRefusesWhatTheLenientOneReplaces) {
    std::u16string out;
    // One, two and four byte sequences decode to the same characters the lenient converter gives.
    EXPECT_TRUE(narrowToWideStrict("A\xC3\xA9\xF0\x9F\x98\x80", out));
    EXPECT_EQ(out, u"A\u00e9\U0001F600");
    // Overlong, a surrogate, cut short, beyond U+10FFFF, a stray continuation byte.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE4\xB8", "\xF5\x80\x80\x80", "a\x80"})
        EXPECT_FALSE(narrowToWideStrict(bad, out)) << bad;
}
