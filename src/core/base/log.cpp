/*
 * Keeps the run's log in one stdio stream. openLog opens it and writes a start line. write and
 * logWrite format each message into a 1024-byte buffer, and writeRaw holds the mutex while it
 * writes and flushes every message. closeLog writes an end line before closing.
 */
#include "base/log.h"

#include "platform/files.h"

#include <unistd.h>
#include <cstdarg>
#include <ctime>

cLog* Log = nullptr;
bool LoadingLogEnabled = false;

namespace {
constexpr size_t kMessageBuffer = 1024;
}

cLog::~cLog() { closeLog(); }

bool cLog::openLog(const std::string& path) {
    closeLog();
    int fd = openPrivateFileForWriting(path, true);
    if (fd < 0) return false;
    file_ = ::fdopen(fd, "wb");
    // fdopen failed, so the descriptor is closed here; nothing else owns it.
    if (!file_) {
        ::close(fd);
        return false;
    }
    path_ = path;
    // The version tells which build wrote a log that a player sends in.
    write("Started: %s, tumblewick %s\n\n", timeString().c_str(), TW_VERSION);
    return true;
}

void cLog::write(const char* format, ...) {
    if (!file_) return;
    char buffer[kMessageBuffer] = {};
    va_list args;
    va_start(args, format);
    // A longer message is cut to 1023 characters.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    writeRaw(buffer, std::char_traits<char>::length(buffer));
}

void cLog::writeRaw(const char* text, size_t length) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!file_) return;
    std::fwrite(text, 1, length, file_);
    std::fflush(file_);
}

void cLog::closeLog() {
    if (!file_) return;
    write("\nFinished: %s\n", timeString().c_str());
    // The lock is taken only after the end line is written, because writeRaw takes the same
    // non-recursive mutex.
    std::lock_guard<std::mutex> guard(lock_);
    std::fclose(file_);
    file_ = nullptr;
}

std::string cLog::timeString() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char buffer[32] = {};
    // A fixed 24-hour form whatever the locale: "14:05:09, 08/12/2026".
    std::strftime(buffer, sizeof buffer, "%H:%M:%S, %d/%m/%Y", &local);
    return buffer;
}

void logWrite(const char* format, ...) {
    if (!Log || !Log->isOpen()) return;
    char buffer[kMessageBuffer] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // The finished text goes through "%s", so a percent sign in it is not read as a format a
    // second time.
    Log->write("%s", buffer);
}
