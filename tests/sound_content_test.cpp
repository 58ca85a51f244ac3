// The built sounds: every clip of the catalogue is a valid Ogg Vorbis file in the pack, within
// the level rules (peak at most -1 dBFS, each family at its loudness), with a volume in
// sounds.xml; the two music tracks last two to three minutes and sit below the effects.
#include "audio/sound_catalogue.h"
#include "content_sound_clip.h"
#include "content_sound_levels.h"
#include "content_sound_ogg.h"
#include "platform/files.h"
#include "resources/archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
// Both paths come from build-time macros; each test skips when the build has produced no content
// there.
const std::string kBuild = TW_BUILD_DIR;
const std::string kSources = TW_SOUND_SOURCES;

// A file that cannot be opened yields an empty string, which decodeFile treats as failure before
// trying to decode.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool decodeFile(const std::string& path, sound::Pcm& pcm) {
    const std::string bytes = readAll(path);
    std::string error;
    return !bytes.empty() && sound::decodeOggVorbis(std::vector<uint8_t>(bytes.begin(), bytes.end()), pcm, error);
}

// clip name -> family, from every source of a folder.
std::map<std::string, std::string> familiesOf(const std::string& folder) {
    std::map<std::string, std::string> families;
    // Only .snd sources count; a clip name seen again overwrites the family stored for it before.
    for (const auto& entry : fs::directory_iterator(kSources + "/" + folder)) {
        if (entry.path().extension() != ".snd") continue;
        sound::SoundFile file;
        std::string error;
        EXPECT_TRUE(sound::parseSoundFile(readAll(entry.path().string()), file, error)) << entry.path() << error;
        for (const sound::Clip& clip : file.clips) families[clip.name] = clip.family;
    }
    return families;
}

TEST(SoundContent, EveryClipOfTheCatalogueIsBuiltWithinTheLevelRules) {
    if (!fs::exists(kBuild + "/data/sounds")) GTEST_SKIP() << "no content built";
    std::map<std::string, std::string> families = familiesOf("menu");
    // Game sources are merged after menu sources, so on a shared clip name the game family wins.
    for (const auto& [name, family] : familiesOf("game")) families[name] = family;
    // Points data lookups at the build folder and drops any open archives so archivesHold looks in
    // the built pack; archives are reset again after the loop.
    setDataDirectory(kBuild);
    resetArchives();
    for (const SoundEntry& entry : soundCatalogue()) {
        const std::string path = soundFilePath(entry);
        SCOPED_TRACE(path);
        sound::Pcm pcm;
        ASSERT_TRUE(decodeFile(kBuild + "/" + path, pcm));
        EXPECT_TRUE(archivesHold(path));
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.rate, 44100);
        EXPECT_GT(pcm.seconds(), 0.04);
        EXPECT_LT(pcm.seconds(), 8.0);
        EXPECT_LE(sound::measureLevels(pcm).peakDb, sound::kPeakLimitDb);
        // Every catalogue name needs a family from the sources, or its loudness target cannot be
        // looked up.
        ASSERT_TRUE(families.count(entry.name));
        double target = 0;
        ASSERT_TRUE(sound::familyLoudness(families[entry.name], target));
        EXPECT_NEAR(sound::momentaryLoudness(pcm.samples, 1), target, 1.5) << families[entry.name];
    }
    resetArchives();
    // Nothing is built that the game does not play.
    for (const auto& [name, family] : families) EXPECT_GE(findSound(name.c_str()), 0) << name;
}

TEST(SoundContent, TheMusicIsTwoToThreeMinutesAndQuieterThanEveryEffect) {
    if (!fs::exists(kBuild + "/data/music")) GTEST_SKIP() << "no content built";
    double music = 0;
    ASSERT_TRUE(sound::familyLoudness("music", music));
    for (const char* family : {"interface", "jingle", "voice", "action", "ambience"}) {
        double effects = 0;
        ASSERT_TRUE(sound::familyLoudness(family, effects));
        EXPECT_LT(music, effects) << family;
    }
    for (const char* track : kMusicTracks) {
        SCOPED_TRACE(track);
        sound::Pcm pcm;
        ASSERT_TRUE(decodeFile(kBuild + "/" + track, pcm));
        EXPECT_EQ(pcm.channels, 2);
        EXPECT_EQ(pcm.rate, 44100);
        EXPECT_GE(pcm.seconds(), 120.0);
        EXPECT_LE(pcm.seconds(), 180.0);
        EXPECT_LE(sound::measureLevels(pcm).peakDb, sound::kPeakLimitDb);
        EXPECT_NEAR(sound::momentaryLoudness(pcm.samples, 2), music, 1.5);
    }
}

TEST(SoundContent, SoundsXmlGivesEveryEffectAVolume) {
    const std::string xml = readAll(kBuild + "/data/config/sounds.xml");
    if (xml.empty()) GTEST_SKIP() << "no content built";
    // sounds.xml must start with the FF FE byte-order mark of little-endian UTF-16. Taking every
    // even byte after it keeps the low byte of each code unit, which holds the text as long as it
    // is ASCII; a trailing odd byte is dropped by the i + 1 bound.
    ASSERT_EQ(xml.compare(0, 2, "\xFF\xFE"), 0);
    std::string narrow;
    for (size_t i = 2; i + 1 < xml.size(); i += 2) narrow += xml[i];
    for (const SoundEntry& entry : soundCatalogue()) {
        // The leading space keeps the name from matching the tail of a longer attribute name, and
        // the =" end keeps it from matching the head of one. atoi reads only leading digits, so a
        // value that is no number gives 0 and fails the lower bound.
        const std::string key = std::string(" ") + entry.name + "=\"";
        const size_t at = narrow.find(key);
        ASSERT_NE(at, std::string::npos) << entry.name;
        const int volume = std::atoi(narrow.c_str() + at + key.size());
        EXPECT_GE(volume, 1) << entry.name;
        EXPECT_LE(volume, 100) << entry.name;
    }
}

}  // namespace
