#pragma once
// The particle effects of a game: coins, goal and expert messages, action texts.
#include "game/model/base.h"
#include "game/model/geometry.h"

class CGameParticles : public CBase {
public:
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    // kind 0 silver coins, 1 gold coins, 2 goal message, 3 expert message, 4..7 action texts.
    void Spawn(int kind, Point2D) {
        if (kind >= 0 && kind < 8) ++spawned_[kind];
    }
    void ClearAll() {}
    int SpawnedCount(int kind) const { return kind >= 0 && kind < 8 ? spawned_[kind] : 0; }

private:
    int spawned_[8] = {};
};

// The particles of the running game, for the restaurant's objects; null outside a game.
extern CGameParticles* GameParticles;
