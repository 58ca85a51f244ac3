// tumblewick-tool content sounds and music: render the clips of a sound source and the music
// tracks into Ogg Vorbis files;
// tumblewick-tool sound info: one line of measurements per Ogg file.
#include "content_commands.h"
#include "content_files.h"
#include "content_sound_clip.h"
#include "content_sound_levels.h"
#include "content_sound_music.h"
#include "content_sound_ogg.h"
#include "tool_commands.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace content {
namespace {
// Vorbis quality settings passed to encodeWithinPeak; sound effects are encoded at a higher
// setting than music tracks.
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.3f;

// Reads the whole file through readText and copies its characters into bytes, which the Ogg
// decoder then takes as the file's raw contents; false only when readText fails.
bool readBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::string text;
    if (!readText(path, text)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
}

// Renders one clip to mono at kRate, levels it to its family's loudness, encodes it within the
// peak limit and writes FOLDER/NAME.ogg; returns 0 on success or 1 after printing the reason. The
// family is checked first, so an unknown family fails before any rendering.
int buildClip(const sound::Clip& clip, const std::string& source, const std::string& folder) {
    double loudness = 0;
    if (!sound::familyLoudness(clip.family, loudness)) {
        std::fprintf(stderr, "%s:%d: clip %s: unknown family '%s' (known: %s)\n", source.c_str(), clip.line,
                     clip.name.c_str(), clip.family.c_str(), sound::familyNames().c_str());
        return 1;
    }
    sound::Pcm pcm;
    pcm.channels = 1;
    pcm.rate = sound::kRate;
    pcm.samples = sound::renderClip(clip);
    // levelSamples scales the samples in place to the family loudness and returns the deepest
    // limiter dip in dB. Above 6 dB the clip is still built; only a note about its attacks is
    // printed.
    const double dip = sound::levelSamples(pcm.samples, 1, loudness);
    if (dip > 6.0)
        std::fprintf(stderr, "%s:%d: note: clip %s needs %.1f dB of peak limiting; soften its attacks\n",
                     source.c_str(), clip.line, clip.name.c_str(), dip);
    std::vector<uint8_t> bytes;
    std::string error;
    // encodeWithinPeak may scale pcm.samples again and re-encode until the decoded peak fits, so
    // it must receive the already levelled samples.
    if (!sound::encodeWithinPeak(pcm, kEffectQuality, bytes, error)) {
        std::fprintf(stderr, "%s: clip %s: %s\n", source.c_str(), clip.name.c_str(), error.c_str());
        return 1;
    }
    return writeBytes(folder + "/" + clip.name + ".ogg", bytes.data(), bytes.size()) ? 0 : 1;
}

}  // namespace

// content sounds SOURCE.snd FOLDER: every clip of the source as FOLDER/NAME.ogg.
int runSounds(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tumblewick-tool content sounds SOURCE.snd FOLDER\n");
        return 2;
    }
    std::string text, error;
    if (!readText(args[0], text)) return std::fprintf(stderr, "%s: cannot read\n", args[0].c_str()), 1;
    sound::SoundFile file;
    if (!sound::parseSoundFile(text, file, error))
        return std::fprintf(stderr, "%s:%s\n", args[0].c_str(), error.c_str()), 1;
    // Names are checked before any clip is rendered, so a duplicate fails the whole command before
    // any file is written, and no clip can overwrite another's output.
    std::set<std::string> names;
    for (const sound::Clip& clip : file.clips)
        if (!names.insert(clip.name).second)
            return std::fprintf(stderr, "%s:%d: clip %s is defined twice\n", args[0].c_str(), clip.line,
                                clip.name.c_str()),
                   1;
    // Clips are built in source order and the first failure stops the rest; files written before
    // it remain.
    for (const sound::Clip& clip : file.clips)
        if (buildClip(clip, args[0], args[1]) != 0) return 1;
    return 0;
}

// content music SOURCE.song OUT.ogg: one music track.
int runMusic(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tumblewick-tool content music SOURCE.song OUT.ogg\n");
        return 2;
    }
    std::string text, error;
    if (!readText(args[0], text)) return std::fprintf(stderr, "%s: cannot read\n", args[0].c_str()), 1;
    sound::Pcm pcm;
    if (!sound::renderSong(text, pcm, error)) return std::fprintf(stderr, "%s:%s\n", args[0].c_str(), error.c_str()), 1;
    double loudness = 0;
    // "music" is one of the families in the loudness table, so this lookup fills loudness.
    sound::familyLoudness("music", loudness);
    // Songs are levelled as two interleaved channels, and the limiting note appears from 3 dB of
    // dip rather than the 6 dB used for clips.
    const double dip = sound::levelSamples(pcm.samples, 2, loudness);
    if (dip > 3.0) std::fprintf(stderr, "%s: note: %.1f dB of peak limiting\n", args[0].c_str(), dip);
    std::vector<uint8_t> bytes;
    if (!sound::encodeWithinPeak(pcm, kMusicQuality, bytes, error))
        return std::fprintf(stderr, "%s: %s\n", args[0].c_str(), error.c_str()), 1;
    return writeBytes(args[1], bytes.data(), bytes.size()) ? 0 : 1;
}

namespace {

// sound info FILE...: path, seconds, channels, sample rate, peak and RMS in dBFS.
int runSoundInfo(const std::vector<std::string>& files) {
    if (files.empty()) {
        std::fprintf(stderr, "usage: tumblewick-tool sound info FILE.ogg...\n");
        return 2;
    }
    // An unreadable or undecodable file sets status to 1, but the loop continues, so every file
    // still gets its own line; these errors go to standard output alongside the measurements.
    int status = 0;
    for (const std::string& path : files) {
        std::vector<uint8_t> bytes;
        sound::Pcm pcm;
        std::string error;
        if (!readBytes(path, bytes)) {
            std::printf("%s: cannot read the file\n", path.c_str());
            status = 1;
            continue;
        }
        if (!sound::decodeOggVorbis(bytes, pcm, error)) {
            std::printf("%s: not a valid Ogg Vorbis file (%s)\n", path.c_str(), error.c_str());
            status = 1;
            continue;
        }
        const sound::Levels levels = sound::measureLevels(pcm);
        std::printf("%s: %.3f s, %d channel%s, %d Hz, peak %.1f dBFS, RMS %.1f dBFS\n", path.c_str(), pcm.seconds(),
                    pcm.channels, pcm.channels == 1 ? "" : "s", pcm.rate, levels.peakDb, levels.rmsDb);
    }
    return status;
}

int runSound(const std::vector<std::string>& args) {
    // "info" is the only subcommand: everything after it becomes the file list, and anything else
    // prints the usage and returns 2.
    if (!args.empty() && args[0] == "info") return runSoundInfo(std::vector<std::string>(args.begin() + 1, args.end()));
    std::fprintf(stderr, "usage: tumblewick-tool sound info FILE.ogg...\n");
    return 2;
}

// A namespace-scope registration object, constructed before main runs, that pairs the "sound"
// command and its help text with runSound.
ToolCommandRegistration registration({"sound", "info FILE.ogg...  (length, channels, rate, peak and RMS of each file)",
                                      runSound});

}  // namespace
}  // namespace content
