#pragma once
// What every sound clip shares: the output device (opened by the first clip that needs it), the
// one music slot with the bytes of its track, the music volume, the volume of all effects, the
// channels reserved for each clip and the effect channels started since they were last paused.
#include "platform/audio.h"
#include "resources/file_block.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cSoundClip;

// Percent volumes are 0..100; the device takes 0..128.
int deviceVolume(int percent);
// Left and right gains of a pan from -100 (left) to 100 (right), full on both sides at 0.
struct PanGains {
    int left = kDeviceFullPan;
    int right = kDeviceFullPan;
};
PanGains panGains(int pan);
// The pan of the arguments the callers give: numerator / denominator (integer division),
// clamped to -100..100. A denominator of 0 counts as 10.
int panFromArguments(int numerator, int denominator);

class cAudioMixer {
public:
    explicit cAudioMixer(AudioDevice& device);
    ~cAudioMixer();
    cAudioMixer(const cAudioMixer&) = delete;
    cAudioMixer& operator=(const cAudioMixer&) = delete;

    AudioDevice& device() { return device_; }
    // Opens the output at the first call. Without a device the whole run stays silent: one log
    // line, and no clip asks again.
    bool ready();
    // Frees the music and closes the output. The clips must be gone.
    void shutdown();

    // Reserves `count` consecutive channels for one clip: the first of them, or -1.
    int reserveChannels(int count);
    // The channel of [first, first + count) for a new playback: the first free one, or the one
    // that has played longest when all are busy.
    int pickChannel(int first, int count);
    // Notes that a playback started on the channel.
    void channelStarted(int channel);

    int musicVolume() const { return musicVolume_; }
    int soundVolume() const { return soundVolume_; }
    // Values outside 0..100 become 100. The music volume applies at once, the effect volume at
    // each effect's next playback.
    void setMusicVolume(int percent);
    void setSoundVolume(int percent);

    void addClip(cSoundClip* clip);
    void removeClip(cSoundClip* clip);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // The music slot: one track at a time, kept with its file's bytes while it plays.
    bool loadMusicTrack(const std::string& path);
    void freeMusicTrack();
    MusicHandle musicTrack() const { return music_; }

private:
    void dropFinishedChannels();

    enum class Output { Closed, Open, Missing };

    AudioDevice& device_;
    Output output_ = Output::Closed;
    int musicVolume_ = 100;
    int soundVolume_ = 100;
    MusicHandle music_ = 0;
    std::unique_ptr<FileBlock> musicBytes_;
    std::vector<uint64_t> channelStarts_;  // when each reserved channel last started
    uint64_t starts_ = 0;
    std::vector<int> playingChannels_;
    std::vector<cSoundClip*> clips_;
};
