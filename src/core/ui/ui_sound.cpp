#include "ui/ui_sound.h"

#include "audio/sound.h"

namespace {
cSound* soundCatalogue = nullptr;
}

void setUiSoundCatalogue(cSound* catalogue) { soundCatalogue = catalogue; }

void playUiSound(const char* name) {
    if (soundCatalogue) soundCatalogue->play(name);
}

UiCallback lookWithSound(const char* name, const UiCallback& look) {
    return [name, look](cControl& control) {
        playUiSound(name);
        return look ? look(control) : true;
    };
}
