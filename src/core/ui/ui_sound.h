#pragma once
// The interface's sounds, played by name through the sound catalogue.
#include "ui/callbacks.h"

// Plays the named effect when the catalogue exists.
void playUiSound(const char* name);
// A look callback that plays the named sound, then does what `look` does.
UiCallback lookWithSound(const char* name, const UiCallback& look);
