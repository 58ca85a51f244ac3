#pragma once
// The whole bytes of one file, as the archive set or the disk gave them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct FileBlock {
    std::vector<uint8_t> data;
    uint32_t size() const { return static_cast<uint32_t>(data.size()); }
};

// Reads a file by its relative name: the archives first, then the loose file under the data
// folder. Null when neither has it or the loose file is empty.
std::unique_ptr<FileBlock> readFileBlock(const std::string& name);

// The path of the loose file for a relative name ('\' read as '/'), under the data folder.
// Empty for names that are absolute or have a ".." part: they never leave the data folder.
std::optional<std::string> looseFilePath(const std::string& name);
