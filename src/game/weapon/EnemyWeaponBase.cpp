/*
 * Supplies what enemy weapons share: stopping an attack's tweens, a wall check with wider
 * clearance, a muzzle lookup and the defusing of late shots.
 */
#include "game/weapon/EnemyWeaponBase.h"

#include "engine/Scripting.h"
#include "game/bullet/BulletBase.h"
#include "game/core/GameMgr.h"

REGISTER_COMPONENT(EnemyWeaponBase);

namespace {

constexpr float wallClearance = 0.2f;

}  // namespace

void EnemyWeaponBase::Describe(Fields<EnemyWeaponBase>& fields) {
    fields.Inherit<GWeaponBase>().Add("shootFirePos", &EnemyWeaponBase::shootFirePos);
}

void EnemyWeaponBase::WeaponDisable() {
    // Only tweens filed under the weapon's own transform end here; those filed under a bullet go
    // on.
    Tweens::KillTarget(GetTransform());
}

bool EnemyWeaponBase::CheckValidBornPos(Vector3 pos) {
    return IsClearOfWalls(pos, wallClearance);
}

Ref<Transform> EnemyWeaponBase::ShootFirePos() {
    if (!shootFirePos) shootFirePos = GetTransform()->Find("shootFirePos");
    // Falling back to the weapon means callers never get null, and the stored result spares the
    // next search.
    if (!shootFirePos) shootFirePos = GetTransform();
    return shootFirePos;
}

void EnemyWeaponBase::DefuseWhenRoomIsWon(const Bullets& bullets) {
    if (!GameMgr::CanOpenDoor()) return;
    WalkAllBullets(bullets, [](Ref<BulletBase> bullet) { bullet->Defuse(); });
}
