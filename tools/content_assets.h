#pragma once
// Every picture the game names, with its size or its animation descriptor.
#include <string>
#include <vector>

namespace content {

struct Asset {
    std::string path;  // relative to the pack folder, e.g. "data/game/common/closed.dds"
    int width = 0;     // single pictures: the size
    int height = 0;
    std::string iniFile;  // animation sheets: the descriptor (file under data/config, section, prefix)
    std::string section;
    std::string prefix;
    bool mask = false;  // a "_mask" twin: drawn light, it is tinted by the game
    // Filled from the descriptor for sheets: frame grid.
    int frames = 1, framesInLine = 1, frameWidth = 0, frameHeight = 0;
    bool isSheet() const { return !iniFile.empty(); }
};

// The asset table, with sheets measured from the built descriptors in configDir. A sheet whose
// descriptor is missing is reported in error and left out.
std::vector<Asset> allAssets(const std::string& configDir, std::string& error);

// Backgrounds and counter pictures of world 1, named by levels.xml: the plain room, the
// furnished one, and the one with the drive-through hatch.
extern const char* const kWorld1Backgrounds[3];
extern const char* const kWorld1Bars[2];

}  // namespace content
