// The stomper's weapon. Its attack lays five rings round the muzzle, from the widest to the narrowest, 0.2 s apart;
// they hang in the air until 1.35 s after the attack began and then all fly outward. As its owner dies it throws a
// hundred shots, which wait two seconds and then fly, those born further out the faster.
//
// Sends "WeaponShootBegin" [weapon] at every cast, "BulletShoot" for each bullet (from the weapon base), and
// "WeaponShoot" [weapon, 0, clip limit, bullets, direction to the target] as a ring attack lets go, without the last
// item once the target is gone.
#pragma once

#include "game/bullet/BulletFlight.h"
#include "game/weapon/EnemyWeaponBase.h"

class GFrameAnimaController;

class NMonster2Weapon : public EnemyWeaponBase {
public:
    using EnemyWeaponBase::AttackTip;
    using EnemyWeaponBase::ShootCast;

    static constexpr int mostInRing = 40;

    static void Describe(Fields<NMonster2Weapon>& fields);

    // The size of the fading ring.
    int BulletLimit() const override { return std::clamp(bulletLimit, 0, mostInRing); }
    void SetBulletLimit(int value) override { bulletLimit = std::clamp(value, 0, mostInRing); }

    // "normal" lays the rings round `startPos`; "defence" calls up a stomperling beside the target. Neither without a
    // target.
    void ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag,
                   const std::string& type) override;
    // The warning on the floor under the weapon; `pos` is not read.
    void AttackTip(Vector3 pos) override;
    void CruelShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag) override;
    // Ends the bullets that the ring attacks have laid and not yet let go.
    void CloseWeapon() override;

    // One ring of shots from the weapon base, that fades in and leaves together.
    void CircleAttack(Vector3 pos, const std::string& castTag, float angleStart);

    Ref<GFrameAnimaController> attackTip;
    std::string childPath = "prefabs/role/NMonster-2-Child";
    std::string animaPath = "prefabs/effect/NMonster-2-Anima";
    std::vector<BulletFlight> bullets;  // Laid by the ring attacks, and not yet let go.

private:
    Routine RingAttack(Ref<Transform> target, Vector3 startPos, std::string castTag);
    Routine DeathBurst(Vector3 startPos, std::string castTag);
    Routine Summon(Vector3 cell);
    Routine ReleaseFadedRing(std::vector<BulletFlight> ring);
};
