/*
 * Turns a relative resource name into bytes, trying the archive set before a loose file, whose
 * path is given only for names that stay inside the data folder.
 */
#include "resources/file_block.h"

#include "platform/files.h"
#include "resources/archive.h"

#include <algorithm>

std::optional<std::string> looseFilePath(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path[0] == '/') return std::nullopt;
    // Checks each '/'-separated part, e.g. "maps/x.lev" gives "maps", then "x.lev"; only a part
    // that is exactly ".." rejects the name, so "..x" passes.
    for (size_t start = 0; start <= path.size();) {
        size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) return std::nullopt;
        start = end + 1;
    }
    return dataPath(path);
}

std::unique_ptr<FileBlock> readFileBlock(const std::string& name) {
    auto block = std::make_unique<FileBlock>();
    // An entry that an archive holds but cannot read also falls through to the loose file.
    if (readFromArchives(name, block->data)) return block;
    auto path = looseFilePath(name);
    if (!path) return nullptr;
    auto bytes = readWholeFile(*path);
    if (!bytes || bytes->empty()) return nullptr;
    block->data.assign(bytes->begin(), bytes->end());
    return block;
}
