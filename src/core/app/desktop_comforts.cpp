/*
 * Sets the window's icon from the content pack and saves screenshots as PNGs in the player's
 * folder. saveScreenshotToUserFolder names the file with screenshotFileName, claims the first free
 * name and writes the picture. ScreenshotWriter runs that save on its own thread: write queues a
 * job, run takes jobs in order and saves them without holding the mutex, and each result waits in
 * outcomes_ for takeOutcome.
 */
#include "app/desktop_comforts.h"

#include "base/log.h"
#include "engine/png_image.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "resources/file_block.h"

#include <cstdio>
#include <ctime>
#include <system_error>

namespace {
constexpr const char* kWindowIconName = "data/interface/window_icon.png";
constexpr int kMaxScreenshotAttempts = 100;
}  // namespace

void setWindowIconFromPack(Platform& platform) {
    std::unique_ptr<FileBlock> block = readFileBlock(kWindowIconName);
    if (!block) {
        logWrite("%s is missing: the window keeps the desktop's icon\n", kWindowIconName);
        return;
    }
    DecodedPicture icon;
    std::string error;
    // Only a square picture is used, because setWindowIcon is given a single side; a PNG that
    // decodes but is not square leaves error empty, hence the "not square" text.
    if (!decodePng(block->data.data(), block->data.size(), icon, error) || icon.width != icon.height) {
        logWrite("%s cannot be used (%s): the window keeps the desktop's icon\n", kWindowIconName,
                 error.empty() ? "not square" : error.c_str());
        return;
    }
    platform.setWindowIcon(icon.width, icon.rgba.data());
}

std::string screenshotFileName(int year, int month, int day, int hour, int minute, int second, int attempt) {
    char name[64];
    std::snprintf(name, sizeof name, "tumblewick-%04d-%02d-%02d-%02d%02d%02d", year, month, day, hour, minute, second);
    std::string fileName = name;
    if (attempt > 1) fileName += "-" + std::to_string(attempt);
    return fileName + ".png";
}

std::string saveScreenshotToUserFolder(const ScreenPicture& picture, const std::string& appFolder,
                                       std::string* problem) {
    // Logs the reason, passes it back through problem when the caller gave one, and yields the
    // empty path that marks failure.
    auto refuse = [&](const std::string& why) {
        logWrite("Screenshot not saved: %s\n", why.c_str());
        if (problem) *problem = why;
        return std::string();
    };
    // appFolder is joined without a separator, so it has to end with one already.
    const std::string folder = appFolder + "screenshots/";
    std::string why;
    if (appFolder.empty() || !makePrivateDirectories(folder, &why))
        return refuse("the folder " + folder + " cannot be made" + (why.empty() ? "" : " (" + why + ")"));
    // The name uses takenAt, not the time of writing, so a queued picture keeps the second it was
    // taken; tm_year counts from 1900 and tm_mon from 0, hence the offsets below.
    const std::time_t now = picture.takenAt;
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    std::string path;
    // Stops at the first name it could create; with 100 pictures of that second already present,
    // path stays empty.
    for (int attempt = 1; attempt <= kMaxScreenshotAttempts && path.empty(); ++attempt) {
        const std::string candidate = folder + screenshotFileName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                                  local.tm_hour, local.tm_min, local.tm_sec, attempt);
        // Taking the name first keeps an earlier screenshot of the same second from being overwritten.
        if (createPrivateFileIfNew(candidate)) path = candidate;
    }
    if (path.empty()) return refuse("no free file name in " + folder);
    std::string error;
    if (!writePng(path, picture.rgba.data(), picture.width, picture.height, error)) {
        // The file already exists empty, so a failed write removes it instead of leaving a broken
        // PNG under that name.
        std::remove(path.c_str());
        return refuse(path + " cannot be written (" + error + ")");
    }
    logWrite("Screenshot saved: %s\n", path.c_str());
    return path;
}

ScreenshotWriter::~ScreenshotWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that run cannot miss the wake-up between its check and its wait.
        // run still empties jobs_ before returning, so join waits for every queued picture.
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ScreenshotWriter::startThreadOnce() {
    if (thread_.joinable() || threadFailed_) return;
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
        // A host without threads (a browser build without them) writes in the frame instead.
        logWrite("Screenshots are written in the frame: no thread for them (%s)\n", e.what());
        threadFailed_ = true;
    }
}

void ScreenshotWriter::write(ScreenPicture picture, const std::string& appFolder) {
    startThreadOnce();
    Job job{std::move(picture), appFolder};
    // Without a thread the save runs here, on the caller's thread, and its outcome still goes to
    // outcomes_, so takeOutcome behaves the same.
    if (threadFailed_) {
        writeOne(job);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool ScreenshotWriter::takeOutcome(Outcome& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (outcomes_.empty()) return false;
    out = std::move(outcomes_.front());
    outcomes_.pop_front();
    return true;
}

void ScreenshotWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // writing_ covers the gap while the job is off the queue but not yet saved, so
        // waitUntilIdle cannot return early. Unlocking lets write and takeOutcome go on while the
        // encoder and disk work.
        writing_ = true;
        lock.unlock();
        writeOne(job);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

void ScreenshotWriter::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Without a thread jobs_ stays empty and writing_ false, so this returns at once; those saves
    // already finished inside write.
    idle_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

void ScreenshotWriter::writeOne(const Job& job) {
    Outcome outcome;
    outcome.path = saveScreenshotToUserFolder(job.picture, job.appFolder, &outcome.problem);
    std::lock_guard<std::mutex> lock(mutex_);
    outcomes_.push_back(std::move(outcome));
}
