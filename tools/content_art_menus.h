#pragma once
// The menus' pictures drawn by "content menus": the restaurant's front, the menu board, the
// panels' cards, the career and endless pages with their tabs and day plates, ribbons and stars.
#include <string>
#include <vector>

namespace content {

std::vector<std::string> menuPicturePaths();

}  // namespace content
