// The larva: it hatches from its egg, chases the target in spurts with short rests, and when it is killed while it
// has a target it curls into a ball that its weapon fires at the target. It is destroyed, with the items it carries,
// once that shot is gone.
#pragma once

#include "game/AI/AIBehaviour.h"

class NMonster_5AIB_Child : public AIBehaviour {
public:
    // Once it has hatched.
    void BeFoundTarget() override;
    void Die() override;
    // Its shot from its middle at the target's.
    void AttackTarget() override;

protected:
    void OnFirstFrame() override;
    void StartAction() override;

private:
    void OnBulletDisappear(const Payload& msg);

    Routine Hatch();
    Routine Chase();
    Routine TurnToShot();

    RoutineId chasing;
    bool hatched = false;
};
