// An item whose template lists the flags that it sets on its wearer and on the gun.
#pragma once

#include "game/prosthesis/numberSets/NumberItem.h"

class PassivitySkillBoolProp : public NumberItem {
public:
    static void Describe(Fields<PassivitySkillBoolProp>& fields);

    void RolePropertyInit(Ref<RoleProperty> role) override;
    void WeaponInit(Ref<GWeaponBase> gun) override;

    bool barrierHarmed = false;
    bool barrierGoodsPenetrate = false;
    bool thrustDirectReverse = false;

    // Enemies do not dash: each of these makes them faster instead.
    bool unRollJump = false;  // Trades the dash for speed.
    bool rollChargeJump = false;
};
