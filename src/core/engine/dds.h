#pragma once
// DirectDraw Surface pictures: the uncompressed A8R8G8B8, X8R8G8B8, A8B8G8R8, X8B8G8R8, R8G8B8,
// R5G6B5, A4R4G4B4, A1R5G5B5 (X1R5G5B5) and L8 (grey) formats, and DXT1, DXT3 and DXT5 decoded
// with libsquish. Only the first (largest) surface is read.
#include "engine/picture.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class DdsFormat {
    A8R8G8B8,
    X8R8G8B8,
    R5G6B5,
    A4R4G4B4,
    A1R5G5B5,
    Dxt1,
    Dxt3,
    Dxt5,
    A8B8G8R8,
    X8B8G8R8,
    R8G8B8,
    L8
};

bool isDds(const uint8_t* bytes, size_t size);
bool decodeDds(const uint8_t* bytes, size_t size, DecodedPicture& out, std::string& error);
// Encodes RGBA rows as a DDS file of the given format (DXT formats through libsquish).
std::vector<uint8_t> encodeDds(const uint8_t* rgba, int width, int height, DdsFormat format);
