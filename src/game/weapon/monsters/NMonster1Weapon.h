// The gazer's weapon: four rings of bullets round a spot near the target, half a second apart, every other one turned
// by half a step. A ring's bullets fade in one after another where they stand, and then all leave it at once.
//
// Sends "BulletShoot" [bullet, weapon, ring size less the bullet's index, ring size] as each bullet leaves.
#pragma once

#include "game/bullet/BulletFlight.h"
#include "game/weapon/EnemyWeaponBase.h"

class NMonster1Weapon : public EnemyWeaponBase {
public:
    using EnemyWeaponBase::ShootCast;

    static constexpr int mostInRing = 40;
    static constexpr float ringRadius = 0.15f;
    static constexpr int bonusBullets = 10;  // Now and then.

    // The size of a ring, before the chance of ten more.
    int BulletLimit() const override { return std::clamp(bulletLimit, 0, mostInRing); }
    void SetBulletLimit(int value) override { bulletLimit = std::clamp(value, 0, mostInRing); }

    // The rings, round a free cell from half a unit to two units from `pos`; none when there is no such cell.
    void ShootCast(Vector3 pos, const std::string& castTag) override;
    // One ring round `pos`, its first bullet at `angleStart` degrees.
    void CircleAttack(Vector3 pos, const std::string& castTag, float angleStart);
    // A bullet that stands where it is made until its ring is let go.
    Ref<BulletBase> CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                 Vector3 pos) override;
    // The rings still to come are not laid, and a ring that waits is not let go.
    void WeaponDisable() override;

    // What the ring weapons share: how long a ring that has faded in waits, and its release, all bullets at once, each
    // announced as it leaves.
    static float ReleaseWait(float shootInterval);
    static void LetGo(GWeaponBase& weapon, const std::vector<BulletFlight>& ring);

    // A release of bullets one by one, every 0.03 s, that something may switch on with `sdww` and fill `nbbb` for.
    bool sdww = false;
    std::vector<BulletFlight> nbbb;
    int indeee = 0;  // The next of `nbbb` to let go.
    double dsd = 0;  // When the last one went, on the engine's clock.

private:
    void OnFrame() override;

    Routine Rings(Vector3 centre, std::string castTag);
    Routine Release(std::vector<BulletFlight> ring, float fadedIn);
};
