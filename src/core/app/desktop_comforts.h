#pragma once
// What a desktop player expects around the game itself: the window's icon and screenshots
// saved with a key.
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class Platform;

// Gives the window the game's icon from the content pack; a missing or damaged icon is logged
// and the window keeps the desktop's default.
void setWindowIconFromPack(Platform& platform);

// A picture of the screen as the frame read it back: width x height RGBA, top row first.
struct ScreenPicture {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    std::time_t takenAt = 0;
};

// Saves a picture as a PNG in the screenshots folder of the player's folder (made private on
// first use) under a name of the date and time it was taken; logs where it went or why not.
// Returns the file's path, empty on failure.
std::string saveScreenshotToUserFolder(const ScreenPicture& picture, const std::string& appFolder,
                                       std::string* problem = nullptr);

// Writes screenshots on a thread of its own, so that the frame that asked never waits for the
// PNG encoder or the disk. Every picture handed over is written, in order, even when the
// writer is destroyed at once: the destructor waits for the last one.
class ScreenshotWriter {
public:
    struct Outcome {
        std::string path;     // the file written; empty on failure
        std::string problem;  // why not
    };

    ScreenshotWriter() = default;
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    void write(ScreenPicture picture, const std::string& appFolder);
    // The outcome of one finished write, each once, in the order they were asked for.
    bool takeOutcome(Outcome& out);
    // Blocks until every picture handed over is written.
    void waitUntilIdle();

private:
    struct Job {
        ScreenPicture picture;
        std::string appFolder;
    };
    void startThreadOnce();
    void run();
    void writeOne(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Outcome> outcomes_;
    std::condition_variable idle_;
    bool writing_ = false;
    bool stopping_ = false;
    bool threadFailed_ = false;
    std::thread thread_;
};

// The file name of a screenshot taken at a local time; `attempt` > 1 tells apart two taken in
// the same second.
std::string screenshotFileName(int year, int month, int day, int hour, int minute, int second, int attempt);
