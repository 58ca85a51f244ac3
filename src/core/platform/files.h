#pragma once
// File helpers for the files the game writes: private to the user (folders 0700, files 0600)
// and never written through a symbolic link.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The largest file readWholeFile takes unless told otherwise.
inline constexpr uint64_t kMaxReadBytes = uint64_t(1) << 30;

// Reads a whole regular file. Anything else (a FIFO, a device, a folder) is refused without
// waiting on it, as is a file larger than maxBytes; `why`, when given, then says what was wrong.
std::optional<std::string> readWholeFile(const std::string& path, std::string* why = nullptr,
                                         uint64_t maxBytes = kMaxReadBytes);
bool fileExists(const std::string& path);
// True when anything (a file, a folder, a dangling link) has this name.
bool pathExists(const std::string& path);
bool isSymbolicLink(const std::string& path);
bool isDirectory(const std::string& path);
bool fileReadable(const std::string& path);

// Replaces the file with the bytes (written to a temporary file first, then renamed), 0600.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

// Opens (creating or truncating) a private file for writing; -1 on failure, when the path is a
// symbolic link, not a regular file, or a file with more than one name (a hard link planted
// there). An existing file of ours loses any access of other users (0600).
int openPrivateFileForWriting(const std::string& path, bool truncate);

// Creates the file when it does not exist; true when it was created now.
bool createPrivateFileIfNew(const std::string& path);

// Creates every folder of the path that is missing, each 0700; the last folder, when it is
// open to other users, becomes 0700 too. A folder that is there is refused (false, errno EPERM
// and `why` naming it) when the last one is not the player's, or one above belongs to another
// user (not the system) or can be written by other users without the sticky bit.
bool makePrivateDirectories(const std::string& path, std::string* why = nullptr);

// Folder for data files ("data/..." and "packs/..." names are resolved under it).
void setDataDirectory(const std::string& dir);
const std::string& dataDirectory();
std::string dataPath(const std::string& relative);
