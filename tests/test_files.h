#pragma once
// Helpers for test fixtures that write the game's files.
#include <string>

// ASCII text as a UTF-16 little-endian file with its byte-order mark, as the game's XML is stored.
inline std::string utf16File(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}
