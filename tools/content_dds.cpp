/*
 * Converts between cairo's premultiplied ARGB32 surfaces and DDS files with straight alpha, using
 * the engine's DDS encoder and decoder. writeDds undoes the premultiplication before encoding, and
 * readDds applies it again after decoding. The placeholder style stamps a four-byte mark into the
 * header's reserved words, and isPlaceholderDds checks only the magic and that mark.
 */
#include "content_dds.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content_files.h"
#include "engine/dds.h"

namespace content {
namespace {

constexpr size_t kMarkOffset = 32;  // the first of the header's eleven reserved words
// Only the four characters are copied into the header; the terminating zero is never written.
constexpr char kPlaceholderMark[] = "TWPH";

}  // namespace

bool writeDds(cairo_surface_t* surface, const std::string& path, DdsStyle style) {
    // Makes sure any pending drawing has reached the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    size_t at = 0;
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the stride, which can be wider than w * 4 bytes.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            // ARGB32 pixels are native 32-bit words, so these shifts give the channels on either
            // byte order.
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a != 0 && a != 255) {  // cairo keeps colours premultiplied; the file holds straight alpha
                // Rounds to the nearest value: a = 128 and r = 64 give (16320 + 64) / 128 = 128.
                // Fully transparent and fully opaque pixels are left as they are.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            rgba[at++] = uint8_t(r), rgba[at++] = uint8_t(g), rgba[at++] = uint8_t(b), rgba[at++] = uint8_t(a);
        }
    }
    // Both kPlain and kPlaceholder are written uncompressed.
    std::vector<uint8_t> out =
        encodeDds(rgba.data(), w, h, style == DdsStyle::kCompressed ? DdsFormat::Dxt5 : DdsFormat::A8R8G8B8);
    // The mark overwrites bytes 32 to 35 of the encoded output, inside the fixed DDS header.
    if (style == DdsStyle::kPlaceholder) std::memcpy(out.data() + kMarkOffset, kPlaceholderMark, 4);
    return writeBytes(path, out.data(), out.size());
}

bool isPlaceholderDds(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char header[kMarkOffset + 4];
    // A file shorter than the magic plus the mark counts as unmarked.
    const bool whole = std::fread(header, 1, sizeof header, f) == sizeof header;
    std::fclose(f);
    return whole && std::memcmp(header, "DDS ", 4) == 0 && std::memcmp(header + kMarkOffset, kPlaceholderMark, 4) == 0;
}

cairo_surface_t* readDds(const std::string& path) {
    std::string in, error;
    DecodedPicture picture;
    // readText reads in binary mode, so the bytes reach the decoder exactly as stored.
    if (!readText(path, in) || !decodeDds(reinterpret_cast<const uint8_t*>(in.data()), in.size(), picture, error))
        return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint8_t* p = picture.rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < picture.width; ++x, p += 4) {
            const uint32_t a = p[3];
            // Premultiplies with truncation: a channel of 200 at alpha 128 becomes 100, so a write
            // followed by a read can shift a half-transparent colour by one step.
            row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    }
    // Needed after writing the pixels directly, so that cairo picks up the new contents.
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace content
