// The lunger. It follows its target and, every five seconds of that, stops, curls up facing where the target stands,
// rolls there, uncurls and follows again. It has no weapon: its touch is its attack. Hits never push it back.
#pragma once

#include "game/AI/AIBehaviour.h"

class Monster_1Action;

class Monster_1AIB : public AIBehaviour {
public:
    // Follows, and begins the lunger's one roll loop, which a second call leaves running.
    void BeFoundTarget() override;
    void Thrust(Vector2) override {}
    void Die() override;

private:
    void OnFirstFrame() override;

    Routine RollLoop();
    Routine Roll();
    Monster_1Action& Body();

    RoutineId rollLoop;
};
