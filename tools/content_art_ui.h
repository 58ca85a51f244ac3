#pragma once
// The interface pictures drawn by "content ui": the toolkit's widgets, the cursor's sheets and
// the widget gallery's backdrop.
#include <string>
#include <vector>

namespace content {

std::vector<std::string> uiPicturePaths();

}  // namespace content
