/*
 * Searches for a target on a repeating timer and, once there is one, takes a single look at how
 * near it is. Near or far, the look only clears `monitor`, which keeps later frames from looking
 * again. The aimed shot is a separate routine that sets `monitor` back at its end.
 */
#include "game/AI/robots/Robot_2AIB.h"

#include "game/AI/robots/Robot_2Action.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(Robot_2AIB);

namespace {

// The base search cancels its delayed calls by this name when it takes a target.
constexpr const char* targetSearch = "CheckGameTarget";
constexpr float targetSearchInterval = 0.5f;
constexpr float watchRadius = 10;
// Compared with a squared distance, so 3 is about 1.73 units.
constexpr float nearTarget = 3;  // Squared.
constexpr int shotFrame = 4;
constexpr float watchAgainSeconds = 2;

}  // namespace

void Robot_2AIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    FindEnemy();
    // The search reads this radius each time it runs, so setting it after the search is started
    // still counts.
    lookOverDistance = watchRadius;
}

void Robot_2AIB::FindEnemy() {
    const auto search = [this] { CheckGameTarget(Position(), lookOverDistance); };
    TweenCom()->DelayedCallByID(targetSearch, targetSearchInterval, search, Tween::endless);
}

void Robot_2AIB::BeFoundTarget() {
    canFollow = true;
    AttackTarget();
}

void Robot_2AIB::AttackTarget() {
    if (attackTarget) monitor = false;
}

void Robot_2AIB::MotionByPlayer() {
    monitor = false;
}

// Once, on the frame after it has a target; it keeps its depth as it is.
void Robot_2AIB::OnFrame() {
    if (!attackTarget || !monitor) return;
    if (Util::Distance(Position(), attackTarget->RoleCenterPos()) < nearTarget) {
        AttackTarget();
    } else {
        MotionByPlayer();
    }
}

Routine Robot_2AIB::AimAndShoot() {
    if (!attackTarget) co_return;
    RoleAction& body = *GetRoleAction();
    body.SetDirByPos(attackTarget->RoleCenterPos());
    co_await PlayClipOnceByState(body, RoleState::AIM).End();
    const ClipWatch shot = PlayClipOnceByState(body, RoleState::ATTACK, shotFrame);
    co_await shot.Frame();
    // The target may have gone during the aim; the clip then plays out without a shot.
    if (attackTarget) body.AttackTargetBySelfCast(ConstDefine::PlayerTag, attackTarget->RoleCenterPos());
    co_await shot.End();
    co_await HeldSeconds(watchAgainSeconds);
    monitor = true;
}

void Robot_2AIB::Die() {
    // A routine still waiting on a clip could otherwise fire after death.
    StopAllRoutines();
    AIBehaviour::Die();
}
