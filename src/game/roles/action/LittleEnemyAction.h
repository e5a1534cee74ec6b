// The body of a small role whose one clip, "MOVE", loops from its first step on.
#pragma once

#include "game/roles/action/RoleAction.h"

class LittleEnemyAction : public RoleAction {
public:
    void AnimationUpdate() override;
};
