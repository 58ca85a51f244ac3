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

// Named lists of layers that notes play, shared by clips and songs.
class Instruments {
public:
    // Begins (or begins again) an instrument without layers.
    void start(const std::string& name);
    // Adds a "layer SOURCE key=value..." line; false with the reason.
    bool addLayer(const std::string& name, const std::vector<std::string>& words, std::string& error);
    bool has(const std::string& name) const { return layers_.count(name) != 0; }
    // Appends the layers of one note. `pitch` is a note, a frequency or a glide ("E4>G4"),
    // `vowels` are for voices (may be empty); start and length in seconds.
    bool note(const std::string& name, const std::string& pitch, const std::string& vowels, double start, double length,
              double gainDb, double transpose, Random& random, std::vector<Layer>& out, std::string& error) const;

private:
    std::map<std::string, std::vector<std::vector<std::string>>> layers_;
};

// Helpers for the source texts.
std::vector<std::string> splitText(const std::string& text, char separator);
// The words of a line without its comment.
std::vector<std::string> splitWords(const std::string& line);
// A line without its comment: '#' at the start or after white space ("F#4" is a note).
std::string withoutComment(const std::string& line);
bool parseNumber(const std::string& text, double& value);

// Adds one layer into a buffer (interleaved with `channels` channels) at its start time.
void renderLayer(const Layer& layer, std::vector<float>& buffer, int channels);
// The clip's samples (mono): layers mixed, low rumble and offset removed, loops closed, ends
// faded.
std::vector<float> renderClip(const Clip& clip);

// Loudness in dB of the loudest 0.3 s of the samples (shorter sounds count as padded with
// silence), weighted against the lowest frequencies as the ear is.
double momentaryLoudness(const std::vector<float>& samples, int channels);

}  // namespace sound
