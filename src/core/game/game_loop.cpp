/*
 * Logs the destructor's progress around its call to Unload.
 */
#include "game/game_loop.h"

#include "app/log.h"

CGameLoop::~CGameLoop() {
    logWrite("\n--- ~CGameLoop() ---\n");
    Unload();
    logWrite("release\n");
    logWrite("end destructor\n");
}
