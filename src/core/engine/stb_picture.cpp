/*
 * Recognises BMP, JPEG and TGA files by their leading bytes and decodes them with stb_image into
 * RGBA. Decoding first reads only the header to check the size limit. It then decodes the pixels
 * with four channels requested, copies them into the DecodedPicture and frees stb_image's buffer.
 */
#include "engine/stb_picture.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

namespace {
bool isBmp(const uint8_t* bytes, size_t size) { return size >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

bool isJpeg(const uint8_t* bytes, size_t size) {
    // A JPEG starts with the start-of-image marker, followed by the first byte of the next marker.
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// An 18-byte header: a colour map type of 0 or 1 and one of the image types stb_image reads
// (1-3 plain, 9-11 run-length coded), with a pixel depth that goes with it.
bool isTga(const uint8_t* bytes, size_t size) {
    if (size < 18) return false;
    // Header offsets 1, 2 and 16 hold the colour map type, the image type and the pixel depth.
    const uint8_t colourMap = bytes[1], type = bytes[2], depth = bytes[16];
    if (colourMap > 1) return false;
    const uint8_t kind = type & 7;
    // Rejects types 0 and 8, kinds outside 1..3 and any high bits. Type 10, run-length coded true
    // colour, passes as kind 2.
    if ((type & ~8) == 0 || kind < 1 || kind > 3 || (type & 0xF0) != 0) return false;
    // A colour-mapped picture needs a colour map present and 8- or 16-bit indices.
    if (kind == 1) return colourMap == 1 && (depth == 8 || depth == 16);
    return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
}
}  // namespace

bool isStbPicture(const uint8_t* bytes, size_t size) {
    return isBmp(bytes, size) || isJpeg(bytes, size) || isTga(bytes, size);
}

bool decodeStbPicture(const uint8_t* bytes, size_t size, DecodedPicture& out, std::string& error) {
    // stb_image takes the length as an int.
    if (size > INT_MAX) {
        error = "picture file too large";
        return false;
    }
    const int length = static_cast<int>(size);
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so the size is checked before any pixel buffer is allocated.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
        error = std::string("picture damaged (") + stbi_failure_reason() + ")";
        return false;
    }
    if (!pictureSizeAllowed(width, height)) {
        error = "picture size " + std::to_string(width) + " x " + std::to_string(height) + " out of range";
        return false;
    }
    // Requesting 4 channels makes stb_image expand grey or RGB pixels to RGBA. channels still
    // reports the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("picture damaged (") + stbi_failure_reason() + ")";
        return false;
    }
    out.width = width;
    out.height = height;
    out.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return true;
}
