#pragma once
// How loud the built sounds are: every family of effects has one loudness, so that a click
// sits beside a click and a voice beside a voice; the music sits below the effects; nothing
// peaks above -1 dBFS once encoded.
#include "content_sound_ogg.h"

#include <string>
#include <vector>

namespace sound {

inline constexpr double kPeakLimitDb = -1.0;
// Peaks are held a little lower before encoding, which moves them slightly.
inline constexpr double kPeakBeforeEncodingDb = -1.6;

// The loudness (momentaryLoudness) of a family in dB; false for an unknown family.
bool familyLoudness(const std::string& family, double& db);
std::string familyNames();

// Scales the samples to the loudness, then holds the peaks under the limit with a gentle
// limiter. Returns the deepest gain dip in dB that the limiter needed (0 when none).
double levelSamples(std::vector<float>& samples, int channels, double loudnessDb);

// Encodes and checks the decoded peak, lowering and encoding again while it is above the limit.
bool encodeWithinPeak(Pcm& pcm, float quality, std::vector<uint8_t>& out, std::string& error);

}  // namespace sound
