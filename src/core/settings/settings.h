#pragma once
// Everything the game remembers between runs. So far: the writable folder.
#include <string>

class cSettings {
public:
    explicit cSettings(const std::string& userDirOverride);
    const std::string& appFolder() const { return appFolder_; }
    std::string configPath() const { return appFolder_ + "config.ini"; }
    bool folderReady() const { return folderReady_; }

private:
    std::string appFolder_;
    bool folderReady_ = false;
};
