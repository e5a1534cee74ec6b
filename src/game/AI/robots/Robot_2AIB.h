// The sentry. It searches a wide radius until it finds its target, and then stands and watches it. It never fires:
// its aimed shot, below, has no caller.
#pragma once

#include "game/AI/AIBehaviour.h"

class Robot_2AIB : public AIBehaviour {
public:
    void FindEnemy() override;
    void BeFoundTarget() override;
    void AttackTarget() override;
    void MotionByPlayer() override;
    void Die() override;

    // Faces the target in twelve ways, aims, fires one shot, and watches again two seconds later.
    Routine AimAndShoot();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool monitor = true;  // While set, the next frame looks at how near the target is.
};
