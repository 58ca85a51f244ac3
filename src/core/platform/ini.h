#pragma once
// INI files with the results the game's data expects from the classic profile functions:
// [section] and key=value lines, names compared case-insensitively and trimmed, the first
// of duplicate keys wins, a missing file or key gives the default, integers are decimal
// with a leading number read as far as it goes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
public:
    IniFile() = default;
    static IniFile parse(std::string_view text);
    // Empty when the file is missing or cannot be read; `problem`, when given, then says why
    // ("No such file or directory", "not a regular file", ...) and is cleared otherwise.
    static IniFile load(const std::string& path, std::string* problem = nullptr);

    // True when the file has a [section] line of that name (compared like the keys).
    bool hasSection(std::string_view section) const;

    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string getString(std::string_view section, std::string_view key, std::string_view fallback) const;
    int getInt(std::string_view section, std::string_view key, int fallback) const;

private:
    struct Entry {
        std::string section;  // lower-cased
        std::string key;      // lower-cased
        std::string value;
    };
    std::vector<Entry> entries_;
    std::vector<std::string> sections_;  // lower-cased, in file order
};

// No game INI file comes near this; a larger one is refused like an unreadable one.
inline constexpr uint64_t kMaxIniBytes = 16u << 20;

// Reads a leading decimal integer ("12abc" gives 12, "abc" gives 0); blanks and a sign allowed.
int parseLeadingInt(std::string_view text);

int iniGetInt(const std::string& section, const std::string& key, int fallback, const std::string& path);
std::string iniGetString(const std::string& section, const std::string& key, const std::string& fallback,
                         const std::string& path, size_t maxLength = 1023);
// Sets the key, creating the file, section or key as needed and keeping the rest of the file.
// A file that is there but cannot be read (too large, no permission, an I/O error) or is a
// symbolic link is left as it is: false, with `problem` saying why.
bool iniWriteString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& path, std::string* problem = nullptr);

// Pure text form of iniWriteString, for the tests and for the writer itself.
std::string iniSetValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);
