// Songs: chord symbols, the song language's errors, and a small song that lasts as long as its
// form, swings its off-beats and renders the same every time.
#include "content_sound_music.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace sound;

// At tempo 120 a beat lasts 0.5 s and a four-beat bar 2 s; section A has two bars (C7, F7) and the
// form plays A twice, so the song is four bars or 8 s before any tail. Swing 0.66 puts the second
// eighth of a beat at 0.66 × 0.5 = 0.33 s instead of the straight 0.25 s.
const char* const kSmallSong =
    "tempo 120\n"
    "swing 0.66\n"
    "instrument click\n  layer sine pitch=2000 dur=0.01 env=perc:0.0005:0.008\nend\n"
    "instrument bass\n  layer sine env=hold:0.005:0.02\nend\n"
    "pattern beat steps=4 : x . . .\n"
    "pattern offbeat steps=8 : . x . . . . . .\n"
    "pattern walk steps=4 : R W W A\n"
    "part click instrument=click pattern=beat reverb=0\n"
    "part swung instrument=click pattern=offbeat reverb=0\n"
    "part bass instrument=bass pattern=walk low=E1 reverb=0\n"
    "section A : C7 | F7\n"
    "form : A A\n";

// Each case gives the root as a pitch class counted from C = 0 and the chord tones as semitones
// above the root. Cb wraps below C to 11, and G13 and A7b9 reach past the octave with 21 = 12 + 9
// and 13 = 12 + 1. H is no note letter here, and Cmaj13 and the empty symbol are refused.
TEST(Song, ChordSymbols) {
    struct Case {
        const char* symbol;
        bool ok;
        int root;
        std::vector<int> intervals;
    } cases[] = {
        {"C", true, 0, {0, 4, 7}},
        {"F#m7", true, 6, {0, 3, 7, 10}},
        {"Bbmaj7", true, 10, {0, 4, 7, 11}},
        {"G13", true, 7, {0, 4, 10, 21}},
        {"Bdim7", true, 11, {0, 3, 6, 9}},
        {"Cb", true, 11, {0, 4, 7}},
        {"A7b9", true, 9, {0, 4, 10, 13}},
        {"H7", false, 0, {}},
        {"Cmaj13", false, 0, {}},
        {"", false, 0, {}},
    };
    for (const Case& c : cases) {
        // Starting the root at -1 makes a parse that claims success without writing the root fail;
        // outputs are compared only for symbols that should be accepted.
        int root = -1;
        std::vector<int> intervals;
        EXPECT_EQ(parseChord(c.symbol, root, intervals), c.ok) << c.symbol;
        if (c.ok) {
            EXPECT_EQ(root, c.root) << c.symbol;
            EXPECT_EQ(intervals, c.intervals) << c.symbol;
        }
    }
}

TEST(Song, ErrorsNameTheirLine) {
    const std::string head =
        "instrument i\n  layer sine\nend\npattern p steps=4 : x . . .\npart a instrument=i pattern=p\n";
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {head + "section A : C | F\nmelody A a : C5/4\nform : A\n",
         "line 7: the melody of A lasts 4 beats, the section 8"},
        {head + "section A : C\nform : A B\n", "line 7: unknown section 'B'"},
        {head + "section A : C | Q7\n", "line 6: unknown chord 'Q7'"},
        {head + "pattern q steps=4 : x .\n", "line 6: pattern q has 2 slots, not 4"},
        {head + "part b instrument=i pattern=none\n", "line 6: unknown pattern 'none'"},
        {head + "part b instrument=harp\n", "line 6: unknown instrument 'harp'"},
        {head + "swing 0.9\n", "line 6: swing is 0.5 to 0.8"},
        {head + "section A : C\n", "the song has no form"},
        {head + "section A : C\nmelody A nobody : C5/4\n", "line 7: unknown part 'nobody'"},
    };
    for (const Case& c : cases) {
        Pcm pcm;
        std::string error;
        EXPECT_FALSE(renderSong(c.text, pcm, error));
        // Only a substring is required, so the message may carry more text around it.
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
}

// The start of every burst of sound, in seconds.
std::vector<double> onsets(const Pcm& pcm, double threshold) {
    std::vector<double> out;
    bool quiet = true;
    size_t quietRun = 0;
    // Only the left channel is read, at index 2 * i of interleaved stereo samples. A burst starts
    // at a sample above the threshold while quiet, and quiet returns only after more than 200
    // frames in a row below a tenth of the threshold, so the swings of one click are not counted
    // as several bursts.
    for (size_t i = 0; i < pcm.frames(); ++i) {
        const double v = std::fabs(pcm.samples[2 * i]);
        if (quiet && v > threshold) {
            out.push_back(static_cast<double>(i) / pcm.rate);
            quiet = false;
        }
        quietRun = v < threshold * 0.1 ? quietRun + 1 : 0;
        if (quietRun > 200) quiet = true;
    }
    return out;
}

TEST(Song, TheFormSetsTheLengthAndTheSwingMovesTheOffBeats) {
    // Only the clicks: on the beat and on the swung second eighth of beat 2.
    std::string clicks = kSmallSong;
    // Cuts from the bass part up to the section line, leaving only the two click parts.
    clicks.replace(clicks.find("part bass"), clicks.find("section A") - clicks.find("part bass"), "");
    Pcm pcm;
    std::string error;
    ASSERT_TRUE(renderSong(clicks, pcm, error)) << error;
    EXPECT_EQ(pcm.channels, 2);
    // Four bars of two seconds, and the room's tail.
    EXPECT_NEAR(pcm.seconds(), 8.0 + 3.0, 0.05);
    const std::vector<double> at = onsets(
        pcm, 0.05 * [&] {
            double peak = 0;
            for (float s : pcm.samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
            return peak;
        }());
    // Eight bursts: in each of the four bars one click on the beat and one on the swung off-beat.
    ASSERT_EQ(at.size(), 8u);
    for (int bar = 0; bar < 4; ++bar) {
        EXPECT_NEAR(at[2 * bar], bar * 2.0, 0.003);
        EXPECT_NEAR(at[2 * bar + 1], bar * 2.0 + 0.66 * 0.5, 0.003);  // the "and" of beat 1, swung
    }
}

TEST(Song, RendersTheSameTwice) {
    Pcm first, second;
    std::string error;
    ASSERT_TRUE(renderSong(kSmallSong, first, error)) << error;
    ASSERT_TRUE(renderSong(kSmallSong, second, error)) << error;
    EXPECT_EQ(first.samples, second.samples);
}

}  // namespace
