/*
 * Arms the robot through its AI component, tunes the gun, and then fires it from an endless timer.
 * The first frame gives up quietly if the AI, the role or the gun is missing.
 */
#include "game/levels/tutorial/TeachEnemy.h"

#include "game/AI/gun/NormalGunAIB.h"
#include "game/core/Core.h"
#include "game/roles/RolePackage.h"
#include "game/weapon/IndWeaponBase.h"

REGISTER_COMPONENT(TeachEnemy);

namespace {

constexpr float shotVolume = 0.2f;
constexpr float shootInterval = 0.1f;

}  // namespace

void TeachEnemy::Describe(Fields<TeachEnemy>& fields) {
    fields.Add("shootDir", &TeachEnemy::shootDir).Add("shootDeltaTime", &TeachEnemy::shootDeltaTime);
}

void TeachEnemy::OnFirstFrame() {
    teachEnemyAIB = GetComponent<NormalGunAIB>();
    if (!teachEnemyAIB) return;
    teachEnemyProperty = teachEnemyAIB->GetRoleProperty();

    // It may have been shot from afar before its turn came.
    if (!teachEnemyProperty || teachEnemyProperty->IsDead()) return;

    teachEnemyAIB->SpawnEnemyGun();
    const Ref<GWeaponBase> gun = teachEnemyAIB->GetRolePackage()->CurrentHandGun();
    if (!gun) return;
    if (const auto pickUpGun = gun.As<IndWeaponBase>()) pickUpGun->shootClip.volume = shotVolume;
    gun->bulletLifeDistance = GunStats::unlimitedRange;
    // Kept well below the default beat of one second, so that the timer and not the gun sets the
    // pace.
    gun->shootInterval = shootInterval;
    gun->RecieveTargetV3(AimPoint());

    GBehaviourExtension::TimeCorCall(
        this, shootDeltaTime, [this, gun] { Fire(gun); }, GBehaviourExtension::endless);
}

void TeachEnemy::Fire(Ref<GWeaponBase> gun) {
    // The timer has no end of its own, so each beat checks again that gun and robot are still
    // there and alive.
    if (!gun || !teachEnemyProperty || teachEnemyProperty->IsDead()) return;
    // A refill before every shot keeps the clip from running dry.
    gun->ReloadClip();
    gun->ShootCast(AimPoint(), ConstDefine::PlayerTag);
}

// Worked out anew for each shot, so the aim moves with the robot: at (5, 1) with shootDir (-2, 0)
// it is (3, 1).
Vector3 TeachEnemy::AimPoint() const {
    return GetTransform()->Position() + shootDir;
}
