/*
 * Moves an item from the carried list to the equipped one, then sets up its body part and its
 * skill before the base handles it.
 */
#include "game/roles/PlayerRolePackage.h"

#include "game/prosthesis/GProsthesisAbs.h"

REGISTER_COMPONENT(PlayerRolePackage);

void PlayerRolePackage::EquipPro(Ref<GProsthesisAbs> obj) {
    if (!obj) return;
    Log::Info("EquipPro:{}", obj->Name());
    TakeOut(prosthesis, obj);
    equipProsthesis.push_back(obj);
    obj->SetUpToBody();
    obj->SetSkillToBody();
    RolePackage::EquipPro(obj);
}
