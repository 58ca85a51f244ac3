#pragma once
// The tutorial's hint cards (each a little picture of what to do and a short, friendly sentence)
// and the bobbing arrow that points at the place a hint is about.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace content {

struct HintPicture {
    std::string path;
    int width, height;
    std::function<void(cairo_t*)> draw;
};

// Every hint card and the arrow sheet, with their paths below `folder`.
std::vector<HintPicture> hintPictures(const std::string& folder);

}  // namespace content
