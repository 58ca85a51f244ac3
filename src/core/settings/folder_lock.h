#pragma once
// An advisory lock on a file in the user folder, held for the whole run, so that a second copy
// of the game started on the same folder knows that the first one owns the save. The system
// drops the lock when the process ends, however it ends.
#include <string>

class FolderLock {
public:
    enum class State { Held, InUse, Unavailable };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Held: this process owns the folder. InUse: another process holds the lock.
    // Unavailable: the lock file cannot be opened (errno says why).
    State acquire(const std::string& lockPath);
    void release();

private:
    int fd_ = -1;
};
