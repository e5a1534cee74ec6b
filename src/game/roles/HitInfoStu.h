// The record of one hit on a role.
#pragma once

#include "game/bullet/BulletDamageType.h"
#include "game/core/GEnumCollections.h"
#include "game/roles/GameEntityBase.h"

struct HitInfoStu {
    Ref<GameEntityBase> attackEntity{};  // The bullet, effect or minion, if there is one; its owner is the shooter.
    Ref<RoleProperty> enemyRole{};       // The attacker, when it hits with its own body.
    HitType hitType = HitType::BULLET;
    float damage = 0;  // In hearts, before the receiver's rounding.
    BulletDamageType damageType = BulletDamageType::NORMAL;
};
