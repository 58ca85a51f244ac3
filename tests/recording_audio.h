/*
 * Stands in for the platform's audio device and records instead of mixing. Channels are plain
 * Channel records in a vector sized by setChannelCount. Samples and tracks are kept as their
 * bytes, and each handle is the 1-based position of those bytes in samples or tracks. Tests read
 * the public counters, lists and flags directly, and can set playing or musicPlaying themselves.
 */
#pragma once
// A sound output for the tests: keeps what each channel and the music slot were told, and lets
// a test end a playback as the mixer would when the sound runs out. Files whose bytes start with
// "bad" are refused, like a file that is no Ogg Vorbis.
#include "platform/audio.h"

#include <string>
#include <vector>

class RecordingAudioDevice : public AudioDevice {
public:
    // Last state of one channel as the game set it; starts counts the plays on this channel and
    // carries over each new play.
    struct Channel {
        SampleHandle sample = 0;
        bool playing = false, paused = false, loop = false;
        int volume = kDeviceFullVolume, left = kDeviceFullPan, right = kDeviceFullPan;
        int starts = 0;
    };

    // Setting hasOutput false makes open fail with an error message and leaves the device closed;
    // every call counts in opens either way.
    bool open(std::string& error) override {
        ++opens;
        if (!hasOutput) error = "no output in this test";
        isOpen = hasOutput;
        return hasOutput;
    }
    void close() override {
        ++closes;
        isOpen = false;
    }
    // Resizing keeps the state of channels already there; a channel index beyond the size makes
    // the at() calls below throw std::out_of_range.
    void setChannelCount(int count) override { channels.resize(static_cast<size_t>(count)); }

    SampleHandle loadSample(const uint8_t* bytes, size_t size) override {
        std::string text(reinterpret_cast<const char*>(bytes), size);
        // A "bad" prefix is refused with handle 0 and not stored; otherwise the handle is the new
        // size of samples, so the first sample gets 1 and its bytes sit at samples[0].
        if (text.rfind("bad", 0) == 0) return 0;
        samples.push_back(text);
        return static_cast<SampleHandle>(samples.size());
    }
    void freeSample(SampleHandle sample) override { freedSamples.push_back(sample); }
    void playChannel(int channel, SampleHandle sample, bool loop, int volume, int left, int right) override {
        Channel& c = channels.at(static_cast<size_t>(channel));
        // A new play replaces the channel's whole record, clearing paused, but carries the start
        // count forward by one.
        c = {sample, true, false, loop, volume, left, right, c.starts + 1};
        playOrder.push_back(channel);
    }
    void setChannelMix(int channel, int volume, int left, int right) override {
        Channel& c = channels.at(static_cast<size_t>(channel));
        c.volume = volume;
        c.left = left;
        c.right = right;
    }
    void pauseChannel(int channel) override { channels.at(static_cast<size_t>(channel)).paused = true; }
    void resumeChannel(int channel) override { channels.at(static_cast<size_t>(channel)).paused = false; }
    // Halting only clears playing; the sample handle stays on the channel.
    void haltChannel(int channel) override { channels.at(static_cast<size_t>(channel)).playing = false; }
    bool channelActive(int channel) override { return channels.at(static_cast<size_t>(channel)).playing; }

    MusicHandle loadMusic(const uint8_t* bytes, size_t size) override {
        std::string text(reinterpret_cast<const char*>(bytes), size);
        // Every load attempt counts, refused ones included; handles follow the same 1-based rule
        // as samples.
        ++musicLoads;
        if (text.rfind("bad", 0) == 0) return 0;
        tracks.push_back(text);
        return static_cast<MusicHandle>(tracks.size());
    }
    void freeMusic(MusicHandle music) override {
        // Freeing the current track stops it, but its bytes stay in tracks so later handles keep
        // their numbers.
        if (music == currentMusic) musicPlaying = false;
        freedMusic.push_back(music);
    }
    void playMusic(MusicHandle music, bool loop) override {
        currentMusic = music;
        musicPlaying = true;
        musicPaused = false;
        musicLoop = loop;
        ++musicStarts;
    }
    // Pausing with nothing playing leaves musicPaused false.
    void pauseMusic() override { musicPaused = musicPlaying; }
    void resumeMusic() override { musicPaused = false; }
    void haltMusic() override { musicPlaying = false; }
    void setMusicVolume(int volume) override { musicVolume = volume; }
    bool musicActive() override { return musicPlaying; }

    // The bytes of the track in the music slot, or "" when none plays.
    std::string playingTrack() const {
        // Handle 0 in the music slot reads as no track even while musicPlaying is set.
        return musicPlaying && currentMusic ? tracks.at(currentMusic - 1) : std::string();
    }
    // What the channel plays: the sample's bytes, or "" when it is silent.
    std::string playingOn(int channel) const {
        const Channel& c = channels.at(static_cast<size_t>(channel));
        return c.playing ? samples.at(c.sample - 1) : std::string();
    }

    bool hasOutput = true;
    bool isOpen = false;
    int opens = 0, closes = 0;
    std::vector<Channel> channels;
    std::vector<std::string> samples, tracks;
    std::vector<SampleHandle> freedSamples;
    std::vector<MusicHandle> freedMusic;
    std::vector<int> playOrder;
    MusicHandle currentMusic = 0;
    bool musicPlaying = false, musicPaused = false, musicLoop = false;
    // musicVolume stays -1 until setMusicVolume is called.
    int musicVolume = -1, musicLoads = 0, musicStarts = 0;
};
