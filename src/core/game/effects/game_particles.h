#pragma once
// The particle effects of a game: coins falling and bouncing at a payment, the goal and expert
// messages and the action texts of the streaks, which pop up, settle, hold and fade.
#include "engine/particles.h"
#include "game/model/base.h"
#include "game/model/geometry.h"

enum GameEffect : int {
    kEffectSilverCoins = 0,
    kEffectGoldCoins = 1,
    kEffectGoalMessage = 2,
    kEffectExpertMessage = 3,
    kEffectOrderText = 4,
    kEffectFoodText = 5,
    kEffectPayText = 6,
    kEffectCleanText = 7,
    kGameEffects = 8
};

class CGameParticles : public CBase {
public:
    int Load() override { return 0; }
    // Moves every effect one step, removes the ended ones and advances their animations.
    void Update() override;
    void Draw() override;
    // kind 0 silver coins, 1 gold coins, 2 goal message, 3 expert message, 4..7 action texts.
    void Spawn(int kind, Point2D at);
    void ClearAll();
    // How many effects of a kind were ever spawned (the game's checks and tests).
    int SpawnedCount(int kind) const { return kind >= 0 && kind < kGameEffects ? spawned_[kind] : 0; }
    const ParticleList& List(int kind) const { return lists_[kind]; }

private:
    static void UpdateCoins(ParticleList& list, double step);
    static void UpdatePops(ParticleList& list, double step);
    void DrawActionTexts();

    ParticleList lists_[kGameEffects];
    int spawned_[kGameEffects] = {};
};

// The particles of the running game, for the restaurant's objects; null outside a game.
extern CGameParticles* GameParticles;
