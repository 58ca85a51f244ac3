#include "resources/xml.h"

#include "base/log.h"
#include "resources/file_block.h"

#include <expat.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>

namespace {
// Deeper documents stop parsing here, like any other malformed document: no game file comes close,
// and it keeps the recursive tear-down of the tree shallow.
constexpr size_t kMaxDepth = 256;
// expat takes the length as an int; larger documents are fed in pieces. The pieces are large:
// expat scans a token that spans pieces again from its start at every piece, so small ones made
// a long attribute quadratic.
constexpr size_t kParseChunk = size_t(1) << 30;
// No document of the game comes near this; a larger one is refused with a log line.
constexpr size_t kMaxDocumentBytes = size_t(64) << 20;

bool isStreamSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

size_t skipSpace(const std::u16string& text) {
    size_t i = 0;
    while (i < text.size() && isStreamSpace(text[i])) ++i;
    return i;
}

size_t skipDigits(const std::u16string& text, size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// A UTF-16 document opens with a byte-order mark or with an ASCII character, one byte of which is
// zero. expat would also take a UTF-8 byte-order mark even when told "UTF-16".
bool looksLikeUtf16(const unsigned char* bytes, size_t size) {
    if (size < 2) return false;
    bool mark = (bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF);
    return mark || bytes[0] == 0 || bytes[1] == 0;
}
}  // namespace

// The state of one parse: the open elements belong to it, so documents may be parsed anywhere.
struct XmlParse {
    XML_Parser parser = nullptr;
    cXmlNode* current = nullptr;
    std::vector<cXmlNode*> open;
    bool stopped = false;

    static void XMLCALL startElement(void* user, const XML_Char* name, const XML_Char** attributes) {
        auto* parse = static_cast<XmlParse*>(user);
        if (parse->stopped) return;
        if (parse->open.size() >= kMaxDepth) {
            parse->stopped = true;
            XML_StopParser(parse->parser, XML_FALSE);
            return;
        }
        // The root element's attributes and children belong to the document node itself.
        bool isRoot = parse->open.empty();
        parse->open.push_back(parse->current);
        if (!isRoot) {
            auto child = std::make_unique<cXmlNode>();
            child->source_ = parse->current->source_;
            cXmlNode* node = child.get();
            parse->current->children_.emplace(name, std::move(child));
            parse->current = node;
        }
        for (size_t i = 0; attributes[i] && attributes[i + 1]; i += 2)
            parse->current->attributes_[narrowToWide(attributes[i])] = narrowToWide(attributes[i + 1]);
    }

    static void XMLCALL endElement(void* user, const XML_Char*) {
        auto* parse = static_cast<XmlParse*>(user);
        if (parse->stopped || parse->open.empty()) return;
        parse->current = parse->open.back();
        parse->open.pop_back();
    }

    static void XMLCALL characters(void* user, const XML_Char* text, int length) {
        auto* parse = static_cast<XmlParse*>(user);
        if (parse->stopped || length <= 0) return;
        parse->current->text_ += narrowToWide(std::string(text, static_cast<size_t>(length)));
    }
};

cXmlNode::cXmlNode(const void* data, size_t size, const std::string& sourceName)
    : source_(std::make_shared<const std::string>(sourceName)) {
    if (!looksLikeUtf16(static_cast<const unsigned char*>(data), size)) {
        if (size > 0)
            logWrite("XML error in '%s': not a UTF-16 document\n",
                     sourceName.empty() ? "document" : sourceName.c_str());
        return;
    }
    if (size > kMaxDocumentBytes) {
        logWrite("XML error in '%s': %llu bytes, more than the %llu a document may have; not read\n",
                 sourceName.empty() ? "document" : sourceName.c_str(), static_cast<unsigned long long>(size),
                 static_cast<unsigned long long>(kMaxDocumentBytes));
        return;
    }
    XmlParse parse;
    parse.current = this;
    // The system expat reports UTF-8; the "UTF-16" input encoding takes either byte order (by
    // its byte-order mark or its zero bytes) and rejects anything else at the first character.
    parse.parser = XML_ParserCreate("UTF-16");
    if (!parse.parser) return;
    XML_SetUserData(parse.parser, &parse);
    XML_SetElementHandler(parse.parser, XmlParse::startElement, XmlParse::endElement);
    XML_SetCharacterDataHandler(parse.parser, XmlParse::characters);
    // Never read anything but the given bytes: no external entities or DTD subsets.
    XML_SetParamEntityParsing(parse.parser, XML_PARAM_ENTITY_PARSING_NEVER);

    const char* bytes = static_cast<const char*>(data);
    bool ok = true;
    size_t done = 0;
    do {
        size_t piece = std::min(kParseChunk, size - done);
        bool last = done + piece == size;
        ok = XML_Parse(parse.parser, bytes + done, static_cast<int>(piece), last) == XML_STATUS_OK;
        done += piece;
    } while (ok && done < size);
    if (!ok || parse.stopped) {
        const char* reason =
            parse.stopped ? "elements nested too deeply" : XML_ErrorString(XML_GetErrorCode(parse.parser));
        logWrite("XML error in '%s' at line %lu: %s\n", sourceName.empty() ? "document" : sourceName.c_str(),
                 static_cast<unsigned long>(XML_GetCurrentLineNumber(parse.parser)), reason ? reason : "unknown");
    }
    XML_ParserFree(parse.parser);
}

cXmlNode::cXmlNode(const FileBlock& block, const std::string& sourceName)
    : cXmlNode(block.data.data(), block.data.size(), sourceName) {}

cXmlNode::~cXmlNode() = default;

const std::string& cXmlNode::sourceName() const {
    static const std::string none;
    return source_ ? *source_ : none;
}

std::vector<const cXmlNode*>& cXmlNode::findChildrenWithAttributes(const std::string& name,
                                                                   const AttributeMap& required,
                                                                   std::vector<const cXmlNode*>& out) const {
    auto [first, last] = children_.equal_range(name);
    for (auto it = first; it != last; ++it) {
        const AttributeMap& has = it->second->attributes_;
        bool matches = std::all_of(required.begin(), required.end(), [&](const auto& pair) {
            auto found = has.find(pair.first);
            return found != has.end() && found->second == pair.second;
        });
        if (matches) out.push_back(it->second.get());
    }
    return out;
}

int cXmlNode::findChildren(const std::string& name, std::vector<const cXmlNode*>& out) const {
    auto [first, last] = children_.equal_range(name);
    int count = 0;
    for (auto it = first; it != last; ++it, ++count) out.push_back(it->second.get());
    return count;
}

bool cXmlNode::findChild(const std::string& name, const cXmlNode*& outNode) const {
    auto found = children_.find(name);
    if (found == children_.end()) return false;
    outNode = found->second.get();
    return true;
}

int cXmlNode::countChildren(const std::string& name) const { return static_cast<int>(children_.count(name)); }

std::u16string cXmlNode::getAttribute(const char16_t* name) const {
    return name ? getAttribute(std::u16string(name)) : std::u16string();
}

std::u16string cXmlNode::getAttribute(const std::u16string& name) const {
    auto found = attributes_.find(name);
    return found == attributes_.end() ? std::u16string() : found->second;
}

std::string cXmlNode::textAsString() const { return wideToNarrow(text_); }

void wideToInt(int& target, const std::u16string& text) {
    size_t i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    size_t end = skipDigits(text, i);
    if (end == i) return;
    long long value = 0;
    for (; i < end; ++i) {
        value = value * 10 + (text[i] - u'0');
        if (value > static_cast<long long>(INT_MAX) + 1) return;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return;
    target = static_cast<int>(value);
}

void wideToDouble(double& target, const std::u16string& text) {
    // The longest leading [sign] digits [. digits] [e [sign] digits] with at least one digit.
    size_t start = skipSpace(text);
    size_t i = start;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    size_t mantissa = i;
    i = skipDigits(text, i);
    size_t digits = i - mantissa;
    if (i < text.size() && text[i] == u'.') {
        size_t fraction = i + 1;
        size_t fractionEnd = skipDigits(text, fraction);
        digits += fractionEnd - fraction;
        if (digits > 0) i = fractionEnd;
    }
    if (digits == 0) return;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        size_t exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-')) ++exponent;
        size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent) i = exponentEnd;
    }
    // Only ASCII is left between start and i; from_chars ignores the locale and takes no '+'.
    std::string number(text.begin() + static_cast<std::ptrdiff_t>(start),
                       text.begin() + static_cast<std::ptrdiff_t>(i));
    if (number[0] == '+') number.erase(0, 1);
    double value = 0;
#if defined(__cpp_lib_to_chars)
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc() && end == number.data() + number.size()) target = value;
#else
    // The browser build's C++ library reads no floating point with from_chars; its C library knows
    // only the "C" locale, so strtod reads the same text there.
    errno = 0;
    char* end = nullptr;
    value = std::strtod(number.c_str(), &end);
    if (errno != ERANGE && end == number.c_str() + number.size()) target = value;
#endif
}
