// An item that does its work by changing numbers. It makes its changes through the two ledgers, and needs no code for
// taking them off.
#pragma once

#include "game/prosthesis/GProsthesisAbs.h"
#include "game/prosthesis/numberSets/StatLedger.h"

class NumberItem : public GProsthesisAbs {
public:
    void WeaponRemove(Ref<GWeaponBase>) override { gunChanges.TakeBack(); }
    void RolePropertyRemove() override { roleChanges.TakeBack(); }

protected:
    bool OnPlayer() const { return OwnerRoleType() == RoleTypeEnum::PLAYER; }
    bool OnEnemy() const { return OwnerRoleType() == RoleTypeEnum::ENEMY; }

    StatLedger gunChanges;
    StatLedger roleChanges;
};
