#include "game/AI/robots/Robot_6AIB.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(Robot_6AIB);

void Robot_6AIB::Describe(Fields<Robot_6AIB>& fields) {
    fields.Inherit<AIBehaviour>()
        .Add("dashClip", &Robot_6AIB::dashClip)
        .Add("seriesInterval", &Robot_6AIB::seriesInterval)
        .Add("followRenewal", &Robot_6AIB::followRenewal)
        .Add("dashLength", &Robot_6AIB::dashLength)
        .Add("dashSeconds", &Robot_6AIB::dashSeconds)
        .Add("dashesInSeries", &Robot_6AIB::dashesInSeries);
}

void Robot_6AIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    FindEnemy();
}

void Robot_6AIB::BeFoundTarget() {
    Follow();
    AttackTarget();
}

void Robot_6AIB::AttackTarget() {
    if (dashing || !Alive()) return;
    dashing = true;
    StartRoutine(DashLoop());
}

Routine Robot_6AIB::DashLoop() {
    for (;;) {
        for (float left = seriesInterval; left > 0; left -= GameMgr::GamePause() ? 0 : Clock::UnscaledDelta()) {
            co_await NextFrame();
        }
        StartRoutine(DashSeries());
        for (float left = followRenewal; left > 0; left -= GameMgr::GamePause() ? 0 : Clock::UnscaledDelta()) {
            co_await NextFrame();
        }
        Follow();
    }
}

Routine Robot_6AIB::DashSeries() {
    for (int dash = 0; dash < dashesInSeries; ++dash) {
        const Vector3 end = Util::GetLineRayRandomPos(Position(), dashLength, ConstDefine::BarrierLayer);
        // Boxed in: the series ends here, and nothing is fired.
        if (Util::IsNoPosition(end)) co_return;
        AudioMgr::PlayOneShoot(dashClip);
        const Tween move = Tweens::Move(GetTransform(), Util::WorldPosTranslateZ(end), dashSeconds)
                               .SetEase(Ease::Linear)
                               .OnUpdate([this] { GetRoleAction()->AnimationUpdate(); })
                               .SetTarget(GetTransform());
        while (move.IsActive()) co_await NextFrame();
    }
    if (attackTarget) GetRoleAction()->AttackTargetBySelfCast(ConstDefine::PlayerTag, attackTarget->RoleCenterPos());
}

void Robot_6AIB::Die() {
    StopAllRoutines();
    AIBehaviour::Die();
}
