#pragma once
// Ogg Vorbis through libvorbis: the content builder encodes its rendered sounds, and the review
// and "sound info" commands decode them again to measure them.
#include <cstdint>
#include <string>
#include <vector>

namespace sound {

// Interleaved samples in -1..1.
struct Pcm {
    int channels = 1;
    int rate = 44100;
    std::vector<float> samples;
    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

// Encodes at the given quality (-0.1 .. 1.0). The stream serial number is fixed, so the same
// samples always give the same bytes.
bool encodeOggVorbis(const Pcm& pcm, float quality, std::vector<uint8_t>& out, std::string& error);
// Decodes a whole file; false (with the reason) when it is not a valid Ogg Vorbis file.
bool decodeOggVorbis(const std::vector<uint8_t>& bytes, Pcm& out, std::string& error);
// The peak of a file's decoded samples in dBFS, without keeping them.
bool decodedPeakDb(const std::vector<uint8_t>& bytes, double& peakDb, std::string& error);

// Peak and RMS over all channels, in dB relative to full scale (-inf for silence).
struct Levels {
    double peakDb = 0.0;
    double rmsDb = 0.0;
};
Levels measureLevels(const Pcm& pcm);
double toDb(double amplitude);

}  // namespace sound
