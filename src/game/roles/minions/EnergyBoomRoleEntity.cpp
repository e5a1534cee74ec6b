/*
 * Flies a minion straight along startMoveDir, which has to be set before BeFoundTarget, and blows
 * it up at the first touch. A touched role takes a small impact hit, then Die plays the death
 * clip, which calls Explode partway and Recycle at its end. A wall leads to Die without the
 * impact.
 */
#include "game/roles/minions/EnergyBoomRoleEntity.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(EnergyBoomRoleEntity);

namespace {

constexpr float impactDamage = 1;
constexpr int blastFrame = 4;
constexpr float blastRadius = 0.5f;
constexpr float enemyBlastDamage = 16, playerBlastDamage = 2;
constexpr int cameraShake = 3;

}  // namespace

void EnergyBoomRoleEntity::BeFoundTarget() {
    SmallRoleEntity::BeFoundTarget();
    MotionCom()->SetWorldPosition(GetTransform()->Position());
    MotionCom()->GotoDirection(Vector3(startMoveDir, 0));
    SetRenderScaleX(MotionCom()->MoveDirection().x > 0 ? -1 : 1);  // It is drawn facing left.

    if (attackTag == ConstDefine::EnemyTag) PlayBirth("Y-BIRTH", "Y-MOVE");
    if (attackTag == ConstDefine::PlayerTag) PlayBirth("R-BIRTH", "R-MOVE");
    AudioMgr::PlayOneShoot("P129Born");
}

void EnergyBoomRoleEntity::PlayBirth(const char* birth, const char* move) {
    // The callback keeps the bare pointer, so `move` has to outlive the birth clip, as string
    // literals do.
    FrameAnimaController()->PlayFrameAnimaByTypeOnce(
        birth, [this, move] { FrameAnimaController()->PlayFrameAnimaByType(move); });
}

void EnergyBoomRoleEntity::TouchTargetAttack(Ref<Transform> target) {
    if (const Ref<IRoleActionListen> role = target->GetComponent<IRoleActionListen>()) {
        role->Hitted({.attackEntity = this, .damage = impactDamage});
    }
    Die();
}

void EnergyBoomRoleEntity::Die() {
    // A second call must not restart the clip. The base clears alive and ends the touch tests, so
    // it comes after this check.
    if (alive) {
        FrameAnimaController()->PlayFrameInCallAnimaByType(
            "DEAD", blastFrame, [this] { Explode(); }, [this] { Recycle(); });
    }
    SmallRoleEntity::Die();
}

void EnergyBoomRoleEntity::Explode() {
    AudioMgr::PlayOneShoot("Explosion_1");
    for (const Ref<Transform> target : GetAllHitObjects(blastRadius, attackTag)) {
        const Ref<IRoleActionListen> role = target->GetComponent<IRoleActionListen>();
        const Ref<RoleProperty> property = target->GetComponent<RoleProperty>();
        // The role that was touched is hit again if it is still in the radius: an enemy gets 1 and
        // then 16, the player 1 and then 2.
        if (role && property) HitBySide(role, property->RoleType(), enemyBlastDamage, playerBlastDamage);
    }
    Msg::BoomBegin.Send(cameraShake);
}
