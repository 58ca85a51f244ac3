// tumblewick-tool archive: pack a folder into a .vrk archive, list an archive, extract one file.
#include "tool_commands.h"

#include "platform/files.h"
#include "resources/archive.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Used when --name-key isn't given.
constexpr uint32_t kDefaultNameKey = 0x5EC7A11D;
// Shared by every usage error and by the command registration at the end.
const char* const kUsage = "pack OUT.vrk DIR [--name-key N] [--prefix P] | list FILE.vrk | extract FILE.vrk NAME";

// Status 2 marks a usage mistake and 1 a failure while running.
int fail(const std::string& message, int status = 1) {
    std::fprintf(stderr, "tumblewick-tool archive: %s\n", message.c_str());
    return status;
}

bool parseNameKey(const std::string& text, uint32_t& key) {
    try {
        size_t used = 0;
        // Base 0 accepts decimal, 0x-prefixed hex and 0-prefixed octal. An empty string throws and
        // is caught below.
        unsigned long long value = std::stoull(text, &used, 0);
        // The whole text must be consumed ("12z" fails), and a leading '-' is refused because
        // stoull would wrap "-1" to a huge value.
        if (used != text.size() || value > UINT32_MAX || text[0] == '-') return false;
        key = static_cast<uint32_t>(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool samePath(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // weakly_canonical lets the output path match even though it may not exist yet.
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

// Every regular file below the folder, named relative to it with '/', sorted by name; the archive
// being written (and its temporary file) are left out when they lie inside the folder.
bool collectFiles(const fs::path& root, const fs::path& output, const fs::path& temporary, std::vector<fs::path>& files,
                  std::string& error) {
    std::error_code code;
    // Iteration stops at the first error, which is then reported instead of returning a partial
    // list.
    for (fs::recursive_directory_iterator it(root, code), end; !code && it != end; it.increment(code)) {
        if (!it->is_regular_file(code)) continue;
        if (samePath(it->path(), output) || samePath(it->path(), temporary)) continue;
        files.push_back(it->path().lexically_relative(root));
    }
    if (code) {
        error = "can't read folder '" + root.string() + "': " + code.message();
        return false;
    }
    // Sorting by the '/' form gives the same order whatever the filesystem's listing order or
    // separator.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.generic_string() < b.generic_string(); });
    return true;
}

int pack(const std::vector<std::string>& args) {
    if (args.size() < 3) return fail(std::string("usage: archive ") + kUsage, 2);
    const fs::path output = args[1], root = args[2];
    uint32_t nameKey = kDefaultNameKey;
    std::string prefix;
    // Options come in name/value pairs after the folder, so a trailing name with no value is a
    // usage error.
    for (size_t i = 3; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return fail("missing value after " + args[i], 2);
        if (args[i] == "--name-key") {
            if (!parseNameKey(args[i + 1], nameKey)) return fail("bad name key '" + args[i + 1] + "'", 2);
        } else if (args[i] == "--prefix") {
            prefix = args[i + 1];
        } else {
            return fail("unknown option " + args[i], 2);
        }
    }
    if (!fs::is_directory(root)) return fail("'" + root.string() + "' is not a folder");

    // The archive is written beside the output first and renamed over it, so a failed write leaves
    // any earlier output in place.
    const fs::path temporary = output.string() + ".tmp";
    std::vector<fs::path> paths;
    std::string error;
    if (!collectFiles(root, output, temporary, paths, error)) return fail(error);
    std::vector<ArchiveSource> sources;
    for (const fs::path& relative : paths) {
        auto bytes = readWholeFile((root / relative).string());
        if (!bytes) return fail("can't read '" + (root / relative).string() + "'");
        // The prefix is joined as-is with no separator added: "ui/" and "a/b.png" give
        // "ui/a/b.png".
        sources.push_back({prefix + relative.generic_string(), std::vector<uint8_t>(bytes->begin(), bytes->end())});
    }
    std::vector<uint8_t> archive = buildArchive(sources, nameKey, error);
    // buildArchive reports failure only through a non-empty error.
    if (!error.empty()) return fail(error);

    {
        // The stream's scope ends before the rename, so the file is closed by then.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        if (!out.flush()) return fail("can't write '" + temporary.string() + "'");
    }
    std::error_code code;
    fs::rename(temporary, output, code);
    if (code) {
        // The temporary file is removed after a failed rename, reusing the same error code.
        fs::remove(temporary, code);
        return fail("can't write '" + output.string() + "'");
    }
    return 0;
}

bool openArchive(const std::string& path, ResourceArchive& archive) {
    if (archive.open(path)) return true;
    fail("'" + path + "' is not an archive");
    return false;
}

int list(const std::vector<std::string>& args) {
    if (args.size() != 2) return fail(std::string("usage: archive ") + kUsage, 2);
    ResourceArchive archive;
    if (!openArchive(args[1], archive)) return 1;
    // One entry name per line, in the archive's own order.
    for (const ArchiveEntry& entry : archive.entries()) std::printf("%s\n", entry.name.c_str());
    return 0;
}

int extract(const std::vector<std::string>& args) {
    if (args.size() != 3) return fail(std::string("usage: archive ") + kUsage, 2);
    ResourceArchive archive;
    if (!openArchive(args[1], archive)) return 1;
    // A negative index means no entry has that name.
    int index = archive.find(args[2]);
    if (index < 0) return fail("'" + args[2] + "' is not in '" + args[1] + "'");
    std::vector<uint8_t> bytes;
    if (!archive.read(index, bytes)) return fail("can't read '" + args[2] + "' from '" + args[1] + "'");
    // An empty entry writes nothing and still counts as written, since fwrite isn't called.
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (!written || std::fflush(stdout) != 0) return fail("can't write to standard output");
    return 0;
}

// Each handler gets the whole list, subcommand included, so its operands start at args[1].
int runArchive(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "pack") return pack(args);
    if (!args.empty() && args[0] == "list") return list(args);
    if (!args.empty() && args[0] == "extract") return extract(args);
    return fail(std::string("usage: archive ") + kUsage, 2);
}

// Constructing this namespace-scope object hands the name, usage text and handler to
// ToolCommandRegistration.
ToolCommandRegistration registration({"archive", kUsage, runArchive});
}  // namespace
