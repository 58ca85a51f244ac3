#pragma once
// File helpers for the files the game writes: private to the user (folders 0700, files 0600)
// and never written through a symbolic link.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::optional<std::string> readWholeFile(const std::string& path);
bool fileExists(const std::string& path);
bool fileReadable(const std::string& path);

// Replaces the file with the bytes (written to a temporary file first, then renamed), 0600.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

// Opens (creating or truncating) a private file for writing; -1 on failure or when the path
// is a symbolic link.
int openPrivateFileForWriting(const std::string& path, bool truncate);

// Creates the file when it does not exist; true when it was created now.
bool createPrivateFileIfNew(const std::string& path);

// Creates every folder of the path that is missing, each 0700.
bool makePrivateDirectories(const std::string& path);

// Folder for data files ("data/..." and "packs/..." names are resolved under it).
void setDataDirectory(const std::string& dir);
const std::string& dataDirectory();
std::string dataPath(const std::string& relative);
