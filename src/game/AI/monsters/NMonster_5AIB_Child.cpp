/*
 * Carries the larva from egg to chase to closing shot in three routines: Hatch ends in a search
 * for an enemy, BeFoundTarget answers a find with Chase, and Die starts TurnToShot. That last
 * routine just hides the larva; destroying it waits for the message that its own bullet is gone.
 */
#include "game/AI/monsters/NMonster_5AIB_Child.h"

#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(NMonster_5AIB_Child);

namespace {

constexpr float larvaDepth = 0.5f;
constexpr float slowestShare = 0.5f;  // Of its speed on the template.
constexpr float eggSecondsMin = 1, eggSecondsMax = 2;
constexpr float searchAfterHatch = 1;
constexpr float chaseMin = 3, chaseMax = 6;
constexpr float restMin = 0.2f, restMax = 1;

}  // namespace

void NMonster_5AIB_Child::OnFirstFrame() {
    if (GetRoleState() == RoleState::DEAD) return;
    AIBehaviour::OnFirstFrame();
    GetTransform()->SetPosition(Util::SetPosZ(Position(), larvaDepth));
}

void NMonster_5AIB_Child::StartAction() {
    RoleProperty& numbers = *AIProperty();
    // Both reads come before the write, so a speed of 4 becomes one between 2 and 4, and larvae
    // laid together spread out.
    numbers.SetMoveSpeed(Random::Float(numbers.MoveSpeed() * slowestShare, numbers.MoveSpeed()));
    StartRoutine(Hatch());
}

Routine NMonster_5AIB_Child::Hatch() {
    const Ref<RoleAction> body = GetRoleAction();
    co_await ClipEnd(*body, "BIRTH-1");
    body->PlayAnimation("BIRTH-2");
    co_await HeldSeconds(Random::Float(eggSecondsMin, eggSecondsMax));
    co_await ClipEnd(*body, "BIRTH-3");
    HitCol2D()->SetEnabled(true);
    // Set before the search below, because BeFoundTarget drops a find made while this is false.
    hatched = true;
    co_await HeldSeconds(searchAfterHatch);
    Act(Actions::FindEnemy);
}

void NMonster_5AIB_Child::BeFoundTarget() {
    // A find during a chase is dropped too, as the running loop rereads `attackTarget` itself.
    if (!attackTarget || !hatched || Routines::IsRunning(chasing)) return;
    chasing = StartRoutine(Chase());
}

Routine NMonster_5AIB_Child::Chase() {
    // Tested between rounds: if the target goes just after a round begins, the chase lasts up to 6
    // + 1 = 7 seconds more, and it ends with the following stopped.
    while (attackTarget) {
        Act(Actions::Follow);
        GetRoleAction()->PlayAnimation("MOVE");
        co_await HeldSeconds(Random::Float(chaseMin, chaseMax));
        Act(Actions::StopFollow);
        co_await HeldSeconds(Random::Float(restMin, restMax));
    }
}

void NMonster_5AIB_Child::AttackTarget() {
    if (!attackTarget) return;
    GetRoleAction()->AttackTargetBySelfCast(targetTagStr, AIProperty()->RoleCenterPos(), attackTarget->RoleCenterPos(),
                                            "");
}

void NMonster_5AIB_Child::Die() {
    AIBehaviour::Die();
    StartRoutine(TurnToShot());
    GTransformExtensions::RegisterMsg(this, Msg::BulletDisappear, &NMonster_5AIB_Child::OnBulletDisappear);
}

Routine NMonster_5AIB_Child::TurnToShot() {
    const Ref<RoleAction> body = GetRoleAction();
    if (attackTarget) {
        if (const auto weapon = GetComponent<GWeaponBase>())
            GetTransform()->SetLocalScale(Vector3(weapon->BulletScale()));
        co_await ClipEnd(*body, "CHANGE");
        Act(Actions::AttackTarget);
    } else {
        co_await ClipEnd(*body, "DEAD");
    }
    // Hidden, not destroyed, so that OnBulletDisappear can still be called on it.
    HideRole();
}

void NMonster_5AIB_Child::OnBulletDisappear(const Payload& msg) {
    const auto bullet = Util::ObjConvertT<BulletBase>(msg, 0);
    // Without the owner test, the end of another role's bullet would destroy this larva.
    if (!bullet || bullet->Owner() != AIProperty()) return;
    AIRolePackage()->DestroyAllProsthesis();
    GetSceneObject()->Destroy();
}
