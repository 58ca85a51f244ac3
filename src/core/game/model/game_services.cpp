/*
 * Null until the app sets it for a run.
 */
#include "game/model/game_services.h"

GameServices* Services = nullptr;
