#pragma once
// UTF-8 and UTF-16: the game keeps its texts as UTF-16; files, the command line and typed text
// come as UTF-8.
#include <string>
#include <string_view>

// UTF-16 to UTF-8 of any length; unpaired surrogates become U+FFFD.
std::string wideToNarrow(std::u16string_view text);
// UTF-8 to UTF-16; malformed sequences become U+FFFD.
std::u16string narrowToWide(std::string_view text);
// UTF-8 to UTF-16 for sources that must be exact: false (and out incomplete) at the first
// malformed sequence.
bool narrowToWideStrict(std::string_view text, std::u16string& out);
