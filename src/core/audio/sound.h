#pragma once
// The catalogue of the game's sounds and the music rotation.
class cSound {
public:
    bool LoadAll() { return true; }
    bool MusicFading() const { return false; }
    void PlayNextTrackIfIdle() {}
    void RestartMusic() {}
    void SetNormalMusicVolume() {}
    bool HasMusicStream() const { return false; }
    bool MusicPlaying() const { return false; }
    void PauseMusic() {}
    void ResumeMusic() {}
    // Plays the named effect once, centred.
    void play(const char*) {}
    void stopEffects() {}
};
