// Any bytes as a picture file: every reader (DDS, PNG through libpng, BMP, TGA and JPEG through
// stb_image) must refuse or decode without reading outside the buffer.
#include "engine/picture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedPicture picture;
    std::string error;
    const bool decoded = decodePicture(data, size, picture, error);
    if (decoded && picture.rgba.size() != size_t(picture.width) * picture.height * 4) __builtin_trap();
    return 0;
}
