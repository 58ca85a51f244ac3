/*
 * File helpers for the content builder. readText loads a whole file as raw bytes. writeBytes
 * creates the parent folders, writes to a ".part" file beside the target and then renames it into
 * place. expandTemplate substitutes named integer values into a text, and utf8ToUtf16File turns
 * UTF-8 text into UTF-16 little-endian bytes with a byte-order mark.
 */
#include "content_files.h"

#include "base/utf.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {

// Binary mode keeps line endings as they are. On failure, text is left untouched.
bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool writeBytes(const std::string& path, const void* data, size_t size) {
    std::error_code ec;
    const std::filesystem::path target(path);
    // A failure here is not reported by itself; it shows up when the write or the rename below
    // fails.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // Writing to a temporary file and renaming it means the target path never holds a half-written
    // file.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(static_cast<const char*>(data), std::streamsize(size))) {
            std::fprintf(stderr, "content: cannot write %s\n", path.c_str());
            return false;
        }
    }
    // The output stream has already been closed at the end of the block above, so the whole file
    // is on disk before the rename.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::fprintf(stderr, "content: cannot write %s: %s\n", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Scans from left to right; substituted numbers are not scanned again, and a "}" that comes with
// no "${" is copied as it is.
bool expandTemplate(const std::string& text, const std::map<std::string, int>& values, std::string& out,
                    std::string& error) {
    out.clear();
    size_t at = 0;
    while (true) {
        const size_t open = text.find("${", at);
        if (open == std::string::npos) break;
        // The first "}" after the opening ends the expression, so expressions cannot nest.
        const size_t close = text.find('}', open);
        if (close == std::string::npos) {
            error = "unclosed ${";
            return false;
        }
        out.append(text, at, open - at);
        std::string expr = text.substr(open + 2, close - open - 2);
        int delta = 0;
        // The first "+" or "-" splits the name from the offset: "${top+12}" with top = 100 gives
        // "112". A sign with no digits, as in "top-", makes stoi throw.
        if (size_t sign = expr.find_first_of("+-"); sign != std::string::npos) {
            try {
                delta = std::stoi(expr.substr(sign));
            } catch (...) {
                error = "bad offset in ${" + expr + "}";
                return false;
            }
            // Keeps only the name part for the lookup.
            expr.erase(sign);
        }
        auto it = values.find(expr);
        if (it == values.end()) {
            error = "unknown layout value ${" + expr + "}";
            return false;
        }
        out += std::to_string(it->second + delta);
        at = close + 1;
    }
    // Copies the text after the last expression, or the whole text if there was none.
    out.append(text, at, std::string::npos);
    return true;
}

bool utf8ToUtf16File(const std::string& utf8, std::string& bytes) {
    std::string_view text = utf8;
    // A UTF-8 byte-order mark at the start is dropped, so the output never holds two marks.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::u16string units;
    if (!narrowToWideStrict(text, units)) return false;
    bytes.assign("\xFF\xFE", 2);
    for (const char16_t unit : units) {
        // Each unit is written low byte first, to match the FF FE mark.
        bytes.push_back(char(unit & 0xFF));
        bytes.push_back(char(unit >> 8));
    }
    return true;
}

}  // namespace content
