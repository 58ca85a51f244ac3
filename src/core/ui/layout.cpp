/*
 * Reads widget fields from XML attributes, leaving a field unchanged when its attribute is absent
 * or does not parse. Numbers pass through boundedLayoutValue, which clamps them to ±100000 and
 * logs each clamp with the document's source name. The file also finds child elements and loads
 * layout documents through the resource manager.
 */
#include "ui/layout.h"

#include "base/log.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"

#include <cmath>

namespace {
// No position, size or spacing of a screen comes near this; the bound keeps every sum and
// product of layout values far from overflowing.
constexpr double kMaxLayoutMagnitude = 100000;

double boundedLayoutValue(const cXmlNode& element, const char16_t* key, double value) {
    // Example: 250000 becomes 100000 and -250000 becomes -100000, each with a log line.
    if (std::fabs(value) <= kMaxLayoutMagnitude) return value;
    const double kept = value < 0 ? -kMaxLayoutMagnitude : kMaxLayoutMagnitude;
    const std::string& source = element.sourceName();
    logWrite("Layout: %s: %s=%.17g is outside -%.0f..%.0f; %.0f is used\n",
             source.empty() ? "document" : source.c_str(), wideToNarrow(key).c_str(), value, kMaxLayoutMagnitude,
             kMaxLayoutMagnitude, kept);
    return kept;
}
}  // namespace

void layoutInt(const cXmlNode& element, const char16_t* key, int& field) {
    int value = field;
    wideToInt(value, element.getAttribute(key));
    // Only a changed value is bounded; text that is missing or parses to the current value writes
    // and logs nothing.
    if (value != field) field = static_cast<int>(boundedLayoutValue(element, key, value));
}

void layoutDouble(const cXmlNode& element, const char16_t* key, double& field) {
    double value = field;
    wideToDouble(value, element.getAttribute(key));
    if (value != field) field = boundedLayoutValue(element, key, value);
}

void layoutColour(const cXmlNode& element, const char16_t* key, uint32_t& field) {
    // Colours are not bounded: any value that fits 32 bits is kept.
    wideToUnsigned(field, element.getAttribute(key));
}

void layoutName(const cXmlNode& element, const char16_t* key, std::string& field) {
    const std::u16string value = element.getAttribute(key);
    if (!value.empty()) field = wideToNarrow(value);
}

void layoutText(const cXmlNode& element, const char16_t* key, std::u16string& field) {
    // Unlike layoutName, an attribute that is present but empty does clear the text.
    if (element.attributes().count(key)) field = element.getAttribute(key);
}

const cXmlNode* layoutChild(const cXmlNode& element, const char* name, const std::string& owner) {
    const cXmlNode* child = optionalLayoutChild(element, name);
    if (!child) logWrite("Layout: %s has no element '%s'; left as it is\n", owner.c_str(), name);
    return child;
}

const cXmlNode* optionalLayoutChild(const cXmlNode& element, const char* name) {
    const cXmlNode* child = nullptr;
    return element.findChild(name, child) ? child : nullptr;
}

std::unique_ptr<cXmlNode> loadLayoutDocument(const std::string& path) {
    FileBlock* block = resourceManager().getFileBlock(path);
    // An empty block counts as unreadable, just like a missing one.
    if (!block || block->data.empty()) {
        logWrite("Layout: cannot read '%s'\n", path.c_str());
        return nullptr;
    }
    return std::make_unique<cXmlNode>(*block, path);
}

bool wideToUnsigned(uint32_t& target, const std::u16string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r')) ++i;
    if (i < text.size() && text[i] == u'+') ++i;
    uint64_t value = 0;
    size_t digits = 0;
    // Each digit is checked at once, so the 64-bit sum never exceeds 4294967295 × 10 + 9 and
    // cannot wrap. Example: "4294967296" fails at its last digit, while "12px" gives 12 because
    // parsing stops at the first non-digit. A minus sign leaves no digits and fails.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits) {
        value = value * 10 + static_cast<uint64_t>(text[i] - u'0');
        if (value > UINT32_MAX) return false;
    }
    if (digits == 0) return false;
    target = static_cast<uint32_t>(value);
    return true;
}
