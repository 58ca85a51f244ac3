/*
 * Routes the sounds, flying scores and coin bursts of customers and tables to the running game's
 * services, or to a replacement installed with setServiceEffects. Each method of the run's effects
 * does nothing when Services is absent.
 */
#include "game/day/service_effects.h"

#include "audio/sound.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_clip.h"
#include "game/data/tuning.h"
#include "game/day/game_loop.h"
#include "game/effects/fly_score.h"
#include "game/effects/game_particles.h"
#include "game/model/game_services.h"

#include <memory>

namespace {

class RunEffects : public ServiceEffects {
public:
    void playSound(const char* name) override {
        if (Services) Services->sound.play(name);
    }
    void stopSound(const char* name) override {
        const int id = findSound(name);
        if (Services && id >= 0) Services->sound.stop(static_cast<SoundId>(id));
    }
    void flyScore(const std::u16string& text, Point2D at, uint32_t argb) override {
        if (!Services) return;
        CLevel* level = Services->gameLoop.Level();
        if (!level) return;
        // The level's list takes ownership of the score; with no level loaded the score is
        // dropped.
        level->flyScores.push_back(
            std::make_unique<CFlyScore>(text, at.x, at.y, 0.0, -0.5, 10.0, 10.0, 255.0, 50.0, argb));
    }
    void coins(bool gold, Point2D at) override {
        if (GameParticles) GameParticles->Spawn(gold ? 1 : 0, at);
    }
    // Without services this reports full volume, the same as the base class default.
    int musicVolume() const override { return Services ? Services->sound.musicVolume() : 100; }
    void setMusicVolume(int percent) override {
        if (Services) Services->sound.setMusicVolume(percent);
    }
    void playEngine(int pan) override {
        const int id = findSound("car");
        if (Services && id >= 0) Services->sound.play(static_cast<SoundId>(id), pan, 1, true);
    }
    void panEngine(int pan) override {
        const int id = findSound("car");
        if (!Services || id < 0) return;
        if (cSoundClip* clip = Services->sound.clip(static_cast<SoundId>(id))) clip->setStreamPan(pan, 1, -1);
    }
};

RunEffects runEffects;
ServiceEffects* installed = nullptr;

}  // namespace

// A non-null installed object wins; passing null to setServiceEffects returns to the run's
// objects.
ServiceEffects& serviceEffects() { return installed ? *installed : runEffects; }
void setServiceEffects(ServiceEffects* effects) { installed = effects; }

uint32_t CustomerColourArgb(int colour) {
    // A colour outside the range falls back to colour 0.
    if (colour < 0 || colour >= kColourCount) colour = 0;
    const Rgb& c = Tuning.people.colours[colour];
    // Each channel is clamped to 0..255, so r=300, g=10, b=-5 gives 0xFFFF0A00.
    auto channel = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return 0xFF000000u | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

std::u16string DecimalText(int value) {
    const std::string text = std::to_string(value);
    // Widening byte by byte is enough here because to_string yields only ASCII digits and '-'.
    return std::u16string(text.begin(), text.end());
}
