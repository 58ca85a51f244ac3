#pragma once
// The writable folder of the player: config.ini, the save file and the log live there.
#include <string>

// AppFolder as the shipped configuration names it; an absolute path, "..", or an empty value
// fall back to "Tumblewick", so the folder always stays below the user's data folder.
std::string sanitizeAppFolder(const std::string& name);

// The player's home folder: $HOME when it is an absolute path, else the password database's
// entry of the user; empty when neither knows one.
std::string homeFolder();

// The folder with '/' separators and a trailing '/'. An override (from --user-dir) is used as
// it stands; otherwise $XDG_DATA_HOME (default ~/.local/share) followed by AppFolder. Empty when
// no home folder is known.
std::string resolveAppFolder(const std::string& overrideDir, const std::string& shippedConfigPath);

// Copies the shipped configuration to config.ini when the user has none; true when copied.
// A copy that fails leaves no file behind, so the next start tries again.
bool seedUserConfig(const std::string& userConfig, const std::string& shippedConfigPath);

// Creates the folder (0700) and seeds config.ini from the shipped copy when the user has none.
// False (with errno set and `why` saying what is wrong) when the folder cannot be created or is
// not safe for the player's files (see makePrivateDirectories). Whether it takes new files is
// the save's business.
bool prepareAppFolder(const std::string& appFolder, const std::string& shippedConfigPath, std::string* why = nullptr);
