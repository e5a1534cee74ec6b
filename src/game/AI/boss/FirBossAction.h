// The first boss's body. One pass of a walk clip is one heavy step: the boss moves only during its middle frames.
#pragma once

#include "game/roles/action/RoleAction.h"

class FirBossAction : public RoleAction {
public:
    void AnimationUpdate() override;
    void DiedAction() override;

    // Turns the body white for good.
    void DeadMatEffect();

    float MoveSpeedMulti() const { return moveSpeedMulti; }
    void SetMoveSpeedMulti(float value) { moveSpeedMulti = value; }
    void SetWalkAnimaFinish(AnimaCall call) { walkAnimaFinish = std::move(call); }

private:
    struct Stride;
    void ShowStepFrame(const Stride& stride, int frame);

    float moveSpeedMulti = 1;
    AnimaCall walkAnimaFinish;  // At the end of every step.
};
