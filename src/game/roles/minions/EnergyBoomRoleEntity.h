// A minion that flies along its start direction and explodes on the first role or wall that it touches.
#pragma once

#include "game/roles/minions/SmallRoleEntity.h"

class EnergyBoomRoleEntity : public SmallRoleEntity {
public:
    void BeFoundTarget() override;
    void Die() override;

private:
    void TouchTargetAttack(Ref<Transform> target) override;
    void PlayBirth(const char* birth, const char* move);
    void Explode();
};
