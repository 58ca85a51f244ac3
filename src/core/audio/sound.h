#pragma once
// The catalogue of the game's sounds and the music rotation. Game and interface code play
// effects by name (or id) through it and never make clips of their own. The music plays the
// tracks of the list one after another, starting from a random one; the menus fade it out
// during their transitions.
#include "audio/audio_mixer.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_clip.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class cXmlNode;

class cSound {
public:
    // A random whole number in 0 .. n - 1 from the game's generator; the catalogue draws one
    // where the game's order of draws needs it, whether or not a device plays the sound.
    using RandomBelow = int (*)(int n);

    // Only one catalogue exists at a time; a second one throws u"Instance already axist.".
    cSound();
    // Stops the effects, frees every clip and closes the output, with its lines in the log.
    ~cSound();
    cSound(const cSound&) = delete;
    cSound& operator=(const cSound&) = delete;
    static cSound* Instance() { return instance_; }

    // Makes the music list and the 57 clips, reads their volumes from sounds.xml and takes the
    // music volume as the one fades return to.
    void loadSounds(AudioDevice& device, RandomBelow random);

    // Called every frame: starts the first track, or the next one when the track has ended or
    // forceNext asks for it.
    void updateMusic(bool forceNext);
    void initMusicFade();
    // One of the seven steps that fade the music out; the music counts as fading from then on.
    void fadeMusicStep();
    void restoreMusic();
    bool fading() const { return fading_; }
    void setFading(bool fading) { fading_ = fading; }

    // Effects, centred and once unless told otherwise. Unknown names play nothing.
    void play(const char* name);
    void play(const char* name, int panNumerator, int panDenominator, bool loop = false);
    void play(SoundId id, int panNumerator = 0, int panDenominator = 10, bool loop = false);
    void stop(SoundId id);
    // The clip of an entry, for the positional stream (null before loadSounds).
    cSoundClip* clip(SoundId id) { return clips_[static_cast<size_t>(id)].get(); }
    // One of the three screen switches, at random.
    void playSwitchScreen();
    // kind 0, 1, 2: the waiter's three songs; other kinds play nothing.
    void playWaiterSing(int kind);
    void stopWaiterSing();
    void pauseEffects();
    void resumeEffects();
    void stopEffects();

    // Volumes in percent (values outside 0..100 become 100).
    void setSoundVolume(int percent);
    void setMusicVolume(int percent);
    int soundVolume() const { return mixer_ ? mixer_->soundVolume() : 100; }
    int musicVolume() const { return mixer_ ? mixer_->musicVolume() : 100; }

    bool hasMusic() const { return musicClip_ && musicClip_->loaded(); }
    bool musicPlaying() { return musicClip_ && musicClip_->isMusicPlaying(); }
    void pauseMusic();
    void resumeMusic();
    // The index of the track in the music list that plays or played last.
    int currentTrack() const { return currentTrack_; }
    const std::vector<std::string>& musicList() const { return musicList_; }

    // The names the frame loop uses.
    bool MusicFading() const { return fading(); }
    void PlayNextTrackIfIdle() { updateMusic(false); }
    void RestartMusic() { updateMusic(true); }
    void SetNormalMusicVolume() { restoreMusic(); }
    bool HasMusicStream() const { return hasMusic(); }
    bool MusicPlaying() { return musicPlaying(); }
    void PauseMusic() { pauseMusic(); }
    void ResumeMusic() { resumeMusic(); }

    // Sets the clips' volumes from a parsed sounds.xml (loadSounds reads the file).
    void applyVolumes(const cXmlNode& document);

private:
    void readVolumes();

    static cSound* instance_;
    std::unique_ptr<cAudioMixer> mixer_;
    std::array<std::unique_ptr<cSoundClip>, kSoundCount> clips_;
    std::unique_ptr<cSoundClip> musicClip_;
    std::vector<std::string> musicList_;
    RandomBelow random_ = nullptr;
    int currentTrack_ = 0;
    int normalMusicVolume_ = 100;
    double fadeVolume_ = 100.0;
    double fadeStep_ = 100.0 / 7.0;
    bool fading_ = false;
};
