/*
 * Launches one rocket per life: AttackTarget spends the `attacked` flag and starts Launch, which
 * waits for the launch frame and calls FireRocket; that places the rocket, starts the smoke and
 * sends the rocket off. OnEnable restores the flag, so a dog that is enabled again can fire again.
 */
#include "game/AI/robots/RobotDogAIBehaviour.h"

#include "game/bullet/kinds/DogRocketBullet.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(RobotDogAIBehaviour);

namespace {

constexpr int launchFrame = 4;

// By the six-way facing code.
struct Muzzle {
    const char* child;
    Vector2 heading;
};
// The order is the facing code itself: 4 picks "FirePos_BL" and a heading up and to the left.
// Moving a row would fire from the wrong side.
constexpr Muzzle muzzles[] = {{"FirePos_F", {0, -1}}, {"FirePos_FL", {-1, -1}}, {"FirePos_FR", {1, -1}},
                              {"FirePos_B", {0, 1}},  {"FirePos_BL", {-1, 1}},  {"FirePos_BR", {1, 1}}};

}  // namespace

void RobotDogAIBehaviour::Describe(Fields<RobotDogAIBehaviour>& fields) {
    fields.Inherit<AIBehaviour>()
        .Add("bulletPath", &RobotDogAIBehaviour::bulletPath, Names::Template)
        .Add("fire", &RobotDogAIBehaviour::fire);
}

void RobotDogAIBehaviour::OnEnable() {
    AIBehaviour::OnEnable();
    attacked = false;
}

void RobotDogAIBehaviour::AttackTarget() {
    // Alive() is tested first, so a call on a dead dog does not use up the launch.
    if (Alive() && !std::exchange(attacked, true)) StartRoutine(Launch());
}

// A launch cut short by death ends with it.
void RobotDogAIBehaviour::Die() {
    StopAllRoutines();
    // ShowSmoke, stopped above, can no longer put the smoke out itself.
    if (fire) fire->SetActive(false);
    AIBehaviour::Die();
}

Routine RobotDogAIBehaviour::Launch() {
    const ClipWatch clip = PlayClipOnceByState(*GetRoleAction(), RoleState::ATTACK, launchFrame);
    co_await clip.Frame();
    FireRocket();
}

void RobotDogAIBehaviour::FireRocket() {
    const Ref<DogRocketBullet> rocket = BulletBase::Take(bulletPath).As<DogRocketBullet>();
    if (!rocket) return;
    // Read at the launch frame, not when the attack began, so the target may be gone by now and
    // null is passed.
    rocket->SetTarget(attackTarget ? attackTarget->RoleCenterTarget() : nullptr);
    rocket->SetCastTag(ConstDefine::PlayerTag);

    const std::uint8_t facing = GetRoleAction()->GetDir();
    // The code is unsigned, so the upper bound is the one test needed.
    if (facing < std::size(muzzles)) {
        const Muzzle& muzzle = muzzles[facing];
        const Ref<Transform> from = GetTransform()->Find(muzzle.child);
        const float angle = AngleOf(muzzle.heading);
        rocket->GetTransform()->SetPosition(Util::WorldPosTranslateZ(from ? from->Position() : Position()));
        rocket->GetTransform()->SetRotation(angle);
        rocket->SetDir({muzzle.heading, 0});
        if (fire) {
            // Copied from the rocket, which must therefore be placed first.
            fire->GetTransform()->SetPosition(rocket->GetTransform()->Position());
            fire->GetTransform()->SetRotation(angle);
            StartRoutine(ShowSmoke());
        }
    }
    // Last, once the target, place and heading are set.
    rocket->FollowTarget();
}

Routine RobotDogAIBehaviour::ShowSmoke() {
    // The caller has checked that `fire` is set. Without a controller on it there is nothing to
    // wait for, and the smoke goes out at once.
    fire->SetActive(true);
    if (const auto clips = fire->GetComponent<GFrameAnimaController>()) co_await ClipEnd(*clips, "shotSmoke");
    fire->SetActive(false);
}
