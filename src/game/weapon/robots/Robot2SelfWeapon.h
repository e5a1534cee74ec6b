// The sentry's gun: one bullet from whichever of its twelve muzzles faces the target. It only lays the bullet out.
#pragma once

#include "game/weapon/GSelfWeaponBase.h"

class Robot2SelfWeapon : public GSelfWeaponBase {
public:
    void ShootCast(Vector3 pos, const std::string& castTag) override;

    // The fire point's child named for a twelve-way code ("DIR_F", "DIR_FRU", ...), or else the weapon itself.
    Vector3 GetWeaponeFireWorldPos(std::uint8_t dir) override;
};
