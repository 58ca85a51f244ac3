/*
 * Wraps libpng's simplified png_image API. decodePng checks the signature and the size limit
 * before it reads whole RGBA rows into a DecodedPicture. encodePng produces an RGBA PNG in memory,
 * and writePng drops the alpha channel and writes an RGB file. Failures report libpng's message,
 * or text of their own, through error.
 */
#include "engine/png_image.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

bool isPng(const uint8_t* bytes, size_t size) { return size >= 8 && png_sig_cmp(bytes, 0, 8) == 0; }

bool decodePng(const uint8_t* bytes, size_t size, DecodedPicture& out, std::string& error) {
    png_image image;
    // The simplified API needs a zeroed structure with only version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!isPng(bytes, size) || !png_image_begin_read_from_memory(&image, bytes, size)) {
        // When the signature check fails, libpng is never called and image.message stays empty, so
        // the fallback text is used.
        error = std::string("PNG header unreadable: ") + (image.message[0] ? image.message : "not a PNG file");
        png_image_free(&image);
        return false;
    }
    // Checked before any buffer is allocated, so a small file cannot ask for a huge one.
    if (!pictureSizeAllowed(image.width, image.height)) {
        error =
            "PNG picture size " + std::to_string(image.width) + " x " + std::to_string(image.height) + " out of range";
        png_image_free(&image);
        return false;
    }
    // Asking for RGBA makes libpng convert whatever format is stored. PNG_IMAGE_SIZE then gives
    // width × height × 4 bytes.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // A row stride of 0 means tightly packed rows, top row first.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = std::string("PNG data damaged: ") + image.message;
        png_image_free(&image);
        out.rgba.clear();
        return false;
    }
    return true;
}

bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call, with a null buffer, only measures the encoded size. The second call writes
    // into a buffer of that size and reports the bytes it actually used.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr)) {
        error = image.message;
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr)) {
        error = image.message;
        return false;
    }
    out.resize(size);
    return true;
}

bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, std::string& error) {
    // Opaque RGB: the back buffer's alpha is not part of the picture.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    // Copies the first three bytes of each four-byte pixel.
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        error = "cannot write " + path + ": " + image.message;
        return false;
    }
    return true;
}
