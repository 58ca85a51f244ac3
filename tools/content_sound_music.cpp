/*
 * Turns a line-based song text into a Song through SongReader, schedules every pattern hit and
 * melody note as an instrument Layer with its start in seconds, and mixes these into a stereo
 * buffer with a shared reverb. SongReader takes lines in file order, so a pattern must come before
 * the parts that name it, a section before a `like=` copy, form line or melody, and a part before
 * its melodies. scheduleSong walks the form one section at a time with a single Player, whose last
 * bass note and random stream carry from section to section, so one seed always yields the same
 * song. renderSong renders each Layer into a scratch buffer, adds it to the mix and the room send,
 * runs Room over the send, and fades the end.
 */
#include "content_sound_music.h"

#include "content_sound_clip.h"
#include "content_sound_levels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace sound {
namespace {

// Section lengths in beats are bars times this, and a pattern's slots divide bars times this many
// beats.
constexpr int kBeatsPerBar = 4;
constexpr double kEndFade = 0.5;     // seconds faded at the very end
// The buffer is this much longer than the last note, so the reverb can decay inside it.
constexpr double kReverbTail = 3.0;  // seconds after the last note for the room to die away

// One rhythm: `steps` slots over `bars` bars, each hit a token and a length in slots.
struct Pattern {
    // Slots are spread evenly over bars*kBeatsPerBar beats; for example steps=8 bars=1 gives
    // half-beat slots, and Hit.length counts slots.
    int steps = 8;
    int bars = 1;
    struct Hit {
        int step;
        std::string token;
        int length;
    };
    std::vector<Hit> hits;
};

struct Part {
    std::string name, instrument;
    // scheduleSong looks up the section's style first and falls back to the "" entry; with
    // neither, the part is silent in that section.
    std::map<std::string, std::string> patterns;  // style -> pattern ("" the usual one)
    // Chord voicings are folded to sit at or above this, and placeNear keeps bass notes between it
    // and 20 semitones above.
    int low = 40;                                 // the lowest note it plays (MIDI)
    // gainDb is added to every note, pan is added to each layer's pan and clamped, reverb scales
    // the room send, and humanizeMs scales the random timing jitter.
    double gainDb = 0, pan = 0, reverb = 0.2, humanizeMs = 0;
};

struct Chord {
    // Pitch class 0 to 11 counted from C, as parseChord yields; intervals are semitones above the
    // root.
    int root = 0;
    std::vector<int> intervals;
};

struct Section {
    std::string name, style;
    int bars = 0;
    // After sectionLine there are exactly `bars` entries, none empty, and the chords of one bar
    // share it evenly (see chordAt).
    std::vector<std::vector<Chord>> chords;  // per bar
    // Names are stored as given and are not checked against song.parts.
    std::set<std::string> parts;             // empty: every part
};

struct Melody {
    std::string section, part;
    double gainDb = 0, transpose = 0;
    // Raw "PITCH/BEATS" tokens, split again in scheduleSong; PITCH may join several pitches with
    // '+', or be "r" for a rest.
    std::vector<std::string> notes;
};

struct Song {
    // swing 0.5 is straight time; room (0 up to 1) sets the Room feedback; seed drives both the
    // Player's random stream and the humanize stream.
    double tempo = 120, swing = 0.5, room = 0.75;
    uint64_t seed = 1;
    Instruments instruments;
    std::map<std::string, Pattern> patterns;
    // Parts keep file order, and Scheduled.part indexes into this vector.
    std::vector<Part> parts;
    std::map<std::string, Section> sections;
    std::vector<Melody> melodies;
    std::vector<std::string> form;
};

// Only names starting A to G pass; the result comes from the frequency, so a text at 440 Hz gives
// 69 and one at 220 Hz gives 57.
bool parseMidi(const std::string& text, int& midi) {
    double hz = 0;
    if (!parseFrequency(text, hz) || !(text[0] >= 'A' && text[0] <= 'G')) return false;
    midi = static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440.0)));
    return true;
}

// Inverse of parseMidi, giving the equal-tempered frequency as text; 57 gives "220.000000".
std::string hzText(int midi) { return std::to_string(440.0 * std::pow(2.0, (midi - 69) / 12.0)); }

// key=value words from `from` on, up to a ":" word (whose position comes back in `colon`).
bool readKeys(const std::vector<std::string>& w, size_t from, std::map<std::string, std::string>& keys, size_t& colon) {
    // colon stays at w.size() when no ":" word exists, which callers use to tell "no colon". A
    // word without '=' or starting with '=' fails, and a repeated key keeps its last value.
    colon = w.size();
    for (size_t i = from; i < w.size(); ++i) {
        if (w[i] == ":") {
            colon = i;
            return true;
        }
        const size_t eq = w[i].find('=');
        if (eq == std::string::npos || eq == 0) return false;
        keys[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
    return true;
}

// lineNumber is set by renderSong before each line. While `instrument` is non-empty, lines belong
// to that instrument block and go to addLayer until "end".
struct SongReader {
    SongReader(Song& s, std::string& e) : song(s), error(e) {}
    Song& song;
    std::string& error;
    int lineNumber = 0;
    std::string instrument;

    // Returns false, so callers can write `return fail(...)` or `ok || fail(...)`.
    bool fail(const std::string& message) {
        error = "line " + std::to_string(lineNumber) + ": " + message;
        return false;
    }

    // pattern NAME steps=N [bars=B] : TOKEN[:LENGTH] or . per slot
    bool patternLine(const std::vector<std::string>& w) {
        std::map<std::string, std::string> keys;
        size_t colon = 0;
        // The pattern needs its name and a ":" after the keys.
        if (w.size() < 3 || !readKeys(w, 2, keys, colon) || colon == w.size())
            return fail("pattern NAME steps=N : ...");
        Pattern p;
        double steps = 8, bars = 1;
        if ((keys.count("steps") && !parseNumber(keys["steps"], steps)) ||
            (keys.count("bars") && !parseNumber(keys["bars"], bars)))
            return fail("bad steps or bars");
        // Fractional steps or bars are truncated.
        p.steps = static_cast<int>(steps);
        p.bars = static_cast<int>(bars);
        // steps=12 bars=2 gives 6 slots per bar, while steps=7 bars=2 is refused, since every
        // pattern bar must hold the same number of slots.
        if (p.steps < 1 || p.bars < 1 || p.steps % p.bars != 0) return fail("steps must fill the bars evenly");
        // The number of slot words must equal steps exactly.
        if (static_cast<int>(w.size() - colon - 1) != p.steps)
            return fail("pattern " + w[1] + " has " + std::to_string(w.size() - colon - 1) + " slots, not " +
                        std::to_string(p.steps));
        for (int step = 0; step < p.steps; ++step) {
            const std::string& slot = w[colon + 1 + step];
            if (slot == ".") continue;
            const std::vector<std::string> parts = splitText(slot, ':');
            double length = 1;
            // "X:2" is token X held for 2 slots; three pieces or a length under 1 fail, and a
            // fractional length is truncated.
            if (parts.size() > 2 || (parts.size() == 2 && (!parseNumber(parts[1], length) || length < 1)))
                return fail("bad slot '" + slot + "'");
            p.hits.push_back({step, parts[0], static_cast<int>(length)});
        }
        // A later pattern with the same name replaces the earlier one.
        song.patterns[w[1]] = p;
        return true;
    }

    // part NAME instrument=I [pattern=P] [STYLE=P ...] [low=NOTE] [gain=DB] [pan=P] [reverb=S] [humanize=MS]
    bool partLine(const std::vector<std::string>& w) {
        std::map<std::string, std::string> keys;
        size_t colon = 0;
        // A ":" word is not allowed in a part line.
        if (w.size() < 3 || !readKeys(w, 2, keys, colon) || colon != w.size()) return fail("part NAME key=value...");
        Part part;
        part.name = w[1];
        // operator[] yields an empty name when the key is missing, which then goes through the
        // has() check.
        part.instrument = keys["instrument"];
        keys.erase("instrument");
        if (!song.instruments.has(part.instrument)) return fail("unknown instrument '" + part.instrument + "'");
        // Each number consumes its key, so that only pattern assignments are left for the loop
        // below; an absent key keeps the default.
        auto number = [&](const char* key, double& target) {
            auto it = keys.find(key);
            if (it == keys.end()) return true;
            const bool ok = parseNumber(it->second, target);
            keys.erase(it);
            return ok;
        };
        if (!number("gain", part.gainDb) || !number("pan", part.pan) || !number("reverb", part.reverb) ||
            !number("humanize", part.humanizeMs))
            return fail("bad number in part " + part.name);
        if (auto it = keys.find("low"); it != keys.end()) {
            if (!parseMidi(it->second, part.low)) return fail("bad low note '" + it->second + "'");
            keys.erase(it);
        }
        // Each leftover key is a style name; `fill=P` plays pattern P in sections with style fill,
        // and "pattern" fills the "" default.
        for (const auto& [key, value] : keys) {
            if (!song.patterns.count(value)) return fail("unknown pattern '" + value + "'");
            part.patterns[key == "pattern" ? "" : key] = value;
        }
        song.parts.push_back(part);
        return true;
    }

    // section NAME bars=N [like=OTHER] [parts=a,b] [style=S] [: CHORD ... | CHORD ...]
    bool sectionLine(const std::vector<std::string>& w) {
        std::map<std::string, std::string> keys;
        size_t colon = 0;
        // Keys stop at the ":" that opens the chord list.
        if (w.size() < 2 || !readKeys(w, 2, keys, colon)) return fail("section NAME key=value... : chords");
        Section section;
        // A copy takes the other section's chords but not its parts or style; chords written on
        // this line replace them, and bars is always recomputed below.
        if (auto it = keys.find("like"); it != keys.end()) {
            auto other = song.sections.find(it->second);
            if (other == song.sections.end()) return fail("unknown section '" + it->second + "'");
            section = other->second;
            section.parts.clear();
            section.style.clear();
        }
        section.name = w[1];
        section.style = keys.count("style") ? keys["style"] : section.style;
        if (keys.count("parts"))
            for (const std::string& p : splitText(keys["parts"], ',')) section.parts.insert(p);
        // "|" opens a new bar, so ": C Am | F G" makes two bars of two chords each.
        if (colon < w.size()) {
            section.chords.assign(1, {});
            for (size_t i = colon + 1; i < w.size(); ++i) {
                if (w[i] == "|") {
                    section.chords.emplace_back();
                    continue;
                }
                Chord chord;
                if (!parseChord(w[i], chord.root, chord.intervals)) return fail("unknown chord '" + w[i] + "'");
                section.chords.back().push_back(chord);
            }
            // A leading, trailing or doubled "|" leaves an empty bar, which is refused.
            for (const auto& bar : section.chords)
                if (bar.empty()) return fail("section " + section.name + " has a bar without a chord");
        }
        // Without bars=, the section is as long as its written chord bars.
        const size_t written = section.chords.size();
        double bars = static_cast<double>(written);
        if (keys.count("bars") && !parseNumber(keys["bars"], bars)) return fail("bad bars");
        section.bars = static_cast<int>(bars);
        // written is 0 when the line has no chords and no `like=` source.
        if (section.bars < 1 || written == 0) return fail("section " + section.name + " needs chords");
        // Fewer chord bars than bars: the chords repeat.
        while (static_cast<int>(section.chords.size()) < section.bars)
            section.chords.push_back(section.chords[section.chords.size() % written]);
        // Also drops written bars beyond bars=.
        section.chords.resize(section.bars);
        song.sections[section.name] = section;
        return true;
    }

    // melody SECTION PART [gain=DB] [transpose=N] : PITCH/BEATS ...
    bool melodyLine(const std::vector<std::string>& w) {
        std::map<std::string, std::string> keys;
        size_t colon = 0;
        // Keys start after SECTION and PART, and the notes after ":" are required.
        if (w.size() < 4 || !readKeys(w, 3, keys, colon) || colon == w.size())
            return fail("melody SECTION PART : notes");
        Melody melody;
        melody.section = w[1];
        melody.part = w[2];
        // The section and the part must already be defined above this line.
        if (!song.sections.count(melody.section)) return fail("unknown section '" + melody.section + "'");
        if (std::none_of(song.parts.begin(), song.parts.end(), [&](const Part& p) { return p.name == melody.part; }))
            return fail("unknown part '" + melody.part + "'");
        if ((keys.count("gain") && !parseNumber(keys["gain"], melody.gainDb)) ||
            (keys.count("transpose") && !parseNumber(keys["transpose"], melody.transpose)))
            return fail("bad melody key");
        double beats = 0;
        for (size_t i = colon + 1; i < w.size(); ++i) {
            const std::vector<std::string> parts = splitText(w[i], '/');
            double length = 0;
            // Only the length is checked here; pitches are checked when the instrument renders
            // them.
            if (parts.size() != 2 || !parseNumber(parts[1], length) || length <= 0)
                return fail("bad note '" + w[i] + "'");
            beats += length;
            melody.notes.push_back(w[i]);
        }
        // The note lengths must add up to the section, so a 2-bar section needs 8 beats.
        const double sectionBeats = song.sections[melody.section].bars * kBeatsPerBar;
        if (std::fabs(beats - sectionBeats) > 1e-6) {
            std::ostringstream message;
            message << "the melody of " << melody.section << " lasts " << beats << " beats, the section "
                    << sectionBeats;
            return fail(message.str());
        }
        song.melodies.push_back(melody);
        return true;
    }

    bool line(const std::string& raw) {
        const std::vector<std::string> w = splitWords(raw);
        // Lines with no words are skipped.
        if (w.empty()) return true;
        std::string message;
        if (!instrument.empty()) {
            // Inside a block, "end" closes it, and every other line is a layer of that instrument.
            if (w[0] == "end") return instrument.clear(), true;
            return song.instruments.addLayer(instrument, w, message) || fail(message);
        }
        double value = 0;
        // Opens an instrument block; the lines that follow go to addLayer.
        if (w[0] == "instrument" && w.size() == 2) return instrument = w[1], song.instruments.start(w[1]), true;
        if (w[0] == "tempo" && w.size() == 2)
            return (parseNumber(w[1], song.tempo) && song.tempo > 20) || fail("bad tempo");
        if (w[0] == "swing" && w.size() == 2)
            return (parseNumber(w[1], song.swing) && song.swing >= 0.5 && song.swing < 0.8) ||
                   fail("swing is 0.5 to 0.8");
        if (w[0] == "room" && w.size() == 2)
            return (parseNumber(w[1], song.room) && song.room >= 0 && song.room < 1) || fail("bad room");
        if (w[0] == "seed" && w.size() == 2)
            return parseNumber(w[1], value) ? (song.seed = static_cast<uint64_t>(value), true) : fail("bad seed");
        if (w[0] == "pattern") return patternLine(w);
        if (w[0] == "part") return partLine(w);
        if (w[0] == "section") return sectionLine(w);
        if (w[0] == "melody") return melodyLine(w);
        // Each form line appends, so several form lines make one form.
        if (w[0] == "form" && w.size() > 2 && w[1] == ":") {
            for (size_t i = 2; i < w.size(); ++i) {
                if (!song.sections.count(w[i])) return fail("unknown section '" + w[i] + "'");
                song.form.push_back(w[i]);
            }
            return true;
        }
        return fail("unknown command '" + w[0] + "'");
    }
};

// Where a beat falls once swung: the second eighth of every beat moves to `swing` of the beat.
double swung(double beats, double swing) {
    const double whole = std::floor(beats);
    const double f = beats - whole;
    return whole + (f < 0.5 ? f * 2.0 * swing : swing + (f - 0.5) * 2.0 * (1.0 - swing));
}

// Picks the chord's own third, fifth, seventh or ninth, trying the listed intervals in order, else
// a fallback. For m7 {0,3,7,10}, "3" gives 3; a triad's "7" gives 12. Any other token gives the
// root.
int degreeInterval(const Chord& chord, const std::string& degree) {
    auto find = [&](std::initializer_list<int> wanted, int fallback) {
        for (int w : wanted)
            if (std::find(chord.intervals.begin(), chord.intervals.end(), w) != chord.intervals.end()) return w;
        return fallback;
    };
    if (degree == "3") return find({4, 3, 5}, 0);
    if (degree == "5") return find({7, 6, 8}, 7);
    if (degree == "7") return find({10, 11, 9}, 12);
    if (degree == "9") return find({14, 13, 15, 2}, 0);
    if (degree == "8") return 12;
    return 0;
}

// The pitch nearest to `near` with the pitch class of `midi`, not below `low` nor 20 above it.
int placeNear(int midi, int near, int low) {
    // Starts at the lowest pitch at or above low with midi's pitch class, then steps up by
    // octaves; a tie keeps the lower. For midi 67, near 50 and low 40 the candidates are 43 and
    // 55, and 55 wins.
    int best = low + ((midi - low) % 12 + 12) % 12;
    for (int candidate = best; candidate <= low + 20; candidate += 12)
        if (std::abs(candidate - near) < std::abs(best - near)) best = candidate;
    return best;
}

// What the rhythm parts play: a bass line that moves by the nearest way, chords voiced without
// their root (the bass has it) inside an octave and a half above the part's lowest note.
struct Player {
    const Song& song;
    Random random;
    // 0 means no bass note yet; the first one is placed near low+7. random is also handed to
    // instrument rendering, so the order of calls changes the result.
    int lastBass = 0;

    std::vector<int> voicing(const Chord& chord, int low) const {
        std::vector<int> tones;
        // Chords of four or more notes drop the root, while triads keep it. Each tone is folded
        // into low..low+11, then sorted and deduplicated; Cmaj7 with low 48 gives {52, 55, 59}.
        const bool dropRoot = chord.intervals.size() >= 4;
        for (int interval : chord.intervals) {
            if (dropRoot && interval == 0) continue;
            tones.push_back(low + ((chord.root + interval - low) % 12 + 12) % 12);
        }
        std::sort(tones.begin(), tones.end());
        tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
        return tones;
    }

    // The pitches of a token, or none for a drum hit.
    std::vector<int> pitches(const std::string& token, const Part& part, const Chord& chord, const Chord& next) {
        // "C" plays the voicing, x, X and o play a fixed pitch for drums, and every other token is
        // a bass note.
        if (token == "C") return voicing(chord, part.low);
        if (token == "x" || token == "X" || token == "o") return {60};
        if (lastBass == 0) lastBass = part.low + 7;
        int target = chord.root + degreeInterval(chord, token);
        // "A" approaches the next chord's root from a semitone below or above, chosen at random.
        if (token == "A") target = next.root + (random.uniform() < 0.5 ? -1 : 1);
        if (token == "W") {
            static const char* const kWalk[] = {"3", "5", "7", "8", "5", "3"};
            // "W" walks to a random degree of the current chord.
            target = chord.root + degreeInterval(chord, kWalk[random.nextBits() % 6]);
        }
        // Moving to the nearest octave of the target keeps the bass line smooth, and only bass
        // tokens update lastBass.
        lastBass = placeNear(target, lastBass, part.low);
        return {lastBass};
    }
};

// Accent X is +4 dB, ghost o is -9 dB, and everything else is 0.
double hitGain(const std::string& token) { return token == "X" ? 4.0 : token == "o" ? -9.0 : 0.0; }

// The chord sounding at a beat of a section.
const Chord& chordAt(const Section& section, double beat) {
    // Beats past the end use the last bar. With two chords in bar 1, beat 6 is 2 beats into the
    // bar, so chord 1.
    const int bar = std::clamp(static_cast<int>(beat / kBeatsPerBar), 0, section.bars - 1);
    const auto& chords = section.chords[bar];
    const double within = beat - bar * kBeatsPerBar;
    const size_t index =
        std::min(chords.size() - 1, static_cast<size_t>(within / (double(kBeatsPerBar) / chords.size())));
    return chords[index];
}

struct Scheduled {
    // part indexes song.parts; layer.at is the absolute start in seconds.
    size_t part;
    Layer layer;
};

bool scheduleSong(const Song& song, std::vector<Scheduled>& out, double& seconds, std::string& error) {
    // Seconds per beat, so tempo 120 gives 0.5.
    const double beat = 60.0 / song.tempo;
    Player player{song, Random(song.seed)};
    // A separate stream from a derived seed, so the jitter does not shift the Player's random
    // choices.
    Random humanize(song.seed * 7919 + 1);
    double sectionStart = 0;  // beats
    for (size_t f = 0; f < song.form.size(); ++f) {
        const Section& section = song.sections.at(song.form[f]);
        // The following section supplies the approach chord at a section's end; without one, notes
        // may ring up to two bars past the end.
        const Section* following = f + 1 < song.form.size() ? &song.sections.at(song.form[f + 1]) : nullptr;
        const double sectionBeats = section.bars * kBeatsPerBar;
        auto plays = [&](const Part& part) { return section.parts.empty() || section.parts.count(part.name); };
        auto time = [&](double beats, const Part& part) {
            // humanize is drawn for every timed point, including a note's end, and times are
            // clamped to never be negative.
            const double jitter = part.humanizeMs * 0.001 * humanize.bipolar();
            return std::max(0.0, swung(sectionStart + beats, song.swing) * beat + jitter);
        };
        for (size_t p = 0; p < song.parts.size(); ++p) {
            const Part& part = song.parts[p];
            // Style pattern first, then the part's default.
            auto chosen = part.patterns.find(section.style);
            if (chosen == part.patterns.end()) chosen = part.patterns.find("");
            if (!plays(part) || chosen == part.patterns.end()) continue;
            const Pattern& pattern = song.patterns.at(chosen->second);
            const double slot = double(kBeatsPerBar) * pattern.bars / pattern.steps;
            const int slotsPerBar = pattern.steps / pattern.bars;
            for (int bar = 0; bar < section.bars; ++bar) {
                // A 2-bar pattern repeats, so section bar 3 plays its bar 1.
                const int patternBar = bar % pattern.bars;
                for (const Pattern::Hit& hit : pattern.hits) {
                    if (hit.step / slotsPerBar != patternBar) continue;
                    const double from = bar * kBeatsPerBar + (hit.step % slotsPerBar) * slot;
                    const double to =
                        std::min(from + hit.length * slot, sectionBeats + (following ? 0.0 : kBeatsPerBar * 2.0));
                    const Chord& chord = chordAt(section, from);
                    // Inside the section, this is the chord where the note ends (0.01 beat before
                    // an end that falls exactly on the boundary); otherwise it is the first chord
                    // of the next section.
                    const Chord& next = to < sectionBeats || !following
                                            ? chordAt(section, std::min(to, sectionBeats - 0.01))
                                            : following->chords[0][0];
                    const double start = time(from, part);
                    // At least 20 ms, even when jitter reorders start and end.
                    const double length = std::max(0.02, time(to, part) - start);
                    std::vector<Layer> layers;
                    for (int midi : player.pitches(hit.token, part, chord, next))
                        if (!song.instruments.note(part.instrument, hzText(midi), "", start, length,
                                                   part.gainDb + hitGain(hit.token) + 0.8 * humanize.bipolar(), 0,
                                                   player.random, layers, error))
                            return false;
                    for (Layer& layer : layers) out.push_back({p, layer});
                }
            }
        }
        for (const Melody& melody : song.melodies) {
            if (melody.section != section.name) continue;
            // melodyLine has ensured the part exists, so the index is valid.
            const size_t p = std::find_if(song.parts.begin(), song.parts.end(),
                                          [&](const Part& part) { return part.name == melody.part; }) -
                             song.parts.begin();
            const Part& part = song.parts[p];
            if (!plays(part)) continue;
            double at = 0;
            for (const std::string& token : melody.notes) {
                const std::vector<std::string> pieces = splitText(token, '/');
                double length = 0;
                // The length was validated when the line was read.
                parseNumber(pieces[1], length);
                // A rest only moves time on.
                if (pieces[0] != "r") {
                    const double start = time(at, part);
                    const double end = time(at + length, part);
                    std::vector<Layer> layers;
                    // '+' joins pitches sounded together as one chord.
                    for (const std::string& pitch : splitText(pieces[0], '+'))
                        if (!song.instruments.note(part.instrument, pitch, "", start,
                                                   std::max(0.03, end - start - 0.02), part.gainDb + melody.gainDb,
                                                   melody.transpose, player.random, layers, error))
                            return false;
                    for (Layer& layer : layers) out.push_back({p, layer});
                }
                at += length;
            }
        }
        // Sections are laid end to end in beats, and swing applies to the absolute beat.
        sectionStart += sectionBeats;
    }
    // The nominal end; renderSong extends it to cover notes that ring past.
    seconds = swung(sectionStart, song.swing) * beat;
    return true;
}

// A stereo room (Schroeder and Moorer's design as in Freeverb): eight damped combs and four
// allpasses per side, the right side's delays a little longer.
class Room {
public:
    // The right side's delays are 23 samples longer, so the two channels differ.
    explicit Room(double size) {
        static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const int kAllpasses[] = {556, 441, 341, 225};
        for (int side = 0; side < 2; ++side) {
            for (int length : kCombs) combs_[side].push_back({std::vector<float>(length + side * 23, 0.0f)});
            for (int length : kAllpasses) allpasses_[side].push_back({std::vector<float>(length + side * 23, 0.0f)});
        }
        // Feedback grows from 0.7 at size 0 towards 0.98, so room 0.75 gives 0.91 and a longer
        // decay.
        feedback_ = 0.7 + 0.28 * size;
    }
    void process(float input, float& left, float& right) {
        // The input is scaled down because the eight comb outputs are summed.
        const double in = input * 0.015;
        double out[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            for (Delay& comb : combs_[side]) {
                const float delayed = comb.line[comb.at];
                // A one-pole low-pass inside each comb's feedback, damping high frequencies on
                // every pass.
                comb.filter = delayed * (1.0f - kDamp) + comb.filter * kDamp;
                comb.line[comb.at] = static_cast<float>(in + comb.filter * feedback_);
                // Each delay is a circular buffer with `at` as its read and write position.
                comb.at = comb.at + 1 == comb.line.size() ? 0 : comb.at + 1;
                out[side] += delayed;
            }
            for (Delay& allpass : allpasses_[side]) {
                const float delayed = allpass.line[allpass.at];
                // Allpass stages with gain 0.5 run in series after the comb sum.
                allpass.line[allpass.at] = static_cast<float>(out[side] + delayed * 0.5);
                allpass.at = allpass.at + 1 == allpass.line.size() ? 0 : allpass.at + 1;
                out[side] = delayed - out[side];
            }
        }
        left = static_cast<float>(out[0]);
        right = static_cast<float>(out[1]);
    }

private:
    static constexpr float kDamp = 0.35f;
    struct Delay {
        std::vector<float> line;
        size_t at = 0;
        float filter = 0;
    };
    std::vector<Delay> combs_[2], allpasses_[2];
    double feedback_;
};

}  // namespace

bool parseChord(const std::string& symbol, int& root, std::vector<int>& intervals) {
    // The whole text after the root and accidental must match a quality exactly.
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},   {"7", {0, 4, 7, 10}},     {"dim7", {0, 3, 6, 9}},
        {"m7b5", {0, 3, 6, 10}}, {"9", {0, 4, 10, 14}},   {"m9", {0, 3, 10, 14}},   {"maj9", {0, 4, 11, 14}},
        {"13", {0, 4, 10, 21}},  {"7b9", {0, 4, 10, 13}}, {"7sus4", {0, 5, 7, 10}}, {"sus4", {0, 5, 7}},
        {"aug", {0, 4, 8}},      {"6/9", {0, 4, 9, 14}},
    };
    // Letters A to G map to pitch classes counted from C.
    static const int kRoots[] = {9, 11, 0, 2, 4, 5, 7};
    if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') return false;
    root = kRoots[symbol[0] - 'A'];
    size_t i = 1;
    // At most one accidental, so "Bb7" has root 11-1=10 and quality "7".
    if (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) root += symbol[i++] == '#' ? 1 : -1;
    // Wraps Cb to 11 and B# to 0.
    root = (root + 12) % 12;
    auto quality = kQualities.find(symbol.substr(i));
    if (quality == kQualities.end()) return false;
    intervals = quality->second;
    return true;
}

bool renderSong(const std::string& text, Pcm& out, std::string& error) {
    Song song;
    SongReader reader{song, error};
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        // Counted before each line, so errors cite lines from 1.
        ++reader.lineNumber;
        if (!reader.line(raw)) return false;
    }
    // A file ending inside an instrument block is refused.
    if (!reader.instrument.empty()) return reader.fail("instrument " + reader.instrument + " is not closed");
    if (song.form.empty()) return error = "the song has no form", false;

    std::vector<Scheduled> events;
    double seconds = 0;
    if (!scheduleSong(song, events, seconds, error)) return false;
    // Extends the length to cover any layer that ends later than the form.
    for (const Scheduled& e : events) seconds = std::max(seconds, e.layer.at + e.layer.dur);
    const size_t frames = static_cast<size_t>((seconds + kReverbTail) * kRate);

    // Each note into a scratch buffer of its own length, then into the mix and the room's send.
    std::vector<float> mix(frames * 2, 0.0f), send(frames, 0.0f), scratch;
    for (const Scheduled& e : events) {
        const Part& part = song.parts[e.part];
        Layer layer = e.layer;
        // Rendered from 0 into scratch, then added at `start`.
        layer.at = 0;
        // The part's pan is added to the layer's own pan.
        layer.pan = std::clamp(layer.pan + part.pan, -1.0, 1.0);
        const size_t start = static_cast<size_t>(std::llround(e.layer.at * kRate));
        // Cut at the buffer's end; a start past it gives length 0.
        const size_t length =
            std::min(static_cast<size_t>(std::llround(layer.dur * kRate)), frames - std::min(frames, start));
        scratch.assign(length * 2, 0.0f);
        renderLayer(layer, scratch, 2);
        const float reverb = static_cast<float>(part.reverb);
        for (size_t i = 0; i < length; ++i) {
            mix[2 * (start + i)] += scratch[2 * i];
            mix[2 * (start + i) + 1] += scratch[2 * i + 1];
            // The send is mono: both channels summed and scaled by the part's reverb.
            send[start + i] += (scratch[2 * i] + scratch[2 * i + 1]) * reverb;
        }
    }
    Room room(song.room);
    // The room runs over every frame, tail included, so the reverb rings out after the last note.
    for (size_t i = 0; i < frames; ++i) {
        float left, right;
        room.process(send[i], left, right);
        mix[2 * i] += left;
        mix[2 * i + 1] += right;
    }
    const size_t fade = static_cast<size_t>(kEndFade * kRate);
    // Linear fade over the last kEndFade seconds, reaching gain 0 on the final frame.
    for (size_t i = 0; i < fade && i < frames; ++i) {
        const float g = static_cast<float>(i) / fade;
        mix[2 * (frames - 1 - i)] *= g;
        mix[2 * (frames - 1 - i) + 1] *= g;
    }
    out.channels = 2;
    out.rate = kRate;
    out.samples = std::move(mix);
    return true;
}

}  // namespace sound
