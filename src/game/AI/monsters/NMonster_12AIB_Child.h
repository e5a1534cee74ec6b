// The flyer's grub. It never looks for a target itself: it hovers until it is given one, glares, and two seconds later
// dives straight at it.
#pragma once

#include "game/AI/AIBehaviour.h"

class NMonster_12AIB_Child : public AIBehaviour {
public:
    void BeFoundTarget() override;
    void Die() override;

    bool IsFound() const { return isFound; }

private:
    void StartAction() override;

    Routine Hover();
    Routine Dive();
    Routine Glare();
    Routine Vanish();

    bool isFound = false;
};
