#include "platform/files.h"

namespace {
std::string dataDir = ".";
void (*durableWriteListener)() = nullptr;
}  // namespace

// Windows has its own versions of the file functions (files_windows.cpp).
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string* why, uint64_t maxBytes) {
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // Non-blocking, so that opening a FIFO cannot wait for a writer; regular files ignore it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a regular file");
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail("larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string data;
    data.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::string reason = std::strerror(errno);
            ::close(fd);
            return fail(reason);
        }
        if (n == 0) break;
        // A file that grows while it is read still stops at the bound.
        if (data.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return fail("larger than " + std::to_string(maxBytes) + " bytes");
        }
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

bool isSymbolicLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fileReadable(const std::string& path) { return fileExists(path) && ::access(path.c_str(), R_OK) == 0; }

int openPrivateFileForWriting(const std::string& path, bool truncate) {
    // Not truncated on opening: a file that is refused below must keep its bytes. Non-blocking,
    // so that a FIFO without a reader fails at once instead of waiting.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return -1;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && st.st_nlink > 1) {
        errno = EMLINK;
        ok = false;
    }
    if (ok && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) ok = ::fchmod(fd, 0600) == 0;
    if (ok) ok = ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
    if (ok && truncate) ok = ::ftruncate(fd, 0) == 0;
    if (!ok) {
        int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool createPrivateFileIfNew(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::string temp = path + ".tmp";
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        struct stat st {};
        // Never replace a symbolic link planted where our file should be.
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) ok = false;
    }
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    if (ok) notifyDurableWrite();
    return ok;
}

namespace {
// A folder that someone else could empty or swap is no place for the player's files: it must be
// the player's (or the system's, for the folders above) and closed to other users' writes,
// unless the sticky bit keeps them to their own entries.
bool folderIsSafe(const std::string& folder, const struct stat& st, bool last, std::string* why) {
    const uid_t player = ::geteuid();
    auto refuse = [&](const std::string& reason) {
        if (why) *why = folder + " " + reason;
        errno = EPERM;
        return false;
    };
    if (!S_ISDIR(st.st_mode)) {
        if (why) *why = folder + " is not a folder";
        errno = ENOTDIR;
        return false;
    }
    if (last) {
        if (st.st_uid != player) return refuse("belongs to another user (uid " + std::to_string(st.st_uid) + ")");
        return true;
    }
    if (st.st_uid != player && st.st_uid != 0)
        return refuse("belongs to another user (uid " + std::to_string(st.st_uid) + ")");
    if ((st.st_mode & S_IWOTH) != 0 && (st.st_mode & S_ISVTX) == 0) return refuse("can be written by other users");
    return true;
}
}  // namespace

bool makePrivateDirectories(const std::string& path, std::string* why) {
    if (path.empty()) return false;
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        std::string prefix = path.substr(0, i);
        if (::mkdir(prefix.c_str(), 0700) == 0) continue;
        if (errno != EEXIST) {
            if (why) *why = prefix + " cannot be created (" + std::strerror(errno) + ")";
            return false;
        }
        struct stat st {};
        if (::stat(prefix.c_str(), &st) != 0) {
            if (why) *why = prefix + " cannot be read (" + std::strerror(errno) + ")";
            return false;
        }
        if (!folderIsSafe(prefix, st, i == path.size(), why)) return false;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    // Reading alone is closed where it can be; writes open to others must be closed.
    if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0 && (st.st_mode & 022) != 0) {
        if (why) *why = path + " can be written by other users and cannot be closed (" + std::strerror(errno) + ")";
        errno = EPERM;
        return false;
    }
    return true;
}

int openForReading(const std::string& path) {
    // Non-blocking, so that opening a FIFO cannot wait for a writer; regular files ignore it.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

long readFileAt(int fd, void* buffer, size_t size, uint64_t offset) {
    ssize_t n;
    do {
        n = ::pread(fd, buffer, size, static_cast<off_t>(offset));
    } while (n < 0 && errno == EINTR);
    return static_cast<long>(n);
}

bool syncFile(int fd) { return ::fsync(fd) == 0; }

bool publishNewFile(const std::string& temporary, const std::string& path) {
    // A hard link never replaces an existing name; the temporary name goes either way.
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    ::unlink(temporary.c_str());
    return linked;
}

bool deleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

int createTemporaryFile(std::string& path, const std::string& base) {
    path = base + ".XXXXXX";
    return ::mkstemp(path.data());
}

std::string userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/.local/share";
}

#endif  // !_WIN32

void setDataDirectory(const std::string& dir) { dataDir = dir.empty() ? "." : dir; }
const std::string& dataDirectory() { return dataDir; }

std::string dataPath(const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;
    return dataDir + "/" + relative;
}

void setDurableWriteListener(void (*listener)()) { durableWriteListener = listener; }

void notifyDurableWrite() {
    if (durableWriteListener) durableWriteListener();
}
