#include "resources/resource_manager.h"

#include "app/globals.h"
#include "app/log.h"

#include <cassert>

void cResourceManager::releaseAll() {
    logWrite("\n releaseAll \n");
    logWrite("Release AnimBitmap\n");
    logWrite("Release MyBitmap\n");
    logWrite("Release XML\n");
    logWrite("Release Fonts\n");
    logWrite("Release Levels\n\n");
}

cResourceManager& resourceManager() {
    assert(G && "resource manager used outside a run");
    return G->resources;
}
