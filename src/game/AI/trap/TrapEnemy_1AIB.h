// A trap that every five seconds winds up and fires outward from each child of its child "shootFirePos".
#pragma once

#include "game/AI/AIBehaviour.h"

class TrapEnemy_1AIB : public AIBehaviour {
public:
    // Each call starts a cycle of its own.
    void AttackTarget() override;

private:
    void OnFirstFrame() override;
    void WindUp();
    void FireVolley();
};
