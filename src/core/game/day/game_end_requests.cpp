/*
 * Hands the three end-of-game flags to the menus once, clearing them, and flattens world and day
 * into one career index.
 */
#include "game/day/game_end_requests.h"

#include "game/day/game_loop.h"
#include "game/model/counters.h"

GameEndRequests TakeEndRequests() {
    const GameEndRequests requests{HighScoreRequest, KeepDayRequest, DropSavedDayRequest};
    HighScoreRequest = KeepDayRequest = DropSavedDayRequest = false;
    return requests;
}

int CurrentCareerDay() { return WorldIndex * kDaysPerWorld + LevelIndex; }
