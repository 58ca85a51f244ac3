// The content builder's synthesiser: note names, the source language and its errors, rendering
// that repeats exactly, pitches that are in tune, loops that close, levelling, and the Ogg
// Vorbis round trip.
#include "content_sound_clip.h"
#include "content_sound_levels.h"
#include "content_sound_ogg.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace sound;

// A parse failure is reported with the parser's own message. A file with no clips yields a default
// Clip instead of calling front() on an empty vector, so the caller's later checks fail rather
// than crash.
sound::Clip parseOne(const std::string& text) {
    SoundFile file;
    std::string error;
    EXPECT_TRUE(parseSoundFile(text, file, error)) << error;
    return file.clips.empty() ? Clip{} : file.clips.front();
}

// The frequency of a steady tone: the lag of the strongest autocorrelation peak between the
// periods of 1000 Hz and 60 Hz, refined between its neighbours.
double pitchOf(const std::vector<float>& s, size_t from, size_t to) {
    // Sums the products of each sample with the one `lag` later. It stops where i + lag reaches
    // `to`, so longer lags add up fewer terms.
    auto correlation = [&](size_t lag) {
        double sum = 0;
        for (size_t i = from; i + lag < to; ++i) sum += double(s[i]) * s[i + lag];
        return sum;
    };
    size_t best = 0;
    double bestValue = 0;
    // The lags searched run from kRate / 1000 to kRate / 60 samples, which are the periods of 1000
    // Hz and 60 Hz.
    for (size_t lag = kRate / 1000; lag <= kRate / 60; ++lag) {
        const double value = correlation(lag);
        // A later lag takes over only if it beats the best by more than 0.01 percent. Among nearly
        // equal peaks at multiples of the period, the earlier, shorter lag is kept.
        if (value > bestValue * 1.0001) best = lag, bestValue = value;
    }
    // Fits a parabola through the best lag and its two neighbours and moves to its vertex. For
    // example, a = 1, b = 2, c = 1.5 gives a shift of 0.5 * -0.5 / -1.5 = 0.167 samples past the
    // best lag.
    const double a = correlation(best - 1), b = bestValue, c = correlation(best + 1);
    const double shift = 0.5 * (a - c) / (a - 2 * b + c);
    return kRate / (best + shift);
}

// Note names are a letter, an optional # or b, and an octave digit. A plain positive number is
// taken as hertz. A wrong letter, a missing or two-digit octave, a negative value, trailing text
// and an empty string are refused.
TEST(Synth, NoteNamesAndFrequencies) {
    struct Case {
        const char* text;
        bool ok;
        double hz;
    } cases[] = {
        {"A4", true, 440.0},  {"C4", true, 261.626}, {"Bb3", true, 233.082}, {"F#5", true, 739.989},
        {"440", true, 440.0}, {"87.5", true, 87.5},  {"H4", false, 0},       {"C", false, 0},
        {"C10", false, 0},    {"-5", false, 0},      {"A4x", false, 0},      {"", false, 0},
    };
    for (const Case& c : cases) {
        double hz = 0;
        EXPECT_EQ(parseFrequency(c.text, hz), c.ok) << c.text;
        if (c.ok) {
            EXPECT_NEAR(hz, c.hz, 0.01) << c.text;
        }
    }
}

// Each source must fail, and its error must contain the expected text. Most errors name the line,
// counted from 1. A clip missing its closing end has no line to name, so that message is matched
// without one.
TEST(Synth, SourceErrorsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"clip a\n  family action\n  layer organ\nend\n", "line 3: unknown source 'organ'"},
        {"clip a\n  layer sine\nend\n", "line 3: clip a has no family"},
        {"clip a\n  family action\n  layer sine\n", "clip a is not closed"},
        {"clip a\n  family action\n  layer sine colour=red\nend\n", "line 3: unknown key 'colour'"},
        {"clip a\n  family action\n  layer sine pitch=Q4\nend\n", "line 3: bad value 'Q4'"},
        {"clip a\n  family action\n  layer sine env=perc:1\nend\n", "line 3: bad envelope"},
        {"clip a\n  family action\n  layer sine pitch=0.2:300/0.1:200\nend\n", "out of order"},
        {"clip a\n  family action\n  layer voice vowel=x\nend\n", "line 3: unknown vowel 'x'"},
        {"clip a\n  family action\n  notes piano : C4/1\nend\n", "line 3: unknown instrument 'piano'"},
        {"instrument p\n  layer sine\nend\nclip a\n  family action\n  notes p : C4\nend\n", "line 6: bad note 'C4'"},
        {"clip a\n  family action\n  layer sine dur=0\nend\n", "dur must be above 0"},
        {"clip a\n  family action\nend\n", "clip a has no layers"},
        {"layer sine\n", "line 1: expected 'clip NAME'"},
    };
    for (const Case& c : cases) {
        SoundFile file;
        std::string error;
        EXPECT_FALSE(parseSoundFile(c.text, file, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
}

// At tempo 120 a beat lasts 0.5 s. C4/1 starts at at=0.5 and lasts 0.5 s plus the 0.25 s release.
// The rest r/1 pushes the next start to 1.5, where E4+G4/2 makes two layers of 1.0 + 0.25 s. mul=2
// doubles every pitch.
TEST(Synth, NotesBecomeLayersOnTheBeat) {
    const Clip clip = parseOne(
        "instrument ding   # a comment\n"
        "  layer sine mul=2 release=0.25\n"
        "end\n"
        "clip tune\n"
        "  family jingle\n"
        "  notes ding at=0.5 tempo=120 gain=-6 : C4/1 r/1 E4+G4/2 F#4>A4/0.5/ma\n"
        "end\n");
    ASSERT_EQ(clip.layers.size(), 4u);
    const double c4 = 261.626, e4 = 329.628;
    EXPECT_NEAR(clip.layers[0].at, 0.5, 1e-9);
    EXPECT_NEAR(clip.layers[0].dur, 0.5 + 0.25, 1e-6);
    EXPECT_NEAR(clip.layers[0].pitch.at(0), 2 * c4, 0.01);
    EXPECT_NEAR(clip.layers[1].at, 1.5, 1e-9);
    EXPECT_NEAR(clip.layers[1].dur, 1.0 + 0.25, 1e-6);
    EXPECT_NEAR(clip.layers[1].pitch.at(0), 2 * e4, 0.01);
    EXPECT_NEAR(clip.layers[2].at, 1.5, 1e-9);
    // gain=-6 is in decibels and is stored as the linear factor 10^(-6/20), about 0.501.
    EXPECT_NEAR(clip.layers[1].gain, std::pow(10.0, -6 / 20.0), 1e-9);
    // A glide over the note, and the voice's onset before its vowel.
    EXPECT_NEAR(clip.layers[3].pitch.at(0), 2 * 369.994, 0.01);
    // The glide lasts half a beat, 0.25 s, so by then the pitch has reached A4, doubled by mul=2.
    EXPECT_NEAR(clip.layers[3].pitch.at(0.25), 2 * 440.0, 0.01);
    ASSERT_FALSE(clip.layers[3].vowels.empty());
    EXPECT_EQ(clip.layers[3].vowels.front().second, 'm');
    EXPECT_EQ(clip.layers[3].vowels.back().second, 'a');
}

// The layer uses jitter, vary and noise, yet two renders of the same text must give identical
// samples. An explicit seed line must change the result.
TEST(Synth, RenderingRepeatsExactlyAndSeedsChangeIt) {
    const std::string text =
        "clip hiss\n  family action\n  layer noise dur=0.2 bp=2000 q=2 repeat=5 every=0.03 jitter=0.02 vary=3\nend\n";
    const std::vector<float> a = renderClip(parseOne(text));
    const std::vector<float> b = renderClip(parseOne(text));
    EXPECT_EQ(a, b);
    // Keeps the original layer line and puts a header with "seed 7" in front of it.
    const std::string reseeded = "clip hiss\n  family action\n  seed 7\n" + text.substr(text.find("  layer"));
    EXPECT_NE(renderClip(parseOne(reseeded)), a);
}

// Each tone is held for 1 s. Pitch is measured from kRate / 4 to kRate / 2 samples, past the
// attack. The tolerance is 0.4 percent of the target, for example ±1.76 Hz at 440 Hz.
TEST(Synth, TonesAndStringsAreInTune) {
    struct Case {
        const char* layer;
        double hz;
    } cases[] = {
        {"layer sine pitch=A4 dur=1 env=hold:0.01:0.01", 440.0},
        {"layer fm pitch=E3 ratio=1 index=0 dur=1 env=hold:0.01:0.01", 164.814},
        {"layer pluck pitch=A2 dur=1 decay=3 bright=0.2 env=hold:0.001:0.01", 110.0},
        {"layer pluck pitch=C5 dur=1 decay=2 bright=0.2 env=hold:0.001:0.01", 523.251},
        {"layer saw pitch=G3 dur=1 lp=300 env=hold:0.01:0.01", 195.998},
    };
    for (const Case& c : cases) {
        const std::vector<float> s =
            renderClip(parseOne(std::string("clip t\n  family action\n  ") + c.layer + "\nend\n"));
        EXPECT_NEAR(pitchOf(s, kRate / 4, kRate / 2), c.hz, c.hz * 0.004) << c.layer;
    }
}

// loop 0.5 cuts the render to half a second even though the layers last 0.8 s. The jump from the
// last sample back to the first may be at most 1.5 times the largest step inside the clip, so
// repeating the clip makes no click.
TEST(Synth, LoopsCloseWithoutAStep) {
    const Clip clip = parseOne(
        "clip engine\n  family ambience\n  loop 0.5\n"
        "  layer saw pitch=50>70 dur=0.8 lp=500 env=hold:0.001:0.001\n"
        "  layer noise dur=0.8 lp=300 env=hold:0.001:0.001\nend\n");
    const std::vector<float> s = renderClip(clip);
    ASSERT_EQ(s.size(), static_cast<size_t>(kRate / 2));
    double largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(double(s[i]) - s[i - 1]));
    EXPECT_LE(std::fabs(double(s.front()) - s.back()), largestStep * 1.5);
}

TEST(Synth, LevellingMeetsTheLoudnessAndHoldsThePeak) {
    // A soft tone with one sharp click: the limiter takes the click, not the whole clip.
    std::vector<float> samples(kRate, 0.0f);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(0.05 * std::sin(2 * kPi * 330 * i / kRate));
    for (size_t i = 1000; i < 1040; ++i) samples[i] = 0.9f;
    // After levelling, the peak must be at or below kPeakBeforeEncodingDb and the momentary
    // loudness within 1 dB of -20. familyLoudness knows "voice" but not "opera".
    levelSamples(samples, 1, -20.0);
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    EXPECT_LE(toDb(peak), kPeakBeforeEncodingDb + 1e-6);
    EXPECT_NEAR(momentaryLoudness(samples, 1), -20.0, 1.0);
    double known = 0;
    EXPECT_TRUE(familyLoudness("voice", known));
    EXPECT_FALSE(familyLoudness("opera", known));
}

TEST(Synth, OggVorbisRoundTripIsStableAndRefusesOtherBytes) {
    // Half a second of 440 Hz in stereo, with the right channel the negation of the left.
    Pcm pcm;
    pcm.channels = 2;
    pcm.rate = kRate;
    for (int i = 0; i < kRate / 2; ++i) {
        const float s = static_cast<float>(0.5 * std::sin(2 * kPi * 440 * i / kRate));
        pcm.samples.push_back(s);
        pcm.samples.push_back(-s);
    }
    std::vector<uint8_t> first, second;
    std::string error;
    ASSERT_TRUE(encodeOggVorbis(pcm, 0.4f, first, error)) << error;
    ASSERT_TRUE(encodeOggVorbis(pcm, 0.4f, second, error)) << error;
    // Encoding the same samples twice at quality 0.4 must give the same bytes.
    EXPECT_EQ(first, second);
    Pcm decoded;
    ASSERT_TRUE(decodeOggVorbis(first, decoded, error)) << error;
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.rate, kRate);
    EXPECT_EQ(decoded.frames(), pcm.frames());
    // A sine of amplitude 0.5 has a peak of 0.5 and an RMS of 0.5 / √2. The decoded levels must
    // stay within 0.5 dB and 0.3 dB of these.
    EXPECT_NEAR(measureLevels(decoded).peakDb, toDb(0.5), 0.5);
    EXPECT_NEAR(measureLevels(decoded).rmsDb, toDb(0.5 / std::sqrt(2.0)), 0.3);

    // The Ogg page marker followed by junk must still be refused.
    std::vector<uint8_t> garbage = {'O', 'g', 'g', 'S', 0, 1, 2, 3};
    EXPECT_FALSE(decodeOggVorbis(garbage, decoded, error));
    first.resize(first.size() / 3);  // cut inside the audio: what is there decodes, or it fails cleanly
    // The result is not checked. The call only has to return.
    decodeOggVorbis(first, decoded, error);
}

}  // namespace
