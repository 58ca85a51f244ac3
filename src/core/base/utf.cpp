/*
 * Converts between UTF-8 and UTF-16 by way of code points. Each input unit or sequence is decoded
 * to a char32_t and appended in the other form by appendUtf8 or appendUtf16. Unpaired surrogates
 * and malformed UTF-8 become U+FFFD, except in narrowToWideStrict, which stops at the first bad
 * sequence. Output space is reserved at the input's length, and the string grows past that when it
 * must.
 */
#include "base/utf.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kPastSurrogates = 0xE000;

bool isHighSurrogate(char32_t c) { return c >= kHighSurrogate && c < kLowSurrogate; }
bool isLowSurrogate(char32_t c) { return c >= kLowSurrogate && c < kPastSurrogates; }

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes carry 11 bits: U+00E9 (233) gives 0xC0|3 = 0xC3, then 0x80|41 = 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < kFirstSupplementary) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < kFirstSupplementary) {
        out += static_cast<char16_t>(c);
    } else {
        // U+1F600 less 0x10000 is 0xF600. Its top ten bits, 0x3D, give 0xD83D, and its low ten
        // bits, 0x200, give 0xDE00.
        c -= kFirstSupplementary;
        out += static_cast<char16_t>(kHighSurrogate + (c >> 10));
        out += static_cast<char16_t>(kLowSurrogate + (c & 0x3FF));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i; false for a malformed one (an overlong
// form, a surrogate, beyond U+10FFFF, a missing or stray continuation byte).
bool decodeUtf8(std::string_view text, size_t& i, char32_t& c) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) {
        c = lead;
        return true;
    }
    // Only F0..F4, E0..EF and C2..DF start a sequence. A bare continuation byte, C0, C1 and F5 or
    // above are all rejected at once.
    const int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0) return false;
    // 0x3F >> extra keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three and 0x07 for
    // four.
    c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // On failure i stays on the offending byte, so a cut-off sequence yields one U+FFFD and
        // that byte is decoded again as a new lead.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return false;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
    // The lower limits reject overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    return c >= kSmallest[extra] && c <= 0x10FFFF && !isHighSurrogate(c) && !isLowSurrogate(c);
}

}  // namespace

std::string wideToNarrow(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate is joined only with a low one right after it. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            c = kFirstSupplementary + ((c - kHighSurrogate) << 10) + (text[i + 1] - kLowSurrogate);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::u16string narrowToWide(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c;
        appendUtf16(out, decodeUtf8(text, i, c) ? c : kReplacement);
    }
    return out;
}

bool narrowToWideStrict(std::string_view text, std::u16string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c;
        if (!decodeUtf8(text, i, c)) return false;
        appendUtf16(out, c);
    }
    return true;
}
