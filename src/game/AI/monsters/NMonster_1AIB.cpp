/*
 * Alternates between two routines: WalkToSpot, which heads for random free points around the
 * target, and Stand, which fires and waits. BeFoundTarget starts the walk, the follow-finished
 * message swaps it for Stand, and Stand ends by calling SetOff. The two routine ids are the shared
 * state that keeps a second walk or a second volley from running beside the first.
 */
#include "game/AI/monsters/NMonster_1AIB.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(NMonster_1AIB);

namespace {

constexpr float spotNearest = 1, spotFurthest = 2;
constexpr float firingSeconds = 5;
// How long it may stand still on its way before it takes another spot, and what counts as standing still.
constexpr float stuckSeconds = 1;
constexpr float stuckDistance = 0.03f;

}  // namespace

void NMonster_1AIB::OnFirstFrame() {
    if (GetRoleState() == RoleState::DEAD) return;
    AIBehaviour::OnFirstFrame();
    GTransformExtensions::RegisterMsg(this, Msg::EnemyFollowFinish, &NMonster_1AIB::OnArrival);
}

void NMonster_1AIB::StartAction() {
    AIBehaviour::StartAction();
    GetRoleAction()->PlayAnimation("MOVE");
}

void NMonster_1AIB::BeFoundTarget() {
    if (!attackTarget || !Alive() || Routines::IsRunning(standing)) return;
    MotionCom()->SetFollowTarget(attackTarget->RoleCenterTarget());
    SetOff();
}

void NMonster_1AIB::SetOff() {
    StopRoutine(walking);
    walking = StartRoutine(WalkToSpot());
}

Routine NMonster_1AIB::WalkToSpot() {
    while (attackTarget) {
        const Vector3 goal =
            Util::GetRandomNoBarrierPositionCircleByAStar(attackTarget->RoleCenterPos(), spotFurthest, spotNearest);
        Log::Info("pos:({}, {}, {})", goal.x, goal.y, goal.z);
        if (!Util::IsNoPosition(goal)) GotoPosition(goal);
        // Positions are compared second by second: 0.5 units covered keeps the walk going, while
        // 0.02 is under stuckDistance and leads to another draw. A failed draw is retried the same
        // way.
        for (Vector3 before = Position();; before = Position()) {
            co_await GameSeconds(stuckSeconds);
            if (Util::DistanceReal(before, Position()) < stuckDistance) break;
        }
    }
}

void NMonster_1AIB::OnArrival(const Payload& msg) {
    if (Util::ObjConvertT<Transform>(msg, 0) != GetTransform() || isPatrol || !Alive()) return;
    if (Routines::IsRunning(standing)) return;
    // The walk has to stop before Stand begins, or standing still to fire would count as being
    // stuck and send it off.
    StopRoutine(walking);
    standing = StartRoutine(Stand());
}

Routine NMonster_1AIB::Stand() {
    const Ref<RoleAction> body = GetRoleAction();
    co_await ClipEnd(*body, "QIANYAO");
    body->PlayAnimation("ATTACK");
    Act(Actions::Attack);
    co_await HeldSeconds(firingSeconds);
    body->PlayAnimation("MOVE");
    SetOff();
}

void NMonster_1AIB::AttackTarget() {
    if (attackTarget) GetRoleAction()->AttackTargetBySelfCast(targetTagStr, attackTarget->RoleCenterPos());
}
