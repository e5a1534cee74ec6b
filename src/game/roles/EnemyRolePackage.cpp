/*
 * Lists an item as equipped and sets it up on the body before the base handles it; null is
 * ignored.
 */
#include "game/roles/EnemyRolePackage.h"

#include "game/prosthesis/GProsthesisAbs.h"

REGISTER_COMPONENT(EnemyRolePackage);

void EnemyRolePackage::EquipPro(Ref<GProsthesisAbs> obj) {
    if (!obj) return;
    equipProsthesis.push_back(obj);
    obj->SetUpToBody();
    RolePackage::EquipPro(obj);
}
