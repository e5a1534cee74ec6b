// The player's inventory: an item is fitted out of the package, and brings its skill.
#pragma once

#include "game/roles/RolePackage.h"

class PlayerRolePackage : public RolePackage {
public:
    using RolePackage::EquipPro;
    void EquipPro(Ref<GProsthesisAbs> obj) override;
};
