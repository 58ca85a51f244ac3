#include "settings/app_folder.h"

#include "platform/files.h"
#include "platform/ini.h"

#include <cstdlib>

namespace {
constexpr const char* kDefaultAppFolder = "Tumblewick";

std::string withTrailingSlash(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string userDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/.local/share";
}
}  // namespace

std::string sanitizeAppFolder(const std::string& name) {
    std::string folder = name;
    for (char& c : folder)
        if (c == '\\') c = '/';
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (folder.empty() || folder[0] == '/') return kDefaultAppFolder;
    size_t start = 0;
    while (start <= folder.size()) {
        size_t end = folder.find('/', start);
        if (end == std::string::npos) end = folder.size();
        std::string part = folder.substr(start, end - start);
        if (part == ".." || part == "." || part.empty()) return kDefaultAppFolder;
        start = end + 1;
    }
    return folder;
}

std::string resolveAppFolder(const std::string& overrideDir, const std::string& shippedConfigPath) {
    if (!overrideDir.empty()) return withTrailingSlash(overrideDir);
    std::string name = sanitizeAppFolder(iniGetString("CONFIG", "AppFolder", "", shippedConfigPath));
    return withTrailingSlash(userDataHome() + "/" + name);
}

bool prepareAppFolder(const std::string& appFolder, const std::string& shippedConfigPath) {
    if (!makePrivateDirectories(appFolder.substr(0, appFolder.size() - 1))) return false;
    std::string userConfig = appFolder + "config.ini";
    if (createPrivateFileIfNew(userConfig)) {
        auto shipped = readWholeFile(shippedConfigPath);
        if (shipped) writeFileAtomically(userConfig, *shipped);
    }
    return true;
}
