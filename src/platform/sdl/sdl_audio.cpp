/*
 * Drives SDL_mixer: open starts the audio subsystem and the mixer with no channels until
 * setChannelCount, and close halts and frees everything, then shuts both down. Loaded chunks and
 * music are kept in vectors whose index plus one is the handle, so 0 means a failed load; freeing
 * nulls the slot rather than erasing it, so later handles keep their numbers. Every channel call
 * goes through validChannel and every music call needs the device open.
 */
#include "sdl/sdl_audio.h"

#include "sdl/ogg_length.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr double kMaxEffectSeconds = 60;

template <typename T>
uint32_t keep(std::vector<T*>& list, T* item) {
    list.push_back(item);
    return static_cast<uint32_t>(list.size());
}
}  // namespace

SdlAudioDevice::~SdlAudioDevice() { close(); }

bool SdlAudioDevice::open(std::string& error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Mixing starts with no channels; the game asks for its count through setChannelCount.
    Mix_AllocateChannels(0);
    channels_ = 0;
    open_ = true;
    return true;
}

void SdlAudioDevice::close() {
    if (!open_) return;
    Mix_HaltMusic();
    // Everything is halted before freeing, so no chunk or music is still playing when it is freed.
    Mix_HaltChannel(-1);
    for (Mix_Music* music : tracks_)
        if (music) Mix_FreeMusic(music);
    for (Mix_Chunk* sample : chunks_)
        if (sample) Mix_FreeChunk(sample);
    tracks_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    channels_ = 0;
}

void SdlAudioDevice::setChannelCount(int count) {
    if (!open_ || count < 0) return;
    // The mixer returns the count it settled on, which is what validChannel checks against.
    channels_ = Mix_AllocateChannels(count);
}

Mix_Chunk* SdlAudioDevice::chunk(SampleHandle sample) const {
    // Handle 0, one past the end, or a freed slot all give null.
    return sample >= 1 && sample <= chunks_.size() ? chunks_[sample - 1] : nullptr;
}

Mix_Music* SdlAudioDevice::track(MusicHandle music) const {
    return music >= 1 && music <= tracks_.size() ? tracks_[music - 1] : nullptr;
}

SampleHandle SdlAudioDevice::loadSample(const uint8_t* bytes, size_t size) {
    loadProblem_.clear();
    // The INT32_MAX limit keeps the cast to int for SDL_RWFromConstMem from overflowing.
    if (!open_ || !bytes || size == 0 || size > INT32_MAX) return 0;
    // An effect is decoded whole into memory: a small file that states hours of sound would take
    // gigabytes, so its length is read from its pages first.
    if (auto seconds = oggVorbisSeconds(bytes, size); seconds && *seconds > kMaxEffectSeconds) {
        char line[160];
        std::snprintf(line, sizeof line, "an effect of %.0f seconds (more than %.0f) is not decoded", *seconds,
                      kMaxEffectSeconds);
        loadProblem_ = line;
        return 0;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    // Passing 1 has the mixer close the RWops itself, whether the load succeeds or fails.
    Mix_Chunk* sample = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    return sample ? keep(chunks_, sample) : 0;
}

void SdlAudioDevice::freeSample(SampleHandle sample) {
    Mix_Chunk* c = chunk(sample);
    if (!c) return;
    // A chunk still sounding on some channel must be silenced before it is freed.
    for (int channel = 0; channel < channels_; ++channel)
        if (Mix_GetChunk(channel) == c) Mix_HaltChannel(channel);
    Mix_FreeChunk(c);
    chunks_[sample - 1] = nullptr;
}

void SdlAudioDevice::playChannel(int channel, SampleHandle sample, bool loop, int volume, int left, int right) {
    Mix_Chunk* c = chunk(sample);
    if (!validChannel(channel) || !c) return;
    // Volume is clamped to 0..MIX_MAX_VOLUME and each pan side to 0..255 before reaching the
    // mixer.
    Mix_Volume(channel, std::clamp(volume, 0, MIX_MAX_VOLUME));
    // Starting a channel drops its effects, the panning among them: pan after the start.
    if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) return;
    Mix_SetPanning(channel, static_cast<Uint8>(std::clamp(left, 0, 255)),
                   static_cast<Uint8>(std::clamp(right, 0, 255)));
}

void SdlAudioDevice::setChannelMix(int channel, int volume, int left, int right) {
    if (!validChannel(channel)) return;
    Mix_Volume(channel, std::clamp(volume, 0, MIX_MAX_VOLUME));
    Mix_SetPanning(channel, static_cast<Uint8>(std::clamp(left, 0, 255)),
                   static_cast<Uint8>(std::clamp(right, 0, 255)));
}

void SdlAudioDevice::pauseChannel(int channel) {
    if (validChannel(channel)) Mix_Pause(channel);
}

void SdlAudioDevice::resumeChannel(int channel) {
    if (validChannel(channel)) Mix_Resume(channel);
}

void SdlAudioDevice::haltChannel(int channel) {
    if (validChannel(channel)) Mix_HaltChannel(channel);
}

bool SdlAudioDevice::channelActive(int channel) { return validChannel(channel) && Mix_Playing(channel) != 0; }

MusicHandle SdlAudioDevice::loadMusic(const uint8_t* bytes, size_t size) {
    // Unlike loadSample there is no length check here, and loadProblem_ is left as it was.
    if (!open_ || !bytes || size == 0 || size > INT32_MAX) return 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    Mix_Music* music = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
    return music ? keep(tracks_, music) : 0;
}

void SdlAudioDevice::freeMusic(MusicHandle music) {
    Mix_Music* m = track(music);
    if (!m) return;
    Mix_FreeMusic(m);
    tracks_[music - 1] = nullptr;
}

void SdlAudioDevice::playMusic(MusicHandle music, bool loop) {
    if (Mix_Music* m = track(music)) Mix_PlayMusic(m, loop ? -1 : 0);
}

void SdlAudioDevice::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudioDevice::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudioDevice::haltMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudioDevice::setMusicVolume(int volume) {
    if (open_) Mix_VolumeMusic(std::clamp(volume, 0, MIX_MAX_VOLUME));
}

// Paused music counts as active, so a paused track is not taken for a finished one.
bool SdlAudioDevice::musicActive() { return open_ && (Mix_PlayingMusic() != 0 || Mix_PausedMusic() != 0); }
