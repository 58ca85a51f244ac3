/*
 * Plays interface sounds through the sound catalogue, and does nothing while no catalogue exists.
 */
#include "ui/ui_sound.h"

#include "audio/sound.h"

void playUiSound(const char* name) {
    if (cSound* catalogue = cSound::Instance()) catalogue->play(name);
}

UiCallback lookWithSound(const char* name, const UiCallback& look) {
    // The name is captured as a pointer and must outlive the callback. With no look the callback
    // returns true.
    return [name, look](cControl& control) {
        playUiSound(name);
        return look ? look(control) : true;
    };
}
