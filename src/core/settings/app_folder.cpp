/*
 * Works out and prepares the player's writable folder. resolveAppFolder takes an override as
 * given; otherwise it joins the user data home with the sanitized AppFolder name from the shipped
 * configuration. prepareAppFolder then creates that folder privately and seeds config.ini through
 * a synced temporary file that is published under the final name. Paths use '/' separators and end
 * with '/'; an empty result means no home folder is known.
 */
#include "settings/app_folder.h"

#include "platform/files.h"
#include "platform/ini.h"

#ifndef _WIN32
#include <pwd.h>
#endif
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr const char* kDefaultAppFolder = "Tumblewick";

std::string withTrailingSlash(std::string path) {
    // An empty path would become "/", but both callers here pass non-empty text.
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried; a zero-byte write counts as failure so the loop cannot
        // spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string userDataHome() {
#ifdef _WIN32
    return userDataFolder();
#else
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and the home-based default is used.
    if (xdg && xdg[0] == '/') return xdg;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.local/share";
#endif
}
}  // namespace

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
#ifdef _WIN32
    return {};
#else
    // Without HOME (a service, `env -i`) the password database still knows the player's home.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when there is no fixed limit, and then 16384 bytes are used.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A zero return with a null `found` means the user has no entry; it is treated like an error.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
    if (!found->pw_dir || found->pw_dir[0] != '/') return {};
    return found->pw_dir;
#endif
}

std::string sanitizeAppFolder(const std::string& name) {
    std::string folder = name;
    for (char& c : folder)
        if (c == '\\') c = '/';
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // Trailing slashes are removed first, so "Games/" becomes "Games", while "" or "/x" fall back
    // to the default.
    if (folder.empty() || folder[0] == '/') return kDefaultAppFolder;
    size_t start = 0;
    while (start <= folder.size()) {
        size_t end = folder.find('/', start);
        if (end == std::string::npos) end = folder.size();
        std::string part = folder.substr(start, end - start);
        // Every part is checked: "a/../b" and "a//b" fall back to the default, while
        // "Games/Tumble" is kept.
        if (part == ".." || part == "." || part.empty()) return kDefaultAppFolder;
        start = end + 1;
    }
    return folder;
}

std::string resolveAppFolder(const std::string& overrideDir, const std::string& shippedConfigPath) {
    // An override is neither sanitized nor checked for a home folder.
    if (!overrideDir.empty()) return withTrailingSlash(overrideDir);
    std::string name = sanitizeAppFolder(iniGetString("CONFIG", "AppFolder", "", shippedConfigPath));
    const std::string base = userDataHome();
    if (base.empty()) return {};
    return withTrailingSlash(base + "/" + name);
}

bool seedUserConfig(const std::string& userConfig, const std::string& shippedConfigPath) {
    // An existing configuration is never touched; false here does not tell "already there" from
    // "failed".
    if (fileExists(userConfig)) return false;
    auto shipped = readWholeFile(shippedConfigPath);
    if (!shipped) return false;
    // The copy is complete and synced before it gets its name; linking never replaces a
    // configuration that appeared meanwhile.
    std::string temp;
    int fd = createTemporaryFile(temp, userConfig);
    if (fd < 0) return false;
    bool ok = writeAll(fd, *shipped) && syncFile(fd);
    // Close runs even after a failed write, so the descriptor is never leaked, and a failing close
    // also discards the copy.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        deleteFile(temp);
        return false;
    }
    return publishNewFile(temp, userConfig);
}

bool prepareAppFolder(const std::string& appFolder, const std::string& shippedConfigPath, std::string* why) {
    if (appFolder.empty()) {
        if (why) *why = "no home folder is known (HOME is unset and the user has no entry with one)";
        errno = ENOENT;
        return false;
    }
    // The trailing '/' is cut off before the folders are made.
    if (!makePrivateDirectories(appFolder.substr(0, appFolder.size() - 1), why)) return false;
    // The result is ignored, so a missing or uncopied config.ini does not fail preparation.
    seedUserConfig(appFolder + "config.ini", shippedConfigPath);
    return true;
}
