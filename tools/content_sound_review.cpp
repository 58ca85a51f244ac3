// content sound-review ROOT OUT_DIR: a page that lists every built sound (data/sounds and
// data/music under ROOT) with a player, its measurements, its waveform and its spectrogram,
// to listen to them and look at them side by side.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content_commands.h"
#include "content_files.h"
#include "content_sound_ogg.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Each picture is kWidth pixels wide, with the waveform strip on top and the spectrogram strip
// drawn below it at y = kWaveHeight.
constexpr int kWidth = 720;
constexpr int kWaveHeight = 70;
constexpr int kSpectrumHeight = 90;
// fft needs a power-of-two size; for a 44100 Hz file each bin is about 43 Hz wide.
constexpr int kFftSize = 1024;
constexpr double kLowestHz = 60.0, kHighestHz = 12000.0;

// In-place iterative radix-2 forward FFT without scaling. It first reorders the array into
// bit-reversed index order, then merges butterflies of doubling length using twiddle factors
// e^(-2πik/length). The size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // j tracks the bit reversal of i: adding one to a reversed number clears its leading set bits
    // from the top and sets the first clear one. Each pair is swapped only once, when i < j.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * 3.14159265358979323846 / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += length) {
            std::complex<double> w(1.0);
            for (size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Dark brown through orange to pale yellow, as the level rises over the 60 dB below the loudest.
void heat(double level, double& r, double& g, double& b) {
    // level is in dB relative to the loudest pixel: -60 dB or below maps to x = 0 and 0 dB to x =
    // 1. Red saturates from x = 0.625, green starts at 0.35 and blue only above 0.8, so all
    // channels stay within 0..1. Example: -30 dB gives x = 0.5, r ≈ 0.84, g ≈ 0.30, b = 0.08.
    const double x = std::clamp((level + 60.0) / 60.0, 0.0, 1.0);
    r = 0.18 + 0.82 * std::min(1.0, x * 1.6);
    g = 0.10 + 0.85 * std::max(0.0, x - 0.35) / 0.65;
    b = 0.08 + 0.5 * std::max(0.0, x - 0.8) / 0.2;
}

// The mono mix of the samples.
std::vector<float> mono(const sound::Pcm& pcm) {
    // Averaging the channels, rather than summing them, keeps a full-scale multichannel signal
    // within -1..1.
    std::vector<float> out(pcm.frames());
    for (size_t i = 0; i < out.size(); ++i) {
        double sum = 0;
        for (int c = 0; c < pcm.channels; ++c) sum += pcm.samples[i * pcm.channels + c];
        out[i] = static_cast<float>(sum / pcm.channels);
    }
    return out;
}

void drawWaveform(cairo_t* cr, const std::vector<float>& samples) {
    cairo_set_source_rgb(cr, 1.0, 0.965, 0.9);
    cairo_rectangle(cr, 0, 0, kWidth, kWaveHeight);
    cairo_fill(cr);
    const double middle = kWaveHeight / 2.0;
    // The -1 dBFS lines that no sound may pass.
    cairo_set_source_rgb(cr, 0.85, 0.75, 0.65);
    cairo_set_line_width(cr, 1);
    // -1 dBFS is about 0.891 of full scale, so the lines sit about 31 px above and below the
    // middle of the 70 px strip.
    const double limit = std::pow(10.0, -1.0 / 20.0) * middle;
    for (double y : {middle - limit, middle + limit}) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, kWidth, y + 0.5);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.78, 0.39, 0.18);
    // Each column reads from its own start position and covers at least one sample; with fewer
    // samples than columns, neighbouring columns show the same sample. Because low and high start
    // at 0, every bar includes the centre line, and each bar is at least one pixel tall.
    const size_t perColumn = std::max<size_t>(1, samples.size() / kWidth);
    for (int x = 0; x < kWidth; ++x) {
        const size_t from = samples.size() * x / kWidth;
        const size_t to = std::min(samples.size(), from + perColumn);
        float low = 0, high = 0;
        for (size_t i = from; i < to; ++i) low = std::min(low, samples[i]), high = std::max(high, samples[i]);
        cairo_rectangle(cr, x, middle - high * middle, 1, std::max(1.0, (high - low) * middle));
    }
    cairo_fill(cr);
}

void drawSpectrogram(cairo_t* cr, const std::vector<float>& samples, int rate) {
    // Levels of every pixel first, so that the colours can follow the loudest of them.
    std::vector<double> levels(static_cast<size_t>(kWidth) * kSpectrumHeight);
    std::vector<std::complex<double>> bins(kFftSize);
    double loudest = -200;
    for (int x = 0; x < kWidth; ++x) {
        // Each column centres a Hann-windowed frame of kFftSize samples on its position. Samples
        // outside the file count as zero, so the first and last columns see half-empty frames.
        const size_t centre = samples.size() * x / kWidth;
        for (int i = 0; i < kFftSize; ++i) {
            const long at = static_cast<long>(centre) + i - kFftSize / 2;
            const double window = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979323846 * i / (kFftSize - 1));
            const double s = at >= 0 && at < static_cast<long>(samples.size()) ? samples[at] : 0.0;
            bins[i] = {s * window, 0.0};
        }
        fft(bins);
        for (int y = 0; y < kSpectrumHeight; ++y) {
            // Rows on a logarithmic scale of frequency, low at the bottom.
            const double hz =
                kLowestHz * std::pow(kHighestHz / kLowestHz, 1.0 - static_cast<double>(y) / kSpectrumHeight);
            // Each row takes the bin at or below its frequency, clamped away from DC and Nyquist.
            // For a 44100 Hz file the top row (12 kHz) reads bin 278 and the bottom row (about 64
            // Hz) reads bin 1.
            const int bin = std::clamp(static_cast<int>(hz * kFftSize / rate), 1, kFftSize / 2 - 1);
            // The 1e-9 keeps log10 finite, so an empty bin reads -180 dB instead of minus
            // infinity.
            const double level = 20.0 * std::log10(std::abs(bins[bin]) + 1e-9);
            levels[static_cast<size_t>(y) * kWidth + x] = level;
            loudest = std::max(loudest, level);
        }
    }
    // Pixels are written straight into the RGB24 surface as 0x00RRGGBB words, row by row using the
    // surface's stride. cairo requires a flush before touching its image data directly and
    // mark_dirty afterwards.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kSpectrumHeight);
    cairo_surface_flush(image);
    unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < kSpectrumHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            double r, g, b;
            // Levels are taken relative to the loudest pixel of this sound, so each spectrogram
            // spans its own 60 dB range and quiet sounds are not drawn dark.
            heat(levels[static_cast<size_t>(y) * kWidth + x] - loudest, r, g, b);
            uint32_t* pixel = reinterpret_cast<uint32_t*>(pixels + y * stride) + x;
            *pixel = (static_cast<uint32_t>(r * 255) << 16) | (static_cast<uint32_t>(g * 255) << 8) |
                     static_cast<uint32_t>(b * 255);
        }
    cairo_surface_mark_dirty(image);
    cairo_set_source_surface(cr, image, 0, kWaveHeight);
    cairo_paint(cr);
    cairo_surface_destroy(image);
}

// The result reports only whether the PNG was written; the drawing calls themselves are not
// checked.
bool drawPicture(const sound::Pcm& pcm, const std::string& path) {
    const std::vector<float> samples = mono(pcm);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kWaveHeight + kSpectrumHeight);
    cairo_t* cr = cairo_create(surface);
    drawWaveform(cr, samples);
    drawSpectrogram(cr, samples, pcm.rate);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

// A missing folder or a read error ends that folder's walk through the error code, with no
// message. Paths come back relative to root, with forward slashes and sorted, so the page order
// does not depend on directory order.
std::vector<std::string> soundFiles(const std::string& root) {
    std::vector<std::string> files;
    for (const char* folder : {"data/sounds", "data/music"}) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root + "/" + folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".ogg")
                files.push_back(fs::relative(it->path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// Writes one PNG per sound under OUT_DIR/sounds, then the page OUT_DIR/sounds.html. Returns 2 for
// bad usage; returns 1 when any file fails to read, decode or draw, or when the page cannot be
// written; otherwise returns 0. A file that cannot be read or decoded is reported and left off the
// page.
int runSoundReview(const std::vector<std::string>& a) {
    if (a.size() != 2) return std::fprintf(stderr, "usage: tumblewick-tool content sound-review ROOT OUT_DIR\n"), 2;
    const std::string& root = a[0];
    const std::string folder = a[1] + "/sounds";
    std::error_code ec;
    // An error here is not reported directly; a missing folder shows up later as failed PNG writes
    // and status 1.
    fs::create_directories(folder, ec);
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tumblewick sounds</title>\n"
        "<style>body{font-family:sans-serif;background:#f6ecd9;color:#3a2416}"
        "div{margin:10px 0;padding:8px;background:#fff8ec;border-radius:8px}"
        "img{display:block;margin-top:6px}</style></head><body>\n<h1>Tumblewick sounds</h1>\n"
        "<p>Waveform (the lines mark -1 dBFS) and spectrogram (60 Hz to 12 kHz, 60 dB below the loudest point) of "
        "every clip.</p>\n";
    int status = 0;
    for (const std::string& file : soundFiles(root)) {
        std::string text, error;
        sound::Pcm pcm;
        if (!readText(root + "/" + file, text) ||
            !sound::decodeOggVorbis(std::vector<uint8_t>(text.begin(), text.end()), pcm, error)) {
            std::fprintf(stderr, "%s: not a valid Ogg Vorbis file\n", file.c_str());
            status = 1;
            continue;
        }
        std::string picture = file;
        // Picture names flatten the relative path, so data/sounds/a/b.ogg becomes
        // data_sounds_a_b.png. Dropping the last four characters removes the .ogg extension that
        // soundFiles requires.
        std::replace(picture.begin(), picture.end(), '/', '_');
        picture = picture.substr(0, picture.size() - 4) + ".png";
        if (!drawPicture(pcm, folder + "/" + picture)) status = 1;
        const sound::Levels levels = sound::measureLevels(pcm);
        char line[160];
        std::snprintf(line, sizeof line, "%.2f s, %d ch, peak %.1f dBFS, RMS %.1f dBFS", pcm.seconds(), pcm.channels,
                      levels.peakDb, levels.rmsDb);
        // The audio source is given relative to OUT_DIR, so the page finds the files when it is
        // opened from there.
        const std::string relative = fs::relative(fs::path(root) / file, a[1], ec).generic_string();
        page += "<div><b>" + file + "</b> &mdash; " + line + "<br><audio controls preload=\"none\" src=\"" + relative +
                "\"></audio><img src=\"sounds/" + picture + "\" alt=\"" + file + "\"></div>\n";
    }
    page += "</body></html>\n";
    return writeText(a[1] + "/sounds.html", page) ? status : 1;
}

}  // namespace content
