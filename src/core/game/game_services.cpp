/*
 * Defines the global Services pointer, null until assigned; Draw methods return early while null.
 */
#include "game/game_services.h"

GameServices* Services = nullptr;
