// The brooder's weapon, fired as it bursts: twenty shots in random directions from about one point.
#pragma once

#include "game/weapon/EnemyWeaponBase.h"

class NMonster5Weapon : public EnemyWeaponBase {
public:
    static constexpr int mostInRing = 40;

    int BulletLimit() const override { return std::clamp(bulletLimit, 0, mostInRing); }
    void SetBulletLimit(int value) override { bulletLimit = std::clamp(value, 0, mostInRing); }

    // The scatter round `startPos`; whoever the target is.
    void CruelShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag) override;
};

// The larva's weapon, that it fires as it turns into a shot: a plain enemy weapon that fires from inside walls too.
class NMonster5ChildWeapon : public EnemyWeaponBase {
public:
    bool CheckValidBornPos(Vector3) override { return true; }
};
