#include "settings/settings.h"

#include "platform/files.h"
#include "settings/app_folder.h"

cSettings::cSettings(const std::string& userDirOverride) {
    std::string shipped = dataPath("data/config/config.ini");
    appFolder_ = resolveAppFolder(userDirOverride, shipped);
    folderReady_ = prepareAppFolder(appFolder_, shipped);
}
