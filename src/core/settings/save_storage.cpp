/*
 * Carries out the save's file operations on POSIX systems with raw descriptors, retrying calls
 * that a signal interrupted. createFile hands out PosixFile objects that the durable-write code
 * writes, syncs and closes before it renames them and calls syncFolder. Reads refuse anything but
 * a regular file and stop at kMaxSaveBytes, reporting that as TooLarge through EFBIG. errno is
 * saved around close so that callers still see the cause of the failing call.
 */
#include "settings/save_storage.h"

#include "platform/files.h"
#include "settings/save_data.h"

// Windows has its own storage (save_storage_windows.cpp).
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

class PosixFile : public WritableFile {
public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override {
        if (fd_ >= 0) ::close(fd_);
    }
    long write(std::string_view bytes) override {
        ssize_t n;
        do {
            n = ::write(fd_, bytes.data(), bytes.size());
        } while (n < 0 && errno == EINTR);
        // The possibly short count, or -1 with errno from write.
        return static_cast<long>(n);
    }
    bool sync() override { return ::fsync(fd_) == 0; }
    bool close() override {
        int fd = fd_;
        // fd_ is cleared before closing, so the destructor never closes the descriptor again, even
        // when close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

class PosixStorage : public SaveStorage {
public:
    Read readFile(const std::string& path, std::string& bytes) override {
        // Non-blocking, so that a pipe planted in its place cannot hang the start.
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        // Only a missing file is Missing; a link refused by O_NOFOLLOW or any other open error is
        // Failed.
        if (fd < 0) return errno == ENOENT ? Read::Missing : Read::Failed;
        bool ok = readAll(fd, bytes);
        int savedErrno = errno;
        ::close(fd);
        errno = savedErrno;
        if (!ok && savedErrno == EFBIG) return Read::TooLarge;
        return ok ? Read::Ok : Read::Failed;
    }

    std::unique_ptr<WritableFile> createFile(const std::string& path) override {
        // O_EXCL makes an existing name fail with EEXIST, which keepDamagedCopy uses to try the
        // next number; O_NOFOLLOW refuses a link at the last component.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return nullptr;
        return std::make_unique<PosixFile>(fd);
    }

    bool replaceFile(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }

    bool removeFile(const std::string& path) override { return ::unlink(path.c_str()) == 0; }

    bool renameNoReplace(const std::string& from, const std::string& to) override {
#if defined(__EMSCRIPTEN__)
        // The browser's file system lives in this one single-threaded page: nothing can come
        // between the look and the rename, and it has neither renameat2 nor hard links.
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) {
            errno = EEXIST;
            return false;
        }
        return ::rename(from.c_str(), to.c_str()) == 0;
#else
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
        // Only EINVAL and ENOSYS mean the flag or call is not supported; any other error, EEXIST
        // included, is returned as is.
        if (errno != EINVAL && errno != ENOSYS) return false;
        // File systems without the flag: a second name first, which never replaces one.
        if (::link(from.c_str(), to.c_str()) != 0) return false;
        return ::unlink(from.c_str()) == 0;
#endif
    }

    bool syncFolder(const std::string& folder) override {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = ::fsync(fd) == 0;
        int savedErrno = errno;
        ::close(fd);
        errno = savedErrno;
        // Listeners hear of a durable write only after the folder sync succeeded.
        if (ok) notifyDurableWrite();
        return ok;
    }

private:
    static bool readAll(int fd, std::string& bytes) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) return false;
        if (!S_ISREG(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        // Cleared before the size check, so a TooLarge result leaves bytes empty.
        bytes.clear();
        if (static_cast<uint64_t>(st.st_size) > kMaxSaveBytes) {
            errno = EFBIG;
            return false;
        }
        char buffer[16384];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) return true;
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            // A file that grows while it is read still stops at the bound.
            if (bytes.size() + static_cast<size_t>(n) > kMaxSaveBytes) {
                errno = EFBIG;
                return false;
            }
            bytes.append(buffer, static_cast<size_t>(n));
        }
    }
};

}  // namespace

SaveStorage& systemSaveStorage() {
    static PosixStorage storage;
    return storage;
}
#endif  // !_WIN32
