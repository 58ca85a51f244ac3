/*
 * Implements the synthesiser primitives declared in the header: a xorshift random generator, a
 * table-driven sine, an FNV-1a text hash, breakpoint contours, a state-variable filter, polyBLEP
 * oscillators, a Karplus-Strong pluck, vowel formants and note-name parsing. Oscillator, Filter
 * and Pluck each keep their own state and advance one sample per call at kRate, so every voice
 * needs its own instance. Pluck takes its initial burst from the Random it is handed, so its
 * output depends on that generator's state. The only data shared between calls is read-only: the
 * sine table and the vowel table.
 */
#include "content_sound_dsp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sound {

// Three xorshift steps scramble the state, which never becomes zero because the constructor
// replaces a zero seed. The multiply only mixes the returned value and does not change the state
// sequence.
uint64_t Random::nextBits() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

namespace {
constexpr int kSineTableSize = 4096;

struct SineTable {
    // One extra entry, equal to sin(2 pi), lets interpolation at the last index read index + 1
    // without wrapping.
    double values[kSineTableSize + 1];
    SineTable() {
        for (int i = 0; i <= kSineTableSize; ++i) values[i] = std::sin(2.0 * kPi * i / kSineTableSize);
    }
};
const SineTable kSine;
}  // namespace

double sineOfCycles(double cycles) {
    // The fraction is taken with floor, so negative inputs wrap as well: -0.25 cycles becomes
    // 0.75, position 3072, which gives -1.
    const double position = (cycles - std::floor(cycles)) * kSineTableSize;
    const int index = static_cast<int>(position);
    const double f = position - index;
    return kSine.values[index] + (kSine.values[index + 1] - kSine.values[index]) * f;
}

uint64_t hashText(const std::string& text) {
    // FNV-1a: start from the offset basis, then xor in each byte before multiplying by the prime.
    // The same text therefore yields the same seed on every platform.
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

double Contour::at(double time) const {
    if (points_.empty()) return 0.0;
    // Times at or beyond either end hold that end's value, so a one-point contour is a constant.
    if (time <= points_.front().time) return points_.front().value;
    if (time >= points_.back().time) return points_.back().value;
    // upper_bound assumes the points are sorted by time, and add does not sort them. The two
    // checks above ensure the result is neither the first point nor end, so next - 1 is valid.
    auto next =
        std::upper_bound(points_.begin(), points_.end(), time, [](double t, const Point& p) { return t < p.time; });
    const Point& b = *next;
    const Point& a = *(next - 1);
    const double span = b.time - a.time;
    const double f = span > 0 ? (time - a.time) / span : 1.0;
    // The exponential curve keeps an even pitch glide: from 220 to 440 Hz at f = 0.5 it gives
    // 311.1 Hz rather than 330. A zero or negative end falls back to a straight line.
    if (exponential && a.value > 0 && b.value > 0) return a.value * std::pow(b.value / a.value, f);
    return a.value + (b.value - a.value) * f;
}

void Contour::scale(double factor) {
    for (Point& p : points_) p.value *= factor;
}

void Contour::shift(double seconds) {
    for (Point& p : points_) p.time += seconds;
}

void Filter::set(Type type, double cutoffHz, double q) {
    type_ = type;
    if (type == Type::None) return;
    // The cutoff is clamped to 10 Hz to 19845 Hz because tan(pi fc / rate) grows without bound
    // near Nyquist. q is kept at 0.1 or above so that k = 1/q stays finite.
    cutoffHz = std::clamp(cutoffHz, 10.0, kRate * 0.45);
    q = std::max(q, 0.1);
    // Coefficients are recomputed only when cutoff or q changes, and the integrator states are
    // kept, so a cutoff moved every sample does not reset the filter. The initial -1 forces the
    // first computation. Example: 1000 Hz with q 0.707 gives g ≈ 0.0714 and k ≈ 1.414.
    if (cutoffHz == lastCutoff_ && q == lastQ_) return;
    lastCutoff_ = cutoffHz;
    lastQ_ = q;
    g_ = std::tan(kPi * cutoffHz / kRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

double Filter::process(double x) {
    if (type_ == Type::None) return x;
    // One trapezoidal step of two integrators: v1 is the band-pass output and v2 the low-pass
    // output, and each state becomes 2v minus its old value. The high-pass is the input minus the
    // damped band and the low.
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (type_) {
        case Type::LowPass: return v2;
        case Type::BandPass: return k_ * v1;  // unity gain at the centre
        case Type::HighPass: return x - k_ * v1 - v2;
        case Type::None: break;
    }
    return x;
}

namespace {
// The correction that removes the aliasing step of a jump at phase 0.
double polyBlep(double t, double dt) {
    // Just after the jump (t = 0) the correction is -1 and it rises to 0 one step later; just
    // before the wrap it falls from +1 toward 0. Elsewhere it is 0, so each edge is smoothed over
    // two samples.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

double Oscillator::next(Wave wave, double frequency, double width) {
    // The phase step is capped at 0.49 cycles, which is about 21.6 kHz; a negative frequency gives
    // a step of 0 and freezes the phase.
    const double dt = std::clamp(frequency / kRate, 0.0, 0.49);
    double out = 0.0;
    switch (wave) {
        case Wave::Sine: out = sineOfCycles(phase_); break;
        case Wave::Saw: out = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt); break;
        case Wave::Square:
        case Wave::Pulse: {
            // Width is clamped to 0.05..0.95 so the two edges never meet. The rising edge at phase
            // 0 adds the correction, and the falling edge at w subtracts it, measured on the phase
            // shifted by w.
            const double w = wave == Wave::Square ? 0.5 : std::clamp(width, 0.05, 0.95);
            out = phase_ < w ? 1.0 : -1.0;
            out += polyBlep(phase_, dt);
            double shifted = phase_ - w;
            if (shifted < 0) shifted += 1.0;
            out -= polyBlep(shifted, dt);
            break;
        }
        case Wave::Triangle: {
            // A leaky integral of the band-limited square.
            double square = phase_ < 0.5 ? 1.0 : -1.0;
            square += polyBlep(phase_, dt);
            double shifted = phase_ + 0.5;
            if (shifted >= 1.0) shifted -= 1.0;
            square -= polyBlep(shifted, dt);
            // Adding 4·dt per sample over the half period of 0.5/dt samples makes a swing of
            // exactly 2, from -1 to 1. The leak of 0.05·dt per sample stops DC from building up in
            // the integral.
            triangleState_ = dt * square * 4.0 + (1.0 - dt * 0.05) * triangleState_;
            out = triangleState_;
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
}

Pluck::Pluck(double frequency, double brightness, double decaySeconds, Random& random) {
    // The frequency is clamped to 20..4000 Hz, which keeps the loop at about 11 samples or more.
    frequency = std::clamp(frequency, 20.0, 4000.0);
    brightness = std::clamp(brightness, 0.0, 1.0);
    blend_ = 0.5 + 0.45 * brightness;  // weight of the newest sample in the loop's lowpass
    // The loop delays by the line, the lowpass (1 - blend at low frequencies) and an allpass
    // that takes the fraction, kept between 0.1 and 1.1 samples where it is well behaved.
    const double period = kRate / frequency;
    // Example: 440 Hz with brightness 0.5 gives period 100.23, blend 0.725, rest 99.95, whole 99,
    // fraction 0.95 and allpass coefficient about 0.025.
    const double rest = period - (1.0 - blend_);
    const double whole = std::floor(rest - 0.1);
    const double fraction = rest - whole;
    allpassCoefficient_ = (1.0 - fraction) / (1.0 + fraction);
    line_.resize(static_cast<size_t>(std::max(2.0, whole)));
    // Feedback is set so that after decaySeconds × frequency trips round the loop the level has
    // fallen to 0.001, which is -60 dB; the decay is floored at 0.01 s.
    feedback_ = std::pow(0.001, 1.0 / (std::max(decaySeconds, 0.01) * frequency));
    // A darker pluck starts from a smoothed burst.
    double smooth = 0.0;
    // keep runs from 0 at brightness 1, which leaves a white burst, up to 0.9 at brightness 0,
    // which gives a heavily smoothed burst.
    const double keep = 0.9 * (1.0 - brightness);
    for (double& s : line_) {
        smooth = keep * smooth + (1.0 - keep) * random.bipolar();
        s = smooth;
    }
    // Removing the mean stops a constant offset from circulating in the loop; the burst is then
    // normalised to a peak of 1. peak starts at 1e-9 so the division can never be by zero.
    double mean = 0.0;
    for (double s : line_) mean += s;
    mean /= static_cast<double>(line_.size());
    double peak = 1e-9;
    for (double& s : line_) {
        s -= mean;
        peak = std::max(peak, std::fabs(s));
    }
    for (double& s : line_) s /= peak;
}

double Pluck::next() {
    // Returns the stored sample. The two-tap lowpass, the first-order allpass and the feedback are
    // applied, and the result is written back into the same slot, so it comes out again one loop
    // later.
    const double current = line_[position_];
    const double smoothed = blend_ * current + (1.0 - blend_) * last_;
    last_ = current;
    const double shifted = allpassCoefficient_ * smoothed + allpassIn_ - allpassCoefficient_ * allpassOut_;
    allpassIn_ = smoothed;
    allpassOut_ = shifted;
    line_[position_] = shifted * feedback_;
    position_ = position_ + 1 == line_.size() ? 0 : position_ + 1;
    return current;
}

bool vowelFormants(char letter, double scale, Formants& out) {
    // Adult male formants; the gains fall with frequency as in speech.
    static const struct {
        char letter;
        Formants f;
    } kVowels[] = {
        {'a', {{730, 1090, 2440, 3400}, {90, 110, 160, 250}, {1.0, 0.50, 0.25, 0.10}}},
        {'e', {{530, 1840, 2480, 3500}, {70, 100, 160, 250}, {1.0, 0.45, 0.30, 0.10}}},
        {'i', {{290, 2250, 2890, 3600}, {50, 100, 160, 250}, {1.0, 0.25, 0.25, 0.10}}},
        {'o', {{570, 840, 2410, 3300}, {70, 90, 160, 250}, {1.0, 0.60, 0.12, 0.06}}},
        {'u', {{320, 870, 2250, 3200}, {50, 90, 160, 250}, {1.0, 0.35, 0.06, 0.03}}},
        {'m', {{250, 1200, 2300, 3300}, {60, 300, 300, 300}, {1.0, 0.04, 0.02, 0.01}}},
        {'n', {{280, 1500, 2500, 3400}, {60, 300, 300, 300}, {1.0, 0.06, 0.03, 0.01}}},
        {'l', {{360, 1300, 2700, 3400}, {60, 150, 200, 250}, {1.0, 0.15, 0.08, 0.03}}},
        {'w', {{300, 700, 2200, 3200}, {50, 80, 160, 250}, {1.0, 0.25, 0.04, 0.02}}},
        {'b', {{250, 800, 2200, 3200}, {60, 100, 200, 250}, {0.3, 0.05, 0.02, 0.01}}},
        {'d', {{300, 1700, 2600, 3300}, {60, 120, 200, 250}, {0.3, 0.08, 0.04, 0.02}}},
        {'h', {{600, 1400, 2500, 3500}, {200, 250, 300, 350}, {0.3, 0.2, 0.15, 0.1}}},
    };
    // A linear search of the table. Frequencies scale by `scale` and bandwidths by its square
    // root, so at 1.17 the 'a' first formant moves from 730 to 854 Hz and its bandwidth from 90 to
    // about 97 Hz.
    for (const auto& v : kVowels)
        if (v.letter == letter) {
            out = v.f;
            for (double& f : out.frequency) f *= scale;
            for (double& b : out.bandwidth) b *= std::sqrt(scale);
            return true;
        }
    return false;
}

Formants blendFormants(const Formants& a, const Formants& b, double amount) {
    Formants out;
    for (int i = 0; i < 4; ++i) {
        out.frequency[i] = a.frequency[i] + (b.frequency[i] - a.frequency[i]) * amount;
        out.bandwidth[i] = a.bandwidth[i] + (b.bandwidth[i] - a.bandwidth[i]) * amount;
        out.gain[i] = a.gain[i] + (b.gain[i] - a.gain[i]) * amount;
    }
    return out;
}

bool parseFrequency(const std::string& text, double& hz) {
    if (text.empty()) return false;
    // Text starting with a digit or '.' is read as Hz: the whole text must be consumed and the
    // value must be positive, so "440" parses while "440Hz" and "0" fail.
    if ((text[0] >= '0' && text[0] <= '9') || text[0] == '.') {
        char* end = nullptr;
        hz = std::strtod(text.c_str(), &end);
        return end && *end == '\0' && hz > 0;
    }
    // Semitones above C, indexed by the letter minus 'A'; each following '#' or 'b' moves the
    // pitch by one semitone.
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char name = text[0];
    if (name < 'A' || name > 'G') return false;
    int semitone = kSemitones[name - 'A'];
    size_t i = 1;
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
    if (i >= text.size()) return false;
    char* end = nullptr;
    const long octave = std::strtol(text.c_str() + i, &end, 10);
    if (!end || *end != '\0' || octave < 0 || octave > 9) return false;
    // The MIDI number 69 is A4. For example, F#5 gives 12 × 6 + 6 = 78, and 440 × 2^(9/12) ≈ 740
    // Hz.
    const int midi = static_cast<int>(12 * (octave + 1) + semitone);
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

}  // namespace sound
