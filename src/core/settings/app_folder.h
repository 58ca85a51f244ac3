#pragma once
// The writable folder of the player: config.ini, the save file and the log live there.
#include <string>

// AppFolder as the shipped configuration names it; an absolute path, "..", or an empty value
// fall back to "Tumblewick", so the folder always stays below the user's data folder.
std::string sanitizeAppFolder(const std::string& name);

// The folder with '/' separators and a trailing '/'. An override (from --user-dir) is used as
// it stands; otherwise $XDG_DATA_HOME (default ~/.local/share) followed by AppFolder.
std::string resolveAppFolder(const std::string& overrideDir, const std::string& shippedConfigPath);

// Copies the shipped configuration to config.ini when the user has none; true when copied.
// A copy that fails leaves no file behind, so the next start tries again.
bool seedUserConfig(const std::string& userConfig, const std::string& shippedConfigPath);

// Creates the folder (0700) and seeds config.ini from the shipped copy when the user has none.
// False (with errno set) when the folder cannot be created or takes no new file.
bool prepareAppFolder(const std::string& appFolder, const std::string& shippedConfigPath);
