#pragma once
// Small file helpers shared by the content builder's commands.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace content {

bool readText(const std::string& path, std::string& text);
// Writes the bytes, creating the parent folders; returns false (and prints why) on failure.
bool writeBytes(const std::string& path, const void* data, size_t size);
inline bool writeText(const std::string& path, const std::string& text) {
    return writeBytes(path, text.data(), text.size());
}

// Replaces every ${name}, ${name+N} and ${name-N} by the named value. Unknown names are errors.
bool expandTemplate(const std::string& text, const std::map<std::string, int>& values, std::string& out,
                    std::string& error);

// UTF-8 to UTF-16 little-endian with a byte-order mark; false on malformed input.
bool utf8ToUtf16File(const std::string& utf8, std::string& bytes);

}  // namespace content
