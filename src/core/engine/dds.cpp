/*
 * Reads and writes DDS pictures in a fixed set of pixel formats, listed once in kFormats, which
 * both directions share. decodeDds checks the 128-byte header, and recognise maps its pixel-format
 * block to a DdsFormat. The data is then either decompressed by squish (DXT1, DXT3, DXT5) or
 * turned into RGBA through per-channel lookup tables built from the masks. encodeDds writes the
 * same header fields and either packs RGBA back into the format's masks or hands it to squish.
 * Every header value is a little-endian 32-bit word.
 */
#include "engine/dds.h"

#include <squish.h>

#include <cstring>

namespace {

// The four-byte signature followed by the 124-byte header.
constexpr size_t kHeaderBytes = 128;
constexpr uint32_t kFlagCaps = 0x1, kFlagHeight = 0x2, kFlagWidth = 0x4, kFlagPitch = 0x8, kFlagPixelFormat = 0x1000,
                   kFlagLinearSize = 0x80000;
constexpr uint32_t kPixelAlpha = 0x1, kPixelFourCC = 0x4, kPixelRgb = 0x40, kPixelLuminance = 0x20000;
constexpr uint32_t kCapsTexture = 0x1000;

// Little-endian; the top byte is widened before shifting so the shift stays within an unsigned
// value.
uint32_t readU32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

void writeU32(std::vector<uint8_t>& out, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Packs the four characters the way readU32 reads them from the file, with the first character
// lowest.
constexpr uint32_t fourCC(const char (&code)[5]) {
    return uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 | uint32_t(uint8_t(code[2])) << 16 |
           uint32_t(uint8_t(code[3])) << 24;
}

struct Masks {
    uint32_t bits, red, green, blue, alpha;
};

struct FormatInfo {
    DdsFormat format;
    Masks masks;  // uncompressed formats
    int squishFlags;
};

// The compressed entries carry zero masks and are told apart by their squish flags.
constexpr FormatInfo kFormats[] = {
    {DdsFormat::A8R8G8B8, {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 0},
    {DdsFormat::X8R8G8B8, {32, 0xFF0000, 0xFF00, 0xFF, 0}, 0},
    {DdsFormat::R5G6B5, {16, 0xF800, 0x7E0, 0x1F, 0}, 0},
    {DdsFormat::A4R4G4B4, {16, 0xF00, 0xF0, 0xF, 0xF000}, 0},
    {DdsFormat::A1R5G5B5, {16, 0x7C00, 0x3E0, 0x1F, 0x8000}, 0},
    {DdsFormat::Dxt1, {0, 0, 0, 0, 0}, squish::kDxt1},
    {DdsFormat::Dxt3, {0, 0, 0, 0, 0}, squish::kDxt3},
    {DdsFormat::Dxt5, {0, 0, 0, 0, 0}, squish::kDxt5},
    {DdsFormat::A8B8G8R8, {32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000}, 0},
    {DdsFormat::X8B8G8R8, {32, 0xFF, 0xFF00, 0xFF0000, 0}, 0},
    {DdsFormat::R8G8B8, {24, 0xFF0000, 0xFF00, 0xFF, 0}, 0},
    // Grey: the one channel stands for red, green and blue alike.
    {DdsFormat::L8, {8, 0xFF, 0xFF, 0xFF, 0}, 0},
};

const FormatInfo& info(DdsFormat format) {
    for (const auto& f : kFormats)
        if (f.format == format) return f;
    // An unlisted format falls back to the first entry.
    return kFormats[0];
}

uint32_t fourCCOf(DdsFormat format) {
    switch (format) {
        case DdsFormat::Dxt1: return fourCC("DXT1");
        case DdsFormat::Dxt3: return fourCC("DXT3");
        case DdsFormat::Dxt5: return fourCC("DXT5");
        default: return 0;
    }
}

// Counts the mask's trailing zero bits; for example, 0x7E0 gives 5. A zero mask gives 0.
int shiftOf(uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// One colour channel of a pixel format, its position worked out once per picture rather than
// once per pixel; widened to 8 bits, 0 to max maps onto 0 to 255.
struct Channel {
    uint32_t mask, shift, max;
    explicit Channel(uint32_t channelMask)
        : mask(channelMask), shift(static_cast<uint32_t>(shiftOf(channelMask))), max(channelMask >> shift) {}
    uint8_t expand(uint32_t pixel) const {
        // Scales 0..max to 0..255, rounding to nearest: with max 63, level 63 gives 255 and level
        // 1 gives (255 + 31) / 63 = 4. The mask must be nonzero, since max divides.
        return static_cast<uint8_t>((((pixel & mask) >> shift) * 255 + max / 2) / max);
    }
};

// The reverse scaling, rounded. Example: 200 into mask 0xF800 (max 31) gives (6200 + 127) / 255 =
// 24, shifted up 11 bits. A zero mask adds no bits.
uint32_t pack(uint8_t value, uint32_t mask) {
    if (!mask) return 0;
    const uint32_t max = mask >> shiftOf(mask);
    return ((value * max + 127) / 255) << shiftOf(mask);
}

// The pixel format as one of ours; false when it is none of them.
bool recognise(const uint8_t* pf, DdsFormat& format) {
    // pf points at the 32-byte pixel-format block: +4 holds the flags, +8 the FourCC, +12 the bit
    // count, and +16 to +28 the red, green, blue and alpha masks.
    const uint32_t flags = readU32(pf + 4);
    if (flags & kPixelFourCC) {
        const uint32_t code = readU32(pf + 8);
        for (DdsFormat f : {DdsFormat::Dxt1, DdsFormat::Dxt3, DdsFormat::Dxt5})
            if (code == fourCCOf(f)) {
                format = f;
                return true;
            }
        return false;
    }
    // Luminance is accepted only as 8 bits with mask 0xFF and no alpha.
    if ((flags & kPixelLuminance) && !(flags & kPixelAlpha) && readU32(pf + 12) == 8 && readU32(pf + 16) == 0xFF) {
        format = DdsFormat::L8;
        return true;
    }
    if (!(flags & kPixelRgb)) return false;
    // An alpha mask counts only when the alpha flag is set, so files with the flag off match the
    // entries without alpha.
    const uint32_t alpha = (flags & kPixelAlpha) ? readU32(pf + 28) : 0;
    const Masks m{readU32(pf + 12), readU32(pf + 16), readU32(pf + 20), readU32(pf + 24), alpha};
    for (const auto& f : kFormats) {
        // Skipped because the compressed entries have zero masks, and L8's entry would otherwise
        // claim 8-bit RGB files whose masks are all 0xFF.
        if (f.squishFlags || f.format == DdsFormat::L8) continue;
        const Masks& k = f.masks;
        if (m.bits == k.bits && m.red == k.red && m.green == k.green && m.blue == k.blue && m.alpha == k.alpha) {
            format = f.format;
            return true;
        }
    }
    // X1R5G5B5: the 1555 layout without alpha.
    if (m.bits == 16 && m.red == 0x7C00 && m.green == 0x3E0 && m.blue == 0x1F && m.alpha == 0) {
        // Such files are then decoded with the A1R5G5B5 entry's masks.
        format = DdsFormat::A1R5G5B5;
        return true;
    }
    return false;
}

// A channel's decoding: where its bits are and the 8-bit value of each of its levels.
struct ChannelTable {
    int shift = 0;
    uint32_t max = 0;
    // Wide enough for every channel in kFormats, none of which has more than 8 bits.
    uint8_t level[256] = {};
};

ChannelTable channelTable(uint32_t mask) {
    const Channel channel(mask);
    ChannelTable t;
    t.shift = static_cast<int>(channel.shift);
    t.max = channel.max;
    // Every level of the channel is expanded once, so decoding a pixel is a shift, a mask and a
    // load.
    for (uint32_t v = 0; v <= t.max && v < 256; ++v) t.level[v] = channel.expand(v << t.shift);
    return t;
}

// Masking with max keeps the index within the filled levels.
uint8_t lookUp(const ChannelTable& t, uint32_t pixel) { return t.level[(pixel >> t.shift) & t.max]; }

// 32-bit pixels are B, G, R, A bytes: a byte swizzle gives R, G, B, A.
void decode32(const uint8_t* data, size_t pitch, bool hasAlpha, DecodedPicture& out) {
    // Rows are pitch bytes apart in the source and packed tightly in out, which is sized width x
    // height x 4 beforehand.
    uint8_t* target = out.rgba.data();
    for (int row = 0; row < out.height; ++row) {
        const uint8_t* source = data + pitch * row;
        for (int col = 0; col < out.width; ++col, source += 4, target += 4) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
            target[3] = hasAlpha ? source[3] : 0xFF;
        }
    }
}

void decode16(const uint8_t* data, size_t pitch, const Masks& m, bool hasAlpha, DecodedPicture& out) {
    const ChannelTable red = channelTable(m.red), green = channelTable(m.green), blue = channelTable(m.blue);
    const ChannelTable alpha = hasAlpha ? channelTable(m.alpha) : ChannelTable{};
    uint8_t* target = out.rgba.data();
    for (int row = 0; row < out.height; ++row) {
        const uint8_t* source = data + pitch * row;
        for (int col = 0; col < out.width; ++col, source += 2, target += 4) {
            // A little-endian 16-bit pixel.
            const uint32_t pixel = uint32_t(source[0] | source[1] << 8);
            target[0] = lookUp(red, pixel);
            target[1] = lookUp(green, pixel);
            target[2] = lookUp(blue, pixel);
            target[3] = hasAlpha ? lookUp(alpha, pixel) : 0xFF;
        }
    }
}

// Pixels of 1 to 4 bytes, little-endian, each channel found through its mask.
void decodeMasked(const uint8_t* data, size_t pitch, const Masks& m, bool hasAlpha, DecodedPicture& out) {
    const ChannelTable red = channelTable(m.red), green = channelTable(m.green), blue = channelTable(m.blue);
    const ChannelTable alpha = hasAlpha ? channelTable(m.alpha) : ChannelTable{};
    // 1 for L8, whose three masks are all 0xFF so red, green and blue come out equal; 3 for
    // R8G8B8; 4 for A8B8G8R8 and X8B8G8R8.
    const size_t pixelBytes = m.bits / 8;
    uint8_t* target = out.rgba.data();
    for (int row = 0; row < out.height; ++row) {
        const uint8_t* source = data + pitch * row;
        for (int col = 0; col < out.width; ++col, source += pixelBytes, target += 4) {
            uint32_t pixel = 0;
            for (size_t b = 0; b < pixelBytes; ++b) pixel |= uint32_t(source[b]) << (8 * b);
            target[0] = lookUp(red, pixel);
            target[1] = lookUp(green, pixel);
            target[2] = lookUp(blue, pixel);
            target[3] = hasAlpha ? lookUp(alpha, pixel) : 0xFF;
        }
    }
}

// A8R8G8B8 and X8R8G8B8 (the pack's own) are a byte swizzle; 16-bit pixels go through tables;
// every other layout through its masks.
void decodeUncompressed(const uint8_t* data, size_t pitch, const Masks& m, bool hasAlpha, DecodedPicture& out) {
    // X8R8G8B8 takes this path too, with alpha set to 0xFF.
    if (m.bits == 32 && m.red == 0xFF0000 && m.green == 0xFF00 && m.blue == 0xFF)
        decode32(data, pitch, hasAlpha, out);
    else if (m.bits == 16)
        decode16(data, pitch, m, hasAlpha, out);
    else
        decodeMasked(data, pitch, m, hasAlpha, out);
}

}  // namespace

bool isDds(const uint8_t* bytes, size_t size) { return size >= 4 && std::memcmp(bytes, "DDS ", 4) == 0; }

bool decodeDds(const uint8_t* bytes, size_t size, DecodedPicture& out, std::string& error) {
    if (!isDds(bytes, size)) {
        error = "not a DDS file";
        return false;
    }
    // Besides the signature, the header must declare its own size as 124 and a pixel-format block
    // of 32 bytes.
    if (size < kHeaderBytes || readU32(bytes + 4) != 124 || readU32(bytes + 76) != 32) {
        error = "DDS header truncated or damaged";
        return false;
    }
    // Both values are read as unsigned 32-bit words and held in 64 bits, so the size check sees
    // them unwrapped.
    const int64_t height = readU32(bytes + 12), width = readU32(bytes + 16);
    if (!pictureSizeAllowed(width, height)) {
        error = "DDS picture size " + std::to_string(width) + " x " + std::to_string(height) + " out of range";
        return false;
    }
    DdsFormat format;
    if (!recognise(bytes + 76, format)) {
        error = "DDS pixel format not supported";
        return false;
    }
    const FormatInfo& f = info(format);
    const size_t available = size - kHeaderBytes;
    const uint8_t* data = bytes + kHeaderBytes;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);

    if (f.squishFlags) {
        // DXT stores 4 x 4 blocks, rounding up. A 10 x 6 picture is 3 x 2 = 6 blocks: 48 bytes as
        // DXT1 (8 bytes a block) and 96 bytes as DXT3 or DXT5 (16).
        const uint64_t blocks = uint64_t((width + 3) / 4) * uint64_t((height + 3) / 4);
        const uint64_t needed = blocks * (format == DdsFormat::Dxt1 ? 8 : 16);
        if (needed > available) {
            error = "DDS picture data truncated";
            return false;
        }
        // Allocated only after the data is known to be long enough.
        out.rgba.assign(static_cast<size_t>(width * height * 4), 0);
        squish::DecompressImage(out.rgba.data(), out.width, out.height, data, f.squishFlags);
        return true;
    }

    const uint64_t rowBytes = uint64_t(width) * (f.masks.bits / 8);
    uint64_t pitch = rowBytes;
    const uint32_t headerFlags = readU32(bytes + 8);
    // The header's pitch is used only when flagged and larger than a row; a smaller one is
    // ignored.
    if ((headerFlags & kFlagPitch) && readU32(bytes + 20) > rowBytes) pitch = readU32(bytes + 20);
    // The last row needs no padding. Example: width 10 in R5G6B5 is 20 bytes a row, so with pitch
    // 24 and 3 rows the data must hold 24 x 2 + 20 = 68 bytes.
    if (pitch * uint64_t(height - 1) + rowBytes > available) {
        error = "DDS picture data truncated";
        return false;
    }
    out.rgba.assign(static_cast<size_t>(width * height * 4), 0);
    Masks masks = f.masks;
    // Taken from the recognised entry, not from the file's flags, so the X formats and R5G6B5
    // decode fully opaque.
    const bool hasAlpha = masks.alpha != 0;
    decodeUncompressed(data, static_cast<size_t>(pitch), masks, hasAlpha, out);
    return true;
}

std::vector<uint8_t> encodeDds(const uint8_t* rgba, int width, int height, DdsFormat format) {
    const FormatInfo& f = info(format);
    std::vector<uint8_t> out(kHeaderBytes, 0);
    std::memcpy(out.data(), "DDS ", 4);
    writeU32(out, 4, 124);
    writeU32(out, 12, static_cast<uint32_t>(height));
    writeU32(out, 16, static_cast<uint32_t>(width));
    writeU32(out, 76, 32);
    writeU32(out, 108, kCapsTexture);
    // For compressed data, the header gives the data's total size (the linear size) instead of a
    // row pitch.
    if (f.squishFlags) {
        const int bytes = squish::GetStorageRequirements(width, height, f.squishFlags);
        writeU32(out, 8, kFlagCaps | kFlagHeight | kFlagWidth | kFlagPixelFormat | kFlagLinearSize);
        writeU32(out, 20, static_cast<uint32_t>(bytes));
        writeU32(out, 80, kPixelFourCC);
        writeU32(out, 84, fourCCOf(format));
        out.resize(kHeaderBytes + static_cast<size_t>(bytes));
        // squish writes straight into the buffer after the header.
        squish::CompressImage(rgba, width, height, out.data() + kHeaderBytes, f.squishFlags);
        return out;
    }
    const Masks& m = f.masks;
    const int pixelBytes = static_cast<int>(m.bits / 8);
    writeU32(out, 8, kFlagCaps | kFlagHeight | kFlagWidth | kFlagPixelFormat | kFlagPitch);
    // Rows are written with no padding, so the pitch is exactly one row.
    writeU32(out, 20, static_cast<uint32_t>(width * pixelBytes));
    const bool grey = format == DdsFormat::L8;
    // L8 is written as luminance so that recognise's luminance path reads it back.
    writeU32(out, 80, grey ? kPixelLuminance : kPixelRgb | (m.alpha ? kPixelAlpha : 0));
    writeU32(out, 88, m.bits);
    writeU32(out, 92, m.red);
    writeU32(out, 96, m.green);
    writeU32(out, 100, m.blue);
    writeU32(out, 104, m.alpha);
    // Reserved once, since every pixel is appended byte by byte.
    out.reserve(kHeaderBytes + size_t(width) * height * pixelBytes);
    for (size_t i = 0; i < size_t(width) * height; ++i) {
        const uint8_t* p = rgba + i * 4;
        // The weights 77, 150 and 29 add up to 256, so >> 8 divides by it, with 128 for rounding;
        // white stays 255.
        const uint32_t pixel = grey
                                   ? uint32_t((p[0] * 77 + p[1] * 150 + p[2] * 29 + 128) >> 8)
                                   : pack(p[0], m.red) | pack(p[1], m.green) | pack(p[2], m.blue) | pack(p[3], m.alpha);
        // Lowest byte first, matching how the decoders assemble pixels.
        for (int b = 0; b < pixelBytes; ++b) out.push_back(static_cast<uint8_t>(pixel >> (8 * b)));
    }
    return out;
}
