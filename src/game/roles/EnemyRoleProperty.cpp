/*
 * Adds the enemy's patrol speed, dependRel and kind to the described role fields, and offers the
 * body material as the one to render with.
 */
#include "game/roles/EnemyRoleProperty.h"

REGISTER_COMPONENT(EnemyRoleProperty);

void EnemyRoleProperty::Describe(Fields<EnemyRoleProperty>& fields) {
    fields.Inherit<RoleProperty>()
        .Add("patrolMoveSpeed", &EnemyRoleProperty::patrolMoveSpeed)
        .Add("dependRel", &EnemyRoleProperty::dependRel)
        .Add("enemyType", &EnemyRoleProperty::enemyType);
}

Ref<Material> EnemyRoleProperty::RenderMat() const {
    return BodyMaterial();
}
