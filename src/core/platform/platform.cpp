#include "platform/platform.h"

#include <cassert>

namespace {
Platform* currentPlatform = nullptr;
}

Platform& platform() {
    assert(currentPlatform && "no platform installed");
    return *currentPlatform;
}

void setPlatform(Platform* p) { currentPlatform = p; }

bool hasPlatform() { return currentPlatform != nullptr; }
