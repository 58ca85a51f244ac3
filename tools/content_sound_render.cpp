/*
 * Renders a clip's layers into one mono sample buffer and measures how loud a buffer sounds.
 * renderClip sizes a zeroed buffer from the latest layer end plus the tail, or from the loop
 * length. It mixes every layer into that buffer with renderLayer and removes DC. It then either
 * crossfades the overhang past a loop's end onto its start, or fades the last hundredth of a
 * second out. renderLayer takes each sample from the source its layer names, shapes it with drive
 * and up to three filters, and scales it by control values computed once per step and interpolated
 * in between.
 */
#include "content_sound_clip.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sound {
namespace {

// Control values (pitch, envelope, cutoffs) are computed every this many samples and joined
// by straight lines in between.
constexpr int kControlStep = 32;
// About 4 ms worth of samples, not necessarily whole. A layer's level starts to fade once fewer
// than this many samples remain; with kRate at 48000 that is 192 samples.
constexpr double kEndFadeSamples = 0.004 * kRate;

// Pink noise from white (Paul Kellet's economy filter).
struct PinkNoise {
    double b0 = 0, b1 = 0, b2 = 0;
    // Each call advances three one-pole states fed by the same white sample, then scales their sum
    // plus a direct share of the input. The state carries over between calls, so one instance must
    // serve one continuous stream.
    double next(double white) {
        b0 = 0.99765 * b0 + white * 0.0990460;
        b1 = 0.96300 * b1 + white * 0.2965164;
        b2 = 0.57000 * b2 + white * 1.0526913;
        return (b0 + b1 + b2 + white * 0.1848) * 0.18;
    }
};

// A voice: a buzzing glottal source with breath, shaped by four formant filters that move
// from vowel to vowel.
class VoiceSource {
public:
    VoiceSource(const Layer& layer) : layer_(layer) {}
    // Every kControlStep calls, the formants for the current time are reloaded into the four
    // band-pass filters, with Q taken as centre frequency over bandwidth. countdown_ starts at 0,
    // so the first call sets the filters before any sample passes through them. The darkened saw
    // plus breath noise then runs through all four filters in parallel, each weighted by its
    // formant gain.
    double next(double frequency, double time, Random& random) {
        if (--countdown_ <= 0) {
            countdown_ = kControlStep;
            const Formants f = formantsAt(time);
            for (int i = 0; i < 4; ++i) {
                filters_[i].set(Filter::Type::BandPass, f.frequency[i], f.frequency[i] / f.bandwidth[i]);
                gains_[i] = f.gain[i];
            }
        }
        const double buzz = oscillator_.next(Wave::Saw, frequency);
        tilt_ += 0.35 * (buzz - tilt_);  // the glottal pulse is darker than a saw
        const double source = tilt_ + layer_.breath * random.bipolar();
        double out = 0;
        for (int i = 0; i < 4; ++i) out += gains_[i] * filters_[i].process(source);
        return out * 2.0;
    }

private:
    // Finds the last vowel point at or before the given time and blends toward the next one.
    // Before the first point or after the last, the nearest vowel holds; with no points the vowel
    // 'a' is used. Example: points (0,'a') and (0.2,'o') at time 0.05 give a weight of 0.25 toward
    // 'o'. The scan assumes the points are in time order.
    Formants formantsAt(double time) const {
        Formants a, b;
        const auto& v = layer_.vowels;
        if (v.empty()) {
            vowelFormants('a', layer_.voiceScale, a);
            return a;
        }
        size_t i = 0;
        while (i + 1 < v.size() && v[i + 1].first <= time) ++i;
        vowelFormants(v[i].second, layer_.voiceScale, a);
        if (i + 1 >= v.size() || time <= v[i].first) return a;
        vowelFormants(v[i + 1].second, layer_.voiceScale, b);
        const double span = v[i + 1].first - v[i].first;
        return blendFormants(a, b, span > 0 ? (time - v[i].first) / span : 1.0);
    }

    // Only a reference is held, so the Layer must outlive this source.
    const Layer& layer_;
    Oscillator oscillator_;
    Filter filters_[4];
    double gains_[4] = {};
    double tilt_ = 0;
    // Counts down to the next formant update; its starting value of 0 forces an update on the
    // first sample.
    int countdown_ = 0;
};

// Sources without a waveform of their own (noise, pink, FM, voice, pluck) map to sine, but
// renderLayer never sends them to the oscillator.
Wave waveOf(Source s) {
    switch (s) {
        case Source::Triangle: return Wave::Triangle;
        case Source::Saw: return Wave::Saw;
        case Source::Square: return Wave::Square;
        case Source::Pulse: return Wave::Pulse;
        default: return Wave::Sine;
    }
}

// Removes any offset and the rumble below about 20 Hz.
void blockDc(std::vector<float>& samples, int channels) {
    for (int c = 0; c < channels; ++c) {
        double x1 = 0, y1 = 0;
        for (size_t i = c; i < samples.size(); i += channels) {
            const double y = samples[i] - x1 + 0.997 * y1;
            x1 = samples[i];
            y1 = y;
            samples[i] = static_cast<float>(y);
        }
    }
}

}  // namespace

// Adds to the buffer rather than overwriting it, starting at frame round(at·kRate) and running for
// round(dur·kRate) frames or until the buffer ends, so several layers mix into one buffer. A layer
// that starts past the end adds nothing. Each call seeds its own Random from layer.seed, so a
// layer sounds the same every time it is rendered.
void renderLayer(const Layer& layer, std::vector<float>& buffer, int channels) {
    const size_t start = static_cast<size_t>(std::llround(layer.at * kRate));
    const size_t count = static_cast<size_t>(std::llround(layer.dur * kRate));
    const size_t frames = buffer.size() / channels;
    if (start >= frames) return;
    Random random(layer.seed);
    Oscillator oscillator;
    PinkNoise pink;
    VoiceSource voice(layer);
    double carrier = 0, modulator = 0;
    std::unique_ptr<Pluck> pluck;
    // The plucked string is built once from the pitch contour's first value, so later pitch
    // movement does not reach it.
    if (layer.source == Source::Pluck)
        pluck = std::make_unique<Pluck>(layer.pitch.first(), layer.brightness, layer.decay, random);
    Filter low, high, band;
    const Wave wave = waveOf(layer.source);
    // Equal-power pan: pan -1 gives left 1 and right 0, and pan 0 gives sqrt(0.5) to both. For pan
    // in -1..1, left² + right² stays at 1.
    const double left = channels == 2 ? std::sqrt(0.5 * (1.0 - layer.pan)) : 1.0;
    const double right = channels == 2 ? std::sqrt(0.5 * (1.0 + layer.pan)) : 1.0;

    // Control values (pitch with vibrato, amplitude with tremolo, FM index) at the ends of each
    // control step, joined by straight lines; the filters move once a step.
    struct Control {
        double frequency, amplitude, index;
    };
    auto controlAt = [&](double t) {
        // The envelope is multiplied by layer.gain, which readLayer and Instruments::note have
        // already scaled by their dB gains.
        Control c{layer.pitch.at(t), layer.envelope.at(t) * layer.gain, layer.index.at(t)};
        // Vibrato depth is in semitones: a depth of 0.5 swings the frequency by a factor of
        // 2^(±0.5/12), about ±2.9%.
        if (layer.vibratoDepth > 0)
            c.frequency *= std::pow(2.0, layer.vibratoDepth / 12.0 * std::sin(2.0 * kPi * layer.vibratoRate * t));
        // Tremolo only lowers the level. At depth 0.3 the amplitude moves between full and 0.7 of
        // full, reaching 0.7 halfway through each cycle.
        if (layer.tremoloDepth > 0)
            c.amplitude *= 1.0 - layer.tremoloDepth * (0.5 - 0.5 * std::cos(2.0 * kPi * layer.tremoloRate * t));
        return c;
    };
    auto moveFilters = [&](double t) {
        if (!layer.lowPass.empty()) low.set(Filter::Type::LowPass, layer.lowPass.at(t), layer.q);
        if (!layer.highPass.empty()) high.set(Filter::Type::HighPass, layer.highPass.at(t), layer.q);
        if (!layer.bandPass.empty()) band.set(Filter::Type::BandPass, layer.bandPass.at(t), layer.q);
    };
    Control from{}, to{};
    // Dividing by tanh(drive) keeps an input of 1 at 1 after saturation. With drive 2, an input of
    // 0.5 becomes tanh(1)/tanh(2), about 0.79.
    const double driveNormal = layer.drive > 0 ? std::tanh(layer.drive) : 1.0;
    for (size_t i = 0; i < count && start + i < frames; ++i) {
        const size_t step = i % kControlStep;
        // Both ends of the step are computed afresh at each step start. The value at the end of
        // one step therefore equals the value at the start of the next, so the lines join without
        // jumps.
        if (step == 0) {
            const double t = static_cast<double>(i) / kRate;
            from = controlAt(t);
            to = controlAt(static_cast<double>(i + kControlStep) / kRate);
            moveFilters(t);
        }
        const double f = static_cast<double>(step) / kControlStep;
        const double frequency = from.frequency + (to.frequency - from.frequency) * f;
        // The last few milliseconds fade, so that a layer cut while it sounds does not click.
        const double ending = std::min(1.0, static_cast<double>(count - i) / kEndFadeSamples);
        const double amplitude = (from.amplitude + (to.amplitude - from.amplitude) * f) * ending;
        const double time = static_cast<double>(i) / kRate;
        double x = 0;
        switch (layer.source) {
            case Source::Noise: x = random.bipolar(); break;
            case Source::Pink: x = pink.next(random.bipolar()); break;
            case Source::Fm: {
                const double index = from.index + (to.index - from.index) * f;
                x = sineOfCycles(carrier + index * sineOfCycles(modulator) / (2.0 * kPi));
                // Carrier and modulator are phases in cycles. Each advances by its frequency over
                // kRate (the modulator's frequency times layer.ratio) and is wrapped to 0..1, so
                // the phases keep their precision over long layers. The modulator's output, scaled
                // by index/2π, shifts the carrier's phase.
                carrier += frequency / kRate;
                modulator += frequency * layer.ratio / kRate;
                carrier -= std::floor(carrier);
                modulator -= std::floor(modulator);
                break;
            }
            case Source::Voice: x = voice.next(frequency, time, random); break;
            case Source::Pluck: x = pluck->next(); break;
            default: x = oscillator.next(wave, frequency, layer.width); break;
        }
        // Saturation comes before the filters, so the filters also shape the harmonics it adds.
        if (layer.drive > 0) x = std::tanh(x * layer.drive) / driveNormal;
        if (!layer.highPass.empty()) x = high.process(x);
        if (!layer.lowPass.empty()) x = low.process(x);
        if (!layer.bandPass.empty()) x = band.process(x);
        const double y = x * amplitude;
        if (channels == 1) {
            buffer[start + i] += static_cast<float>(y);
        } else {
            buffer[(start + i) * 2] += static_cast<float>(y * left);
            buffer[(start + i) * 2 + 1] += static_cast<float>(y * right);
        }
    }
}

// Length is the loop length when a loop is set, otherwise the latest layer end plus the tail.
// Example: layers ending at 1.2 s with a tail of 0.3 give 1.5 s. A 2 s loop renders 2.25 s,
// including a 0.25 s fade past its end, and keeps 2 s.
std::vector<float> renderClip(const Clip& clip) {
    double end = 0;
    for (const Layer& layer : clip.layers) end = std::max(end, layer.at + layer.dur);
    const double length = clip.loopLength > 0 ? clip.loopLength : end + clip.tail;
    // A loop renders past its end so that the overhang can be laid over its start.
    const double fade = clip.loopLength > 0 ? std::min(0.25, clip.loopLength / 4) : 0.0;
    // The buffer always reaches the last layer's end, even past a loop. Only the part inside the
    // fade is laid back over the start; the rest is cut.
    const size_t frames = static_cast<size_t>(std::llround(std::max(length + fade, end) * kRate));
    std::vector<float> samples(frames, 0.0f);
    for (const Layer& layer : clip.layers) renderLayer(layer, samples, 1);
    blockDc(samples, 1);
    const size_t keep = static_cast<size_t>(std::llround(length * kRate));
    if (clip.loopLength > 0) {
        const size_t overlap = static_cast<size_t>(std::llround(fade * kRate));
        // Equal-power crossfade over the first overlap samples: the start rises as a sine while
        // the overhang past the loop end falls as a cosine. At i = 0 the first sample becomes the
        // sample right after the end, so the loop wraps without a jump.
        for (size_t i = 0; i < overlap && keep + i < samples.size(); ++i) {
            const double w = static_cast<double>(i) / overlap;
            samples[i] =
                static_cast<float>(samples[i] * std::sin(0.5 * kPi * w) + samples[keep + i] * std::cos(0.5 * kPi * w));
        }
        samples.resize(keep);
        return samples;
    }
    samples.resize(keep);
    // The last hundredth of a second, or the whole clip if it is shorter, ramps linearly to zero;
    // the final sample is multiplied by 0.
    const size_t fadeOut = std::min<size_t>(samples.size(), kRate / 100);
    for (size_t i = 0; i < fadeOut; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
    return samples;
}

// Returns the loudest mean-square power over any 0.3 s window of the weighted signal, in dB
// (10·log10), or -200 for silence. Power is averaged across channels, with one weighting filter
// per channel, so at most two channels are supported. Windows near the start that hold fewer than
// 15 blocks are still divided by the full window length.
double momentaryLoudness(const std::vector<float>& samples, int channels) {
    // A gentle high-pass (second order at 100 Hz) stands in for the ear's weak bass.
    Filter weighting[2];
    for (Filter& f : weighting) f.set(Filter::Type::HighPass, 100.0, 0.707);
    // Energy in blocks of 20 ms; a window is 15 blocks (0.3 s), moved a block at a time.
    constexpr size_t kBlock = kRate / 50;
    constexpr size_t kWindowBlocks = 15;
    const size_t frames = samples.size() / channels;
    // The block count is rounded up, so a partial last block still counts.
    std::vector<double> blocks((frames + kBlock - 1) / kBlock, 0.0);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const double y = weighting[c].process(samples[i * channels + c]);
            blocks[i / kBlock] += y * y / channels;
        }
    double loudest = 0, window = 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        window += blocks[b];
        if (b >= kWindowBlocks) window -= blocks[b - kWindowBlocks];
        loudest = std::max(loudest, window / (kBlock * kWindowBlocks));
    }
    return loudest > 0 ? 10.0 * std::log10(loudest) : -200.0;
}

}  // namespace sound
