/*
 * Owns the single sound catalogue: a mixer on the given device, one clip per catalogue entry and
 * one music clip. loadSounds must run before anything plays. Until then, calls that need the mixer
 * or a clip return without effect. Volumes come from sounds.xml and are applied entry by entry in
 * catalogue order. The first updateMusic makes the music clip; after that, each call moves to the
 * next track, wrapping round, when the current one has stopped or a restart is forced.
 */
#include "audio/sound.h"

#include "base/log.h"
#include "resources/xml.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
constexpr int kFadeSteps = 7;
}

cSound* cSound::instance_ = nullptr;

cSound::cSound() {
    if (instance_) throw std::u16string(u"Instance already axist.");
    instance_ = this;
}

cSound::~cSound() {
    logWrite("\n--- ~cSound() ---\n");
    // The clips go before the mixer's shutdown, because their destructors halt channels and free
    // samples and the music track through the mixer and its device.
    stopEffects();
    for (auto& clip : clips_) clip.reset();
    musicClip_.reset();
    if (mixer_) mixer_->shutdown();
    logWrite("release\n");
    logWrite("end destructor\n");
    instance_ = nullptr;
}

void cSound::loadSounds(AudioDevice& device, RandomBelow random) {
    random_ = random;
    // Old clips are dropped while the old mixer still exists, since each clip's destructor calls
    // back into the mixer it was made with.
    for (auto& clip : clips_) clip.reset();
    musicClip_.reset();
    mixer_ = std::make_unique<cAudioMixer>(device);
    musicList_.assign(kMusicTracks.begin(), kMusicTracks.end());
    // Each clip takes its path, playback limit and stream flag from the catalogue entry at the
    // same index, so clips_[i] belongs to SoundId i.
    for (size_t i = 0; i < clips_.size(); ++i) {
        const SoundEntry& entry = soundCatalogue()[i];
        clips_[i] =
            std::make_unique<cSoundClip>(*mixer_, soundFilePath(entry), false, entry.maxPlaybacks, entry.stream);
    }
    readVolumes();
    // The mixer was just created, so the music volume that fades return to is its starting 100.
    initMusicFade();
}

// Each name's attribute sets a running value that a missing attribute carries over from the
// previous name; a value of 0 keeps the clip at full volume.
void cSound::readVolumes() {
    std::unique_ptr<FileBlock> block = readFileBlock(kSoundVolumesPath);
    if (!block) {
        logWrite("%s missing: every sound plays at full volume\n", kSoundVolumesPath);
        return;
    }
    applyVolumes(cXmlNode(*block, kSoundVolumesPath));
}

void cSound::applyVolumes(const cXmlNode& document) {
    // The running value starts at 0, so leading entries that lack an attribute get no
    // setClipVolume call.
    int value = 0;
    for (size_t i = 0; i < clips_.size(); ++i) {
        const char* name = soundCatalogue()[i].name;
        // A name the catalogue lists twice (two clips of one sound) is told about once.
        const bool told = i > 0 && std::strcmp(name, soundCatalogue()[i - 1].name) == 0;
        const auto attribute = document.attributes().find(narrowToWide(name));
        // The second entry of a duplicated name re-reads the attribute without logging, so both
        // clips end up with the same value.
        if (told) {
            if (attribute != document.attributes().end()) wideToInt(value, attribute->second);
        } else if (attribute == document.attributes().end()) {
            logWrite("%s has no volume for %s: %d, the one before it, is used\n", kSoundVolumesPath, name, value);
        } else {
            const int before = value;
            // INT_MIN is a sentinel: if wideToInt leaves it untouched, the text was not a number
            // and the previous value is restored.
            value = INT_MIN;
            wideToInt(value, attribute->second);
            if (value == INT_MIN) {
                value = before;
                logWrite("%s: %s=\"%s\" is not a number: %d, the one before it, is used\n", kSoundVolumesPath, name,
                         wideToNarrow(attribute->second).c_str(), value);
            } else if (value < 0 || value > 100) {
                // The value is logged but stored as read, and it carries to later entries
                // unclamped. setClipVolume clamps it (150 becomes 100, -20 becomes 0) and ignores
                // -1.
                logWrite("%s: %s=%d is outside 0..100: %d is used\n", kSoundVolumesPath, name, value,
                         value == -1 ? 100 : std::clamp(value, 0, 100));
            }
        }
        // Because 0 skips the call, an attribute of 0 never silences a clip.
        if (value != 0) clips_[i]->setClipVolume(value);
    }
}

void cSound::updateMusic(bool forceNext) {
    if (!mixer_ || musicList_.empty()) return;
    if (!musicClip_) {
        const int count = static_cast<int>(musicList_.size());
        // With a generator the first track is drawn at random, and the clamp keeps the draw inside
        // the list; without one, play starts at track 0.
        currentTrack_ = random_ ? std::clamp(random_(count), 0, count - 1) : 0;
        musicClip_ = std::make_unique<cSoundClip>(*mixer_, musicList_[currentTrack_], true, 1, false);
        // forceNext is cleared because a track has just started, so this frame does not skip it.
        musicClip_->play(false, 0, 10, true);
        forceNext = false;
    }
    // A playing track is left alone unless a restart is forced.
    if (musicClip_->isMusicPlaying() && !forceNext) return;
    // The index wraps (with two tracks, 1 goes to 0), and restoreMusic ends any fade before the
    // new track starts. If changeMusic refuses a bad track, nothing plays and the next frame moves
    // on again.
    currentTrack_ = (currentTrack_ + 1) % static_cast<int>(musicList_.size());
    restoreMusic();
    musicClip_->changeMusic(musicList_[currentTrack_], false);
}

void cSound::initMusicFade() {
    normalMusicVolume_ = musicVolume();
    fadeVolume_ = normalMusicVolume_;
    // The fade is seven equal steps: from 100, each removes about 14.29 and the seventh reaches 0.
    fadeStep_ = normalMusicVolume_ / static_cast<double>(kFadeSteps);
}

void cSound::fadeMusicStep() {
    fading_ = true;  // the frame loop leaves the track alone until restoreMusic
    // The volume floors at 0 and is truncated to whole percent, so 100 fades to 85, 71, 57 and so
    // on.
    fadeVolume_ = std::max(0.0, fadeVolume_ - fadeStep_);
    setMusicVolume(static_cast<int>(fadeVolume_));
}

void cSound::restoreMusic() {
    setMusicVolume(normalMusicVolume_);
    fadeVolume_ = normalMusicVolume_;
    fading_ = false;
}

void cSound::play(const char* name) { play(name, 0, 10, false); }

void cSound::play(const char* name, int panNumerator, int panDenominator, bool loop) {
    const int index = findSound(name);
    if (index < 0) {
        // A null name is logged as (null) so that no null pointer reaches the format.
        logWrite("Sound %s: not in the catalogue\n", name ? name : "(null)");
        return;
    }
    play(static_cast<SoundId>(index), panNumerator, panDenominator, loop);
}

void cSound::play(SoundId id, int panNumerator, int panDenominator, bool loop) {
    // clip() is null before loadSounds, and a clip that failed to load ignores play, so neither
    // case plays anything.
    if (cSoundClip* c = clip(id)) c->play(loop, panNumerator, panDenominator, true);
}

void cSound::stop(SoundId id) {
    if (cSoundClip* c = clip(id)) c->stop();
}

void cSound::playSwitchScreen() {
    // The draw is made even without a device, which keeps the game's order of random draws. It
    // relies on the three switch ids being consecutive in SoundId.
    const int choice = random_ ? std::clamp(random_(3), 0, 2) : 0;
    play(static_cast<SoundId>(static_cast<int>(SoundId::SwitchScreen1) + choice));
}

void cSound::playWaiterSing(int kind) {
    if (kind < 0 || kind > 2) return;
    // The three song ids must stay consecutive in SoundId for the offset to pick the right one.
    play(static_cast<SoundId>(static_cast<int>(SoundId::WaiterSing1) + kind));
}

void cSound::stopWaiterSing() {
    stop(SoundId::WaiterSing1);
    stop(SoundId::WaiterSing2);
    stop(SoundId::WaiterSing3);
}

void cSound::pauseEffects() {
    if (mixer_) mixer_->pauseAllEffects();
}

void cSound::resumeEffects() {
    if (mixer_) mixer_->resumeAllEffects();
}

void cSound::stopEffects() {
    if (mixer_) mixer_->stopAllEffects();
}

void cSound::setSoundVolume(int percent) {
    if (mixer_) mixer_->setSoundVolume(percent);
}

void cSound::setMusicVolume(int percent) {
    if (mixer_) mixer_->setMusicVolume(percent);
}

void cSound::pauseMusic() {
    if (musicClip_) musicClip_->pauseMusic();
}

void cSound::resumeMusic() {
    // play with restart false sends the volumes to the device again and resumes the track instead
    // of starting it over.
    if (musicClip_) musicClip_->play(false, 0, 10, false);
}
