/*
 * Idles until a target is found, then starts a volley on a steady beat. Each volley winds up,
 * fires one shot from every muzzle, and plays its attack clip before going back to idle. The shots
 * fly outward from the centre of the muzzles and are not aimed at the target.
 */
#include "game/AI/trap/TrapEnemy_1AIB.h"

#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(TrapEnemy_1AIB);

namespace {

constexpr float volleyInterval = 5;  // Unscaled seconds, held by the pause, from one wind-up to the next.
constexpr int windUpPasses = 5;

}  // namespace

void TrapEnemy_1AIB::Describe(Fields<TrapEnemy_1AIB>& fields) {
    fields.Inherit<AIBehaviour>().Add("shootFirePos", &TrapEnemy_1AIB::shootFirePos);
}

void TrapEnemy_1AIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    if (Alive()) GetRoleAction()->PlayAnimation("IDLE");
    FindEnemy();
}

void TrapEnemy_1AIB::AttackTarget() {
    if (Alive()) StartRoutine(Volleys());
}

// Each volley runs beside the beat, which does not wait for it.
Routine TrapEnemy_1AIB::Volleys() {
    const HeldBeat beat(volleyInterval);
    while (true) {
        // Started before the wait, so the first wind-up comes at once.
        StartRoutine(Volley());
        co_await beat.Next();
    }
}

Routine TrapEnemy_1AIB::Volley() {
    RoleAction& body = *GetRoleAction();
    const ClipWatch windUp = PlayClipTimes(body, "QIANYAO", windUpPasses);
    co_await windUp.End();
    FireVolley();
    if (!Alive()) co_return;
    co_await ClipEnd(body, "ATTACK");
    body.PlayAnimation("IDLE");
}

void TrapEnemy_1AIB::FireVolley() {
    const Ref<RoleAction> body = GetRoleAction();
    if (!shootFirePos) return;
    for (const Ref<Transform> muzzle : shootFirePos->Children()) {
        const Vector3 start = muzzle->Position();
        // The aim point lies as far beyond the muzzle as the muzzle lies from the centre: centre
        // (1, 1) and muzzle (2, 1) give (3, 1).
        body->AttackTargetBySelfCast(ConstDefine::PlayerTag, start, start + (start - shootFirePos->Position()), "");
    }
}
