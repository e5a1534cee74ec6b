// The linker's body. It drifts from point to point on a ring round where it first stood, shows no walk, and at its
// death its picture jumps and falls onto its shadow.
#pragma once

#include "game/roles/action/RoleAction.h"

class Robot_4Action : public RoleAction {
public:
    void AnimationUpdate() override {}
    void DiedAction() override;
    void ResetMoveRadius(float) {}

    Vector3 moveTargetPos{};
    float moveCeilRadius = 0.6f;  // Of the ring that it drifts to.
    Vector3 originalPos{};
    bool canRandomFollow = true;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ChooseMoveTarget();
};
