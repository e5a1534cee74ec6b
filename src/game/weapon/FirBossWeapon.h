// The first boss's weapon, which lays out a whole pattern for each named attack: "jumpShoot_Normal", "jumpShoot_Angry",
// "skill2", "skill1Down" and "skill1Up". Speeds are multiples of the weapon's bullet speed.
#pragma once

#include "game/weapon/EnemyWeaponBase.h"

class GFrameAnimaController;

class FirBossWeapon : public EnemyWeaponBase {
public:
    using EnemyWeaponBase::ShootCast;

    static void Describe(Fields<FirBossWeapon>& fields);

    void ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag,
                   const std::string& type) override;
    void BulletShootTwo() {}

private:
    struct Ring;

    Bullets FireRing(const Ring& ring, Vector3 center, const std::string& castTag);
    void FireStorm(Vector3 center, const std::string& castTag);
    void FireSlam(Vector3 center, const std::string& castTag);
    void FireSpiral(Vector3 center, const std::string& castTag);
    void FireSpiralPair(Vector3 center, float angle, const std::string& castTag);
    void FireSeeker(Ref<Transform> target, Vector3 startPos, const std::string& castTag);

    std::string skill2BulletPath;
    std::string skill1DownPath;  // Of all rings.
    std::string skill1UpPath;
    Ref<GFrameAnimaController> skill1DownFireLight;
};
