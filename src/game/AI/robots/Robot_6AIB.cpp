/*
 * Runs one endless loop that starts a series of dashes, lets it play out beside the loop, and
 * later renews the follow. The series picks each dash afresh from where the last one ended, and
 * fires only after the final one.
 */
#include "game/AI/robots/Robot_6AIB.h"

#include "game/core/Core.h"
#include "game/core/time/Waits.h"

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
    // The search can find the target again and again; a second loop would overlap the first one's
    // dashes.
    if (dashing || !Alive()) return;
    dashing = true;
    StartRoutine(DashLoop());
}

Routine Robot_6AIB::DashLoop() {
    for (;;) {
        // With the defaults a series starts at 5 s, 14 s and 23 s, and the follow is renewed at 9
        // s and 18 s.
        co_await HeldSeconds(seriesInterval);
        // Not awaited: three dashes of 0.3 s fit well inside the 4 s before the renewal.
        StartRoutine(DashSeries());
        co_await HeldSeconds(followRenewal);
        Follow();
    }
}

Routine Robot_6AIB::DashSeries() {
    for (int dash = 0; dash < dashesInSeries; ++dash) {
        const Vector3 end = Util::GetLineRayRandomPos(Position(), dashLength, ConstDefine::BarrierLayer);
        // Boxed in: the series ends here, and nothing is fired.
        if (Util::IsNoPosition(end)) co_return;
        AudioMgr::PlayOneShoot(dashClip);
        co_await TweenEnd(DashTo(end));
    }
    // The target may have been lost during the dashes.
    if (attackTarget) GetRoleAction()->AttackTargetBySelfCast(ConstDefine::PlayerTag, attackTarget->RoleCenterPos());
}

Tween Robot_6AIB::DashTo(Vector3 end) {
    return Tweens::Move(GetTransform(), Util::WorldPosTranslateZ(end), dashSeconds)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { GetRoleAction()->AnimationUpdate(); })
        .SetTarget(GetTransform());
}

void Robot_6AIB::Die() {
    StopAllRoutines();
    AIBehaviour::Die();
}
