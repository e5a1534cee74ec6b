// The stalker: while it has a target in plain sight it crouches, sights down its snout for two seconds at the ninth
// frame of its attack clip, and then pulls the trigger of whatever gun it holds at the role it has been told to
// shoot. It takes aim every `attackInterval` seconds on the list timer.
#pragma once

#include "game/AI/AIBehaviour.h"

class SniperAIBehaviour : public AIBehaviour {
public:
    void AttackTarget() override;
    void Die() override;

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void HoldAim();
    void Shoot();
    void EndActions();
};
