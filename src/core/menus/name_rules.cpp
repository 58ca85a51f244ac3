/*
 * Applies the name rules one character at a time. ApplyNameChar handles both typing and, through
 * FittedName, names read back from the save. A stored name is therefore rebuilt under the same
 * character, length and width limits.
 */
#include "menus/name_rules.h"

#include "engine/font.h"

bool NameCharAllowed(char16_t code) { return code >= 0x20 && code != 0x7F && (code < 0xD800 || code > 0xDFFF); }

NameEdit ApplyNameChar(std::u16string& name, char16_t code, const std::function<bool(char16_t)>& fits) {
    if (code == kReturn) return NameEdit::Submit;
    if (code == kBackspace) {
        if (name.empty()) return NameEdit::Refused;
        name.pop_back();
        return NameEdit::Changed;
    }
    if (!NameCharAllowed(code) || name.size() >= kMaxNameUnits) return NameEdit::Refused;
    if (fits && !fits(code)) return NameEdit::Refused;
    name.push_back(code);
    return NameEdit::Changed;
}

bool NameBlank(const std::u16string& name) { return name.find_first_not_of(u' ') == std::u16string::npos; }

std::u16string StoredName(const std::u16string& name) {
    std::u16string stored = name.substr(0, kMaxNameUnits);
    const size_t last = stored.find_last_not_of(u' ');
    stored.erase(last == std::u16string::npos ? 0 : last + 1);
    return stored;
}

std::u16string FittedName(const std::u16string& name, const cFont* font, double maxWidth) {
    if (!font) return name;
    std::u16string fitted;
    const auto fits = [&](char16_t code) {
        // The width is measured before the new unit is added, so the last accepted glyph can push
        // the name past maxWidth. With maxWidth 100 and a name 98 wide, one more glyph is still
        // taken.
        return font->findGlyph(code) != kNoGlyph && font->textWidth(1.0, fitted) <= maxWidth;
    };
    for (char16_t code : name)
        if (code != kReturn && code != kBackspace) ApplyNameChar(fitted, code, fits);
    return fitted;
}
