#pragma once
// The few file operations the save file needs, behind an interface so that the tests can make
// any of them fail (a full disk at a given byte, a process killed mid-write, a file that
// cannot be opened). Failures return false or a negative count and leave errno set.
#include <memory>
#include <string>
#include <string_view>

class WritableFile {
public:
    virtual ~WritableFile() = default;
    // Writes some of the bytes; the count written (possibly short), or -1 on failure.
    virtual long write(std::string_view bytes) = 0;
    virtual bool sync() = 0;
    // Closes the file; a file destroyed without close is closed silently.
    virtual bool close() = 0;
};

class SaveStorage {
public:
    // TooLarge: the file is larger than kMaxSaveBytes and was not read.
    enum class Read { Ok, Missing, Failed, TooLarge };

    virtual ~SaveStorage() = default;
    virtual Read readFile(const std::string& path, std::string& bytes) = 0;
    // Creates a new private file (0600) that must not exist yet (never through a link).
    virtual std::unique_ptr<WritableFile> createFile(const std::string& path) = 0;
    // Replaces `to` with `from` in one step.
    virtual bool replaceFile(const std::string& from, const std::string& to) = 0;
    virtual bool removeFile(const std::string& path) = 0;
    // Gives `from` the name `to` unless `to` exists (errno EEXIST then).
    virtual bool renameNoReplace(const std::string& from, const std::string& to) = 0;
    // Makes the folder's entries (a rename into it) durable.
    virtual bool syncFolder(const std::string& folder) = 0;
};

// The real file system.
SaveStorage& systemSaveStorage();
