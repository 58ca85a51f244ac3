/*
 * Checks the game's audio layer against a RecordingAudioDevice that records reserved channels,
 * play order, balances, volumes, music loads and freed handles instead of making sound.
 * SoundFixture builds a temporary data folder whose catalogue and music files hold their own
 * names, points the data directory at it and resets archives before each test, then restores "."
 * and deletes the folder afterwards. Tests drive cAudioMixer and cSoundClip directly for channel
 * reuse, pan, volume clamping, pausing and music changes, while CatalogueFixture drives cSound
 * with a controllable random source for catalogue loading, sounds.xml volumes and their log lines,
 * track alternation, fading and teardown. The last test reads Ogg Vorbis lengths from encoded
 * silence.
 */
#include "audio/sound.h"
#include "base/log.h"
#include "content_sound_ogg.h"
#include "platform/files.h"
#include "recording_audio.h"
#include "resources/archive.h"
#include "sdl/ogg_length.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A data folder whose sound files hold their own names (the recording device keeps the bytes),
// so a test can see which file a channel or the music slot plays.
struct SoundFixture : ::testing::Test {
    std::string dataDir;
    // Most tests share this device; tests that loop over cases make a fresh RecordingAudioDevice
    // per case so channel counts and play order start empty each time.
    RecordingAudioDevice device;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process number keeps runs of the suite in other checkouts out of this folder.
        dataDir = ::testing::TempDir() + "/tw_sound_" + std::to_string(::getpid()) + "_" + info->name();
        // Clears anything a previous run with the same process number and test name left behind.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir + "/data/config");
        // Each sound file holds only its catalogue name, so playingOn reports that name, and the
        // two music files hold "music one" and "music two" for playingTrack.
        for (const SoundEntry& entry : soundCatalogue()) writeData(soundFilePath(entry), entry.name);
        writeData(kMusicTracks[0], "music one");
        writeData(kMusicTracks[1], "music two");
        setDataDirectory(dataDir);
        resetArchives();
    }
    void TearDown() override {
        // Pointing back at "." and resetting archives before the folder is removed leaves no
        // lookup aimed into it.
        setDataDirectory(".");
        resetArchives();
        fs::remove_all(dataDir);
    }
    void writeData(const std::string& name, const std::string& bytes) {
        fs::create_directories(fs::path(dataDir + "/" + name).parent_path());
        // A fatal assertion here ends only this helper, not the calling test, though the failure
        // is still recorded.
        ASSERT_TRUE(writeFileAtomically(dataDir + "/" + name, bytes));
    }
    void writeVolumes(const std::string& attributes) {
        // Wraps the attributes in a single sounds element and writes it as UTF-16 at the path the
        // catalogue reads volumes from.
        writeData(kSoundVolumesPath,
                  utf16File("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<sounds " + attributes + "/>"));
    }
};

TEST_F(SoundFixture, PlaybacksTakeFreeChannelsAndRestartTheOldestWhenAllAreBusy) {
    // A clip allowed two playbacks gets channels 0 and 1 of a fresh device. The third play goes to
    // whichever channel has stopped, or restarts the oldest, channel 0, when both still play;
    // either way that channel has then been started twice.
    struct Case {
        const char* name;
        std::vector<int> endBeforeThird;  // playbacks (0 = first) that run out before the third play
        int thirdChannel;
    } cases[] = {
        {"all busy: the first restarts", {}, 0},
        {"the first ended: its channel", {0}, 0},
        {"the second ended: its channel", {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingAudioDevice output;
        cAudioMixer mixer(output);
        // The arguments after the path are the music flag, the playback limit and the stream flag,
        // as the other tests use them.
        cSoundClip clip(mixer, "data/sounds/game/people_eat.ogg", false, 2, false);
        ASSERT_TRUE(clip.loaded());
        clip.play(false, 0, 10, true);
        clip.play(false, 0, 10, true);
        // playOrder[ended] is the channel that playback used; clearing its playing flag is how the
        // device reports a sample that ran out.
        for (int ended : c.endBeforeThird) output.channels[output.playOrder[ended]].playing = false;
        clip.play(false, 0, 10, true);
        EXPECT_EQ(output.playOrder, (std::vector<int>{0, 1, c.thirdChannel}));
        EXPECT_EQ(output.channels[c.thirdChannel].starts, 2);
    }
}

TEST_F(SoundFixture, EachClipHasChannelsOfItsOwn) {
    cAudioMixer mixer(device);
    cSoundClip first(mixer, "data/sounds/game/people_eat.ogg", false, 2, false);
    cSoundClip second(mixer, "data/sounds/game/cat.ogg", false, 15, false);  // clamped to 10
    cSoundClip third(mixer, "data/sounds/game/car.ogg", false, 4, true);     // a stream has one
    EXPECT_EQ(second.maxPlaybacks(), 10);
    // Channels are reserved as clips are built: 2 for the first (0 and 1), 10 for the second after
    // clamping (2 to 11) and 1 for the stream (12), 13 in all.
    EXPECT_EQ(device.channels.size(), 13u);
    // Ten plays fill channels 2 to 11; the eleventh finds them all busy and restarts the oldest,
    // channel 2.
    for (int i = 0; i < 11; ++i) second.play(false, 0, 10, true);
    third.play(true, 0, 10, true);
    EXPECT_EQ(device.playingOn(0), "");
    EXPECT_EQ(device.playingOn(2), "cat");
    EXPECT_EQ(device.channels[2].starts, 2);  // the eleventh playback restarted the first
    EXPECT_EQ(device.playingOn(12), "car");
    EXPECT_TRUE(device.channels[12].loop);
}

TEST_F(SoundFixture, PanArgumentsBecomeABalanceWithTheCentreAtFullVolume) {
    // The pan is numerator / denominator clamped to -100..100, so -2000 / 10 gives -100 and 3 / 10
    // gives 0. The side the pan leans to stays at 255 and the other falls to 255 × (100 − |pan|) /
    // 100, truncated: pan 25 gives left 191 and pan -50 gives right 127.
    struct Case {
        int numerator, denominator;
        int left, right;
    } cases[] = {
        {250, 10, 191, 255},   // pan 25
        {-2000, 10, 255, 0},   // pan -100
        {3, 10, 255, 255},     // pan 0: centred
        {-500, 10, 255, 127},  // pan -50
        {1000, 10, 0, 255},
    };
    cAudioMixer mixer(device);
    cSoundClip clip(mixer, "data/sounds/game/cat.ogg", false, 1, false);
    for (const Case& c : cases) {
        // Each play reuses channel 0, the clip's only channel, so each case overwrites the balance
        // of the one before.
        clip.play(false, c.numerator, c.denominator, true);
        EXPECT_EQ(device.channels[0].left, c.left) << c.numerator;
        EXPECT_EQ(device.channels[0].right, c.right) << c.numerator;
    }
    EXPECT_EQ(panFromArguments(250, 10), 25);
    EXPECT_EQ(panFromArguments(-2000, 10), -100);
    EXPECT_EQ(panFromArguments(3, 10), 0);
}

TEST_F(SoundFixture, TheStreamKeepsItsPanWhileASampleStartsCentred) {
    cAudioMixer mixer(device);
    cSoundClip car(mixer, "data/sounds/game/car.ogg", false, 1, true);
    cSoundClip cat(mixer, "data/sounds/game/cat.ogg", false, 1, false);
    // The car stream and the cat sample own channels 0 and 1. A second play of the stream at pan 0
    // leaves its -100 balance (left 255, right 0), while the sample's second play at pan 0 brings
    // its right side back to 255.
    car.play(true, -1000, 10, true);
    car.play(true, 0, 10, true);
    EXPECT_EQ(device.channels[0].left, 255);
    EXPECT_EQ(device.channels[0].right, 0);
    cat.play(false, -1000, 10, true);
    cat.play(false, 0, 10, true);
    EXPECT_EQ(device.channels[1].right, 255);

    // Re-panning the playing stream; a pan of 0 keeps it, volume -1 is the effects' volume.
    mixer.setSoundVolume(50);
    // Pan 500 / 10 = 50 gives left 255 × 50 / 100 = 127, and the given volume 80 replaces the
    // effects' volume; the next call keeps that balance and falls back to the mixer's 50.
    car.setStreamPan(500, 10, 80);
    EXPECT_EQ(device.channels[0].left, 127);
    EXPECT_EQ(device.channels[0].volume, deviceVolume(80));
    car.setStreamPan(0, 10, -1);
    EXPECT_EQ(device.channels[0].left, 127);
    EXPECT_EQ(device.channels[0].volume, deviceVolume(50));
    cat.setStreamPan(1000, 10, 10);  // samples are not streams: unchanged
    // The cat was played before the mixer dropped to 50, so its channel still holds full volume.
    EXPECT_EQ(device.channels[1].volume, deviceVolume(100));
}

TEST_F(SoundFixture, VolumesMultiplyAndClamp) {
    cAudioMixer mixer(device);
    cSoundClip clip(mixer, "data/sounds/game/cat.ogg", false, 1, false);
    mixer.setSoundVolume(50);
    clip.setClipVolume(60);
    clip.play(false, 0, 10, true);
    // A clip at 60% through a mixer at 50% plays at 30%; deviceVolume maps 0..100 onto 0..128, so
    // 100 becomes 128 and 50 becomes 64.
    EXPECT_EQ(device.channels[0].volume, deviceVolume(30));
    EXPECT_EQ(deviceVolume(100), 128);
    EXPECT_EQ(deviceVolume(50), 64);

    struct Case {
        int given, clip, mixer;
    } cases[] = {{150, 100, 100}, {-5, 0, 100}, {-1, 0, 100}, {40, 40, 40}, {0, 0, 0}};
    // Clip volumes are clamped into 0..100 with negatives going to 0; after each negative value
    // the mixer still reads 100, and 40 and 0 pass through unchanged.
    for (const Case& c : cases) {
        clip.setClipVolume(c.given);
        mixer.setSoundVolume(c.given);
        mixer.setMusicVolume(c.given);
        EXPECT_EQ(clip.clipVolume(), c.clip) << c.given;
        EXPECT_EQ(mixer.soundVolume(), c.mixer) << c.given;
        EXPECT_EQ(mixer.musicVolume(), c.mixer) << c.given;
    }
    // The effect volume applies at the next playback; the music volume at once.
    EXPECT_EQ(device.channels[0].volume, deviceVolume(30));
    // The last case left the music volume at 0 on the device, while channel 0 keeps the 30% of its
    // one playback.
    EXPECT_EQ(device.musicVolume, 0);
}

TEST_F(SoundFixture, ClipsThatCannotLoadStaySilentWithoutChannels) {
    writeData("data/sounds/game/broken.ogg", "bad bytes");
    cAudioMixer mixer(device);
    // A missing file and one that does not decode both stay unloaded and reserve no channel;
    // playing or stopping them never reaches the device.
    cSoundClip missing(mixer, "data/sounds/game/none.ogg", false, 4, false);
    cSoundClip broken(mixer, "data/sounds/game/broken.ogg", false, 4, false);
    cSoundClip good(mixer, "data/sounds/game/cat.ogg", false, 1, false);
    EXPECT_FALSE(missing.loaded());
    EXPECT_FALSE(broken.loaded());
    missing.play(false, 0, 10, true);
    broken.play(false, 0, 10, true);
    missing.stop();
    EXPECT_EQ(device.channels.size(), 1u);  // only the good clip reserved one
    EXPECT_TRUE(device.playOrder.empty());

    // Without an output nothing loads, and the device is asked only once.
    RecordingAudioDevice none;
    none.hasOutput = false;
    cAudioMixer silent(none);
    cSoundClip a(silent, "data/sounds/game/cat.ogg", false, 1, false);
    cSoundClip b(silent, "data/sounds/game/car.ogg", false, 1, true);
    cSoundClip music(silent, kMusicTracks[0], true, 1, false);
    a.play(false, 0, 10, true);
    music.changeMusic(kMusicTracks[1], false);
    EXPECT_FALSE(a.loaded() || b.loaded() || music.loaded());
    EXPECT_EQ(none.opens, 1);
    EXPECT_TRUE(none.samples.empty() && none.tracks.empty());
}

TEST_F(SoundFixture, PauseResumeAndStopActOnEffectsOnly) {
    cAudioMixer mixer(device);
    cSoundClip cat(mixer, "data/sounds/game/cat.ogg", false, 1, false);
    cSoundClip eat(mixer, "data/sounds/game/people_eat.ogg", false, 2, false);
    cSoundClip music(mixer, kMusicTracks[0], true, 1, false);
    music.play(true, 0, 10, true);
    cat.play(false, 0, 10, true);
    eat.play(false, 0, 10, true);
    device.channels[0].playing = false;  // the cat's sound ran out

    // Only channels still playing are paused: channel 0 had run out and stays unpaused, while the
    // eat sound on channel 1 pauses and the music slot is left alone.
    mixer.pauseAllEffects();
    EXPECT_FALSE(device.channels[0].paused);
    EXPECT_TRUE(device.channels[1].paused);
    EXPECT_TRUE(device.channels[1].playing);  // a paused channel still counts as playing
    EXPECT_FALSE(device.musicPaused);
    mixer.resumeAllEffects();
    EXPECT_FALSE(device.channels[1].paused);

    mixer.stopAllEffects();
    EXPECT_FALSE(device.channels[1].playing);
    EXPECT_TRUE(music.isMusicPlaying());
}

TEST_F(SoundFixture, ChangingMusicReloadsOnlyANewTrackAndGivesUpOnBadOnes) {
    writeData("data/music/bad.ogg", "bad track");
    cAudioMixer mixer(device);
    cSoundClip music(mixer, kMusicTracks[0], true, 1, false);
    ASSERT_TRUE(music.loaded());
    EXPECT_EQ(device.musicLoads, 1);
    // The same path does not reload the track, so loads stay at one, but it is restarted, now
    // looping.
    music.changeMusic(kMusicTracks[0], true);  // the same track: restarted with the new loop setting
    EXPECT_EQ(device.musicLoads, 1);
    EXPECT_EQ(device.playingTrack(), "music one");
    EXPECT_TRUE(device.musicLoop);

    music.changeMusic(kMusicTracks[1], false);
    EXPECT_EQ(device.musicLoads, 2);
    EXPECT_EQ(device.playingTrack(), "music two");
    // Switching tracks loads the second and frees the handle of the first, 1.
    EXPECT_EQ(device.freedMusic, (std::vector<MusicHandle>{1}));

    for (int i = 0; i < 3; ++i) music.changeMusic("data/music/bad.ogg", false);
    EXPECT_EQ(device.musicLoads, 3);  // tried once, then known bad
    EXPECT_EQ(device.playingTrack(), "");
    // After a bad track nothing plays and the mixer's current track reads 0; a good track can
    // still be started afterwards.
    EXPECT_EQ(mixer.musicTrack(), 0u);
    music.changeMusic(kMusicTracks[0], false);
    EXPECT_EQ(device.playingTrack(), "music one");
}

struct CatalogueFixture : SoundFixture {
    // fixedRandom is the random source given to loadSounds: it returns nextRandom modulo the bound
    // and records the bound, so a test can both choose the pick and check how many choices were
    // offered. Being static, it is passed without an object.
    static int nextRandom;
    static int lastBound;
    static int fixedRandom(int n) {
        lastBound = n;
        return nextRandom % n;
    }
};
// These statics keep their values from test to test; tests whose result depends on the pick set
// nextRandom first.
int CatalogueFixture::nextRandom = 0;
int CatalogueFixture::lastBound = 0;

TEST_F(CatalogueFixture, LoadsEveryClipInCatalogueOrder) {
    cSound sound;
    sound.loadSounds(device, fixedRandom);
    // Streams reserve one channel and other clips one per allowed playback, so the sum over the
    // catalogue must match the device's reserved channels, 141.
    int channels = 0;
    for (size_t i = 0; i < soundCatalogue().size(); ++i) {
        const SoundEntry& entry = soundCatalogue()[i];
        cSoundClip* clip = sound.clip(static_cast<SoundId>(i));
        ASSERT_TRUE(clip && clip->loaded()) << entry.name;
        EXPECT_EQ(clip->path(), soundFilePath(entry));
        EXPECT_EQ(clip->maxPlaybacks(), entry.maxPlaybacks);
        channels += entry.stream ? 1 : entry.maxPlaybacks;
    }
    EXPECT_EQ(channels, 141);
    EXPECT_EQ(device.channels.size(), 141u);
    EXPECT_EQ(soundFilePath(soundEntry(SoundId::ClickArrow)), "data/sounds/menu/click_arrow.ogg");
    EXPECT_EQ(soundFilePath(soundEntry(SoundId::Car)), "data/sounds/game/car.ogg");
    EXPECT_TRUE(sound.clip(SoundId::Car)->isStream());
    EXPECT_EQ(sound.musicList(), (std::vector<std::string>{"data/music/music1.ogg", "data/music/music2.ogg"}));

    // By name: the first clip of a doubled name; unknown names play nothing.
    sound.play("click_button");
    // Unknown and null names play nothing, so only click_button's playback is recorded, on channel
    // 8.
    sound.play("no_such_sound");
    sound.play(nullptr);
    EXPECT_EQ(device.playingOn(8), "click_button");
    EXPECT_EQ(device.playOrder.size(), 1u);
    // Building a second cSound while one exists throws a std::u16string.
    EXPECT_THROW(cSound second, std::u16string);
}

TEST_F(CatalogueFixture, VolumesCarryTheLastValueOverMissingNamesAndZeroKeepsFull) {
    // Volumes are read in catalogue order with a running value: a missing name takes the last
    // value read, 0 means full volume, a value that is no number keeps the running value, and
    // out-of-range values are clamped.
    writeVolumes("activate_button=\"80\" click_button=\"50\" error=\"0\" switch_screen1=\"x\" cat=\"40\" car=\"200\"");
    cSound sound;
    sound.loadSounds(device, fixedRandom);
    auto volume = [&](SoundId id) { return sound.clip(id)->clipVolume(); };
    EXPECT_EQ(volume(SoundId::ActivateButton), 80);
    EXPECT_EQ(volume(SoundId::ActivateButton2), 80);
    EXPECT_EQ(volume(SoundId::ClickButton), 50);
    EXPECT_EQ(volume(SoundId::ClickButton2), 50);
    EXPECT_EQ(volume(SoundId::ClickArrow), 50);      // missing: the value before it
    EXPECT_EQ(volume(SoundId::Error), 100);          // 0 keeps the full volume
    EXPECT_EQ(volume(SoundId::SwitchScreen1), 100);  // not a number: still 0 running
    EXPECT_EQ(volume(SoundId::PhoneRing), 40);       // after cat
    EXPECT_EQ(volume(SoundId::Car), 100);            // clamped
}

// Every value that is not taken as written is named in the log with its file and value.
TEST_F(CatalogueFixture, VolumeCorrectionsAreLogged) {
    // Each attribute needs one correction, below range, not a number and above range, and
    // click_arrow has no entry. The log shows the raw -5 as the value carried forward, not the 0
    // used for activate_button.
    writeVolumes("activate_button=\"-5\" click_button=\"loud\" error=\"1000\"");
    const std::string logPath = dataDir + "/volumes.log";
    cLog log;
    ASSERT_TRUE(log.openLog(logPath));
    // The global Log points at this local log only while cSound is built and destroyed in the
    // inner scope, and it is cleared before the log closes so nothing writes to a closed log.
    Log = &log;
    {
        cSound sound;
        sound.loadSounds(device, fixedRandom);
    }
    Log = nullptr;
    log.closeLog();
    const std::string text = readWholeFile(logPath).value_or("");
    for (const char* line : {"data/config/sounds.xml: activate_button=-5 is outside 0..100: 0 is used",
                             "data/config/sounds.xml: click_button=\"loud\" is not a number: -5, the one before",
                             "data/config/sounds.xml: error=1000 is outside 0..100: 100 is used",
                             "data/config/sounds.xml has no volume for click_arrow: -5, the one before it"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(CatalogueFixture, WithoutSoundsXmlEveryClipIsAtFullVolume) {
    // No sounds.xml is written in this test's folder, so every clip keeps 100.
    cSound sound;
    sound.loadSounds(device, fixedRandom);
    for (size_t i = 0; i < soundCatalogue().size(); ++i)
        EXPECT_EQ(sound.clip(static_cast<SoundId>(i))->clipVolume(), 100);
}

TEST_F(CatalogueFixture, TracksAlternateFromARandomStart) {
    // The first updateMusic draws from a bound of 2, one per track, and nextRandom picks the
    // start. Each ended track gives way to the other, so after i endings track (start + i) % 2
    // plays; the forced change is the fifth step, (start + 5) % 2.
    for (int start : {0, 1}) {
        SCOPED_TRACE(start);
        RecordingAudioDevice output;
        cSound sound;
        nextRandom = start;
        sound.loadSounds(output, fixedRandom);
        EXPECT_EQ(output.musicStarts, 0);  // nothing before the first update
        sound.updateMusic(false);
        EXPECT_EQ(lastBound, 2);
        const std::string names[] = {"music one", "music two"};
        EXPECT_EQ(output.playingTrack(), names[start]);
        EXPECT_FALSE(output.musicLoop);
        // The first track plays at the music volume, which stays the player's.
        EXPECT_EQ(output.musicVolume, deviceVolume(100));
        EXPECT_EQ(sound.musicVolume(), 100);
        sound.updateMusic(false);
        EXPECT_EQ(output.playingTrack(), names[start]);  // still playing: nothing changes
        for (int i = 1; i <= 4; ++i) {
            output.musicPlaying = false;  // the track ended
            sound.updateMusic(false);
            EXPECT_EQ(output.playingTrack(), names[(start + i) % 2]) << i;
        }
        sound.updateMusic(true);  // a forced change while one plays
        EXPECT_EQ(output.playingTrack(), names[(start + 5) % 2]);
    }
}

TEST_F(CatalogueFixture, SevenFadeStepsSilenceTheMusicAndRestoreBringsItBack) {
    // Three starting volumes show that seven steps reach 0 from any of them, each step strictly
    // lower than the one before.
    for (int start : {70, 50, 100}) {
        SCOPED_TRACE(start);
        RecordingAudioDevice output;
        cSound sound;
        sound.loadSounds(output, fixedRandom);
        sound.updateMusic(false);
        sound.setMusicVolume(start);
        sound.initMusicFade();
        int previous = start;
        for (int step = 0; step < 7; ++step) {
            sound.fadeMusicStep();
            EXPECT_LT(sound.musicVolume(), previous);
            previous = sound.musicVolume();
        }
        EXPECT_EQ(sound.musicVolume(), 0);
        EXPECT_EQ(output.musicVolume, 0);
        EXPECT_TRUE(sound.fading());
        // While fading, the frame loop's update does not start the next track.
        output.musicPlaying = false;
        if (!sound.MusicFading()) sound.PlayNextTrackIfIdle();
        EXPECT_EQ(output.playingTrack(), "");
        // restoreMusic brings back the volume set before the fade, both in cSound and on the
        // device.
        sound.restoreMusic();
        EXPECT_EQ(sound.musicVolume(), start);
        EXPECT_EQ(output.musicVolume, deviceVolume(start));
        EXPECT_FALSE(sound.fading());
    }
}

TEST_F(CatalogueFixture, SongsSwitchesAndEffectControl) {
    cSound sound;
    sound.loadSounds(device, fixedRandom);
    // A channel index from the sum of maxPlaybacks of every earlier catalogue entry.
    auto firstChannel = [](SoundId id) {
        int channel = 0;
        for (int i = 0; i < static_cast<int>(id); ++i) channel += soundCatalogue()[i].maxPlaybacks;
        return channel;
    };
    // Song numbers 3 and -1 play nothing, and 1 plays waiter_sing2, so the number counts from 0.
    sound.playWaiterSing(3);
    sound.playWaiterSing(-1);
    EXPECT_TRUE(device.playOrder.empty());
    sound.playWaiterSing(1);
    EXPECT_EQ(device.playingOn(firstChannel(SoundId::WaiterSing2)), "waiter_sing2");
    sound.stopWaiterSing();
    EXPECT_EQ(device.playingOn(firstChannel(SoundId::WaiterSing2)), "");

    // With nextRandom 2 and a bound of 3, the pick is the third switch-screen sound.
    nextRandom = 2;
    sound.playSwitchScreen();
    EXPECT_EQ(lastBound, 3);
    EXPECT_EQ(device.playingOn(firstChannel(SoundId::SwitchScreen3)), "switch_screen3");

    sound.play(SoundId::Car, -1000, 10, true);
    sound.updateMusic(false);
    sound.pauseEffects();
    EXPECT_TRUE(device.channels[firstChannel(SoundId::Car)].paused);
    sound.resumeEffects();
    EXPECT_FALSE(device.channels[firstChannel(SoundId::Car)].paused);
    sound.stopEffects();
    EXPECT_EQ(device.playingOn(firstChannel(SoundId::Car)), "");
    EXPECT_EQ(device.playingOn(firstChannel(SoundId::SwitchScreen3)), "");
    EXPECT_TRUE(sound.musicPlaying());

    sound.pauseMusic();
    EXPECT_TRUE(device.musicPaused);
    EXPECT_TRUE(sound.musicPlaying());  // paused music counts as playing
    sound.resumeMusic();
    EXPECT_FALSE(device.musicPaused);
    // musicStarts stays at the one start made by updateMusic.
    EXPECT_EQ(device.musicStarts, 1);  // resumed, not restarted
}

TEST_F(CatalogueFixture, DestructionFreesEveryClipAndClosesTheOutputOnce) {
    // With and without a started track, destroying cSound closes the device once and frees every
    // sample; a music handle is freed only when a track was loaded.
    for (bool musicStarted : {false, true}) {
        RecordingAudioDevice output;
        {
            cSound sound;
            sound.loadSounds(output, fixedRandom);
            if (musicStarted) sound.updateMusic(false);
        }
        EXPECT_EQ(output.closes, 1) << musicStarted;
        EXPECT_EQ(output.freedSamples.size(), static_cast<size_t>(kSoundCount));
        EXPECT_EQ(output.freedMusic.size(), musicStarted ? 1u : 0u);
    }
    // Once destroyed, no cSound instance remains registered.
    EXPECT_EQ(cSound::Instance(), nullptr);
}

}  // namespace

namespace {

// An effect's length is read from its pages before anything is decoded: a file that states more
// than a minute is refused by the desktop's audio device.
TEST(OggLength, IsReadFromThePagesWithoutDecoding) {
    // Two seconds at 44100 Hz and 61 s at 8000 Hz, the latter over the one-minute limit, both of
    // silence.
    struct Case {
        double seconds;
        int rate;
    } cases[] = {{2, 44100}, {61, 8000}};
    for (const Case& c : cases) {
        sound::Pcm pcm;
        pcm.rate = c.rate;
        pcm.samples.assign(static_cast<size_t>(c.seconds * c.rate), 0.0f);
        std::vector<uint8_t> file;
        std::string error;
        ASSERT_TRUE(sound::encodeOggVorbis(pcm, 0.1f, file, error)) << error;
        const auto seconds = oggVorbisSeconds(file.data(), file.size());
        ASSERT_TRUE(seconds.has_value());
        EXPECT_NEAR(*seconds, c.seconds, 0.01);
        EXPECT_FALSE(oggVorbisSeconds(file.data(), 20).has_value());  // cut inside the first page
    }
    // A RIFF header is not an Ogg stream, so no length is returned.
    const uint8_t notOgg[] = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
    EXPECT_FALSE(oggVorbisSeconds(notOgg, sizeof notOgg).has_value());
}

}  // namespace
