#include "content_sound_levels.h"

#include "content_sound_clip.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sound {
namespace {
const std::map<std::string, double>& families() {
    static const std::map<std::string, double> kFamilies = {
        {"interface", -24.0},  // clicks, hovers, whooshes: short and light
        {"jingle", -17.0},     // fanfares and the results of a day
        {"voice", -19.0},      // the guests' and the waiter's voices
        {"action", -20.0},     // plates, glasses, paper, bells of the service
        {"ambience", -22.0},   // the kitchen's sizzle, the car's engine
        {"music", -26.0},      // the two tracks, under every effect family
    };
    return kFamilies;
}

double peakOf(const std::vector<float>& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

void scale(std::vector<float>& samples, double gain) {
    for (float& s : samples) s = static_cast<float>(s * gain);
}
}  // namespace

bool familyLoudness(const std::string& family, double& db) {
    auto it = families().find(family);
    if (it == families().end()) return false;
    db = it->second;
    return true;
}

std::string familyNames() {
    std::string names;
    for (const auto& [name, db] : families()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// A gentle limiter: the gain dips around each peak that would pass the limit, falling within
// about 2 ms before it and recovering over about 60 ms after, so that short transients (a click,
// a bite) do not pull the whole clip down. Returns the deepest dip in dB.
double limitPeaks(std::vector<float>& samples, int channels, double limit) {
    const size_t frames = samples.size() / channels;
    // The gain each frame needs, then held back in time (the attack) and forward (the release).
    std::vector<float> gain(frames, 1.0f);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const double level = std::fabs(samples[i * channels + c]);
            if (level > limit) gain[i] = std::min(gain[i], static_cast<float>(limit / level));
        }
    const double release = 1.0 - std::exp(-1.0 / (0.06 * 44100.0));
    const double attack = 1.0 - std::exp(-1.0 / (0.002 * 44100.0));
    for (size_t i = frames; i-- > 1;)
        gain[i - 1] = std::min(gain[i - 1], static_cast<float>(gain[i] + (1.0 - gain[i]) * attack));
    double deepest = 1.0, held = 1.0;
    for (size_t i = 0; i < frames; ++i) {
        held = std::min(static_cast<double>(gain[i]), held + (1.0 - held) * release);
        deepest = std::min(deepest, held);
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] = static_cast<float>(samples[i * channels + c] * held);
    }
    return -toDb(deepest);
}

double levelSamples(std::vector<float>& samples, int channels, double loudnessDb) {
    const double limit = std::pow(10.0, kPeakBeforeEncodingDb / 20.0);
    double deepest = 0;
    // Limiting lowers the loudness a little when the peaks carry much of it: level again.
    for (int pass = 0; pass < 4; ++pass) {
        const double now = momentaryLoudness(samples, channels);
        if (now < -150) return 0;
        scale(samples, std::pow(10.0, (loudnessDb - now) / 20.0));
        if (peakOf(samples) <= limit) break;
        deepest = std::max(deepest, limitPeaks(samples, channels, limit));
    }
    // The dips meet where they overlap; a last scale catches what they left over.
    const double peakDb = toDb(peakOf(samples));
    if (peakDb > kPeakBeforeEncodingDb) scale(samples, std::pow(10.0, (kPeakBeforeEncodingDb - peakDb) / 20.0));
    return deepest;
}

bool encodeWithinPeak(Pcm& pcm, float quality, std::vector<uint8_t>& out, std::string& error) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!encodeOggVorbis(pcm, quality, out, error)) return false;
        double peakDb = 0;
        if (!decodedPeakDb(out, peakDb, error)) return false;
        if (peakDb <= kPeakLimitDb - 0.05) return true;
        scale(pcm.samples, std::pow(10.0, (kPeakLimitDb - 0.3 - peakDb) / 20.0));
    }
    error = "the encoded peak stays above " + std::to_string(kPeakLimitDb) + " dBFS";
    return false;
}

}  // namespace sound
