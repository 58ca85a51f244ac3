#pragma once
// The pictures of the in-game interface drawn by "content hud": the status bar with its clock,
// stars and goal bar, the upgrade button, and the start, pause, results, upgrade and hint panels.
#include <string>
#include <vector>

namespace content {

std::vector<std::string> hudPicturePaths();

}  // namespace content
