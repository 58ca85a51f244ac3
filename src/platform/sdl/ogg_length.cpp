/*
 * Reads an Ogg Vorbis stream's stated length straight from a byte buffer: three callbacks over a
 * MemorySource cursor let libvorbisfile read, seek and tell in memory, and oggVorbisSeconds opens
 * the stream through them, divides the total sample count by the rate, then clears the file.
 */
#include "sdl/ogg_length.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
struct MemorySource {
    const uint8_t* bytes;
    size_t size;
    size_t at = 0;
};

// Only whole units are copied and a partial trailing unit is left unread: with unit 4 and 10 bytes
// left, 2 units (8 bytes) are copied and 2 is returned.
size_t readMemory(void* out, size_t unit, size_t count, void* source) {
    auto* s = static_cast<MemorySource*>(source);
    if (unit == 0) return 0;
    const size_t units = std::min(count, (s->size - s->at) / unit);
    std::memcpy(out, s->bytes + s->at, units * unit);
    s->at += units * unit;
    return units;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemorySource*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->at)
                                            : static_cast<ogg_int64_t>(s->size);
    const ogg_int64_t to = base + offset;
    // Seeking to exactly size (the end) is allowed; a target before 0 or past the end returns -1
    // and leaves the cursor where it was.
    if (to < 0 || to > static_cast<ogg_int64_t>(s->size)) return -1;
    s->at = static_cast<size_t>(to);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->at); }
}  // namespace

std::optional<double> oggVorbisSeconds(const uint8_t* bytes, size_t size) {
    if (!bytes || size < 4 || std::memcmp(bytes, "OggS", 4) != 0) return std::nullopt;
    MemorySource source{bytes, size};
    // No close callback: the bytes belong to the caller and stay untouched.
    const ov_callbacks callbacks = {readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    // The total comes from the last page's granule position: no packet is decoded for it.
    const ogg_int64_t samples = ov_pcm_total(&file, -1);
    const vorbis_info* info = ov_info(&file, -1);
    std::optional<double> seconds;
    if (samples >= 0 && info && info->rate > 0) seconds = static_cast<double>(samples) / info->rate;
    ov_clear(&file);
    return seconds;
}
