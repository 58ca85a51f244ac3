#include "game/day/game_end_requests.h"

#include "game/day/game_loop.h"
#include "game/model/counters.h"

GameEndRequests EndRequests;

int CurrentCareerDay() { return WorldIndex * kDaysPerWorld + LevelIndex; }
