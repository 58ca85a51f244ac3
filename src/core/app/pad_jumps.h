#pragma once
// The pad's shoulder buttons jump the cursor between what can be clicked in the restaurant, so
// that a day can be played without the stick: every object a click would send the waiter to
// (tables, the order board, dishes on the counter, stations, the stage, the phone, a car at the
// window) and the front figure of every waiting group, in reading order: rows from the top,
// each from the left. While a group is dragged, only the tables.
#include "game/day/level.h"

// A point that picks one of the targets.
struct PadJumpTarget {
    int x = 0, y = 0;
};

inline constexpr int kMaxPadJumpTargets = 48;

// Fills `out` with the targets in reading order; returns how many.
int padJumpTargets(CLevel& level, PadJumpTarget (&out)[kMaxPadJumpTargets]);
// From a target, the one after it (forward) or before it in reading order, wrapping round; from
// any other point, the nearest target. False when there is none.
bool nextPadJump(CLevel& level, int fromX, int fromY, bool forward, PadJumpTarget& to);
