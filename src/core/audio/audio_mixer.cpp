/*
 * Shares one output device and its channel numbers among all sound clips. Each clip reserves a
 * consecutive block of channels once. For each playback it asks pickChannel for a slot and reports
 * it to channelStarted, which stamps it with a rising counter so the oldest playback can be found.
 * The device opens lazily in ready(). Pause and stop act on the list of channels started so far,
 * first pruned of those the device reports idle.
 */
#include "audio/audio_mixer.h"

#include "audio/sound_clip.h"
#include "base/log.h"

#include <algorithm>

namespace {
// Far more than the catalogue needs (about 130); a clip past it stays silent.
constexpr int kMaxChannels = 512;

// Out-of-range input falls back to full volume, not to the nearest bound: 150 and -5 both give
// 100.
int clampPercent(int percent) { return percent < 0 || percent > 100 ? 100 : percent; }
}  // namespace

// Integer scaling rounds down: 50 percent gives half of kDeviceFullVolume, dropping any remainder.
int deviceVolume(int percent) { return std::clamp(percent, 0, 100) * kDeviceFullVolume / 100; }

PanGains panGains(int pan) {
    pan = std::clamp(pan, -100, 100);
    // The side the pan leans toward stays full and the other falls off linearly: pan 40 gives left
    // 60 percent of full and right min(100, 140) = 100 percent.
    return {kDeviceFullPan * std::min(100, 100 - pan) / 100, kDeviceFullPan * std::min(100, 100 + pan) / 100};
}

int panFromArguments(int numerator, int denominator) {
    // The zero denominator is replaced before dividing: 250/0 becomes 250/10 = 25, while 3/10
    // truncates to 0, centred.
    if (denominator == 0) denominator = 10;
    return std::clamp(numerator / denominator, -100, 100);
}

cAudioMixer::cAudioMixer(AudioDevice& device) : device_(device) {
    // Reserving the limit once means later resizes and pushes up to kMaxChannels do not
    // reallocate.
    channelStarts_.reserve(kMaxChannels);
    playingChannels_.reserve(kMaxChannels);
}

cAudioMixer::~cAudioMixer() { shutdown(); }

bool cAudioMixer::ready() {
    // Only the Closed state tries to open, so a failed open is logged once and stays Missing until
    // shutdown resets the state to Closed.
    if (output_ == Output::Closed) {
        std::string error;
        if (device_.open(error)) {
            output_ = Output::Open;
        } else {
            output_ = Output::Missing;
            logWrite("Sound output unavailable (%s): the game plays without sound\n", error.c_str());
        }
    }
    return output_ == Output::Open;
}

void cAudioMixer::shutdown() {
    freeMusicTrack();
    if (output_ == Output::Open) device_.close();
    output_ = Output::Closed;
    // Forgetting every reservation makes the next clips number their channels from 0 again.
    channelStarts_.clear();
    playingChannels_.clear();
}

int cAudioMixer::reserveChannels(int count) {
    const int first = static_cast<int>(channelStarts_.size());
    // Reservations only grow and are never given back: with 510 taken, a request for 4 gets -1.
    // New channels get stamp 0, older than any playback.
    if (count < 1 || first + count > kMaxChannels) return -1;
    channelStarts_.resize(first + count, 0);
    device_.setChannelCount(first + count);
    return first;
}

int cAudioMixer::pickChannel(int first, int count) {
    int oldest = first;
    // An idle channel is returned at once. When all are busy the lowest stamp wins, and on equal
    // stamps the earlier channel, since only a strictly smaller stamp replaces it.
    for (int channel = first; channel < first + count; ++channel) {
        if (!device_.channelActive(channel)) return channel;
        if (channelStarts_[channel] < channelStarts_[oldest]) oldest = channel;
    }
    return oldest;
}

void cAudioMixer::channelStarted(int channel) {
    // The pre-increment makes the first playback's stamp 1, so 0 marks a channel that never
    // started.
    channelStarts_[channel] = ++starts_;
    // A channel enters the list only once, however often it restarts.
    if (std::find(playingChannels_.begin(), playingChannels_.end(), channel) == playingChannels_.end())
        playingChannels_.push_back(channel);
}

void cAudioMixer::setMusicVolume(int percent) {
    musicVolume_ = clampPercent(percent);
    // While the output is not open only the value is kept; playMusic sends it to the device later.
    if (output_ == Output::Open) device_.setMusicVolume(deviceVolume(musicVolume_));
}

void cAudioMixer::setSoundVolume(int percent) { soundVolume_ = clampPercent(percent); }

void cAudioMixer::addClip(cSoundClip* clip) { clips_.push_back(clip); }

void cAudioMixer::removeClip(cSoundClip* clip) { std::erase(clips_, clip); }

void cAudioMixer::dropFinishedChannels() {
    // The loop walks backwards so that erasing an entry does not skip the one after it.
    for (size_t i = playingChannels_.size(); i-- > 0;)
        if (!device_.channelActive(playingChannels_[i])) playingChannels_.erase(playingChannels_.begin() + i);
}

void cAudioMixer::pauseAllEffects() {
    dropFinishedChannels();
    for (int channel : playingChannels_) device_.pauseChannel(channel);
}

void cAudioMixer::resumeAllEffects() {
    for (int channel : playingChannels_) device_.resumeChannel(channel);
}

void cAudioMixer::stopAllEffects() {
    dropFinishedChannels();
    // Each registered clip halts its whole channel block, including channels not in the playing
    // list.
    for (cSoundClip* clip : clips_) clip->stop();
}

bool cAudioMixer::loadMusicTrack(const std::string& path) {
    // The old track is freed first, so a failed load leaves the slot empty rather than keeping the
    // previous track.
    freeMusicTrack();
    if (!ready()) return false;
    std::unique_ptr<FileBlock> bytes = readFileBlock(path);
    if (!bytes) {
        logWrite("Music %s: file not found\n", path.c_str());
        return false;
    }
    music_ = device_.loadMusic(bytes->data.data(), bytes->data.size());
    if (!music_) {
        logWrite("Music %s: not a playable Ogg Vorbis file\n", path.c_str());
        return false;
    }
    // The bytes are kept only once the device has accepted them, and freeMusicTrack drops them
    // with the handle.
    musicBytes_ = std::move(bytes);
    return true;
}

void cAudioMixer::freeMusicTrack() {
    if (music_) device_.freeMusic(music_);
    music_ = 0;
    musicBytes_.reset();
}
