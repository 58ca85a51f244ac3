#pragma once
// The user's config.ini (section CONFIG): display, logging, debug and quick-start switches.
#include <string>

class IniFile;

struct AppConfig {
    int fullScreen = 3;
    int loadingLog = 3;
    int depth = 3;
    int vsync = 3;
    int showFps = 3;
    int showLogo = 3;
    int debugCheats = 0;
    std::string runStr;
    // The window's size when not full screen, as the player last left it.
    int windowWidth = 800;
    int windowHeight = 600;
    // Frames per second at most when the display does not pace the loop; 0: no cap.
    int frameCap = 120;
    // Options: patience half again as long (the day's score kept out of the high scores), and
    // the cursor at twice its size.
    bool relaxedPace = false;
    bool largeCursor = false;

    // The device only knows 16 and 32 bits and on/off.
    int colourBits() const { return depth == 16 ? 16 : 32; }
    bool vsyncOn() const { return vsync != 0; }
};

AppConfig readAppConfig(const std::string& path);
// The settings of a parsed config.ini, each brought into the range the game accepts.
AppConfig appConfigFromIni(const IniFile& ini);
// A config.ini that is there but cannot be read is never written over: false, and the first
// refusal of the run is logged.
bool writeFullScreen(const std::string& path, int fullScreen);
bool writeWindowSize(const std::string& path, int width, int height);
bool writeComforts(const std::string& path, bool relaxedPace, bool largeCursor);

// Window sizes the game accepts from config.ini: from a quarter of the picture to a large desktop.
inline constexpr int kMinWindowWidth = 400, kMinWindowHeight = 300;
inline constexpr int kMaxWindowSide = 16384;

// data/config/language.ini: the code page for typed characters, default 1250; a file that
// cannot be read or holds no code page is named in the log.
int readCodePage(const std::string& languageIniPath);

// Names in the log a shipped configuration (data/config/config.ini) that cannot be read or
// lacks keys the game reads.
void reportShippedConfig(const std::string& shippedConfigPath);
