/*
 * Runs as a chain of short routines: a birth clip and idling at the start, then, when
 * BeFoundTarget is called with a target set, a motionless glare and one straight dive, and a
 * closing clip before the object is destroyed. isFound records that a target came and decides
 * which closing clip plays.
 */
#include "game/AI/monsters/NMonster_12AIB_Child.h"

#include "game/core/Core.h"
#include "game/core/time/Waits.h"
#include "game/roles/motion/GMoveMotionCom.h"

REGISTER_COMPONENT(NMonster_12AIB_Child);

namespace {

constexpr float glareSeconds = 2;
constexpr float diveDamping = 0.1f, diveSpeedScale = 2;

}  // namespace

void NMonster_12AIB_Child::StartAction() {
    StartRoutine(Hover());
}

Routine NMonster_12AIB_Child::Hover() {
    co_await ClipEnd(*GetRoleAction(), "BIRTH");
    GetRoleAction()->PlayAnimation("IDLE");
}

void NMonster_12AIB_Child::BeFoundTarget() {
    if (!attackTarget) return;
    isFound = true;
    StartRoutine(Dive());
}

Routine NMonster_12AIB_Child::Dive() {
    const Ref<GMoveMotionCom> motion = MotionCom().As<GMoveMotionCom>();
    if (motion) motion->SetSpeedScale(0);
    // Runs beside the wait below, so the dive starts after glareSeconds however long the BIRTH2
    // clip lasts.
    StartRoutine(Glare());
    co_await GameSeconds(glareSeconds);
    if (!attackTarget || !motion) co_return;

    const Vector3 target = attackTarget->RoleCenterPos();
    const Ref<Transform> picture = GetRoleAction()->renderTrans;
    // Mirrored when the target is level with it or to its right; multiplying x by -1 keeps the
    // size of the scale.
    if (picture && Position().x <= target.x) picture->SetLocalScale(picture->LocalScale() * Vector3(-1, 1, 1));
    motion->speedDamp = diveDamping;
    motion->SetMoveTimeLimit(0);
    motion->SetWorldPosition(Position());
    motion->GotoDirection(Normalized(target - Position()));
    motion->SetSpeedScale(diveSpeedScale);
}

Routine NMonster_12AIB_Child::Glare() {
    co_await ClipEnd(*GetRoleAction(), "BIRTH2");
    GetRoleAction()->PlayAnimation("IDLE2");
}

void NMonster_12AIB_Child::Die() {
    AIBehaviour::Die();
    StartRoutine(Vanish());
}

// A grub is not pooled: it goes for good.
Routine NMonster_12AIB_Child::Vanish() {
    co_await ClipEnd(*GetRoleAction(), isFound ? "DIS2" : "DIS1");
    GetSceneObject()->Destroy();
}
