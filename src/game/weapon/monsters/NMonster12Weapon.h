// The flyer's weapon, which attacks in two beats. "CREATE" lays a fan before it, aimed at the target: clusters and a
// cloud of small shots around the aim line, all frozen and fading in where they stand. "SHOOT" lets the whole fan go,
// each bullet at its own speed, so that it spreads into a cone. The number of clusters is the clip limit.
#pragma once

#include "game/weapon/EnemyWeaponBase.h"

class NMonster12Weapon : public EnemyWeaponBase {
public:
    static void Describe(Fields<NMonster12Weapon>& fields);

    void ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag,
                   const std::string& type) override;
    // Takes back whatever is still frozen.
    void StopShoot() override;

    // The fan being laid, until it is let go.
    int FrozenCount() const;

private:
    void LayFan(Ref<Transform> target, Vector3 startPos, const std::string& castTag);
    void LayCluster(Ref<BulletBase> carrier, Vector3 startPos, float aim);
    void LetGo(Ref<Transform> target);

    Vector3 shootPos{};  // Not read: the caller gives the starting point.
    std::string subBulletPath;
    std::string divideBulletPath;
    std::vector<BulletFlight> bullets;
};
