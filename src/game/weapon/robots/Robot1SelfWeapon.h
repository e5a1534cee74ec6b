// The popper's gun: one shot of the weapon base from a muzzle that swings toward the target, with a sound and a flash.
#pragma once

#include "game/weapon/EnemyWeaponBase.h"

class Robot1SelfWeapon : public EnemyWeaponBase {
public:
    void ShootCast(Vector3 pos, const std::string& castTag) override;

    // With a child "F", the fire point first turns to face `pos` (or `dir`), and the child is the muzzle.
    Vector3 GetWeaponeFireWorldPos(Vector3 pos) override;
    Vector3 GetWeaponeFireWorldPosByDir(Vector3 dir) override;

    void OpenFireLight(const std::string& path, Vector3 dir, Vector3 pos) override;

private:
    Vector3 SwingMuzzle(float angle);
};
