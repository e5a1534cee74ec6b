// An enemy's numbers, with its patrol speed, its kind, and whether it is part of another role.
#pragma once

#include "game/roles/RoleProperty.h"

class EnemyRoleProperty : public RoleProperty {
public:
    EnemyRoleProperty() { patrolMoveSpeed = 10; }
    static void Describe(Fields<EnemyRoleProperty>& fields);

    void SetPatrolMoveSpeed(float value) override { patrolMoveSpeed = std::max(0.0f, value); }
    Ref<Material> RenderMat() const override;

    EnemyTypeEnum EnemyType() const { return enemyType; }
    void SetEnemyType(EnemyTypeEnum value) { enemyType = value; }

    EnemyTypeEnum enemyType = EnemyTypeEnum::NORMAL;
};
