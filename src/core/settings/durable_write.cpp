/*
 * Writes save bytes to disk so that a failure at any step leaves a known state, and sets damaged
 * saves aside under numbered names. replaceFileDurably writes a temporary file, writes, syncs and
 * closes it through fillNewFile, renames it over the target and then syncs the folder.
 * keepDamagedCopy and moveDamagedAside try NAME.bad, NAME.bad.2 and so on until a name is free.
 * Every step goes through SaveStorage, and each error text is built from errno right after the
 * failing call.
 */
#include "settings/durable_write.h"

#include <cerrno>
#include <cstring>

namespace {

// Bounds the search for a free damaged-copy name; NAME.bad is number 1, so at most 1000 names are
// tried before giving up.
constexpr int kMaxDamagedCopies = 1000;

// Reads errno when it is called, so it must run before any other call that could change errno.
std::string failure(const std::string& step) { return step + ": " + std::strerror(errno); }

bool writeAll(WritableFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        long n = file.write(bytes);
        if (n < 0) return false;
        // A write that reports zero bytes and no error would loop forever, so it is treated as a
        // full disk to give the caller a reason.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        // Short writes are expected: the rest of the view goes out on the next pass, e.g. 300 of
        // 1000 bytes written leaves 700.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Writes, syncs and closes a file that was just created; false with `error` set.
bool fillNewFile(WritableFile& file, std::string_view bytes, const std::string& path, std::string& error) {
    if (!writeAll(file, bytes)) {
        error = failure("write " + path);
        return false;
    }
    if (!file.sync()) {
        error = failure("sync " + path);
        return false;
    }
    if (!file.close()) {
        error = failure("close " + path);
        return false;
    }
    return true;
}

}  // namespace

bool replaceFileDurably(SaveStorage& storage, const std::string& folder, const std::string& name,
                        std::string_view bytes, std::string& error) {
    const std::string target = folder + name;
    const std::string temp = target + ".tmp";
    // A temporary file left by an earlier run that died mid-save is simply replaced.
    storage.removeFile(temp);
    std::unique_ptr<WritableFile> file = storage.createFile(temp);
    if (!file) {
        error = failure("create " + temp);
        return false;
    }
    bool written = fillNewFile(*file, bytes, temp, error);
    // Destroying the file here also closes a handle left open when fillNewFile stopped before
    // close.
    file.reset();
    // The rename happens only after write, sync and close all succeeded, so the target keeps its
    // old bytes otherwise.
    if (written && !storage.replaceFile(temp, target)) {
        error = failure("rename " + temp + " to " + name);
        written = false;
    }
    // The error text was built before this removal, so a changed errno here does not alter it.
    if (!written) {
        storage.removeFile(temp);
        return false;
    }
    // The target already holds the new bytes at this point; this sync makes the rename itself
    // survive a crash.
    if (!storage.syncFolder(folder)) {
        error = failure("sync folder " + folder);
        return false;
    }
    return true;
}

std::string keepDamagedCopy(SaveStorage& storage, const std::string& folder, const std::string& name,
                            std::string_view bytes, std::string& error) {
    for (int number = 1; number <= kMaxDamagedCopies; ++number) {
        // Number 1 gives NAME.bad and number 2 gives NAME.bad.2.
        std::string copy = name + ".bad" + (number > 1 ? "." + std::to_string(number) : "");
        std::unique_ptr<WritableFile> file = storage.createFile(folder + copy);
        if (!file) {
            // createFile refuses an existing name with EEXIST, which means this number is taken
            // and the next is tried; any other error ends the search.
            if (errno == EEXIST) continue;
            error = failure("create " + folder + copy);
            return "";
        }
        bool written = fillNewFile(*file, bytes, folder + copy, error);
        file.reset();
        if (!written) {
            storage.removeFile(folder + copy);
            return "";
        }
        if (!storage.syncFolder(folder)) {
            error = failure("sync folder " + folder);
            return "";
        }
        return copy;
    }
    error = "more than " + std::to_string(kMaxDamagedCopies) + " copies of damaged saves exist";
    return "";
}

std::string moveDamagedAside(SaveStorage& storage, const std::string& folder, const std::string& name,
                             std::string& error) {
    for (int number = 1; number <= kMaxDamagedCopies; ++number) {
        std::string aside = name + ".bad" + (number > 1 ? "." + std::to_string(number) : "");
        if (storage.renameNoReplace(folder + name, folder + aside)) {
            if (!storage.syncFolder(folder)) {
                error = failure("sync folder " + folder);
                return "";
            }
            return aside;
        }
        // renameNoReplace reports a taken name as EEXIST, so only that case moves on to the next
        // number.
        if (errno == EEXIST) continue;
        error = failure("rename " + folder + name + " to " + aside);
        return "";
    }
    error = "more than " + std::to_string(kMaxDamagedCopies) + " copies of damaged saves exist";
    return "";
}
