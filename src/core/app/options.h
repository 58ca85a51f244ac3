#pragma once
// The optional command line of the game (without arguments the game runs as usual).
#include "engine/timer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool version = false;
    std::string dataDir;
    std::string userDir;
    bool headless = false;
    std::optional<bool> fullScreen;  // --fullscreen / --windowed for this run, over config.ini
    int64_t frames = -1;             // quit after this many frames; -1 runs until closed
    double frameMs = kMsPerTick;     // length of a headless frame
    std::optional<uint32_t> seed;
    int day = -1;      // start straight in career day 0..59
    int days = -1;     // with day: play this many days, then quit
    int endless = -1;  // start straight in endless difficulty 0..2
    std::string inputFile;
    std::string recordFile;
    bool bot = false;
    bool summary = false;
    std::string screenshotFile;
    int64_t screenshotFrame = -1;
    int64_t screenshotStartupPicture = -1;  // instead of a frame: a picture of the start-up (logos, loading)
    std::string uiGallery;                  // a widget gallery layout shown instead of the menus
};

struct ParseResult {
    Options options;
    std::string error;  // one line; empty when the command line is valid
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usageText();
