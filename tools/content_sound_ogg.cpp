/*
 * Encodes interleaved PCM to Ogg Vorbis in memory and reads such bytes back, also giving peak and
 * RMS levels in dB. Encoder bundles the libvorbis and libogg states; its destructor frees the
 * analysis states only once `analysing` is set. encodeOggVorbis flushes the three header packets
 * onto their own pages, feeds the samples in 4096-frame blocks and drains finished packets into
 * pages after each, then marks the end of the stream. Decoding opens the bytes through vorbisfile
 * callbacks over a MemoryReader, and readDecoded hands each decoded chunk to a callback, which
 * decodeOggVorbis uses to interleave and decodedPeakDb uses to track the largest magnitude.
 */
#include "content_sound_ogg.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace sound {
namespace {

// A fixed serial keeps the output dependent only on the input.
constexpr int kStreamSerial = 0x54574B53;  // fixed, for byte-identical builds
constexpr int kBlockFrames = 4096;

void appendPage(const ogg_page& page, std::vector<uint8_t>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Everything one encoding needs, released together.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set once dsp, block and stream are initialised, and only then cleared in the destructor.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    // Moves every finished packet into pages.
    void drain(std::vector<uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        // Each ready block is analysed and passed through bitrate management, and pageout emits
        // only full pages; the final flush writes the rest.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) appendPage(page, out);
            }
        }
    }
};

struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t position = 0;
};

size_t readMemory(void* target, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    // Copies at most the remaining bytes and reports whole items; size 0 gives 0.
    const size_t left = reader->bytes->size() - reader->position;
    const size_t wanted = size * count;
    const size_t n = std::min(left, wanted);
    std::memcpy(target, reader->bytes->data() + reader->position, n);
    reader->position += n;
    return size ? n / size : 0;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader->bytes->size());
    // SEEK_END measures from the end of the bytes.
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader->position) : size;
    const ogg_int64_t target = base + offset;
    // Targets outside the bytes are refused with -1, leaving the position unchanged.
    if (target < 0 || target > size) return -1;
    reader->position = static_cast<size_t>(target);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->position); }

}  // namespace

bool encodeOggVorbis(const Pcm& pcm, float quality, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, pcm.channels, pcm.rate, quality) != 0) {
        error = "the Vorbis encoder refuses these settings";
        return false;
    }
    vorbis_comment_add_tag(&e.comment, "ENCODER", "tumblewick-tool");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kStreamSerial);
    e.analysing = true;

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) appendPage(page, out);

    const size_t frames = pcm.frames();
    for (size_t done = 0; done < frames;) {
        const size_t n = std::min<size_t>(kBlockFrames, frames - done);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (int c = 0; c < pcm.channels; ++c)
            for (size_t i = 0; i < n; ++i) buffer[c][i] = pcm.samples[(done + i) * pcm.channels + c];
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        e.drain(out);
        done += n;
    }
    // Writing 0 frames marks the end of the stream, so the last blocks are analysed and drained.
    vorbis_analysis_wrote(&e.dsp, 0);
    e.drain(out);
    while (ogg_stream_flush(&e.stream, &page)) appendPage(page, out);
    return true;
}

namespace {

// Reads every block of decoded samples (channels, frames) of a file in turn.
template <typename Block>
bool readDecoded(const std::vector<uint8_t>& bytes, int& channels, int& rate, std::string& error, Block block) {
    MemoryReader reader{&bytes};
    // The close callback is null, since the reader owns nothing to release.
    ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    channels = info->channels;
    rate = static_cast<int>(info->rate);
    bool ok = true;
    for (;;) {
        float** samples = nullptr;
        int section = 0;
        // Up to 4096 frames per call; n is the number of frames per channel.
        const long n = ov_read_float(&file, &samples, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            // A hole in the data is skipped, and decoding continues.
            if (n == OV_HOLE) continue;
            error = "damaged Ogg Vorbis data";
            ok = false;
            break;
        }
        // A chained stream may change its channel count, which the callers cannot follow.
        if (ov_info(&file, -1)->channels != channels) {
            error = "the channel count changes inside the file";
            ok = false;
            break;
        }
        block(samples, n);
    }
    ov_clear(&file);
    return ok;
}

}  // namespace

bool decodeOggVorbis(const std::vector<uint8_t>& bytes, Pcm& out, std::string& error) {
    out.samples.clear();
    return readDecoded(bytes, out.channels, out.rate, error, [&](float** samples, long n) {
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(samples[c][i]);
    });
}

bool decodedPeakDb(const std::vector<uint8_t>& bytes, double& peakDb, std::string& error) {
    int channels = 0, rate = 0;
    double peak = 0;
    const bool ok = readDecoded(bytes, channels, rate, error, [&](float** samples, long n) {
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < n; ++i) peak = std::max(peak, static_cast<double>(std::fabs(samples[c][i])));
    });
    // Silence, or no samples at all, gives -infinity.
    peakDb = toDb(peak);
    return ok;
}

double toDb(double amplitude) {
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

Levels measureLevels(const Pcm& pcm) {
    double peak = 0.0, sum = 0.0;
    for (float s : pcm.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        sum += static_cast<double>(s) * s;
    }
    // RMS over every sample of every channel; empty input gives -infinity for both values.
    const double rms = pcm.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(pcm.samples.size()));
    return {toDb(peak), toDb(rms)};
}

}  // namespace sound
