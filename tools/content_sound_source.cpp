/*
 * Parses sound source text into clips of layers ready to render. parseSoundFile feeds lines one at
 * a time to a ClipReader, which tracks whether it is inside an instrument block, a clip block or
 * neither. Instrument blocks store raw layer word lists in Instruments after a trial parse. Clip
 * blocks build layers directly from layer lines, or expand notes lines through those stored
 * instruments. Each clip reseeds its Random from its name, so a clip's random values do not change
 * when other clips are edited.
 */
#include "content_sound_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sound {

// Unlike getline alone, keeps a trailing empty part: "a:b:" gives a, b and an empty string, and
// "a::b" gives a, empty, b. Empty text gives no parts at all.
std::vector<std::string> splitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(withoutComment(line));
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// A '#' starts a comment only at the start of the line or after a space or tab, so a '#' inside a
// word is kept: "a#b # c" becomes "a#b ".
std::string withoutComment(const std::string& line) {
    size_t hash = line.find('#');
    while (hash != std::string::npos && hash > 0 && line[hash - 1] != ' ' && line[hash - 1] != '\t')
        hash = line.find('#', hash + 1);
    return line.substr(0, hash);
}

// The whole text must be a finite number, so trailing characters, inf and nan are rejected.
// Leading whitespace is accepted by strtod, and value is written even when the parse fails.
bool parseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

namespace {

// A value given as text: a number, a note name (pitches only) or a vowel letter.
using ValueReader = bool (*)(const std::string&, double&);

bool readPlain(const std::string& text, double& value) { return parseNumber(text, value); }
bool readPitch(const std::string& text, double& value) { return parseFrequency(text, value); }

// "V", "V1>V2>..." spread evenly over the duration, or "t:V/t:V/..." breakpoints.
bool parseContour(const std::string& text, double duration, ValueReader read, bool exponential, Contour& out,
                  std::string& error) {
    // A ':' anywhere selects breakpoints, whose times are used as given and may repeat but must
    // not decrease. Otherwise the values split on '>' are spaced evenly from 0 to the duration:
    // "200>400>300" over 1 s gives points at 0, 0.5 and 1 s, and a single value sits at 0. Empty
    // text succeeds with an empty contour. out is reset first, so a failure leaves a partial
    // contour.
    out = Contour();
    out.exponential = exponential;
    if (text.find(':') != std::string::npos) {
        for (const std::string& point : splitText(text, '/')) {
            const size_t colon = point.find(':');
            double t = 0, v = 0;
            if (colon == std::string::npos || !parseNumber(point.substr(0, colon), t) ||
                !read(point.substr(colon + 1), v)) {
                error = "bad breakpoint '" + point + "' in '" + text + "'";
                return false;
            }
            if (!out.empty() && t < out.points().back().time) {
                error = "breakpoints out of order in '" + text + "'";
                return false;
            }
            out.add(t, v);
        }
        return true;
    }
    const std::vector<std::string> steps = splitText(text, '>');
    for (size_t i = 0; i < steps.size(); ++i) {
        double v = 0;
        if (!read(steps[i], v)) {
            error = "bad value '" + steps[i] + "' in '" + text + "'";
            return false;
        }
        const double t = steps.size() == 1 ? 0.0 : duration * static_cast<double>(i) / (steps.size() - 1);
        out.add(t, v);
    }
    return true;
}

// perc:A:D, hold:A:R, adsr:A:D:S:R or breakpoints.
bool parseEnvelope(const std::string& text, double duration, Contour& out, std::string& error) {
    // Every number after the kind must be non-negative. One bad number clears the list, so the
    // size checks below fail and a named kind reports an error. Any text that is not perc, hold or
    // adsr falls through to breakpoints or steps.
    const std::vector<std::string> parts = splitText(text, ':');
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
    // perc:A:D rises to 1 over A, falls to 0.001 by A+D, then to 0 within 5 ms, whatever the
    // duration. Example: perc:0.01:0.5 gives points at 0, 0.01, 0.51 and 0.515.
    if (kind == "perc" && n.size() == 2) {
        out.add(0, 0);
        out.add(n[0], 1);
        out.add(n[0] + n[1], 0.001);
        out.add(n[0] + n[1] + 0.005, 0);
        return true;
    }
    // hold:A:R reaches 1 after A, holds until R before the end, and reaches 0 at the duration. max
    // keeps the points in order when the attack outlasts the hold. Example: hold:0.1:0.2 over 1 s
    // gives points at 0, 0.1, 0.8 and 1.
    if (kind == "hold" && n.size() == 2) {
        out.add(0, 0);
        out.add(n[0], 1);
        out.add(std::max(n[0], duration - n[1]), 1);
        out.add(std::max(n[0], duration), 0);
        return true;
    }
    // The sustain level is raised to at least 0.0001. Example: adsr:0.01:0.1:0.5:0.2 over 1 s
    // gives points at 0, 0.01, 0.11, 0.8 and 1.0.
    if (kind == "adsr" && n.size() == 4) {
        out.add(0, 0);
        out.add(n[0], 1);
        out.add(n[0] + n[1], std::max(n[2], 0.0001));
        out.add(std::max(n[0] + n[1], duration - n[3]), std::max(n[2], 0.0001));
        out.add(std::max(n[0] + n[1], duration), 0);
        return true;
    }
    if (kind == "perc" || kind == "hold" || kind == "adsr") {
        error = "bad envelope '" + text + "'";
        return false;
    }
    return parseContour(text, duration, readPlain, true, out, error);
}

bool parseSource(const std::string& name, Source& out) {
    static const std::map<std::string, Source> kSources = {
        {"sine", Source::Sine},   {"tri", Source::Triangle}, {"saw", Source::Saw},   {"square", Source::Square},
        {"pulse", Source::Pulse}, {"noise", Source::Noise},  {"pink", Source::Pink}, {"fm", Source::Fm},
        {"voice", Source::Voice}, {"pluck", Source::Pluck},
    };
    // Names match exactly, case included.
    auto it = kSources.find(name);
    if (it == kSources.end()) return false;
    out = it->second;
    return true;
}

// "a", "ma" (onset then vowel), "a>o" (glide over the duration), or "t:a/t:o".
bool parseVowels(const std::string& text, double duration, std::vector<std::pair<double, char>>& out,
                 std::string& error) {
    // Each letter is checked by asking vowelFormants for it. The letter check writes its own
    // error, so the breakpoint branch adds a message only when the time or the colon was at fault.
    // Empty text succeeds with no points, which the voice source renders as 'a'.
    out.clear();
    Formants check;
    auto letter = [&](const std::string& s, char& c) {
        if (s.size() != 1 || !vowelFormants(s[0], 1.0, check)) {
            error = "unknown vowel '" + s + "'";
            return false;
        }
        c = s[0];
        return true;
    };
    if (text.find(':') != std::string::npos) {
        for (const std::string& point : splitText(text, '/')) {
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
        const std::vector<std::string> steps = splitText(text, '>');
        for (size_t i = 0; i < steps.size(); ++i) {
            char c = 0;
            if (!letter(steps[i], c)) return false;
            out.push_back({steps.size() == 1 ? 0.0 : duration * i / (steps.size() - 1), c});
        }
        return true;
    }
    // Letters in a row: the leading ones are short onsets (about 60 ms each), the last holds.
    for (size_t i = 0; i < text.size(); ++i) {
        char c = 0;
        if (!letter(text.substr(i, 1), c)) return false;
        // Example "ma" over 1 s: 'm' at 0, 'm' again at 0.03 and 'a' at 0.06, so the onset holds
        // for 30 ms and then glides for 30 ms into the vowel. Onsets never start later than half
        // the duration.
        const double t = std::min(0.06 * i, duration * 0.5);
        if (i > 0) out.push_back({std::max(0.0, t - 0.03), out.back().second});
        out.push_back({t, c});
    }
    return true;
}

// Reads key=value words into a layer. The keys that only notes use (mul, release, offset, bend)
// come back through `extra`; without it they are unknown keys.
bool readLayer(const std::vector<std::string>& w, size_t from, Layer& layer, std::map<std::string, std::string>* extra,
               std::string& error) {
    // Keys are collected first, and a later duplicate replaces an earlier one. Each reader erases
    // the keys it uses, so whatever remains at the end is unknown. A missing key leaves the
    // layer's current value, which lets callers start from defaults.
    std::map<std::string, std::string> keys;
    for (size_t i = from; i < w.size(); ++i) {
        const size_t eq = w[i].find('=');
        if (eq == std::string::npos || eq == 0) return error = "expected key=value, found '" + w[i] + "'", false;
        keys[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
    auto number = [&](const char* key, double& target) {
        auto it = keys.find(key);
        if (it == keys.end()) return true;
        const bool ok = parseNumber(it->second, target);
        keys.erase(it);
        return ok || (error = std::string("bad number for ") + key, false);
    };
    auto pair = [&](const char* key, double& a, double& b) {
        auto it = keys.find(key);
        if (it == keys.end()) return true;
        const std::vector<std::string> p = splitText(it->second, ':');
        const bool ok = p.size() == 2 && parseNumber(p[0], a) && parseNumber(p[1], b);
        keys.erase(it);
        return ok || (error = std::string("expected RATE:DEPTH for ") + key, false);
    };
    // gain is in dB and multiplies layer.gain: gain=-6 scales it by about 0.5.
    double gainDb = 0.0;
    if (!number("at", layer.at) || !number("dur", layer.dur) || !number("gain", gainDb) || !number("q", layer.q) ||
        !number("width", layer.width) || !number("ratio", layer.ratio) || !number("scale", layer.voiceScale) ||
        !number("breath", layer.breath) || !number("decay", layer.decay) || !number("bright", layer.brightness) ||
        !number("drive", layer.drive) || !number("pan", layer.pan) ||
        !pair("vib", layer.vibratoRate, layer.vibratoDepth) || !pair("trem", layer.tremoloRate, layer.tremoloDepth))
        return false;
    // dur is checked before the contours, envelope and vowels that are spread over it; it must lie
    // above 0 and at most 600.
    if (layer.dur <= 0 || layer.dur > 600) return error = "dur must be above 0", false;
    layer.gain *= std::pow(10.0, gainDb / 20.0);
    auto contour = [&](const char* key, ValueReader read, bool exponential, Contour& target) {
        auto it = keys.find(key);
        if (it == keys.end()) return true;
        const bool ok = parseContour(it->second, layer.dur, read, exponential, target, error);
        keys.erase(it);
        return ok;
    };
    // pitch and the three filter cutoffs are read with readPitch and exponential on; index takes
    // plain numbers with exponential off.
    if (!contour("pitch", readPitch, true, layer.pitch) || !contour("lp", readPitch, true, layer.lowPass) ||
        !contour("hp", readPitch, true, layer.highPass) || !contour("bp", readPitch, true, layer.bandPass) ||
        !contour("index", readPlain, false, layer.index))
        return false;
    if (auto it = keys.find("env"); it != keys.end()) {
        if (!parseEnvelope(it->second, layer.dur, layer.envelope, error)) return false;
        keys.erase(it);
    }
    if (auto it = keys.find("vowel"); it != keys.end()) {
        if (!parseVowels(it->second, layer.dur, layer.vowels, error)) return false;
        keys.erase(it);
    }
    // Keys for notes are passed out only when the caller asks; for plain layer lines they stay
    // behind and fail as unknown keys.
    if (extra)
        for (const char* key : {"mul", "release", "offset", "bend"})
            if (auto it = keys.find(key); it != keys.end()) {
                (*extra)[key] = it->second;
                keys.erase(it);
            }
    if (!keys.empty()) return error = "unknown key '" + keys.begin()->first + "'", false;
    return true;
}

// A layer's random draws and its default envelope (a plain decay over its length).
void finishLayer(Layer& layer, Random& random) {
    std::string unused;
    // Without an env key, the layer gets a 5 ms attack and a decay as long as the layer itself, so
    // the last envelope points lie past dur, where rendering stops.
    if (layer.envelope.empty())
        parseEnvelope("perc:0.005:" + std::to_string(layer.dur), layer.dur, layer.envelope, unused);
    // The seed is drawn after the layer's other random draws, so it depends on the clip's whole
    // random sequence up to this point.
    layer.seed = random.nextBits();
}

}  // namespace

// Clears any earlier definition with the same name, so defining an instrument again replaces its
// layers.
void Instruments::start(const std::string& name) { layers_[name].clear(); }

// The line is parsed once into a throwaway layer only to report errors while the instrument is
// being defined; the raw words are stored and parsed again for every note.
bool Instruments::addLayer(const std::string& name, const std::vector<std::string>& words, std::string& error) {
    if (words.size() < 2 || words[0] != "layer") return error = "an instrument holds only layer lines", false;
    Layer probe;
    if (!parseSource(words[1], probe.source)) return error = "unknown source '" + words[1] + "'", false;
    std::map<std::string, std::string> extra;
    if (!readLayer(words, 2, probe, &extra, error)) return false;
    layers_[name].push_back(words);
    return true;
}

// For each stored layer, appends dur equal to the note length plus the layer's release, unless the
// layer sets dur. It then applies the note's pitch, unless the layer sets its own. The pitch is
// scaled by mul and by transpose in semitones, so transpose=12 with mul=0.5 leaves it as written.
bool Instruments::note(const std::string& name, const std::string& pitch, const std::string& vowels, double start,
                       double length, double gainDb, double transpose, Random& random, std::vector<Layer>& out,
                       std::string& error) const {
    auto instrument = layers_.find(name);
    if (instrument == layers_.end()) return error = "unknown instrument '" + name + "'", false;
    for (const std::vector<std::string>& words : instrument->second) {
        // The note decides the length (plus the layer's release) unless the layer fixes it, and
        // the pitch unless the layer fixes it (a drum).
        double release = 0;
        bool fixedLength = false, fixedPitch = false;
        for (const std::string& word : words) {
            // release must be read before readLayer, because it goes into the dur that readLayer
            // needs; readLayer then passes it out through extra, where it is not used again.
            if (word.rfind("release=", 0) == 0 && !parseNumber(word.substr(8), release))
                return error = "bad release", false;
            fixedLength = fixedLength || word.rfind("dur=", 0) == 0;
            fixedPitch = fixedPitch || word.rfind("pitch=", 0) == 0;
        }
        std::vector<std::string> sized = words;
        // std::to_string prints six decimals, so the length is rounded to the microsecond.
        if (!fixedLength) sized.push_back("dur=" + std::to_string(length + release));
        Layer layer;
        parseSource(words[1], layer.source);
        std::map<std::string, std::string> extra;
        if (!readLayer(sized, 2, layer, &extra, error)) return false;
        double mul = 1, offset = 0, bend = 0;
        if ((extra.count("mul") && !parseNumber(extra["mul"], mul)) ||
            (extra.count("offset") && !parseNumber(extra["offset"], offset)) ||
            (extra.count("bend") && !parseNumber(extra["bend"], bend)))
            return error = "bad instrument key", false;
        // The note's pitch is spread over its length, not over dur, so the release is not part of
        // the pitch steps.
        if (!fixedPitch && !parseContour(pitch, length, readPitch, true, layer.pitch, error)) return false;
        layer.pitch.scale(mul * std::pow(2.0, transpose / 12.0));
        // Adds a point at the layer's end, bent by bend semitones from the pitch there: bend=-2
        // ends about 11% lower.
        if (bend != 0) layer.pitch.add(layer.dur, layer.pitch.at(layer.dur) * std::pow(2.0, bend / 12.0));
        // Note vowels replace any vowel key of the layer, since parseVowels clears its output
        // first.
        if (!vowels.empty() && !parseVowels(vowels, length, layer.vowels, error)) return false;
        layer.at = start + offset;
        layer.gain *= std::pow(10.0, gainDb / 20.0);
        finishLayer(layer, random);
        out.push_back(layer);
    }
    return true;
}

namespace {

// Reads the clips of a source, line by line.
struct ClipReader {
    ClipReader(SoundFile& f, std::string& e) : file(f), error(e) {}
    SoundFile& file;
    std::string& error;
    Instruments instruments;
    int lineNumber = 0;
    // Points at the last clip of file.clips while a clip is open and is null between clips. It is
    // taken right after the push, and no clip is added while it is open, so it stays valid.
    Clip* clip = nullptr;
    std::string instrument;  // the instrument being defined
    // Reseeded at every clip line, so this starting seed never reaches a clip.
    Random random{1};

    bool fail(const std::string& message) {
        error = "line " + std::to_string(lineNumber) + ": " + message;
        return false;
    }

    // layer SOURCE keys... [repeat=N every=T jitter=T vary=SEMITONES spread=DB]
    bool layerLine(const std::vector<std::string>& w) {
        // Repetition keys are stripped before readLayer sees the words, so they never count as
        // unknown layer keys.
        if (w.size() < 2) return fail("layer needs a source");
        Layer layer;
        if (!parseSource(w[1], layer.source)) return fail("unknown source '" + w[1] + "'");
        // Repetition keys are taken out before the layer's own keys.
        std::vector<std::string> own(w.begin(), w.begin() + 2);
        // The defaults give one copy. repeat is truncated, so repeat=2.7 makes two copies.
        double repeat = 1, every = 0.1, jitter = 0, vary = 0, spread = 0;
        for (size_t i = 2; i < w.size(); ++i) {
            const size_t eq = w[i].find('=');
            const std::string key = w[i].substr(0, eq == std::string::npos ? 0 : eq);
            // A word without '=' gives an empty key and is passed on to readLayer, which reports
            // it.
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
        std::string message;
        if (!readLayer(own, 2, layer, nullptr, message)) return fail(message);
        if (repeat < 1 || repeat > 500) return fail("repeat must be 1 to 500");
        // Copy i starts at at + i·every plus jitter times a uniform draw; repeat=3 every=0.2
        // places copies 0, 0.2 and 0.4 s after at before jitter. The draws always come in the same
        // order (jitter, vary, spread, then the seed), which keeps the output repeatable.
        for (int i = 0; i < static_cast<int>(repeat); ++i) {
            Layer copy = layer;
            copy.at = layer.at + i * every + jitter * random.uniform();
            copy.pitch.scale(std::pow(2.0, vary * random.bipolar() / 12.0));
            copy.gain *= std::pow(10.0, -spread * random.uniform() / 20.0);
            finishLayer(copy, random);
            clip->layers.push_back(copy);
        }
        return true;
    }

    // notes INSTRUMENT at=T tempo=BPM [gain=DB] [transpose=N] [gap=F] : PITCH/BEATS[/VOWELS] ...
    bool notesLine(const std::vector<std::string>& w) {
        // Keys before the lone ':' word set where and how the notes play, and each key must be
        // known. Each note moves time on by beats·60/tempo and sounds for (1 − gap) of that.
        // Example: at tempo=120 with gap=0.1, a 2-beat note starts the next note 1 s later and
        // itself sounds 0.9 s plus any release.
        auto colon = std::find(w.begin(), w.end(), ":");
        if (w.size() < 2 || colon == w.end()) return fail("notes INSTRUMENT keys... : notes...");
        if (!instruments.has(w[1])) return fail("unknown instrument '" + w[1] + "'");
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
        const double beat = 60.0 / tempo;
        double time = at;
        std::string message;
        for (auto it = colon + 1; it != w.end(); ++it) {
            const std::vector<std::string> parts = splitText(*it, '/');
            double beats = 0;
            if (parts.size() < 2 || parts.size() > 3 || !parseNumber(parts[1], beats) || beats <= 0)
                return fail("bad note '" + *it + "' (PITCH/BEATS[/VOWELS])");
            const double length = beats * beat * (1.0 - gap);
            // "r" is a rest that only advances time; pitches joined by '+' all start at the same
            // time as a chord.
            if (parts[0] != "r")
                for (const std::string& pitch : splitText(parts[0], '+'))
                    if (!instruments.note(w[1], pitch, parts.size() == 3 ? parts[2] : "", time, length, gainDb,
                                          transpose, random, clip->layers, message))
                        return fail(message);
            time += beats * beat;
        }
        return true;
    }

    // What a line means depends on the state. Inside an instrument, every line except "end" is one
    // of its layers. Outside a clip, only "clip NAME" and "instrument NAME" are accepted, so an
    // instrument must be defined outside clips and before the notes lines that use it.
    bool line(const std::string& raw) {
        const std::vector<std::string> w = splitWords(raw);
        if (w.empty()) return true;
        const std::string& command = w[0];
        std::string message;
        if (!instrument.empty()) {
            if (command == "end") return instrument.clear(), true;
            return instruments.addLayer(instrument, w, message) || fail(message);
        }
        if (!clip) {
            if (command == "clip" && w.size() == 2) {
                file.clips.push_back(Clip{});
                clip = &file.clips.back();
                clip->name = w[1];
                clip->line = lineNumber;
                // Seeding from the clip name keeps each clip's random values independent of the
                // clips before it.
                random = Random(hashText(w[1]));
                return true;
            }
            if (command == "instrument" && w.size() == 2) {
                instrument = w[1];
                instruments.start(instrument);
                return true;
            }
            return fail("expected 'clip NAME' or 'instrument NAME'");
        }
        if (command == "end") {
            // A clip closes only when it has at least one layer and a family.
            if (clip->layers.empty()) return fail("clip " + clip->name + " has no layers");
            if (clip->family.empty()) return fail("clip " + clip->name + " has no family");
            clip = nullptr;
            return true;
        }
        if (command == "family" && w.size() == 2) return clip->family = w[1], true;
        if (command == "seed" && w.size() == 2) {
            double seed = 0;
            if (!parseNumber(w[1], seed)) return fail("bad seed");
            // The seed mixes a number into the name hash and takes effect from this point, so
            // draws by earlier layer lines of the clip keep the previous sequence.
            random = Random(hashText(clip->name) ^ static_cast<uint64_t>(seed));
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

}  // namespace

// out is reset first. On the first failing line parsing stops, leaving out with what was read so
// far and an error prefixed with the line number. A block still open at the end is an error
// reported with the last line's number.
bool parseSoundFile(const std::string& text, SoundFile& out, std::string& error) {
    out = SoundFile();
    out.clips.reserve(64);
    ClipReader reader{out, error};
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        ++reader.lineNumber;
        if (!reader.line(raw)) return false;
    }
    if (reader.clip) return reader.fail("clip " + reader.clip->name + " is not closed with 'end'");
    if (!reader.instrument.empty()) return reader.fail("instrument " + reader.instrument + " is not closed");
    return true;
}

}  // namespace sound
