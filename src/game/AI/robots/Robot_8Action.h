// The caster's body: it rolls with one walking clip whatever its facing, and keeps it on while it follows.
#pragma once

#include "game/roles/action/RoleAction.h"

class Robot_8Action : public RoleAction {
public:
    void AnimationUpdate() override;
};
