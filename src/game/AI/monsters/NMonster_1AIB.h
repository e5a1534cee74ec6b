// The gazer: it walks to a spot one to two units from its target, narrows its eye, fires its rings, stares for five
// seconds and walks on to another spot. Walls do not stop it firing.
#pragma once

#include "game/AI/AIBehaviour.h"

class NMonster_1AIB : public AIBehaviour {
public:
    // Sets off for a spot near the target; a second call sets off anew, unless it is already firing.
    void BeFoundTarget() override;
    // One volley at the target's middle, whatever is in the way.
    void AttackTarget() override;

protected:
    void OnFirstFrame() override;
    void StartAction() override;

private:
    void OnArrival(const Payload& msg);
    void SetOff();

    // Draws goals until one is reached: an arrival that never comes (no spot, no way, or the cell it stands on)
    // would leave it standing for good.
    Routine WalkToSpot();
    Routine Stand();

    RoutineId walking, standing;
};
