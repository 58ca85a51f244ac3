// The folder lock on Windows: an exclusive LockFileEx byte lock on the lock file, which belongs
// to the open handle (so two owners in one process exclude each other too) and which Windows
// drops when the process ends.
#ifdef _WIN32
#include "platform/files.h"
#include "settings/folder_lock.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

FolderLock::~FolderLock() { release(); }

FolderLock::State FolderLock::acquire(const std::string& lockPath) {
    release();
    const int fd =
        ::_wopen(widePath(lockPath).c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0) return State::Unavailable;
    HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    OVERLAPPED whole{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        const DWORD error = GetLastError();
        ::_close(fd);
        errno = EWOULDBLOCK;
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? State::InUse : State::Unavailable;
    }
    fd_ = fd;
    return State::Held;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    ::_close(fd_);
    fd_ = -1;
}
#endif  // _WIN32
