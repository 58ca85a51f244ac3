#pragma once
// The interface's sounds, played by name through the sound catalogue the shell connects.
#include "ui/callbacks.h"

class cSound;

void setUiSoundCatalogue(cSound* catalogue);
// Plays the named effect when a catalogue is connected.
void playUiSound(const char* name);
// A look callback that plays the named sound, then does what `look` does.
UiCallback lookWithSound(const char* name, const UiCallback& look);
