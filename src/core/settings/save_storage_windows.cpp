// The save's file operations on Windows: FlushFileBuffers (through _commit) makes the bytes
// durable, and MoveFileEx with replace-existing and write-through puts the new save in place in
// one step that is durable when it returns, so the folder needs no sync of its own.
#ifdef _WIN32
#include "platform/files.h"
#include "settings/save_data.h"
#include "settings/save_storage.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

namespace {

// Owns one C runtime descriptor from _wopen and closes it when destroyed unless close already ran.
class WindowsFile : public WritableFile {
public:
    explicit WindowsFile(int fd) : fd_(fd) {}
    ~WindowsFile() override {
        if (fd_ >= 0) ::_close(fd_);
    }
    long write(std::string_view bytes) override {
        // _write takes an unsigned count, so one call writes at most 1 << 30 bytes; writeAll calls
        // again for the rest, e.g. 3 GiB takes three calls.
        const unsigned size = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
        return ::_write(fd_, bytes.data(), size);
    }
    bool sync() override { return syncFile(fd_); }
    bool close() override {
        const int fd = fd_;
        // fd_ is cleared before closing, so the destructor never closes the descriptor a second
        // time.
        fd_ = -1;
        return ::_close(fd) == 0;
    }

private:
    int fd_;
};

class WindowsStorage : public SaveStorage {
public:
    Read readFile(const std::string& path, std::string& bytes) override {
        // Only a failed access with ENOENT counts as Missing; any other failure falls through to
        // the read.
        if (::_waccess(widePath(path).c_str(), 0) != 0 && errno == ENOENT) return Read::Missing;
        struct _stat64 st {};
        // When the size cannot be read the file is not refused here; kMaxSaveBytes is still passed
        // to readWholeFile as its bound.
        if (::_wstat64(widePath(path).c_str(), &st) == 0 && static_cast<uint64_t>(st.st_size) > kMaxSaveBytes)
            return Read::TooLarge;
        auto text = readWholeFile(path, nullptr, kMaxSaveBytes);
        if (!text) return Read::Failed;
        bytes = std::move(*text);
        return Read::Ok;
    }

    std::unique_ptr<WritableFile> createFile(const std::string& path) override {
        const int fd = ::_wopen(widePath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                _S_IREAD | _S_IWRITE);
        if (fd < 0) return nullptr;
        return std::make_unique<WindowsFile>(fd);
    }

    bool replaceFile(const std::string& from, const std::string& to) override {
        if (MoveFileExW(widePath(from).c_str(), widePath(to).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        // MoveFileEx sets no errno, so every failure is given EACCES for the error text to print.
        errno = EACCES;
        return false;
    }

    bool removeFile(const std::string& path) override { return deleteFile(path); }

    bool renameNoReplace(const std::string& from, const std::string& to) override {
        // Without MOVEFILE_REPLACE_EXISTING an existing target makes the move fail, and that maps
        // to EEXIST so the numbering loops try the next name.
        if (MoveFileExW(widePath(from).c_str(), widePath(to).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
        const DWORD error = ::GetLastError();
        errno = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? EEXIST : EACCES;
        return false;
    }

    // Nothing is synced here because both moves use write-through; the durable-write notice is
    // still given so callers see the same sequence as on POSIX.
    bool syncFolder(const std::string&) override {
        notifyDurableWrite();
        return true;
    }
};

}  // namespace

SaveStorage& systemSaveStorage() {
    static WindowsStorage storage;
    return storage;
}
#endif  // _WIN32
