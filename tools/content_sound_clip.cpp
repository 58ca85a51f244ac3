/*
 * Turns a line-based sound description into clips made of layers, renders each clip to mono float
 * samples, and measures the loudness of the result. parseSoundFile feeds each line to Parser,
 * which tracks the open clip or instrument. A layer line becomes layers at once. An instrument's
 * layer lines are stored as words and replayed through readLayer for every note of a notes line.
 * Values go through parseContour, parseEnvelope and parseVowels, and each finished layer draws its
 * seed from a generator seeded by the clip name, so results depend on layer order. renderClip sums
 * renderLayer over all layers, removes DC, then crossfades a loop or fades out the end.
 */
#include "content_sound_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace sound {
namespace {

// Control values (pitch, envelope, cutoffs) are computed every this many samples and joined
// by straight lines in between.
constexpr int kControlStep = 32;

// std::getline yields no piece after a trailing separator, so one is added: "a/b/" gives {"a",
// "b", ""}, "a//b" keeps its empty middle piece, and empty text gives no pieces.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Accepts only text that strtod consumes to the end and that is finite, so "1.5x", "inf" and "nan"
// are rejected.
bool parseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

// A value given as text: a number, a note name (pitches only) or a vowel letter.
using ValueReader = bool (*)(const std::string&, double&);

bool readPlain(const std::string& text, double& value) { return parseNumber(text, value); }
bool readPitch(const std::string& text, double& value) { return parseFrequency(text, value); }

// "V", "V1>V2>..." spread evenly over the duration, or "t:V/t:V/..." breakpoints.
bool parseContour(const std::string& text, double duration, ValueReader read, bool exponential, Contour& out,
                  std::string& error) {
    // Any ':' in the text selects the breakpoint form; on failure out keeps the points added so
    // far.
    out = Contour();
    out.exponential = exponential;
    if (text.find(':') != std::string::npos) {
        for (const std::string& point : split(text, '/')) {
            const size_t colon = point.find(':');
            double t = 0, v = 0;
            if (colon == std::string::npos || !parseNumber(point.substr(0, colon), t) ||
                !read(point.substr(colon + 1), v)) {
                error = "bad breakpoint '" + point + "' in '" + text + "'";
                return false;
            }
            // Equal times are allowed; only going back in time is rejected.
            if (!out.empty() && t < out.points().back().time) {
                error = "breakpoints out of order in '" + text + "'";
                return false;
            }
            out.add(t, v);
        }
        return true;
    }
    const std::vector<std::string> steps = split(text, '>');
    for (size_t i = 0; i < steps.size(); ++i) {
        double v = 0;
        if (!read(steps[i], v)) {
            error = "bad value '" + steps[i] + "' in '" + text + "'";
            return false;
        }
        // Evenly spread steps: "200>400>300" over 2 s gives points at 0, 1 and 2 s, and a single
        // value sits at 0.
        const double t = steps.size() == 1 ? 0.0 : duration * static_cast<double>(i) / (steps.size() - 1);
        out.add(t, v);
    }
    return true;
}

// perc:A:D, hold:A:R, adsr:A:D:S:R or breakpoints.
bool parseEnvelope(const std::string& text, double duration, Contour& out, std::string& error) {
    // Any bad or negative number empties n, so the named kinds below fail their count check and
    // report a bad envelope.
    const std::vector<std::string> parts = split(text, ':');
    std::vector<double> n;
    for (size_t i = 1; i < parts.size(); ++i) {
        double v = 0;
        if (!parseNumber(parts[i], v) || v < 0) {
            n.clear();
            break;
        }
        n.push_back(v);
    }
    out = Contour();
    out.exponential = true;
    const std::string& kind = parts[0];
    // perc:0.01:0.2 gives (0, 0), (0.01, 1), (0.21, 0.001) and a final zero 5 ms later at 0.215.
    if (kind == "perc" && n.size() == 2) {
        out.add(0, 0);
        out.add(n[0], 1);
        out.add(n[0] + n[1], 0.001);
        out.add(n[0] + n[1] + 0.005, 0);
        return true;
    }
    if (kind == "hold" && n.size() == 2) {
        out.add(0, 0);
        out.add(n[0], 1);
        // hold:0.05:0.1 over 1 s gives (0, 0), (0.05, 1), (0.9, 1), (1, 0); the max calls stop the
        // release from starting before the attack ends when the duration is short.
        out.add(std::max(n[0], duration - n[1]), 1);
        out.add(std::max(n[0], duration), 0);
        return true;
    }
    if (kind == "adsr" && n.size() == 4) {
        out.add(0, 0);
        out.add(n[0], 1);
        // The sustain level is kept at no less than 0.0001, so adsr with S=0 still holds a tiny
        // positive plateau before the release.
        out.add(n[0] + n[1], std::max(n[2], 0.0001));
        out.add(std::max(n[0] + n[1], duration - n[3]), std::max(n[2], 0.0001));
        out.add(std::max(n[0] + n[1], duration), 0);
        return true;
    }
    if (kind == "perc" || kind == "hold" || kind == "adsr") {
        error = "bad envelope '" + text + "'";
        return false;
    }
    // Any other text is a plain-number contour with exponential shaping, such as
    // "0:0/0.1:1/0.5:0".
    return parseContour(text, duration, readPlain, true, out, error);
}

bool parseSource(const std::string& name, Source& out) {
    static const std::map<std::string, Source> kSources = {
        {"sine", Source::Sine},   {"tri", Source::Triangle}, {"saw", Source::Saw},   {"square", Source::Square},
        {"pulse", Source::Pulse}, {"noise", Source::Noise},  {"pink", Source::Pink}, {"fm", Source::Fm},
        {"voice", Source::Voice}, {"pluck", Source::Pluck},
    };
    auto it = kSources.find(name);
    if (it == kSources.end()) return false;
    out = it->second;
    return true;
}

// "a", "ma" (onset then vowel), "a>o" (glide over the duration), or "t:a/t:o".
bool parseVowels(const std::string& text, double duration, std::vector<std::pair<double, char>>& out,
                 std::string& error) {
    out.clear();
    Formants check;
    // A vowel is one character that vowelFormants accepts; the formants written into check are
    // thrown away.
    auto letter = [&](const std::string& s, char& c) {
        if (s.size() != 1 || !vowelFormants(s[0], 1.0, check)) {
            error = "unknown vowel '" + s + "'";
            return false;
        }
        c = s[0];
        return true;
    };
    if (text.find(':') != std::string::npos) {
        for (const std::string& point : split(text, '/')) {
            const size_t colon = point.find(':');
            double t = 0;
            char c = 0;
            if (colon == std::string::npos || !parseNumber(point.substr(0, colon), t) ||
                !letter(point.substr(colon + 1), c))
                return error.empty() ? (error = "bad vowel point '" + point + "'", false) : false;
            out.push_back({t, c});
        }
        return true;
    }
    if (text.find('>') != std::string::npos) {
        const std::vector<std::string> steps = split(text, '>');
        for (size_t i = 0; i < steps.size(); ++i) {
            char c = 0;
            if (!letter(steps[i], c)) return false;
            // Glides spread like contour steps: "a>o>u" over 1 s puts a at 0, o at 0.5 and u at 1.
            out.push_back({steps.size() == 1 ? 0.0 : duration * i / (steps.size() - 1), c});
        }
        return true;
    }
    // Letters in a row: the leading ones are short onsets (about 60 ms each), the last holds.
    for (size_t i = 0; i < text.size(); ++i) {
        char c = 0;
        if (!letter(text.substr(i, 1), c)) return false;
        // "ma" over 1 s gives (0, m), (0.03, m), (0.06, a). Each later letter is preceded by a
        // copy of the previous letter 30 ms earlier, so each change takes 30 ms, and onset times
        // stop growing at half the duration.
        const double t = std::min(0.06 * i, duration * 0.5);
        if (i > 0) out.push_back({std::max(0.0, t - 0.03), out.back().second});
        out.push_back({t, c});
    }
    return true;
}

// State for one parse: the clip or instrument being defined, the instruments seen so far, and the
// generator that hands out layer seeds.
struct Parser {
    SoundFile& file;
    std::string& error;
    int lineNumber = 0;
    // Raw words of each instrument layer line, replayed per note so that keys that depend on dur
    // are parsed against the note's own length.
    std::map<std::string, std::vector<std::vector<std::string>>> instruments;  // layer word lists

    // Points at file.clips.back(). It is set right after push_back and cleared at end, and no clip
    // is added while it is set.
    Clip* clip = nullptr;
    std::string instrument;  // the instrument being defined
    // Reseeded from the clip name, and from an optional seed line, for each clip; every finished
    // layer draws its seed from it.
    Random clipRandom{1};
    int layersMade = 0;

    // Always returns false, so it can end expressions such as ok || fail(...).
    bool fail(const std::string& message) {
        error = "line " + std::to_string(lineNumber) + ": " + message;
        return false;
    }

    // Reads key=value words into a layer; the keys of notes (mul, release, offset) come back
    // through `extra`.
    bool readLayer(const std::vector<std::string>& w, size_t from, Layer& layer,
                   std::map<std::string, std::string>* extra) {
        // A key given twice keeps its last value. Every recognised key is erased, so anything
        // still in keys at the end is unknown.
        std::map<std::string, std::string> keys;
        for (size_t i = from; i < w.size(); ++i) {
            const size_t eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) return fail("expected key=value, found '" + w[i] + "'");
            keys[w[i].substr(0, eq)] = w[i].substr(eq + 1);
        }
        auto number = [&](const char* key, double& target) {
            auto it = keys.find(key);
            if (it == keys.end()) return true;
            const bool ok = parseNumber(it->second, target);
            keys.erase(it);
            return ok || fail(std::string("bad number for ") + key);
        };
        auto pair = [&](const char* key, double& a, double& b) {
            auto it = keys.find(key);
            if (it == keys.end()) return true;
            const std::vector<std::string> p = split(it->second, ':');
            const bool ok = p.size() == 2 && parseNumber(p[0], a) && parseNumber(p[1], b);
            keys.erase(it);
            return ok || fail(std::string("expected RATE:DEPTH for ") + key);
        };
        double gainDb = 0.0;
        // dur is read before the contours and the envelope below because they spread their points
        // over it.
        if (!number("at", layer.at) || !number("dur", layer.dur) || !number("gain", gainDb) || !number("q", layer.q) ||
            !number("width", layer.width) || !number("ratio", layer.ratio) || !number("scale", layer.voiceScale) ||
            !number("breath", layer.breath) || !number("decay", layer.decay) || !number("bright", layer.brightness) ||
            !number("drive", layer.drive) || !number("pan", layer.pan) ||
            !pair("vib", layer.vibratoRate, layer.vibratoDepth) || !pair("trem", layer.tremoloRate, layer.tremoloDepth))
            return false;
        if (layer.dur <= 0 || layer.dur > 600) return fail("dur must be above 0");
        // gain is in decibels and multiplies the existing gain: gain=-6 scales by about 0.501.
        layer.gain *= std::pow(10.0, gainDb / 20.0);
        std::string message;
        auto contour = [&](const char* key, ValueReader read, bool exponential, Contour& target) {
            auto it = keys.find(key);
            if (it == keys.end()) return true;
            const bool ok = parseContour(it->second, layer.dur, read, exponential, target, message);
            keys.erase(it);
            return ok || fail(message);
        };
        if (!contour("pitch", readPitch, true, layer.pitch) || !contour("lp", readPitch, true, layer.lowPass) ||
            !contour("hp", readPitch, true, layer.highPass) || !contour("bp", readPitch, true, layer.bandPass) ||
            !contour("index", readPlain, false, layer.index))
            return false;
        if (auto it = keys.find("env"); it != keys.end()) {
            if (!parseEnvelope(it->second, layer.dur, layer.envelope, message)) return fail(message);
            keys.erase(it);
        }
        if (auto it = keys.find("vowel"); it != keys.end()) {
            if (!parseVowels(it->second, layer.dur, layer.vowels, message)) return fail(message);
            keys.erase(it);
        }
        // Without extra (plain layer lines), mul, release, offset and bend stay in keys and are
        // reported as unknown.
        if (extra) {
            for (const char* key : {"mul", "release", "offset", "bend"})
                if (auto it = keys.find(key); it != keys.end()) {
                    (*extra)[key] = it->second;
                    keys.erase(it);
                }
        }
        if (!keys.empty()) return fail("unknown key '" + keys.begin()->first + "'");
        return true;
    }

    // A layer with no env gets perc with a 5 ms attack and a decay as long as dur, so dur 0.3 ends
    // at 0.31 s.
    void finishLayer(Layer& layer) {
        if (layer.envelope.empty())
            parseEnvelope("perc:0.005:" + std::to_string(layer.dur), layer.dur, layer.envelope, error);
        // Seeds are drawn in the order layers are finished, so adding a layer changes the seeds of
        // every layer after it.
        layer.seed = clipRandom.nextBits();
        ++layersMade;
    }

    // layer SOURCE keys... [repeat=N every=T jitter=T vary=SEMITONES spread=DB]
    bool layerLine(const std::vector<std::string>& w) {
        if (w.size() < 2) return fail("layer needs a source");
        Layer layer;
        if (!parseSource(w[1], layer.source)) return fail("unknown source '" + w[1] + "'");
        // Repetition keys are taken out before the layer's own keys.
        std::vector<std::string> own(w.begin(), w.begin() + 2);
        double repeat = 1, every = 0.1, jitter = 0, vary = 0, spread = 0;
        for (size_t i = 2; i < w.size(); ++i) {
            const size_t eq = w[i].find('=');
            const std::string key = w[i].substr(0, eq == std::string::npos ? 0 : eq);
            // A word without '=' gives an empty key, which matches nothing and is passed on to
            // readLayer, which reports it.
            double* target = key == "repeat"   ? &repeat
                             : key == "every"  ? &every
                             : key == "jitter" ? &jitter
                             : key == "vary"   ? &vary
                             : key == "spread" ? &spread
                                               : nullptr;
            if (target) {
                if (!parseNumber(w[i].substr(eq + 1), *target)) return fail("bad number for " + key);
            } else {
                own.push_back(w[i]);
            }
        }
        if (!readLayer(own, 2, layer, nullptr)) return false;
        if (repeat < 1 || repeat > 500) return fail("repeat must be 1 to 500");
        // repeat is truncated, so 2.7 makes 2 copies. repeat=3 every=0.1 at=0.2 puts copies at
        // 0.2, 0.3 and 0.4 s, each plus jitter times a uniform draw. Per copy, clipRandom draws in
        // a fixed order: uniform for time, bipolar for pitch, uniform for gain, then the seed.
        for (int i = 0; i < static_cast<int>(repeat); ++i) {
            Layer copy = layer;
            copy.at = layer.at + i * every + jitter * clipRandom.uniform();
            copy.pitch.scale(std::pow(2.0, vary * clipRandom.bipolar() / 12.0));
            copy.gain *= std::pow(10.0, -spread * clipRandom.uniform() / 20.0);
            finishLayer(copy);
            clip->layers.push_back(copy);
        }
        return true;
    }

    // notes INSTRUMENT at=T tempo=BPM [gain=DB] [transpose=N] [gap=F] : PITCH/BEATS[/VOWELS] ...
    bool notesLine(const std::vector<std::string>& w) {
        // The keys end at a lone ":" word; everything after it is notes.
        auto colon = std::find(w.begin(), w.end(), ":");
        if (w.size() < 2 || colon == w.end()) return fail("notes INSTRUMENT keys... : notes...");
        auto inst = instruments.find(w[1]);
        if (inst == instruments.end()) return fail("unknown instrument '" + w[1] + "'");
        double at = 0, tempo = 120, gainDb = 0, transpose = 0, gap = 0;
        for (auto it = w.begin() + 2; it != colon; ++it) {
            const size_t eq = it->find('=');
            const std::string key = it->substr(0, eq == std::string::npos ? 0 : eq);
            double* target = key == "at"          ? &at
                             : key == "tempo"     ? &tempo
                             : key == "gain"      ? &gainDb
                             : key == "transpose" ? &transpose
                             : key == "gap"       ? &gap
                                                  : nullptr;
            if (!target || !parseNumber(it->substr(eq + 1), *target)) return fail("bad notes key '" + *it + "'");
        }
        if (tempo <= 0) return fail("tempo must be above 0");
        // One beat in seconds: tempo 120 gives 0.5 s.
        const double beat = 60.0 / tempo;
        double time = at;
        for (auto it = colon + 1; it != w.end(); ++it) {
            const std::vector<std::string> parts = split(*it, '/');
            double beats = 0;
            if (parts.size() < 2 || parts.size() > 3 || !parseNumber(parts[1], beats) || beats <= 0)
                return fail("bad note '" + *it + "' (PITCH/BEATS[/VOWELS])");
            // gap shortens the sounding part but not the step: C4/1 at tempo 120 with gap=0.1
            // sounds for 0.45 s, while the next note still starts 0.5 s later.
            const double length = beats * beat * (1.0 - gap);
            // "r" is a rest that only moves time on; "C4+E4+G4/2" plays each pitch of the chord
            // from the same start.
            if (parts[0] != "r")
                for (const std::string& pitch : split(parts[0], '+'))
                    if (!playNote(inst->second, pitch, parts.size() == 3 ? parts[2] : "", time, length, gainDb,
                                  transpose))
                        return false;
            time += beats * beat;
        }
        return true;
    }

    bool playNote(const std::vector<std::vector<std::string>>& layers, const std::string& pitch,
                  const std::string& vowels, double start, double length, double gainDb, double transpose) {
        for (const std::vector<std::string>& words : layers) {
            // The note decides the length (plus the layer's release) unless the layer fixes it.
            double release = 0;
            bool fixedLength = false;
            for (const std::string& word : words) {
                // release is read from the raw words here; readLayer only moves it into extra.
                if (word.rfind("release=", 0) == 0 && !parseNumber(word.substr(8), release)) return fail("bad release");
                if (word.rfind("dur=", 0) == 0) fixedLength = true;
            }
            std::vector<std::string> sized = words;
            // A note length of 0.45 with release=0.2 appends dur=0.650000; a layer with its own
            // dur keeps it.
            if (!fixedLength) sized.push_back("dur=" + std::to_string(length + release));
            Layer layer;
            // The source was checked when the instrument was defined, so the result is not tested
            // here.
            parseSource(words[1], layer.source);
            std::map<std::string, std::string> extra;
            if (!readLayer(sized, 2, layer, &extra)) return false;
            double mul = 1, offset = 0, bend = 0;
            if ((extra.count("mul") && !parseNumber(extra["mul"], mul)) ||
                (extra.count("offset") && !parseNumber(extra["offset"], offset)) ||
                (extra.count("bend") && !parseNumber(extra["bend"], bend)))
                return fail("bad instrument key");
            std::string message;
            // The pitch may be any contour, spread over the note length rather than the layer dur,
            // so "C4>E4/1" glides over the sounding part.
            if (!parseContour(pitch, length, readPitch, true, layer.pitch, message)) return fail(message);
            // mul and transpose multiply every point: mul=2 and transpose=12 each raise the pitch
            // an octave.
            layer.pitch.scale(mul * std::pow(2.0, transpose / 12.0));
            // bend adds a final point at the layer end: bend=-2 slides down two semitones from the
            // pitch reached there.
            if (bend != 0) layer.pitch.add(layer.dur, layer.pitch.at(layer.dur) * std::pow(2.0, bend / 12.0));
            if (!vowels.empty() && !parseVowels(vowels, length, layer.vowels, message)) return fail(message);
            // The note sets the start, overriding any at= on the instrument layer, shifted by
            // offset.
            layer.at = start + offset;
            layer.gain *= std::pow(10.0, gainDb / 20.0);
            finishLayer(layer);
            clip->layers.push_back(layer);
        }
        return true;
    }

    bool line(const std::string& raw) {
        // A comment starts with '#' at the start of a line or after a space ("F#4" is a note).
        size_t hash = raw.find('#');
        // Skips a '#' that follows another character: in "layer sine pitch=F#4 # soft" only the
        // '#' after the space starts the comment.
        while (hash != std::string::npos && hash > 0 && raw[hash - 1] != ' ' && raw[hash - 1] != '\t')
            hash = raw.find('#', hash + 1);
        const std::string text = raw.substr(0, hash);
        const std::vector<std::string> w = words(text);
        if (w.empty()) return true;
        const std::string& command = w[0];
        if (!instrument.empty()) {
            if (command == "end") {
                instrument.clear();
                return true;
            }
            if (command != "layer" || w.size() < 2) return fail("an instrument holds only layer lines");
            Source s;
            if (!parseSource(w[1], s)) return fail("unknown source '" + w[1] + "'");
            // The line is checked now through a throwaway layer, so errors point at the
            // definition; only the raw words are kept.
            Layer probe;
            std::map<std::string, std::string> extra;
            if (!readLayer(w, 2, probe, &extra)) return false;
            instruments[instrument].push_back(w);
            return true;
        }
        if (!clip) {
            if (command == "clip" && w.size() == 2) {
                file.clips.push_back(Clip{});
                clip = &file.clips.back();
                clip->name = w[1];
                clip->line = lineNumber;
                // Seeding from the clip name keeps a clip's random values independent of where it
                // sits in the file.
                clipRandom = Random(hashText(w[1]));
                return true;
            }
            if (command == "instrument" && w.size() == 2) {
                instrument = w[1];
                // Defining an instrument name again replaces its earlier layers.
                instruments[instrument].clear();
                return true;
            }
            return fail("expected 'clip NAME' or 'instrument NAME'");
        }
        if (command == "end") {
            if (clip->layers.empty()) return fail("clip " + clip->name + " has no layers");
            if (clip->family.empty()) return fail("clip " + clip->name + " has no family");
            clip = nullptr;
            return true;
        }
        if (command == "family" && w.size() == 2) return clip->family = w[1], true;
        if (command == "seed" && w.size() == 2) {
            double seed = 0;
            if (!parseNumber(w[1], seed)) return fail("bad seed");
            // A seed line affects only the layers after it, since earlier ones have already drawn
            // their seeds.
            clipRandom = Random(hashText(clip->name) ^ static_cast<uint64_t>(seed));
            return true;
        }
        if (command == "tail" && w.size() == 2)
            return (parseNumber(w[1], clip->tail) && clip->tail >= 0) || fail("bad tail");
        if (command == "loop" && w.size() == 2)
            return (parseNumber(w[1], clip->loopLength) && clip->loopLength > 0) || fail("bad loop length");
        if (command == "layer") return layerLine(w);
        if (command == "notes") return notesLine(w);
        return fail("unknown command '" + command + "'");
    }
};

// Pink noise from white (Paul Kellet's economy filter).
struct PinkNoise {
    // Three leaky integrators of the white input with different decay rates, summed with some of
    // the input itself and scaled; the state carries over between calls.
    double b0 = 0, b1 = 0, b2 = 0;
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
    // Keeps a reference to the layer, so the layer must outlive this object.
    VoiceSource(const Layer& layer) : layer_(layer) {}
    double next(double frequency, double time, Random& random) {
        // countdown_ starts at 0, so the first call sets the filters; after that the formants are
        // updated every kControlStep samples.
        if (--countdown_ <= 0) {
            countdown_ = kControlStep;
            const Formants f = formantsAt(time);
            for (int i = 0; i < 4; ++i) {
                // Each band-pass gets a Q equal to its centre frequency over its bandwidth.
                filters_[i].set(Filter::Type::BandPass, f.frequency[i], f.frequency[i] / f.bandwidth[i]);
                gains_[i] = f.gain[i];
            }
        }
        const double buzz = oscillator_.next(Wave::Saw, frequency);
        tilt_ += 0.35 * (buzz - tilt_);  // the glottal pulse is darker than a saw
        // breath mixes white noise into the source before the formant filters.
        const double source = tilt_ + layer_.breath * random.bipolar();
        double out = 0;
        for (int i = 0; i < 4; ++i) out += gains_[i] * filters_[i].process(source);
        return out * 2.0;
    }

private:
    // Takes the last vowel point at or before time and blends linearly toward the next one: points
    // (0, a) and (1, o) at 0.25 s give a quarter of the way to o. Before the first point or after
    // the last, that vowel is used as it is; with no vowels, 'a' is used.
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

    const Layer& layer_;
    Oscillator oscillator_;
    Filter filters_[4];
    double gains_[4] = {};
    double tilt_ = 0;
    int countdown_ = 0;
};

// Only the oscillator sources need this; every other source falls to Sine, which renderLayer does
// not use for them.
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
    // First-order DC blocker y = x - x_prev + 0.997 * y_prev, run separately over each interleaved
    // channel with state starting at zero.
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

bool parseSoundFile(const std::string& text, SoundFile& out, std::string& error) {
    // Clears out first and stops at the first failing line, leaving the clips parsed so far in
    // out.
    out = SoundFile();
    out.clips.reserve(64);
    Parser parser{out, error, 0, {}, nullptr, {}, Random(1), 0};
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        // Counting before the call makes line numbers in messages start at 1.
        ++parser.lineNumber;
        if (!parser.line(raw)) return false;
    }
    if (parser.clip) return parser.fail("clip " + parser.clip->name + " is not closed with 'end'");
    if (!parser.instrument.empty()) return parser.fail("instrument " + parser.instrument + " is not closed");
    return true;
}

// Adds one layer into an interleaved mono or stereo buffer; samples that would fall past the end
// of the buffer are dropped.
void renderLayer(const Layer& layer, std::vector<float>& buffer, int channels) {
    // Start and length are rounded to whole samples at kRate; a layer that starts at or past the
    // buffer end adds nothing.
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
    if (layer.source == Source::Pluck)
        pluck = std::make_unique<Pluck>(layer.pitch.first(), layer.brightness, layer.decay, random);
    Filter low, high, band;
    const Wave wave = waveOf(layer.source);
    // Constant-power pan: pan 0 gives 0.707 on each side, and pan -1 gives 1 on the left and 0 on
    // the right.
    const double left = channels == 2 ? std::sqrt(0.5 * (1.0 - layer.pan)) : 1.0;
    const double right = channels == 2 ? std::sqrt(0.5 * (1.0 + layer.pan)) : 1.0;

    // Control values (pitch with vibrato, amplitude with tremolo, FM index) at the ends of each
    // control step, joined by straight lines; the filters move once a step.
    struct Control {
        double frequency, amplitude, index;
    };
    auto controlAt = [&](double t) {
        Control c{layer.pitch.at(t), layer.envelope.at(t) * layer.gain, layer.index.at(t)};
        if (layer.vibratoDepth > 0)
            c.frequency *= std::pow(2.0, layer.vibratoDepth / 12.0 * std::sin(2.0 * kPi * layer.vibratoRate * t));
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
    // tanh(x*drive)/tanh(drive) maps an input of 1 to 1 at any drive; drive 2 turns 0.5 into
    // tanh(1)/tanh(2), about 0.79.
    const double driveNormal = layer.drive > 0 ? std::tanh(layer.drive) : 1.0;
    for (size_t i = 0; i < count && start + i < frames; ++i) {
        const size_t step = i % kControlStep;
        if (step == 0) {
            const double t = static_cast<double>(i) / kRate;
            from = controlAt(t);
            // The far end is taken at i + kControlStep even past the layer end, so the last step
            // still has a value to interpolate toward.
            to = controlAt(static_cast<double>(i + kControlStep) / kRate);
            moveFilters(t);
        }
        const double f = static_cast<double>(step) / kControlStep;
        const double frequency = from.frequency + (to.frequency - from.frequency) * f;
        const double amplitude = from.amplitude + (to.amplitude - from.amplitude) * f;
        const double time = static_cast<double>(i) / kRate;
        double x = 0;
        switch (layer.source) {
            case Source::Noise: x = random.bipolar(); break;
            case Source::Pink: x = pink.next(random.bipolar()); break;
            case Source::Fm: {
                const double index = from.index + (to.index - from.index) * f;
                // FM phases are kept in cycles and wrapped to [0, 1) so they keep their precision
                // over long layers.
                x = std::sin(2.0 * kPi * carrier + index * std::sin(2.0 * kPi * modulator));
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
        if (layer.drive > 0) x = std::tanh(x * layer.drive) / driveNormal;
        // Drive comes first, then high-, low- and band-pass; the amplitude is applied last, so the
        // envelope does not change the amount of distortion.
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

std::vector<float> renderClip(const Clip& clip) {
    double end = 0;
    // end is the latest layer end; length is the loop length if one is set, otherwise end plus
    // tail.
    for (const Layer& layer : clip.layers) end = std::max(end, layer.at + layer.dur);
    const double length = clip.loopLength > 0 ? clip.loopLength : end + clip.tail;
    // A loop renders past its end so that the overhang can be laid over its start.
    const double fade = clip.loopLength > 0 ? std::min(0.25, clip.loopLength / 4) : 0.0;
    // Rendering runs to at least end, so layers are not cut short even when the loop is shorter
    // than they are; the extra is removed by the resize.
    const size_t frames = static_cast<size_t>(std::llround(std::max(length + fade, end) * kRate));
    std::vector<float> samples(frames, 0.0f);
    for (const Layer& layer : clip.layers) renderLayer(layer, samples, 1);
    // DC removal runs over the whole render before the cut, so the overhang used for the crossfade
    // is filtered in the same pass.
    blockDc(samples, 1);
    const size_t keep = static_cast<size_t>(std::llround(length * kRate));
    if (clip.loopLength > 0) {
        const size_t overlap = static_cast<size_t>(std::llround(fade * kRate));
        for (size_t i = 0; i < overlap && keep + i < samples.size(); ++i) {
            // Equal-power crossfade. At i=0 the weights are sin 0 and cos 0, so the first sample
            // is the one just past the loop end and the loop wraps without a jump; by the end of
            // the overlap the original start has taken over. A 2 s loop gets a 0.25 s overlap.
            const double w = static_cast<double>(i) / overlap;
            samples[i] =
                static_cast<float>(samples[i] * std::sin(0.5 * kPi * w) + samples[keep + i] * std::cos(0.5 * kPi * w));
        }
        samples.resize(keep);
        return samples;
    }
    samples.resize(keep);
    // A 10 ms linear fade-out that ends at zero: the last sample is multiplied by 0.
    const size_t fadeOut = std::min<size_t>(samples.size(), kRate / 100);
    for (size_t i = 0; i < fadeOut; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
    return samples;
}

double momentaryLoudness(const std::vector<float>& samples, int channels) {
    // A gentle high-pass (second order at 100 Hz) stands in for the ear's weak bass.
    Filter weighting[2];
    // The two filters cover one or two channels.
    for (Filter& f : weighting) f.set(Filter::Type::HighPass, 100.0, 0.707);
    const size_t frames = samples.size() / channels;
    std::vector<double> energy(frames);
    for (size_t i = 0; i < frames; ++i) {
        double e = 0;
        for (int c = 0; c < channels; ++c) {
            const double y = weighting[c].process(samples[i * channels + c]);
            e += y * y;
        }
        energy[i] = e / channels;
    }
    const size_t window = static_cast<size_t>(0.3 * kRate);
    const size_t hop = static_cast<size_t>(0.02 * kRate);
    double loudest = 0, running = 0;
    std::vector<double> prefix(frames + 1, 0.0);
    for (size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + energy[i];
    for (size_t from = 0;; from += hop) {
        const size_t to = std::min(frames, from + window);
        // Windows of 0.3 s step by 20 ms and are averaged from prefix sums. A window cut short by
        // the end is still divided by the full window, so a 0.15 s clip of constant energy E reads
        // E/2, about 3 dB low.
        running = (prefix[to] - prefix[std::min(from, frames)]) / window;
        loudest = std::max(loudest, running);
        if (to == frames) break;
    }
    // Reports the loudest window as decibels of mean energy; silence gives -200.
    return loudest > 0 ? 10.0 * std::log10(loudest) : -200.0;
}

}  // namespace sound
