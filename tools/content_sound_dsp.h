#pragma once
// The synthesiser's building blocks: a seeded random source, values that move over time,
// band-limited oscillators, a modulatable filter, a plucked string and the formants of a voice.
// Everything is deterministic: the same parameters and seed give the same samples.
#include <cstdint>
#include <string>
#include <vector>

namespace sound {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

// xorshift64*: small, fast and the same everywhere.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t nextBits();
    double uniform() { return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; }                                               // [-1, 1)
    double range(double low, double high) { return low + (high - low) * uniform(); }

private:
    uint64_t state_;
};

// sin(2 pi x) for x in cycles, from a table: far quicker than std::sin and within 1e-6 of it.
double sineOfCycles(double cycles);

// A stable 64-bit hash of a text (FNV-1a), for seeds taken from names.
uint64_t hashText(const std::string& text);

// A value over time: breakpoints (seconds, value) joined by straight lines, or by exponential
// curves when `exponential` is set and the values are positive. Before the first point and after
// the last the value holds.
class Contour {
public:
    Contour() = default;
    explicit Contour(double constant) { add(0.0, constant); }
    void add(double time, double value) { points_.push_back({time, value}); }
    bool empty() const { return points_.empty(); }
    double at(double time) const;
    // Multiplies every value (for transposing pitches).
    void scale(double factor);
    void shift(double seconds);
    double first() const { return points_.empty() ? 0.0 : points_.front().value; }
    bool exponential = false;

    struct Point {
        double time, value;
    };
    const std::vector<Point>& points() const { return points_; }

private:
    std::vector<Point> points_;
};

// Topology-preserving state-variable filter: stays stable while its cutoff moves every sample.
// The band-pass has unity gain at its centre.
class Filter {
public:
    enum class Type { None, LowPass, HighPass, BandPass };
    void set(Type type, double cutoffHz, double q);
    double process(double x);

private:
    Type type_ = Type::None;
    double g_ = 0, k_ = 1.414, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
    double lastCutoff_ = -1, lastQ_ = -1;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse };

// A band-limited oscillator (polyBLEP edges), its phase in cycles.
class Oscillator {
public:
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}
    double next(Wave wave, double frequency, double width = 0.5);

private:
    double phase_;
    double triangleState_ = 0.0;
};

// Karplus-Strong plucked string: a noise burst circulating in a damped delay line.
class Pluck {
public:
    // brightness 0..1 shapes the burst and the damping; decay is the time to fall by 60 dB.
    Pluck(double frequency, double brightness, double decaySeconds, Random& random);
    double next();

private:
    std::vector<double> line_;
    size_t position_ = 0;
    double feedback_, blend_, last_ = 0.0;
    double allpassCoefficient_, allpassIn_ = 0.0, allpassOut_ = 0.0;
};

// Four formants of a vowel: centre frequencies, bandwidths and gains.
struct Formants {
    double frequency[4];
    double bandwidth[4];
    double gain[4];
};
// The formants of a vowel letter (a e i o u, m n hums, l w glides, b d
// closures, h a breathy rest); false for an
// unknown letter. `scale` shifts them for smaller voices (1.0 a man, about 1.17 a woman).
bool vowelFormants(char letter, double scale, Formants& out);
Formants blendFormants(const Formants& a, const Formants& b, double amount);

// Note names (C4, F#5, Bb3; A4 = 440 Hz) and plain numbers in Hz; false when neither.
bool parseFrequency(const std::string& text, double& hz);

}  // namespace sound
