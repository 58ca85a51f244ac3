/*
 * Reads the player's config.ini, writes single keys back to it, and checks two shipped files,
 * logging each problem instead of failing. readAppConfig loads the file and passes it to
 * appConfigFromIni, which fills an AppConfig key by key with defaults and clamps. The write
 * functions each go through writeConfigKey, which keeps one remembered refusal shared by all of
 * them.
 */
#include "app/config.h"

#include "base/log.h"
#include "platform/files.h"
#include "platform/ini.h"

#include <algorithm>
#include <string>

// The player may leave any key out; a file that cannot be read or lacks its section is named.
AppConfig readAppConfig(const std::string& path) {
    // Checked before loading, so a linked file is never read and the plain defaults come back.
    if (isSymbolicLink(path)) {
        logWrite(
            "%s is a symbolic link, and links are not followed for the player's files: the defaults are used "
            "and nothing is written to it\n",
            path.c_str());
        return AppConfig();
    }
    std::string problem;
    IniFile ini = IniFile::load(path, &problem);
    // An absent file gives no log line here; only a file that exists yet fails to load is named.
    if (!problem.empty() && fileExists(path))
        logWrite("%s cannot be read (%s): the defaults are used\n", path.c_str(), problem.c_str());
    else if (problem.empty() && !ini.hasSection("CONFIG"))
        logWrite("%s has no [CONFIG] section: the defaults are used\n", path.c_str());
    // Reached whether or not the load succeeded; each key the ini lacks takes its default in
    // appConfigFromIni.
    return appConfigFromIni(ini);
}

AppConfig appConfigFromIni(const IniFile& ini) {
    AppConfig c;
    c.fullScreen = ini.getInt("CONFIG", "FullScreen", 3);
    c.loadingLog = ini.getInt("CONFIG", "LoadingLog", 3);
    c.depth = ini.getInt("CONFIG", "Depth", 3);
    c.vsync = ini.getInt("CONFIG", "Vsync", 3);
    c.showFps = ini.getInt("CONFIG", "ShowFPS", 3);
    c.showLogo = ini.getInt("CONFIG", "ShowLogo", 3);
    c.debugCheats = ini.getInt("CONFIG", "DebugCheats", 0);
    c.runStr = ini.getString("CONFIG", "RunStr", "");
    // RunStr is cut to its first 1023 characters; a shorter one is kept whole.
    if (c.runStr.size() > 1023) c.runStr.resize(1023);
    // Out-of-range sizes go to the nearest bound rather than back to the default: WindowWidth=100
    // becomes 400, and WindowHeight=20000 becomes 16384.
    c.windowWidth = std::clamp(ini.getInt("CONFIG", "WindowWidth", 800), kMinWindowWidth, kMaxWindowSide);
    c.windowHeight = std::clamp(ini.getInt("CONFIG", "WindowHeight", 600), kMinWindowHeight, kMaxWindowSide);
    // FrameCap=-5 becomes 0, which means no cap, and 5000 becomes 1000.
    c.frameCap = std::clamp(ini.getInt("CONFIG", "FrameCap", 120), 0, 1000);
    c.relaxedPace = ini.getInt("CONFIG", "RelaxedPace", 0) != 0;
    c.largeCursor = ini.getInt("CONFIG", "LargeCursor", 0) != 0;
    return c;
}

namespace {
// The run keeps the settings it was given in memory either way; the first refusal is told once.
bool writeConfigKey(const std::string& path, const char* key, int value) {
    // Shared by every write function, so a logged refusal for FullScreen also silences that file's
    // refusals for the window size and comforts. A refusal for another path logs again and takes
    // its place, so the first path would be told again later.
    static std::string refusalToldFor;  // the file whose refusal the log has told
    std::string problem;
    if (iniWriteString("CONFIG", key, std::to_string(value), path, &problem)) return true;
    if (refusalToldFor != path)
        logWrite("%s: %s=%d is kept for this run only; the settings changed in this run will not be kept\n",
                 problem.c_str(), key, value);
    refusalToldFor = path;
    return false;
}
}  // namespace

bool writeFullScreen(const std::string& path, int fullScreen) { return writeConfigKey(path, "FullScreen", fullScreen); }

// The && stops at the first refusal: when RelaxedPace cannot be written, LargeCursor is not tried.
bool writeComforts(const std::string& path, bool relaxedPace, bool largeCursor) {
    return writeConfigKey(path, "RelaxedPace", relaxedPace ? 1 : 0) &&
           writeConfigKey(path, "LargeCursor", largeCursor ? 1 : 0);
}

bool writeWindowSize(const std::string& path, int width, int height) {
    return writeConfigKey(path, "WindowWidth", width) && writeConfigKey(path, "WindowHeight", height);
}

int readCodePage(const std::string& languageIniPath) {
    std::string problem;
    const IniFile ini = IniFile::load(languageIniPath, &problem);
    // 1250 stands both when the file cannot be read and when the key is absent; the two cases are
    // logged differently below.
    const int codePage = ini.getInt("Localization", "CodePage", 1250);
    if (!problem.empty())
        logWrite("%s cannot be read (%s): code page %d\n", languageIniPath.c_str(), problem.c_str(), codePage);
    else if (!ini.find("Localization", "CodePage"))
        logWrite("%s has no CodePage in [Localization]: code page %d\n", languageIniPath.c_str(), codePage);
    return codePage;
}

// The shipped configuration is the game's own content: every key the game reads is in it, so
// a missing one means the file was damaged (and every player's first configuration with it).
void reportShippedConfig(const std::string& shippedConfigPath) {
    std::string problem;
    const IniFile ini = IniFile::load(shippedConfigPath, &problem);
    if (!problem.empty()) {
        logWrite("%s cannot be read (%s): new players start without a configuration\n", shippedConfigPath.c_str(),
                 problem.c_str());
        return;
    }
    std::string missing;
    // Each absent key is appended with a comma between, so missing FrameCap and LargeCursor gives
    // "FrameCap, LargeCursor"; a file holding them all logs nothing.
    for (const char* key :
         {"AppFolder", "FullScreen", "LoadingLog", "Depth", "Vsync", "ShowFPS", "ShowLogo", "DebugCheats", "RunStr",
          "WindowWidth", "WindowHeight", "FrameCap", "RelaxedPace", "LargeCursor"})
        if (!ini.find("CONFIG", key)) missing += std::string(missing.empty() ? "" : ", ") + key;
    if (!missing.empty())
        logWrite("%s lacks %s in [CONFIG]: the defaults hold for them\n", shippedConfigPath.c_str(), missing.c_str());
}
