#include "game/AI/robots/Robot_8AIB.h"

#include "game/core/Core.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(Robot_8AIB);

void Robot_8AIB::Describe(Fields<Robot_8AIB>& fields) {
    fields.Inherit<AIBehaviour>()
        .Add("attackMode", &Robot_8AIB::attackMode)
        .Add("attackClip", &Robot_8AIB::attackClip)
        .Add("dieClip", &Robot_8AIB::dieClip)
        .Add("firstCastDelay", &Robot_8AIB::firstCastDelay)
        .Add("leastInterval", &Robot_8AIB::leastInterval)
        .Add("mostInterval", &Robot_8AIB::mostInterval)
        .Add("chargeFrame", &Robot_8AIB::chargeFrame)
        .Add("castFrame", &Robot_8AIB::castFrame);
}

void Robot_8AIB::BeFoundTarget() {
    if (!Alive()) return;
    Act("Follow");
    Act("Attack");
}

void Robot_8AIB::Attack() {
    if (casting || !Alive()) return;
    casting = true;
    StartRoutine(CastLoop());
}

float Robot_8AIB::CastInterval() {
    const auto weapons = AIRolePackage()->Weapons();
    if (weapons.empty()) return leastInterval;
    return std::clamp(weapons.front()->shootInterval, leastInterval, mostInterval);
}

Routine Robot_8AIB::CastLoop() {
    for (float left = firstCastDelay; left > 0; left -= ConstDefine::GetDeltaTime()) co_await NextFrame();
    for (;;) {
        const float interval = CastInterval();
        float spent = 0;
        StartRoutine(MagicAttack());
        for (; spent < interval; spent += ConstDefine::GetDeltaTime()) co_await NextFrame();
    }
}

Routine Robot_8AIB::MagicAttack() {
    Act("StopFollow");
    const Ref<RoleAction> body = GetRoleAction();
    auto frame = std::make_shared<int>(-1);
    auto ended = std::make_shared<bool>(false);
    body->PlayFrameEveryCallAnimationOnce(
        "ATTACK", 1, [frame](int index) { *frame = index; }, [ended] { *ended = true; });
    while (*frame < chargeFrame && !*ended) co_await NextFrame();
    AudioMgr::PlayOneShoot(attackClip);
    while (*frame < castFrame && !*ended) co_await NextFrame();
    if (attackTarget) body->AttackTargetBySelfCast(targetTagStr, attackTarget->RoleCenterPos());
    while (!*ended) co_await NextFrame();
    Act("Follow");
}

void Robot_8AIB::Die() {
    AudioMgr::PlayOneShoot(dieClip);
    StopAllRoutines();
    AIBehaviour::Die();
}
