// A trap that every five seconds winds up and fires outward from each child of its child "shootFirePos".
#pragma once

#include "game/AI/AIBehaviour.h"

class TrapEnemy_1AIB : public AIBehaviour {
public:
    static void Describe(Fields<TrapEnemy_1AIB>& fields);

    // Each call starts a cycle of its own.
    void AttackTarget() override;

private:
    void OnFirstFrame() override;
    Routine Volleys();
    Routine Volley();
    void FireVolley();

    Ref<Transform> shootFirePos;  // Its children are the muzzles, and it is the middle of the ring.
};
