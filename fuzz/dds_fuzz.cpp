// Any bytes as a picture file: the DDS reader (and PNG through libpng) must refuse or decode
// without reading outside the buffer.
#include "engine/dds.h"
#include "engine/png_image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedPicture picture;
    std::string error;
    bool decoded = isPng(data, size) ? decodePng(data, size, picture, error) : decodeDds(data, size, picture, error);
    if (decoded && picture.rgba.size() != size_t(picture.width) * picture.height * 4) __builtin_trap();
    return 0;
}
