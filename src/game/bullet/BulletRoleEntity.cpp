/*
 * Turns a hit, whatever its damage, into the death of the BulletBase found among the parents;
 * without one nothing happens.
 */
#include "game/bullet/BulletRoleEntity.h"

#include "game/bullet/BulletBase.h"

REGISTER_COMPONENT(BulletRoleEntity);
REGISTER_COMPONENT(NM11BulletRole);

void BulletRoleEntity::Hitted(HitInfoStu) {
    if (const auto bullet = GetComponentInParents<BulletBase>()) bullet->Die();
}

void NM11BulletRole::Hitted(HitInfoStu hitInfo) {
    if (hitInfo.hitType != HitType::FIRE) BulletRoleEntity::Hitted(hitInfo);
}
