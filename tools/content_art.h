#pragma once
// The drawn art set: the pictures drawn by the content builder (tools/content_art_*.cpp).
// Pictures listed here are drawn for real; every other picture gets a labelled placeholder.
#include <set>
#include <string>

namespace content {

std::set<std::string> artPaths();

}  // namespace content
