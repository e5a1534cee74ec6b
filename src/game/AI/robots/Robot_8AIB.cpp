#include "game/AI/robots/Robot_8AIB.h"

#include "game/core/Core.h"
#include "game/core/time/Waits.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(Robot_8AIB);

namespace {

constexpr const char* castClip = "ATTACK";

// A clip played once through the body's own play call, which marks each frame as it comes. A routine builds no lambda
// of its own: the captures of one made inside a coroutine do not survive its waits.
class MarkedClip {
public:
    MarkedClip(RoleBody& body, std::string_view clip) {
        body.PlayFrameEveryCallAnimationOnce(
            clip, 1, [shown = shown](int frame) { *shown = frame; }, [ended = ended] { *ended = true; });
    }

    // Until that frame has come, or the clip has ended.
    RoutineWait Frame(int frame) const {
        return ConditionWait([shown = shown, ended = ended, frame] { return *shown >= frame || *ended; });
    }
    RoutineWait End() const {
        return ConditionWait([ended = ended] { return *ended; });
    }

private:
    std::shared_ptr<int> shown = std::make_shared<int>(-1);
    std::shared_ptr<bool> ended = std::make_shared<bool>(false);
};

}  // namespace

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
    Act(Actions::Follow);
    Act(Actions::Attack);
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

// The casts keep their beat whatever a cast takes, as each runs beside the loop.
Routine Robot_8AIB::CastLoop() {
    co_await GameSeconds(firstCastDelay);
    for (;;) {
        StartRoutine(MagicAttack());
        co_await GameSeconds(CastInterval());
    }
}

Routine Robot_8AIB::MagicAttack() {
    Act(Actions::StopFollow);
    const Ref<RoleAction> body = GetRoleAction();
    const MarkedClip cast(*body, castClip);
    co_await cast.Frame(chargeFrame);
    AudioMgr::PlayOneShoot(attackClip);
    co_await cast.Frame(castFrame);
    if (attackTarget) body->AttackTargetBySelfCast(targetTagStr, attackTarget->RoleCenterPos());
    co_await cast.End();
    Act(Actions::Follow);
}

void Robot_8AIB::Die() {
    AudioMgr::PlayOneShoot(dieClip);
    StopAllRoutines();
    AIBehaviour::Die();
}
