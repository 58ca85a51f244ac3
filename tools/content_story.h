#pragma once
// The picture stories and the start-up pictures drawn by "content story": the stories' pages,
// the studio's and the game's logos, the loading screen's frame and bar and the start-up
// background.
#include <string>
#include <vector>

namespace content {

class ArtBook;

// Every page of the stories is one picture of this size.
inline constexpr int kStoryPageWidth = 780;
inline constexpr int kStoryPageHeight = 500;

std::vector<std::string> storyPagePaths();
// The logos, the loading frame and bar and the start-up background under `root`; their paths
// are added to `list`.
bool writeStartPictures(const std::string& root, const ArtBook& book, std::string& list);
std::vector<std::string> startPicturePaths();

}  // namespace content
