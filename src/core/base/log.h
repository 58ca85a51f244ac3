#pragma once
// The diagnostic log "Varnoc.log": created anew at every start, every message flushed at once.
#include <cstdio>
#include <mutex>
#include <string>

class cLog {
public:
    ~cLog();
    // Creates or truncates the file (private to the user) and writes the start line.
    bool openLog(const std::string& path);
    void write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes the end line and closes the file; later writes do nothing.
    void closeLog();
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

    static std::string timeString();

private:
    void writeRaw(const char* text, size_t length);

    FILE* file_ = nullptr;
    std::string path_;
    std::mutex lock_;
};

// The log of the run, or null when none could be opened.
extern cLog* Log;
// Set from the LoadingLog configuration key: the picture loaders log every file they load.
extern bool LoadingLogEnabled;

// Writes to the log when one is open.
void logWrite(const char* format, ...) __attribute__((format(printf, 1, 2)));
