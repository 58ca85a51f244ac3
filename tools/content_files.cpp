#include "content_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {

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
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(static_cast<const char*>(data), std::streamsize(size))) {
            std::fprintf(stderr, "content: cannot write %s\n", path.c_str());
            return false;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::fprintf(stderr, "content: cannot write %s: %s\n", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool expandTemplate(const std::string& text, const std::map<std::string, int>& values, std::string& out,
                    std::string& error) {
    out.clear();
    size_t at = 0;
    while (true) {
        const size_t open = text.find("${", at);
        if (open == std::string::npos) break;
        const size_t close = text.find('}', open);
        if (close == std::string::npos) {
            error = "unclosed ${";
            return false;
        }
        out.append(text, at, open - at);
        std::string expr = text.substr(open + 2, close - open - 2);
        int delta = 0;
        if (size_t sign = expr.find_first_of("+-"); sign != std::string::npos) {
            try {
                delta = std::stoi(expr.substr(sign));
            } catch (...) {
                error = "bad offset in ${" + expr + "}";
                return false;
            }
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
    out.append(text, at, std::string::npos);
    return true;
}

bool utf8ToUtf16File(const std::string& utf8, std::string& bytes) {
    bytes.assign("\xFF\xFE", 2);
    auto put = [&](uint32_t unit) {
        bytes.push_back(char(unit & 0xFF));
        bytes.push_back(char(unit >> 8));
    };
    size_t i = 0;
    if (utf8.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    while (i < utf8.size()) {
        const unsigned char c = utf8[i];
        uint32_t code;
        int extra;
        if (c < 0x80)
            code = c, extra = 0;
        else if ((c & 0xE0) == 0xC0)
            code = c & 0x1F, extra = 1;
        else if ((c & 0xF0) == 0xE0)
            code = c & 0x0F, extra = 2;
        else if ((c & 0xF8) == 0xF0)
            code = c & 0x07, extra = 3;
        else
            return false;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) return false;
            code = (code << 6) | (utf8[i + k] & 0x3F);
        }
        i += extra + 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            put(0xD800 + (code >> 10));
            put(0xDC00 + (code & 0x3FF));
        } else {
            put(code);
        }
    }
    return true;
}

}  // namespace content
