#pragma once
// Reading widgets from layout elements: every value is an attribute, and an absent or malformed
// one leaves the field as it was. Colours are unsigned decimal ARGB (4294967295 is opaque white).
#include <cstdint>
#include <memory>
#include <string>

class cXmlNode;

void layoutInt(const cXmlNode& element, const char16_t* key, int& field);
void layoutDouble(const cXmlNode& element, const char16_t* key, double& field);
void layoutColour(const cXmlNode& element, const char16_t* key, uint32_t& field);
// A picture or font name; an absent or empty attribute keeps the name.
void layoutName(const cXmlNode& element, const char16_t* key, std::string& field);
void layoutText(const cXmlNode& element, const char16_t* key, std::u16string& field);

// The named child element, or null (with a log line naming `owner`) when the layout lacks it.
const cXmlNode* layoutChild(const cXmlNode& element, const char* name, const std::string& owner);
// The same without the log line, for elements a layout may leave out.
const cXmlNode* optionalLayoutChild(const cXmlNode& element, const char* name);

// A layout document read through the resource manager (archives first); null with a log line
// when the file is missing or holds no XML.
std::unique_ptr<cXmlNode> loadLayoutDocument(const std::string& path);

// The leading unsigned decimal number of the text (after optional white space); false, and
// `target` unchanged, when there is none or it does not fit 32 bits.
bool wideToUnsigned(uint32_t& target, const std::u16string& text);
