#include "app/config.h"

#include "platform/ini.h"

#include <string>

AppConfig readAppConfig(const std::string& path) {
    IniFile ini = IniFile::load(path);
    AppConfig c;
    c.fullScreen = ini.getInt("CONFIG", "FullScreen", 3);
    c.loadingLog = ini.getInt("CONFIG", "LoadingLog", 3);
    c.depth = ini.getInt("CONFIG", "Depth", 3);
    c.vsync = ini.getInt("CONFIG", "Vsync", 3);
    c.showFps = ini.getInt("CONFIG", "ShowFPS", 3);
    c.showLogo = ini.getInt("CONFIG", "ShowLogo", 3);
    c.debugCheats = ini.getInt("CONFIG", "DebugCheats", 0);
    c.runStr = ini.getString("CONFIG", "RunStr", "");
    if (c.runStr.size() > 1023) c.runStr.resize(1023);
    return c;
}

void writeFullScreen(const std::string& path, int fullScreen) {
    iniWriteString("CONFIG", "FullScreen", std::to_string(fullScreen), path);
}

int readCodePage(const std::string& languageIniPath) {
    return iniGetInt("Localization", "CodePage", 1250, languageIniPath);
}
