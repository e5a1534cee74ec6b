#include "game/AI/trap/TrapEnemy_1AIB.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(TrapEnemy_1AIB);

namespace {

constexpr float volleyInterval = 5;
constexpr int windUpPasses = 5;

}  // namespace

void TrapEnemy_1AIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    if (Alive()) GetRoleAction()->PlayAnimation("IDLE");
    FindEnemy();
}

void TrapEnemy_1AIB::AttackTarget() {
    if (!Alive()) return;
    const auto windUp = [this] { WindUp(); };
    windUp();
    GTransformExtensions::DelayedCallTarget(this, volleyInterval, windUp, Tween::endless);
}

void TrapEnemy_1AIB::WindUp() {
    GetRoleAction()->PlayAnimationOnce("QIANYAO", windUpPasses, [this] { FireVolley(); });
}

void TrapEnemy_1AIB::FireVolley() {
    const Ref<RoleAction> body = GetRoleAction();
    if (const Ref<Transform> hub = GetTransform()->Find("shootFirePos")) {
        for (const Ref<Transform> muzzle : hub->Children()) {
            const Vector3 start = muzzle->Position();
            body->AttackTargetBySelfCast(ConstDefine::PlayerTag, start, start + (start - hub->Position()), "");
        }
    }
    if (Alive()) body->PlayAnimationOnce("ATTACK", [body] { body->PlayAnimation("IDLE"); });
}
