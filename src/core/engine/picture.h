#pragma once
// Decoded pictures: RGBA bytes, rows top to bottom, from our DDS reader, libpng or stb_image
// (BMP, TGA, JPEG).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Largest picture the decoders accept: each side up to 16384 and at most 16M pixels, so a
// small file can never ask for a huge buffer.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = int64_t(1) << 24;

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

inline bool pictureSizeAllowed(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

// Chooses the decoder by the file's signature; false with a reason for anything else.
bool decodePicture(const uint8_t* bytes, size_t size, DecodedPicture& out, std::string& error);

// Reads and decodes a picture file (the archives first, then the loose file); on failure logs
// the reason and shows "Can't load - " + path.
bool readPicture(const std::string& path, DecodedPicture& picture);
