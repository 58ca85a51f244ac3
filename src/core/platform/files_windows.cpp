// The file functions on Windows: UTF-8 names through the wide-character calls, binary mode
// throughout, durable writes with FlushFileBuffers (_commit) and MoveFileEx's write-through
// replace. The player's folder lies in the user's profile, which only that user can open.
#ifdef _WIN32
#include "platform/files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Two passes: the first call, with no buffer, returns the wide length, and the second fills a
// string of that size. The explicit length means no terminator is converted. An empty name returns
// at once, because a zero length makes the conversion call fail.
std::wstring widePath(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

// Same two-pass conversion in the other direction, from UTF-16 back to UTF-8.
std::string utf8FromWide(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

namespace {

// Loops because _write may take fewer bytes than asked. A count of 0 or less ends the write as a
// failure, with no retry.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const int n = ::_write(fd, bytes.data() + done, static_cast<unsigned>(bytes.size() - done));
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Compares only the file-type bits of the mode, so permission bits do not matter.
bool isRegular(unsigned short mode) { return (mode & _S_IFMT) == _S_IFREG; }

// A symbolic link or junction where a file of ours should be is never written through.
bool isReparsePoint(const std::string& path) {
    // A name that cannot be looked up gives INVALID_FILE_ATTRIBUTES and counts as no reparse
    // point.
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

int openWide(const std::string& path, int flags) {
    // Binary mode keeps bytes untranslated, and _O_NOINHERIT keeps the descriptor out of child
    // processes. The read/write mode matters only when the file is created.
    return ::_wopen(widePath(path).c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string* why, uint64_t maxBytes) {
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    int fd = openForReading(path);
    if (fd < 0) return fail(std::strerror(errno));
    struct _stat64 st {};
    if (::_fstat64(fd, &st) != 0 || !isRegular(st.st_mode)) {
        ::_close(fd);
        return fail("not a regular file");
    }
    // The size is checked once from the stat result and again per chunk below. Example: with a
    // maxBytes of 10, a file of 8 bytes at stat that grows to 12 fails on the chunk that crosses
    // 10.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::_close(fd);
        return fail("larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string data;
    data.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const int n = ::_read(fd, buffer, sizeof buffer);
        if (n < 0) {
            std::string reason = std::strerror(errno);
            ::_close(fd);
            return fail(reason);
        }
        if (n == 0) break;
        if (data.size() + static_cast<size_t>(n) > maxBytes) {
            ::_close(fd);
            return fail("larger than " + std::to_string(maxBytes) + " bytes");
        }
        data.append(buffer, static_cast<size_t>(n));
    }
    ::_close(fd);
    return data;
}

bool fileExists(const std::string& path) {
    struct _stat64 st {};
    return ::_wstat64(widePath(path).c_str(), &st) == 0 && isRegular(st.st_mode);
}

// Anything under the name, even one that cannot be looked at, counts as there.
bool pathExists(const std::string& path) {
    // Errors other than not-found, such as access denied, mean something holds the name.
    if (::GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = ::GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

bool isSymbolicLink(const std::string& path) { return isReparsePoint(path); }

bool isDirectory(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(widePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Mode 4 asks _waccess for read permission.
bool fileReadable(const std::string& path) { return fileExists(path) && ::_waccess(widePath(path).c_str(), 4) == 0; }

int openPrivateFileForWriting(const std::string& path, bool truncate) {
    // The reparse check comes before opening, so a link or junction is never opened, created
    // through or truncated.
    if (isReparsePoint(path)) {
        errno = EACCES;
        return -1;
    }
    // Not truncated on opening: a file that is refused below must keep its bytes.
    int fd = openWide(path, _O_WRONLY | _O_CREAT);
    if (fd < 0) return -1;
    struct _stat64 st {};
    bool ok = ::_fstat64(fd, &st) == 0 && isRegular(st.st_mode);
    // A file with more than one name is refused with EMLINK.
    if (ok && st.st_nlink > 1) {
        errno = EMLINK;
        ok = false;
    }
    // Truncation waits until every check has passed, so a refused file keeps its bytes.
    if (ok && truncate) ok = ::_chsize_s(fd, 0) == 0;
    if (!ok) {
        const int error = errno;
        ::_close(fd);
        // errno is restored after _close, so the caller sees the reason for the refusal.
        errno = error;
        return -1;
    }
    return fd;
}

bool createPrivateFileIfNew(const std::string& path) {
    // _O_EXCL makes the open fail when the name already exists.
    int fd = openWide(path, _O_WRONLY | _O_CREAT | _O_EXCL);
    if (fd < 0) return false;
    ::_close(fd);
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".tmp";
    ::_wunlink(widePath(temp).c_str());
    int fd = openWide(temp, _O_WRONLY | _O_CREAT | _O_EXCL);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && syncFile(fd);
    // A failed close also fails the write, because the bytes may not all have reached the file.
    ok = ::_close(fd) == 0 && ok;
    if (ok && isReparsePoint(path)) ok = false;
    if (ok)
        ok = MoveFileExW(widePath(temp).c_str(), widePath(path).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) ::_wunlink(widePath(temp).c_str());
    // Only a complete, replaced file reaches the durable-write listener.
    if (ok) notifyDurableWrite();
    return ok;
}

bool makePrivateDirectories(const std::string& path, std::string* why) {
    if (path.empty()) return false;
    for (size_t i = 1; i <= path.size(); ++i) {
        // Each prefix ending at a separator, and the full path, is tried in turn. For "C:\a\b",
        // "C:" is skipped, then "C:\a" and "C:\a\b" are made.
        if (i < path.size() && path[i] != '/' && path[i] != '\\') continue;
        const std::string prefix = path.substr(0, i);
        if (prefix.size() == 2 && prefix[1] == ':') continue;  // a drive, "C:"
        // An existing folder (EEXIST) is accepted without any ownership or permission check.
        if (::_wmkdir(widePath(prefix).c_str()) != 0 && errno != EEXIST) {
            if (why) *why = "the folder " + prefix + " cannot be made";
            return false;
        }
    }
    struct _stat64 st {};
    // An existing file of the same name also passes the loop with EEXIST, and is caught here.
    if (::_wstat64(widePath(path).c_str(), &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFDIR) {
        if (why) *why = path + " is not a folder";
        errno = ENOTDIR;
        return false;
    }
    return true;
}

int openForReading(const std::string& path) { return openWide(path, _O_RDONLY); }

long readFileAt(int fd, void* buffer, size_t size, uint64_t offset) {
    // Moves the descriptor's position to offset, then reads from there.
    if (::_lseeki64(fd, static_cast<__int64>(offset), SEEK_SET) < 0) return -1;
    // _read takes an unsigned count, so one call reads at most 2^30 bytes: a request of 2^31 bytes
    // returns up to 2^30.
    const unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return ::_read(fd, buffer, chunk);
}

// _commit flushes the file's buffers to disk.
bool syncFile(int fd) { return ::_commit(fd) == 0; }

bool publishNewFile(const std::string& temporary, const std::string& path) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name exists.
    const bool moved = MoveFileExW(widePath(temporary).c_str(), widePath(path).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    // On success the move has taken the temporary name, so it is removed only on failure.
    if (!moved) ::_wunlink(widePath(temporary).c_str());
    return moved;
}

bool deleteFile(const std::string& path) { return ::_wunlink(widePath(path).c_str()) == 0; }

int createTemporaryFile(std::string& path, const std::string& base) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        // The six-digit ending comes from the process id, the tick count and the attempt number,
        // without zero padding: 42 gives base + ".42".
        const unsigned unique = (GetCurrentProcessId() * 7919u + GetTickCount() + attempt * 104729u) % 1000000u;
        path = base + "." + std::to_string(unique);
        int fd = openWide(path, _O_WRONLY | _O_CREAT | _O_EXCL);
        // Only a name that is already taken leads to another try; any other error is returned at
        // once.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string userDataFolder() {
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    if (appData && appData[0]) return utf8FromWide(appData);
    const wchar_t* profile = ::_wgetenv(L"USERPROFILE");
    if (profile && profile[0]) return utf8FromWide(profile) + "/AppData/Roaming";
    // With neither variable set, the data folder is the current folder.
    return ".";
}

#endif  // _WIN32
