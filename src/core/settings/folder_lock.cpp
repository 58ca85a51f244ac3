#include "settings/folder_lock.h"

// Windows locks with LockFileEx (folder_lock_windows.cpp).
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

FolderLock::~FolderLock() { release(); }

FolderLock::State FolderLock::acquire(const std::string& lockPath) {
    release();
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return State::Unavailable;
    // flock locks belong to the open file, so two owners in one process also exclude each other.
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        int savedErrno = errno;
        ::close(fd);
        errno = savedErrno;
        return savedErrno == EWOULDBLOCK ? State::InUse : State::Unavailable;
    }
    fd_ = fd;
    return State::Held;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}
#endif  // !_WIN32
