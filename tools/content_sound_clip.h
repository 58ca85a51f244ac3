#pragma once
// Sound sources (content/sounds/**/*.snd): clips described as layers of oscillators, noise,
// FM, plucked strings and formant voices with their envelopes, pitch glides and filters, and
// note sequences played on named instruments. The language is described in content/sounds/README.md.
#include "content_sound_dsp.h"

#include <map>
#include <string>
#include <vector>

namespace sound {

enum class Source { Sine, Triangle, Saw, Square, Pulse, Noise, Pink, Fm, Voice, Pluck };

struct Layer {
    Source source = Source::Sine;
    double at = 0.0;   // start in the clip, seconds
    double dur = 0.2;  // length, seconds
    Contour pitch{440.0};
    Contour envelope;  // 0..1 over the layer's own time
    double gain = 1.0;
    Contour lowPass, highPass, bandPass;  // cutoffs in Hz; empty when unused
    double q = 0.707;
    double vibratoRate = 0.0, vibratoDepth = 0.0;  // Hz, semitones
    double tremoloRate = 0.0, tremoloDepth = 0.0;  // Hz, 0..1
    double width = 0.5;                            // pulse width
    double ratio = 1.0;                            // FM modulator / carrier
    Contour index{0.0};                            // FM modulation index
    std::vector<std::pair<double, char>> vowels;   // (time, letter) of a voice
    double voiceScale = 1.0;                       // formant shift (1 man, 1.17 woman)
    double breath = 0.05;                          // aspiration noise of a voice
    double decay = 1.0, brightness = 0.5;          // plucked string
    double drive = 0.0;                            // saturation
    double pan = 0.0;                              // -1 left .. 1 right (stereo renders)
    uint64_t seed = 1;
};

struct Clip {
    std::string name;
    std::string family;
    std::vector<Layer> layers;
    double tail = 0.05;     // silence after the last layer
    double loopLength = 0;  // above 0: the clip loops seamlessly with this length
    int line = 0;           // where the clip starts in its source
};

struct SoundFile {
    std::vector<Clip> clips;
};

// Parses a source; false with "line N: ..." in error.
bool parseSoundFile(const std::string& text, SoundFile& out, std::string& error);

// Adds one layer into a buffer (interleaved with `channels` channels) at its start time.
void renderLayer(const Layer& layer, std::vector<float>& buffer, int channels);
// The clip's samples (mono): layers mixed, low rumble and offset removed, loops closed, ends
// faded.
std::vector<float> renderClip(const Clip& clip);

// Loudness in dB of the loudest 0.3 s of the samples (shorter sounds count as padded with
// silence), weighted against the lowest frequencies as the ear is.
double momentaryLoudness(const std::vector<float>& samples, int channels);

}  // namespace sound
