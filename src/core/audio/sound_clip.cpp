/*
 * One playable sound: either an effect sample with its own block of mixer channels, or the music
 * clip that drives the mixer's single music slot. The constructor loads at once if the mixer's
 * output opens. An effect that fails to load stays unloaded, and play, stop and the destructor
 * then do nothing. Effects pick a channel for each playback and report it to the mixer. A stream
 * keeps one channel and its last side pan.
 */
#include "audio/sound_clip.h"

#include "base/log.h"
#include "platform/files.h"
#include "resources/file_block.h"

#include <algorithm>

namespace {
constexpr int kMostPlaybacks = 10;
}

// The playback count is held to 1..10, and a music clip is never a stream.
cSoundClip::cSoundClip(cAudioMixer& mixer, const std::string& path, bool isMusic, int maxPlaybacks, bool isStream)
    : mixer_(mixer),
      path_(path),
      isMusic_(isMusic),
      isStream_(isStream && !isMusic),
      maxPlaybacks_(std::clamp(maxPlaybacks, 1, kMostPlaybacks)) {
    if (!mixer_.ready()) return;
    if (isMusic_) {
        // A music clip counts as loaded even when its first track fails; the path goes on the bad
        // list, and changeMusic can still load other tracks.
        if (!mixer_.loadMusicTrack(path_)) badTracks_.push_back(path_);
        loaded_ = true;
    } else {
        loadEffect();
    }
}

void cSoundClip::loadEffect() {
    std::unique_ptr<FileBlock> bytes = readFileBlock(path_);
    if (!bytes) {
        const auto loose = looseFilePath(path_);
        // value_or("x") makes a failed read count as not empty, so only a successful zero-length
        // read is reported as an empty file.
        const bool empty = loose && fileExists(*loose) && readWholeFile(*loose).value_or("x").empty();
        logWrite("Sound %s: %s\n", path_.c_str(), empty ? "the file is empty (0 bytes)" : "file not found");
        return;
    }
    sample_ = mixer_.device().loadSample(bytes->data.data(), bytes->data.size());
    if (!sample_) {
        const std::string problem = mixer_.device().loadProblem();
        logWrite("Sound %s: %s\n", path_.c_str(), problem.empty() ? "not a playable Ogg Vorbis file" : problem.c_str());
        return;
    }
    // A stream reserves one channel whatever its playback limit; other clips reserve one per
    // allowed playback, for example 4 for click_button.
    firstChannel_ = mixer_.reserveChannels(isStream_ ? 1 : maxPlaybacks_);
    if (firstChannel_ < 0) {
        logWrite("Sound %s: no mixing channel left\n", path_.c_str());
        // Without channels the sample is freed again and the clip stays unloaded and unregistered.
        mixer_.device().freeSample(sample_);
        sample_ = 0;
        return;
    }
    // Registering lets stopAllEffects reach this clip; the destructor removes it again.
    mixer_.addClip(this);
    loaded_ = true;
}

cSoundClip::~cSoundClip() {
    if (!loaded_) return;
    if (isMusic_) {
        // Destroying the music clip also frees the mixer's track and its bytes.
        mixer_.freeMusicTrack();
        return;
    }
    stop();
    mixer_.removeClip(this);
    mixer_.device().freeSample(sample_);
}

void cSoundClip::play(bool loop, int panNumerator, int panDenominator, bool restart) {
    if (!loaded_) return;
    if (isMusic_)
        playMusic(loop, restart);
    else
        playEffect(loop, panFromArguments(panNumerator, panDenominator));
}

void cSoundClip::playMusic(bool loop, bool restart) {
    AudioDevice& device = mixer_.device();
    // The current music volume goes to the device before the track starts or resumes.
    device.setMusicVolume(deviceVolume(mixer_.musicVolume()));
    mixer_.setSoundVolume(mixer_.soundVolume());
    // When every track failed to load, only the volume is applied.
    if (!mixer_.musicTrack()) return;
    if (restart)
        device.playMusic(mixer_.musicTrack(), loop);
    else
        device.resumeMusic();
}

// The two percentages multiply before scaling: sound volume 80 and clip volume 50 give 40 percent
// of the device's full volume.
int cSoundClip::effectVolume(int soundVolume) const { return deviceVolume(soundVolume * volume_ / 100); }

void cSoundClip::playEffect(bool loop, int pan) {
    int channel = firstChannel_;
    PanGains gains;
    if (isStream_) {
        // A centred call keeps the stream's last side pan instead of resetting it to the middle.
        if (pan != 0) streamPan_ = panGains(pan);
        gains = streamPan_;
    } else {
        // Other clips take an idle channel of their block, or replace the oldest playback when all
        // are busy.
        channel = mixer_.pickChannel(firstChannel_, maxPlaybacks_);
        gains = panGains(pan);
    }
    mixer_.device().playChannel(channel, sample_, loop, effectVolume(mixer_.soundVolume()), gains.left, gains.right);
    // The stamp lets pickChannel find the oldest playback and adds the channel to those that pause
    // and resume act on.
    mixer_.channelStarted(channel);
}

void cSoundClip::setStreamPan(int panNumerator, int panDenominator, int volumePercent) {
    if (!loaded_ || !isStream_) return;
    const int pan = panFromArguments(panNumerator, panDenominator);
    if (pan != 0) streamPan_ = panGains(pan);
    // -1 means the mixer's current sound volume; other values are clamped to 0..100, and both are
    // scaled by the clip's own volume.
    const int level = volumePercent == -1 ? mixer_.soundVolume() : std::clamp(volumePercent, 0, 100);
    mixer_.device().setChannelMix(firstChannel_, effectVolume(level), streamPan_.left, streamPan_.right);
}

void cSoundClip::stop() {
    if (!loaded_) return;
    if (isMusic_) {
        mixer_.device().haltMusic();
        return;
    }
    // Stopping halts every channel of the block, not just the newest playback.
    const int channels = isStream_ ? 1 : maxPlaybacks_;
    for (int channel = firstChannel_; channel < firstChannel_ + channels; ++channel)
        mixer_.device().haltChannel(channel);
}

bool cSoundClip::isMusicPlaying() { return loaded_ && isMusic_ && mixer_.device().musicActive(); }

void cSoundClip::pauseMusic() {
    if (loaded_ && isMusic_) mixer_.device().pauseMusic();
}

void cSoundClip::changeMusic(const std::string& path, bool loop) {
    if (!loaded_ || !isMusic_) return;
    // A path that failed once is skipped for good, so no music plays and updateMusic advances on
    // its next call.
    if (std::find(badTracks_.begin(), badTracks_.end(), path) != badTracks_.end()) return;
    // The track is reloaded only when the path changes or the slot is empty, so asking for the
    // current track just restarts it.
    if (path != path_ || !mixer_.musicTrack()) {
        path_ = path;
        if (!mixer_.loadMusicTrack(path)) {
            badTracks_.push_back(path);
            return;
        }
    }
    play(loop, 0, 10, true);
}

void cSoundClip::setClipVolume(int percent) {
    // -1 leaves the volume unchanged; other values are clamped, so 150 becomes 100.
    if (percent != -1) volume_ = std::clamp(percent, 0, 100);
}
