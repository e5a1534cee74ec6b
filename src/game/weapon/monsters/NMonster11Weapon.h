// The ambusher's weapon, with three patterns chosen by the attack type: "LINE", a column across the room that shows
// bullet by bullet and then sweeps sideways at the target; "CIRCLE", a ring laid round the muzzle that rolls at the
// target while it turns; and "RANDOM", a burst of wisps that home on the target for a while.
//
// It announces its own "BulletShoot" [bullet, weapon, 0, clip limit] as each bullet is let go, not as it is made.
#pragma once

#include "game/weapon/EnemyWeaponBase.h"

class NMonster11Weapon : public EnemyWeaponBase {
public:
    static constexpr const char* bulletPath = "prefabs/bullet/NMonster-11-Bullet";

    void SendBulletMsg(Ref<BulletBase>) override {}
    void ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag,
                   const std::string& type) override;

private:
    using Flights = std::vector<BulletFlight>;

    void LayColumn(Ref<Transform> target, Vector3 startPos, const std::string& castTag);
    void LayOrbit(Ref<Transform> target, Vector3 startPos, const std::string& castTag);

    Routine RevealColumn(Flights column);
    Routine FillOrbit(Ref<Transform> target, std::vector<Vector3> points, Vector3 startPos, Vector3 direction,
                      std::string castTag);
    Routine Burst(Ref<Transform> target, Vector3 startPos, std::string castTag);
    static Routine Home(BulletFlight bullet);

    void Announce(Ref<BulletBase> bullet) { EnemyWeaponBase::SendBulletMsg(bullet); }
    static Bullets StillFlying(const Flights& flights);

    // Each pattern stops the earlier run of the same pattern.
    RoutineId column, orbit, burst;
};
