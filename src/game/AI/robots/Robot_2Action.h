// The sentry's body. It faces in twelve directions, takes knock-back with a drift on top, and neither walks nor aims.
#pragma once

#include "game/roles/action/RoleAction.h"

class Robot_2Action : public RoleAction {
public:
    void AimAtTarget() override {}
    void SetDirByPos(Vector3 pos) override;
    void PlayAnimationByPos(Vector3 pos) override;
    // A forward walk whose step swells and fades within each pass. Nothing plays it.
    void AnimationUpdate() override;

private:
    void OnFrame() override { StepKnockBackAndDrift(); }
};
