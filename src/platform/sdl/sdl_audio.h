#pragma once
// The desktop sound output: SDL2_mixer at 44100 Hz stereo. Effects are decoded chunks on the
// mixer's channels; the music is the mixer's one music slot, played from memory. Nothing here
// runs on the mixer's own thread (no finished-callbacks).
#include "platform/audio.h"

#include <SDL_mixer.h>

#include <vector>

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool open(std::string& error) override;
    void close() override;
    void setChannelCount(int count) override;

    SampleHandle loadSample(const uint8_t* bytes, size_t size) override;
    std::string loadProblem() const override { return loadProblem_; }
    void freeSample(SampleHandle sample) override;
    void playChannel(int channel, SampleHandle sample, bool loop, int volume, int left, int right) override;
    void setChannelMix(int channel, int volume, int left, int right) override;
    void pauseChannel(int channel) override;
    void resumeChannel(int channel) override;
    void haltChannel(int channel) override;
    bool channelActive(int channel) override;

    MusicHandle loadMusic(const uint8_t* bytes, size_t size) override;
    void freeMusic(MusicHandle music) override;
    void playMusic(MusicHandle music, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void haltMusic() override;
    void setMusicVolume(int volume) override;
    bool musicActive() override;

private:
    std::string loadProblem_;
    // Mixer calls with channel -1 act on every channel: only real channels get through.
    bool validChannel(int channel) const { return open_ && channel >= 0 && channel < channels_; }
    Mix_Chunk* chunk(SampleHandle sample) const;
    Mix_Music* track(MusicHandle music) const;

    bool open_ = false;
    int channels_ = 0;
    std::vector<Mix_Chunk*> chunks_;  // handle - 1 -> chunk; null once freed
    std::vector<Mix_Music*> tracks_;  // likewise for music
};
