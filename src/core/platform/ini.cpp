/*
 * Reads INI text into a flat list of lower-cased section/key/value entries, plus the list of
 * section names, and answers lookups by scanning that list for the first match. Loading goes
 * through readWholeFile with a size cap, and a missing or refused file gives an empty IniFile.
 * Writing is done as a text edit, not from the parsed form. The current file is read, one line is
 * replaced or inserted with the other lines kept, and the result is written back atomically. A
 * file that exists but cannot be read, or is a symbolic link, is not rewritten.
 */
#include "platform/ini.h"

#include "base/log.h"
#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// Only space, tab, CR and LF count as blanks; other whitespace stays in names and values.
std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds only ASCII A-Z, so bytes of UTF-8 names pass through unchanged and compare exactly.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The writer works on raw lines, so it normalises both sides here the same way parse normalises
// what it stores.
bool sameName(std::string_view a, std::string_view b) { return lower(trim(a)) == lower(trim(b)); }

// Strips a quote only when both ends hold the same quote character: 'a' gives a, and "a' stays as
// written. Nothing inside is unescaped.
std::string unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

// Splits the text into lines without their line ends, keeping the original lines for rewriting.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // A final newline adds no empty last line: "a\n" gives one line, and empty text gives none.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The name is everything between '[' and the first ']', untrimmed, and text after ']' is ignored.
// "[]" gives an empty name.
bool sectionHeader(std::string_view line, std::string_view& name) {
    std::string_view t = trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string_view::npos) return false;
    name = t.substr(1, close - 1);
    return true;
}

// Splits at the first '=', so "a=b=c" gives key a and value b=c. A comment is recognised only when
// ';' or '#' is the line's first non-blank character.
bool keyLine(std::string_view line, std::string_view& key, std::string_view& value) {
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return false;
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    return true;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool startsWithUtf8Mark(std::string_view text) { return text.substr(0, kUtf8Mark.size()) == kUtf8Mark; }

}  // namespace

// Key lines before the first section header are dropped. A repeated section appends more entries,
// so find returns the earliest key across all copies of that section.
IniFile IniFile::parse(std::string_view text) {
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the
    // first line.
    if (startsWithUtf8Mark(text)) text.remove_prefix(kUtf8Mark.size());
    IniFile ini;
    std::string currentSection;
    bool inSection = false;
    for (std::string_view line : splitLines(text)) {
        std::string_view name, key, value;
        if (sectionHeader(line, name)) {
            currentSection = lower(trim(name));
            inSection = true;
            ini.sections_.push_back(currentSection);
        } else if (inSection && keyLine(line, key, value)) {
            ini.entries_.push_back({currentSection, lower(key), unquote(value)});
        }
    }
    return ini;
}

// On success `problem` is cleared. The logged mark needs no further handling because parse strips
// it.
IniFile IniFile::load(const std::string& path, std::string* problem) {
    std::string why;
    auto text = readWholeFile(path, &why, kMaxIniBytes);
    if (problem) *problem = text ? std::string() : why;
    if (text && startsWithUtf8Mark(*text))
        logWrite("%s starts with a UTF-8 byte-order mark (EF BB BF): skipped\n", path.c_str());
    return text ? parse(*text) : IniFile();
}

bool IniFile::hasSection(std::string_view section) const {
    const std::string wanted = lower(trim(section));
    for (const std::string& s : sections_)
        if (s == wanted) return true;
    return false;
}

// A linear scan in file order, so with duplicate keys the first one wins.
std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    std::string s = lower(trim(section)), k = lower(trim(key));
    for (const Entry& e : entries_)
        if (e.section == s && e.key == k) return e.value;
    return std::nullopt;
}

std::string IniFile::getString(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto v = find(section, key);
    return v ? *v : std::string(fallback);
}

int IniFile::getInt(std::string_view section, std::string_view key, int fallback) const {
    auto v = find(section, key);
    // An empty value gives the fallback, but a non-numeric one such as "abc" gives 0 from
    // parseLeadingInt.
    if (!v || v->empty()) return fallback;
    return parseLeadingInt(*v);
}

// Saturates at UINT32_MAX and then keeps only the low 32 bits as a signed int. "4294967296"
// saturates to 4294967295 and becomes -1, "3000000000" becomes -1294967296, and "-5" stays -5. A
// sign followed by blanks reads no digits and gives 0.
int parseLeadingInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(UINT32_MAX)) value = int64_t(UINT32_MAX);  // saturate, then wrap like a DWORD
    }
    if (negative) value = -value;
    return static_cast<int>(static_cast<uint32_t>(value));
}

// Each call reads and parses the whole file again.
int iniGetInt(const std::string& section, const std::string& key, int fallback, const std::string& path) {
    return IniFile::load(path).getInt(section, key, fallback);
}

std::string iniGetString(const std::string& section, const std::string& key, const std::string& fallback,
                         const std::string& path, size_t maxLength) {
    std::string v = IniFile::load(path).getString(section, key, fallback);
    // Cuts to maxLength bytes, not characters.
    if (v.size() > maxLength) v.resize(maxLength);
    return v;
}

namespace {
// The text without its byte-order mark: the key set in the section as the reader finds them.
std::string setValueInLines(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
    std::vector<std::string_view> lines = splitLines(text);
    std::string newLine = std::string(trim(key)) + "=" + std::string(value);

    int sectionStart = -1;
    int lastContentLine = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view name, k, v;
        if (sectionHeader(lines[i], name)) {
            // Only the first section with a matching name is edited, and the next header ends it.
            if (sectionStart >= 0) break;  // the first matching section ends here
            // Starting lastContentLine at the header puts a new key directly under it when the
            // section has no other content.
            if (sameName(name, section)) sectionStart = lastContentLine = static_cast<int>(i);
            continue;
        }
        if (sectionStart < 0) continue;
        if (keyLine(lines[i], k, v) && sameName(k, key)) {
            std::string out;
            // Every line is written back with '\n', so CRLF files become LF and a missing final
            // newline is added.
            for (size_t j = 0; j < lines.size(); ++j) {
                out += (j == i) ? std::string(k) + "=" + std::string(value) : std::string(lines[j]);
                out += '\n';
            }
            return out;
        }
        // Blank lines are skipped, so a new key goes after the section's last non-blank line
        // (comments included) and before any blank gap. Setting a.y=2 in "[a]\nx=1\n\n[b]\n" gives
        // "[a]\nx=1\ny=2\n\n[b]\n".
        if (!trim(lines[i]).empty()) lastContentLine = static_cast<int>(i);
    }

    std::string out;
    for (size_t j = 0; j < lines.size(); ++j) {
        out += lines[j];
        out += '\n';
        if (static_cast<int>(j) == lastContentLine) out += newLine + "\n";
    }
    // With no matching section anywhere, a new section holding just the key is appended at the
    // end.
    if (sectionStart < 0) {
        out += "[" + std::string(trim(section)) + "]\n" + newLine + "\n";
    }
    return out;
}
}  // namespace

// The mark is kept and skipped once, as the reader skips it: a second one belongs to the text.
std::string iniSetValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value) {
    if (!startsWithUtf8Mark(text)) return setValueInLines(text, section, key, value);
    text.remove_prefix(kUtf8Mark.size());
    return std::string(kUtf8Mark) + setValueInLines(text, section, key, value);
}

bool iniWriteString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& path, std::string* problem) {
    // An empty path is refused before any file access.
    if (path.empty()) {
        if (problem) *problem = "no player folder";
        return false;
    }
    std::string why;
    std::string text;
    // A missing file leaves text empty, so the file is created holding only the section and key.
    if (auto existing = readWholeFile(path, &why, kMaxIniBytes)) {
        text = std::move(*existing);
    } else if (pathExists(path)) {
        // Rewriting a file we could not read would replace everything else it holds.
        if (problem) *problem = path + " cannot be read (" + why + ")";
        return false;
    }
    if (isSymbolicLink(path)) {
        if (problem) *problem = path + " is a symbolic link, and links are not followed for the player's files";
        return false;
    }
    if (writeFileAtomically(path, iniSetValue(text, section, key, value))) return true;
    if (problem) *problem = path + " cannot be written (" + std::strerror(errno) + ")";
    return false;
}
