// The body of a role that has no idle or walking clips.
#pragma once

#include "game/roles/action/RoleAction.h"

class DimRoleAction : public RoleAction {
public:
    static void Describe(Fields<DimRoleAction>& fields);

    void AnimationUpdate() override {}
    void DiedAnimaPlay() override;

private:
    bool dissappearWhenDied = false;
};
