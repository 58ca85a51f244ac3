#include "content_dds.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "content_files.h"

namespace content {
namespace {

constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kFlags = 0x1 | 0x2 | 0x4 | 0x8 | 0x1000;  // caps, height, width, pitch, pixel format
constexpr uint32_t kPixelRgbAlpha = 0x40 | 0x1;
constexpr uint32_t kCapsTexture = 0x1000;

void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}
uint32_t get32(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(in[at + i])) << (8 * i);
    return v;
}

}  // namespace

bool writeDds(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> out(128 + size_t(w) * h * 4, 0);
    std::memcpy(out.data(), "DDS ", 4);
    put32(out, 4, kHeaderSize);
    put32(out, 8, kFlags);
    put32(out, 12, uint32_t(h));
    put32(out, 16, uint32_t(w));
    put32(out, 20, uint32_t(w) * 4);
    put32(out, 76, 32);  // pixel format size
    put32(out, 80, kPixelRgbAlpha);
    put32(out, 88, 32);
    put32(out, 92, 0x00FF0000);
    put32(out, 96, 0x0000FF00);
    put32(out, 100, 0x000000FF);
    put32(out, 104, 0xFF000000);
    put32(out, 108, kCapsTexture);
    size_t at = 128;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a != 0 && a != 255) {  // cairo keeps colours premultiplied; the file holds straight alpha
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[at++] = uint8_t(b);
            out[at++] = uint8_t(g);
            out[at++] = uint8_t(r);
            out[at++] = uint8_t(a);
        }
    }
    return writeBytes(path, out.data(), out.size());
}

cairo_surface_t* readDds(const std::string& path) {
    std::string in;
    if (!readText(path, in) || in.size() < 128 || in.compare(0, 4, "DDS ") != 0) return nullptr;
    const uint32_t h = get32(in, 12), w = get32(in, 16);
    if (get32(in, 88) != 32 || w == 0 || h == 0 || w > 4096 || h > 4096 || in.size() < 128 + size_t(w) * h * 4)
        return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    size_t at = 128;
    for (uint32_t y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (uint32_t x = 0; x < w; ++x, at += 4) {
            const uint32_t b = uint8_t(in[at]), g = uint8_t(in[at + 1]), r = uint8_t(in[at + 2]),
                           a = uint8_t(in[at + 3]);
            row[x] = (a << 24) | ((r * a / 255) << 16) | ((g * a / 255) << 8) | (b * a / 255);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace content
