#pragma once
// PNG pictures through libpng.
#include "engine/picture.h"

#include <cstddef>
#include <cstdint>
#include <string>

bool isPng(const uint8_t* bytes, size_t size);
bool decodePng(const uint8_t* bytes, size_t size, DecodedPicture& out, std::string& error);
// Writes RGBA rows (top first) as an RGB PNG file.
bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, std::string& error);
// The same as bytes in memory (RGBA kept), for tests and tools.
bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out, std::string& error);
