// The shotgun. A pull fires up to three volleys of pellets, each with a spread, a speed and a range of its own.
#pragma once

#include "game/weapon/IndWeaponBase.h"

class ShotgunWeapon : public IndWeaponBase {
public:
    static void Describe(Fields<ShotgunWeapon>& fields);

    float ShootBulletSpeed() const override;
    float ShootDistance() const override;
    void ReloadGun() override;

    int shotBulletCount = 10;  // Pellets in a volley.

private:
    void OnEmptyClip() override {}
    Bullets FireVolleys(Vector3 pos, const std::string& castTag) override;
};
