#pragma once
// The subcommands of "tumblewick-tool content", one per kind of built file.
#include <string>
#include <vector>

namespace content {

int runPictures(const std::vector<std::string>& args);      // placeholders for every named picture
int runArt(const std::vector<std::string>& args);           // the drawn art set
int runUi(const std::vector<std::string>& args);            // the interface pictures
int runMenus(const std::vector<std::string>& args);         // the menus' pictures
int runHud(const std::vector<std::string>& args);           // the in-game interface's pictures
int runStory(const std::vector<std::string>& args);         // the picture stories, logos and loading screen
int runPlaceholders(const std::vector<std::string>& args);  // pictures of a built pack still placeholders
int runLevels(const std::vector<std::string>& args);        // day sources of the level packs
int runSheet(const std::vector<std::string>& args);         // review contact sheets
int runMap(const std::vector<std::string>& args);           // review picture of the layout
int runSounds(const std::vector<std::string>& args);        // the clips of one sound source
int runMusic(const std::vector<std::string>& args);         // one music track
int runSoundReview(const std::vector<std::string>& args);   // review page of every sound
int runIcons(const std::vector<std::string>& args);         // the desktop and window icons

}  // namespace content
