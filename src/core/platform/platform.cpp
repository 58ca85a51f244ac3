#include "platform/platform.h"

#include "platform/audio.h"

#include <cassert>

namespace {
Platform* currentPlatform = nullptr;
NullAudioDevice silence;
}  // namespace

AudioDevice& Platform::audio() { return silence; }

Platform& platform() {
    assert(currentPlatform && "no platform installed");
    return *currentPlatform;
}

void setPlatform(Platform* p) { currentPlatform = p; }

bool hasPlatform() { return currentPlatform != nullptr; }
