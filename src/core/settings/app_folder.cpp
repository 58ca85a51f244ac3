#include "settings/app_folder.h"

#include "platform/files.h"
#include "platform/ini.h"

#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace {
constexpr const char* kDefaultAppFolder = "Tumblewick";

std::string withTrailingSlash(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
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
    return withTrailingSlash(userDataFolder() + "/" + name);
}

bool seedUserConfig(const std::string& userConfig, const std::string& shippedConfigPath) {
    if (fileExists(userConfig)) return false;
    auto shipped = readWholeFile(shippedConfigPath);
    if (!shipped) return false;
    // The copy is complete and synced before it gets its name; linking never replaces a
    // configuration that appeared meanwhile.
    std::string temp;
    int fd = createTemporaryFile(temp, userConfig);
    if (fd < 0) return false;
    bool ok = writeAll(fd, *shipped) && syncFile(fd);
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        deleteFile(temp);
        return false;
    }
    return publishNewFile(temp, userConfig);
}

// A folder that is there but takes no new file (read-only, someone else's) keeps no save either;
// errno says why.
bool folderTakesFiles(const std::string& appFolder) {
    std::string probe;
    int fd = createTemporaryFile(probe, appFolder + ".write-test");
    if (fd < 0) return false;
    ::close(fd);
    deleteFile(probe);
    return true;
}

bool prepareAppFolder(const std::string& appFolder, const std::string& shippedConfigPath) {
    if (!makePrivateDirectories(appFolder.substr(0, appFolder.size() - 1))) return false;
    if (!folderTakesFiles(appFolder)) return false;
    seedUserConfig(appFolder + "config.ini", shippedConfigPath);
    return true;
}
