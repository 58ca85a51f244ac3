#pragma once
// The sound output the host provides: SDL2_mixer on the desktop, nothing in headless runs, a
// recorder in the tests. The game's sound layer (audio/) decides which channel plays what; the
// device only mixes. Channels are numbered from 0; a sample or music handle of 0 is none.
#include <cstddef>
#include <cstdint>
#include <string>

using SampleHandle = uint32_t;
using MusicHandle = uint32_t;

// Channel and music volumes run from 0 to this value.
inline constexpr int kDeviceFullVolume = 128;
// Panning gains of one side run from 0 to this value; both at full is the centre.
inline constexpr int kDeviceFullPan = 255;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Opens the output; false (with the reason) when there is none.
    virtual bool open(std::string& error) = 0;
    // Stops everything and closes the output; the handles given out are no longer valid.
    virtual void close() = 0;
    // Makes `count` mixing channels (0 .. count - 1) available.
    virtual void setChannelCount(int count) = 0;

    // Decodes a whole Ogg Vorbis file; the bytes may be freed afterwards. 0 when it fails.
    virtual SampleHandle loadSample(const uint8_t* bytes, size_t size) = 0;
    // Why the last loadSample gave 0, when the device knows more than "not playable".
    virtual std::string loadProblem() const { return {}; }
    virtual void freeSample(SampleHandle sample) = 0;

    // Starts the sample from its beginning on the channel, cutting what played there, with the
    // channel's volume (0..128) and its left and right gains (0..255).
    virtual void playChannel(int channel, SampleHandle sample, bool loop, int volume, int left, int right) = 0;
    // Re-levels and re-pans what the channel plays.
    virtual void setChannelMix(int channel, int volume, int left, int right) = 0;
    virtual void pauseChannel(int channel) = 0;
    virtual void resumeChannel(int channel) = 0;
    virtual void haltChannel(int channel) = 0;
    // True while the channel plays or is paused.
    virtual bool channelActive(int channel) = 0;

    // Prepares a music track from an Ogg Vorbis file in memory. The bytes must stay valid until
    // freeMusic. 0 when it fails.
    virtual MusicHandle loadMusic(const uint8_t* bytes, size_t size) = 0;
    virtual void freeMusic(MusicHandle music) = 0;
    // Starts the track from its beginning in the one music slot.
    virtual void playMusic(MusicHandle music, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void haltMusic() = 0;
    virtual void setMusicVolume(int volume) = 0;
    // True while a track plays or is paused.
    virtual bool musicActive() = 0;
};

// No output at all: headless runs without an audio driver. Opening fails, so every clip stays
// silent.
class NullAudioDevice : public AudioDevice {
public:
    bool open(std::string& error) override {
        error = "no audio output in this run";
        return false;
    }
    void close() override {}
    void setChannelCount(int) override {}
    SampleHandle loadSample(const uint8_t*, size_t) override { return 0; }
    void freeSample(SampleHandle) override {}
    void playChannel(int, SampleHandle, bool, int, int, int) override {}
    void setChannelMix(int, int, int, int) override {}
    void pauseChannel(int) override {}
    void resumeChannel(int) override {}
    void haltChannel(int) override {}
    bool channelActive(int) override { return false; }
    MusicHandle loadMusic(const uint8_t*, size_t) override { return 0; }
    void freeMusic(MusicHandle) override {}
    void playMusic(MusicHandle, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void haltMusic() override {}
    void setMusicVolume(int) override {}
    bool musicActive() override { return false; }
};
