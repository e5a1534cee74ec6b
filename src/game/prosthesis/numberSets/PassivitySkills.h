// The passive skills: items whose change is fixed. A share is of the gun's row in the weapon table, and is skipped for
// a gun that has none.
#pragma once

#include "game/prosthesis/numberSets/NumberItem.h"

// Speed for each heart that is missing when it is fitted.
class PassivitySkill002 : public NumberItem {
public:
    void RolePropertyInit(Ref<RoleProperty> role) override;
    void RolePropertyRemove() override;

    // Works the bonus out anew, if `role` is the wearer.
    void RefreshBonus(Ref<RoleProperty> role);

private:
    float preHurtHeartNum = 0;  // The bonus that is applied now.
};

// Half as much spread again.
class PassivitySkill011 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Half as much damage again.
class PassivitySkill013 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Half as much reserve again.
class PassivitySkill014 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Large, weaker bullets.
class PassivitySkill015 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Slow, stronger bullets.
class PassivitySkill016 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Bullets pierce.
class PassivitySkill017 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Bullets bounce off walls.
class PassivitySkill018 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Bullets split on a hit.
class PassivitySkill019 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Bullets slow what they hit.
class PassivitySkill020 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Raises the gun's `shootMessNum`.
class PassivitySkill021 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Damage for each heart that is missing when it meets a gun.
class PassivitySkill022 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
    void WeaponRemove(Ref<GWeaponBase> gun) override;

private:
    float roleHurtNumPre = -1;  // The missing hearts that the bonus counts; -1 while there is none.
};

// A chance to kill outright.
class PassivitySkill025 : public NumberItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};
