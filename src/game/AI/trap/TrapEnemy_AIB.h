// A trap that shows its warnings on the floor and, three seconds later, fires a single shot at its target.
#pragma once

#include "game/AI/AIBehaviour.h"

class TrapEnemy_AIB : public AIBehaviour {
public:
    void AttackTarget() override;

private:
    void OnFirstFrame() override;
    void Fire();
};
