#pragma once
// The real file system with failures on demand, for the save writer: a full disk from a given
// byte of the written files on, a process that dies once it has written a given number of
// bytes (its partial file stays, and it touches nothing more), and failing single steps.
#include "settings/save_storage.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <string>

struct StorageFaults {
    long fullDiskAt = -1;  // writes fail with ENOSPC once this many bytes were written
    long killAt = -1;      // the process dies at its next step once this many bytes were written
    bool failSync = false;
    bool failClose = false;
    bool failRename = false;
    bool failFolderSync = false;
    int readError = 0;    // reading any file fails with this errno
    int createError = 0;  // creating any file fails with this errno (a read-only folder)
    long written = 0;
    bool created = false;  // a file was created: the kill counts bytes from here
    bool dead = false;

    // A dead process does nothing more; true when it has died by now.
    bool diesNow() {
        if (killAt >= 0 && created && written >= killAt) dead = true;
        return dead;
    }
};

class FaultyStorage : public SaveStorage {
public:
    StorageFaults faults;
    // Off: syncs succeed without waiting for the disk, for tests that save thousands of times
    // and check what is on disk, not what survives a power cut.
    bool durable = true;

    Read readFile(const std::string& path, std::string& bytes) override {
        if (faults.readError) {
            errno = faults.readError;
            return Read::Failed;
        }
        return real().readFile(path, bytes);
    }
    std::unique_ptr<WritableFile> createFile(const std::string& path) override {
        if (faults.diesNow()) return failed<std::unique_ptr<WritableFile>>(EIO, nullptr);
        if (faults.createError) return failed<std::unique_ptr<WritableFile>>(faults.createError, nullptr);
        auto file = real().createFile(path);
        if (!file) return nullptr;
        faults.created = true;
        return std::make_unique<File>(std::move(file), faults, durable);
    }
    bool replaceFile(const std::string& from, const std::string& to) override {
        if (faults.diesNow()) return failed(EIO, false);
        if (faults.failRename) return failed(EXDEV, false);
        return real().replaceFile(from, to);
    }
    bool removeFile(const std::string& path) override {
        if (faults.diesNow()) return failed(EIO, false);
        return real().removeFile(path);
    }
    bool renameNoReplace(const std::string& from, const std::string& to) override {
        if (faults.diesNow()) return failed(EIO, false);
        if (faults.failRename) return failed(EXDEV, false);
        return real().renameNoReplace(from, to);
    }
    bool syncFolder(const std::string& folder) override {
        if (faults.diesNow()) return failed(EIO, false);
        if (faults.failFolderSync) return failed(EIO, false);
        return !durable || real().syncFolder(folder);
    }

private:
    static SaveStorage& real() { return systemSaveStorage(); }
    template <typename T>
    static T failed(int error, T value) {
        errno = error;
        return value;
    }

    class File : public WritableFile {
    public:
        File(std::unique_ptr<WritableFile> inner, StorageFaults& faults, bool durable)
            : inner_(std::move(inner)), faults_(faults), durable_(durable) {}
        long write(std::string_view bytes) override {
            if (faults_.diesNow()) return failed(EIO, -1L);
            long room = LONG_MAX;
            if (faults_.killAt >= 0) room = std::min(room, faults_.killAt - faults_.written);
            if (faults_.fullDiskAt >= 0) room = std::min(room, faults_.fullDiskAt - faults_.written);
            if (room <= 0) return failed(ENOSPC, -1L);
            long n = inner_->write(bytes.substr(0, std::min(bytes.size(), static_cast<size_t>(room))));
            if (n > 0) faults_.written += n;
            return n;
        }
        bool sync() override {
            if (faults_.diesNow()) return failed(EIO, false);
            if (faults_.failSync) return failed(EIO, false);
            return !durable_ || inner_->sync();
        }
        bool close() override {
            if (faults_.diesNow()) return failed(EIO, false);
            bool closed = inner_->close();
            return faults_.failClose ? failed(EIO, false) : closed;
        }

    private:
        std::unique_ptr<WritableFile> inner_;
        StorageFaults& faults_;
        bool durable_;
    };
};
