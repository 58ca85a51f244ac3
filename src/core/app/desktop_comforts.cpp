#include "app/desktop_comforts.h"

#include "base/log.h"
#include "engine/png_image.h"
#include "engine/render.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "resources/file_block.h"

#include <cstdio>
#include <ctime>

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

std::string saveScreenshotToUserFolder(GE_Render& render, const std::string& appFolder, std::string* problem) {
    auto refuse = [&](const std::string& why) {
        logWrite("Screenshot not saved: %s\n", why.c_str());
        if (problem) *problem = why;
        return std::string();
    };
    const std::string folder = appFolder + "screenshots/";
    std::string why;
    if (appFolder.empty() || !makePrivateDirectories(folder, &why))
        return refuse("the folder " + folder + " cannot be made" + (why.empty() ? "" : " (" + why + ")"));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    std::string path;
    for (int attempt = 1; attempt <= kMaxScreenshotAttempts && path.empty(); ++attempt) {
        const std::string candidate = folder + screenshotFileName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                                  local.tm_hour, local.tm_min, local.tm_sec, attempt);
        // Taking the name first keeps an earlier screenshot of the same second from being overwritten.
        if (createPrivateFileIfNew(candidate)) path = candidate;
    }
    if (path.empty()) return refuse("no free file name in " + folder);
    std::string error;
    if (!render.saveScreenshot(path, error)) {
        std::remove(path.c_str());
        return refuse(path + " cannot be written (" + error + ")");
    }
    logWrite("Screenshot saved: %s\n", path.c_str());
    return path;
}
