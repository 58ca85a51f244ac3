#include "resources/file_block.h"

#include "platform/files.h"

// Loose files only, until the archive set exists.
std::unique_ptr<FileBlock> readFileBlock(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return nullptr;
    auto bytes = readWholeFile(dataPath(name));
    if (!bytes || bytes->empty()) return nullptr;
    auto block = std::make_unique<FileBlock>();
    block->data.assign(bytes->begin(), bytes->end());
    return block;
}
