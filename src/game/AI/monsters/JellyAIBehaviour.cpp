/*
 * Counts hits in two stages. Hitted first takes hearts, and the hit that takes the last one starts
 * Break, which plays the split and the gathering. Later hits use up deadHeartNum, and the one
 * after that kills.
 */
#include "game/AI/monsters/JellyAIBehaviour.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(JellyAIBehaviour);

namespace {

constexpr int gatherings = 3;

}  // namespace

void JellyAIBehaviour::Describe(Fields<JellyAIBehaviour>& fields) {
    fields.Inherit<AIBehaviour>().Add("deadHeartNum", &JellyAIBehaviour::deadHeartNum);
}

void JellyAIBehaviour::Hitted(HitInfoStu hit) {
    if (GetRoleState() == RoleState::DEAD) return;
    RoleProperty& numbers = *AIProperty();
    if (numbers.Heart() > 0) {
        numbers.SetHeart(numbers.Heart() - 1);
        if (numbers.Heart() == 0) StartRoutine(Break());
        return;
    }
    // With deadHeartNum at 2, two hits are absorbed and the third kills.
    if (deadHeartNum > 0) {
        --deadHeartNum;
        return;
    }
    Log::Info("dead");
    // Announced, so that the room counts it dead.
    Msg::RoleDie.Send(AIProperty(), hit.attackEntity, hit.enemyRole);
    Die();
}

Routine JellyAIBehaviour::Break() {
    const Ref<RoleAction> body = GetRoleAction();
    body->StopShoot();
    co_await ClipEndByState(*body, RoleState::BREAK);
    // Cleared before the clip starts, because the callback that sets it may come at any time
    // afterwards.
    gathered = false;
    body->PlayPingPongAnimationByState(RoleState::REBIRTH, gatherings, [this] { gathered = true; });
    co_await Until([this] { return gathered; });
    co_await ClipEndByState(*body, RoleState::REBIRTH);
    body->ResumeShoot();
    // It may have died while the clips played, and setting IDLE would then undo the death.
    if (GetRoleState() == RoleState::DEAD) co_return;
    body->m_RoleState = RoleState::IDLE;
    body->PlayAnimation("IDLE");
}
