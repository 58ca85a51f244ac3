#pragma once
// Songs (content/sounds/music/*.song): instruments as in the clip sources, rhythm patterns, parts
// that play the patterns over the chords of the sections (a bass, a comping instrument, drums)
// or the written melodies, and the form that strings the sections together. Rendered in stereo
// with a room around the instruments.
#include "content_sound_ogg.h"

#include <string>

namespace sound {

// Parses and renders a song; false with "line N: ..." (or what is wrong with the form) in error.
bool renderSong(const std::string& text, Pcm& out, std::string& error);

// Chord symbols: a root (C, F#, Bb) and a quality (maj7, m7, 7, 6, m6, m, dim7, m7b5, 9, m9,
// maj9, 13, 7b9, 7sus4, sus4, aug, or nothing for a major triad). The intervals in semitones
// above the root, the root first; false for an unknown symbol.
bool parseChord(const std::string& symbol, int& rootPitchClass, std::vector<int>& intervals);

}  // namespace sound
