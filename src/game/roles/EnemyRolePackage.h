// An enemy's inventory: items are fitted straight to the body.
#pragma once

#include "game/roles/RolePackage.h"

class EnemyRolePackage : public RolePackage {
public:
    using RolePackage::EquipPro;
    void EquipPro(Ref<GProsthesisAbs> obj) override;
};
