// Any bytes as sounds.xml, the effects' volumes: every clip takes its volume from the document,
// which always lies in 0..100, and every effect plays at it.
#include "audio/sound.h"
#include "audio/sound_catalogue.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "resources/xml.h"

#include <cstddef>
#include <cstdint>

namespace {
cSound& sound() {
    static NullAudioDevice device;
    static cSound* catalogue = [] {
        setDataDirectory("/nonexistent/fuzz-data");
        auto* made = new cSound;
        made->loadSounds(device, nullptr);
        return made;
    }();
    return *catalogue;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cSound& catalogue = sound();
    catalogue.applyVolumes(cXmlNode(data, size, "fuzz"));
    for (const SoundEntry& entry : soundCatalogue()) catalogue.play(entry.name);
    catalogue.stopEffects();
    return 0;
}
