#pragma once
// One sound file of the game. An effect is decoded whole when the clip is made and plays on
// channels of its own: a sample on up to maxPlaybacks at once (a new playback takes a free
// channel, or restarts the one that has played longest), a stream on one channel that keeps
// its pan between playbacks. The music clip drives the mixer's one music slot and switches
// tracks in it. A clip whose file or device is missing stays silent.
#include "audio/audio_mixer.h"

#include <string>
#include <vector>

class cSoundClip {
public:
    cSoundClip(cAudioMixer& mixer, const std::string& path, bool isMusic, int maxPlaybacks, bool isStream);
    ~cSoundClip();
    cSoundClip(const cSoundClip&) = delete;
    cSoundClip& operator=(const cSoundClip&) = delete;

    // Starts the clip; the pan is panNumerator / panDenominator (-100 left .. 100 right). A pan
    // of 0 centres a sample and leaves a stream's pan as it was. restart is for the music only:
    // false continues a paused track.
    void play(bool loop, int panNumerator, int panDenominator, bool restart);
    // Re-pans and re-levels the playing stream; volumePercent -1 means the effects' volume.
    void setStreamPan(int panNumerator, int panDenominator, int volumePercent);
    // Music: the track stops; effects: every playback of the clip stops.
    void stop();

    bool isMusicPlaying();
    void pauseMusic();
    // Switches the music slot to another track (a track already in it is restarted) and plays it.
    // A track that fails to load is not tried again in this run.
    void changeMusic(const std::string& path, bool loop);

    // The clip's own volume in percent (clamped to 0..100); -1 leaves it as it is.
    void setClipVolume(int percent);
    int clipVolume() const { return volume_; }

    bool loaded() const { return loaded_; }
    const std::string& path() const { return path_; }
    bool isStream() const { return isStream_; }
    int maxPlaybacks() const { return maxPlaybacks_; }

private:
    void loadEffect();
    void playMusic(bool loop, bool restart);
    void playEffect(bool loop, int pan);
    int effectVolume(int soundVolume) const;

    cAudioMixer& mixer_;
    std::string path_;
    bool isMusic_;
    bool isStream_;
    int maxPlaybacks_;
    bool loaded_ = false;
    int volume_ = 100;
    SampleHandle sample_ = 0;
    int firstChannel_ = -1;
    PanGains streamPan_;
    std::vector<std::string> badTracks_;
};
