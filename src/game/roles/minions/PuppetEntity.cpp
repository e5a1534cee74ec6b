/*
 * Takes damage off the heart of the puppet's property and destroys the puppet when no spare life
 * is left.
 */
#include "game/roles/minions/PuppetEntity.h"

#include "game/roles/CachedComponent.h"
#include "game/roles/PlayerRoleProperty.h"

REGISTER_COMPONENT(PuppetEntity);

Ref<RoleProperty> PuppetEntity::Property() {
    return CachedComponentOr<PlayerRoleProperty>(roleProperty, this);
}

void PuppetEntity::Hitted(float damage, Ref<BulletBase>) {
    RoleProperty& property = *Property();
    property.SetHeart(property.Heart() - damage);
    // A spare life is spent only once the heart has run out.
    if (property.IsDead() && !property.SpendSpareLife()) Die();
}
