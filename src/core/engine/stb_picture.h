#pragma once
// BMP, TGA and JPEG pictures, decoded with stb_image.
#include "engine/picture.h"

#include <cstddef>
#include <cstdint>
#include <string>

// True when the bytes begin like a BMP, JPEG or TGA file (TGA has no mark: its header's fields
// are checked instead).
bool isStbPicture(const uint8_t* bytes, size_t size);
// Decodes to RGBA after checking the size the header states, so that a small file cannot ask
// for a huge buffer.
bool decodeStbPicture(const uint8_t* bytes, size_t size, DecodedPicture& out, std::string& error);
