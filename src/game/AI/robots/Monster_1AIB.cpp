#include "game/AI/robots/Monster_1AIB.h"

#include "game/AI/robots/Monster_1Action.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(Monster_1AIB);

namespace {

constexpr float followSeconds = 5;  // Between rolls.
constexpr float aimSeconds = 1;     // Curled, facing where it will roll, before it sets off.
constexpr float rollSpeed = 50, speedUpSeconds = 1;
constexpr float fullRollSeconds = 3;  // From setting off to slowing down.
constexpr float uncurledSpeed = 4, slowDownSeconds = 2;
constexpr float restSeconds = 0.3f;  // After uncurling.

}  // namespace

Monster_1Action& Monster_1AIB::Body() {
    return *GetRoleAction().As<Monster_1Action>();
}

void Monster_1AIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    FindEnemy();
}

void Monster_1AIB::BeFoundTarget() {
    Follow();
    if (!Routines::IsRunning(rollLoop)) rollLoop = StartRoutine(RollLoop());
}

// Unscaled seconds that the pause holds. A roll is part of the loop, so a pause or a call in mid-roll cannot start
// another over it.
Routine Monster_1AIB::RollLoop() {
    while (Alive()) {
        co_await HeldSeconds(followSeconds);
        co_await Child(Roll());
    }
}

Routine Monster_1AIB::Roll() {
    Monster_1Action& body = Body();
    StopFollow();
    const Vector3 aim = attackTarget ? attackTarget->RoleCenterPos() : Position();

    body.SetDirByPos(aim);
    co_await PlayClipOnceByState(body, RoleState::CHANGE).End();
    body.SetDirByPos(aim);
    body.PlayAnimationByState(RoleState::ATTACK);
    co_await HeldSeconds(aimSeconds);

    body.StartRoll(aim);
    body.roll = true;
    Tweens::Field(&body, body.moveSpeed, rollSpeed, speedUpSeconds).SetTarget(GetTransform());
    co_await HeldSeconds(fullRollSeconds);
    co_await TweenEnd(Tweens::Field(&body, body.moveSpeed, uncurledSpeed, slowDownSeconds).SetTarget(GetTransform()));
    body.roll = false;

    co_await PlayClipBackwardsByState(body, RoleState::CHANGE).End();
    co_await HeldSeconds(restSeconds);
    body.FrameAnimaController()->AnimationReset();
    Follow();
}

void Monster_1AIB::Die() {
    StopRoutine(rollLoop);
    Body().roll = false;
    AIBehaviour::Die();
}
