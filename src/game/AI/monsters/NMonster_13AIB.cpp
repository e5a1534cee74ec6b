#include "game/AI/monsters/NMonster_13AIB.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(NMonster_13AIB);

namespace {

constexpr const char* surfacedClip = "NONE";  // Written as the clip's name once it stands idle above ground.

constexpr float travelRange = 3, travelNearest = 0.4f, travelClearance = 0.8f;
constexpr float restAboveGround = 1;  // Without a target, before it burrows again.
// How long a journey may go unfinished, with no path under way, before it surfaces where it is.
constexpr float travelPatience = 2;

constexpr int warnFrame = 20;  // Of "QIANYAO".
constexpr int lashLoops = 8;
constexpr float warnVolume = 1, lashVolume = 0.4f, groanVolume = 2;

int WhipsFor(AngerLevel level) {
    switch (level) {
        case AngerLevel::LOW: return 1;
        case AngerLevel::MIDDLE: return 3;
        case AngerLevel::HIGH: return 5;
    }
    return 0;
}

}  // namespace

void NMonster_13AIB::Describe(Fields<NMonster_13AIB>& fields) {
    fields.Inherit<AIBehaviour>().Add("shootTrans", &NMonster_13AIB::shootTrans);
}

void NMonster_13AIB::BehaviourTreeInit() {
    AIBehaviour::BehaviourTreeInit();
    BehaviourTree()->SetBavAction(Actions::WalkAround, [this] { WalkAround(); });
    BehaviourTree()->SetBavAction(Actions::StopWalkAttack, [this] { StopWalkAttack(); });
}

void NMonster_13AIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    GTransformExtensions::RegisterMsg(this, Msg::EnemyFollowFinish, &NMonster_13AIB::OnArrival);
}

void NMonster_13AIB::SetAngerLevel(AngerLevel level) {
    AIBehaviour::SetAngerLevel(level);
    const int whips = WhipsFor(level);
    const auto weapon = GetComponent<GWeaponBase>();
    if (whips > 0 && weapon) weapon->SetBulletClipLimit(whips);
}

// ---- The cycle

void NMonster_13AIB::Run(Routine next) {
    StopRoutine(cycle);
    cycle = StartRoutine(std::move(next));
}

RoutineWait NMonster_13AIB::Play(std::string_view clip) {
    playing = PlayClipOnce(*GetRoleAction(), clip);
    return playing.End();
}

// A spawned burrower hears this twice; the second surfacing replaces the first, and one attack follows.
void NMonster_13AIB::BeFoundTarget() {
    if (!attackTarget) return;
    Act(Actions::StopFollow);
    Run(Surface());
}

void NMonster_13AIB::OnArrival(const Payload& msg) {
    if (Util::ObjConvertT<Transform>(msg, 0) != GetTransform() ||
        BehaviourTree()->CurrentAction() != Actions::WalkAround.Name())
        return;
    Run(Surface());
}

// It breaks through the floor and then attacks, or, with nothing to attack, rests a moment and burrows off again.
Routine NMonster_13AIB::Surface() {
    co_await Play("SHOW");
    GetRoleAction()->FrameAnimaController()->SetPlayingType(surfacedClip);
    if (attackTarget) {
        Act(Actions::StopWalkAttack);
    } else {
        StopRoutine(pendingHide);
        pendingHide = StartRoutine(Burrow());
    }
}

Routine NMonster_13AIB::Burrow() {
    co_await HeldSeconds(restAboveGround);
    co_await Play("HIDE");
    Act(Actions::WalkAround);
}

void NMonster_13AIB::WalkAround() {
    if (!attackTarget) return;
    Vector3 spot{};
    const Vector3 offset = shootTrans ? shootTrans->LocalPosition() : Vector3{};
    if (!ColliderCalUtil::FindAttackPos(spot, attackTarget->RoleCenterPos(), travelRange, travelNearest,
                                        travelClearance, offset)) {
        Run(Surface());
        return;
    }
    if (GetRoleAction()->GetAnimatingName() != "MOVE") GetRoleAction()->PlayAnimation("MOVE");
    GotoPosition(spot);
    Run(Travel());
}

// A spot that no path reaches, or the cell it already stands on, brings no arrival: it surfaces where it is.
Routine NMonster_13AIB::Travel() {
    while (true) {
        co_await GameSeconds(travelPatience);
        if (!GetRoleAction()->FollowCom()->IsFollowing()) break;
    }
    Act(Actions::StopFollow);
    Run(Surface());
}

void NMonster_13AIB::CancelPending() {
    Act(Actions::StopFollow);
    StopRoutine(pendingHide);
    TweenCom()->CancelAllDelayedCall();
    Tweens::KillTarget(GetTransform());
}

void NMonster_13AIB::StopWalkAttack() {
    CancelPending();
    Run(Strike(GetRoleAction()->GetAnimatingName()));
}

// It surfaces first if it must: from under the floor at once, or once the clip that it is in has ended.
Routine NMonster_13AIB::Strike(std::string runningClip) {
    if (runningClip == "MOVE") {
        co_await Play("SHOW");
    } else if (runningClip == "SHOW") {
        co_await playing.End();
    } else if (runningClip != surfacedClip) {
        co_await playing.End();
        co_await Play("SHOW");
    }

    const ClipWatch windUp = PlayClipOnce(*GetRoleAction(), "QIANYAO", warnFrame);
    playing = windUp;
    co_await windUp.Frame();
    AudioMgr::PlayOneShoot("Monster-13-AttackTip", warnVolume);
    if (attackTarget && GetRoleAction()->WeaponAction()) {
        GetRoleAction()->WeaponAction()->AttackTip(attackTarget->RoleCenterTarget());
    }
    co_await windUp.End();

    AudioMgr::PlayOneShoot("Monster-13-line", lashVolume);
    Lash(std::string(Actions::StopWalkAttack.Name()));
    for (int loop = 0; loop < lashLoops; ++loop) co_await Play("ATTACK");
    co_await Play("HOUYAO");
    Act(Actions::WalkAround);
}

void NMonster_13AIB::Lash(const std::string& type) {
    if (!attackTarget) return;
    GetRoleAction()->AttackTargetBySelfCast(ConstDefine::PlayerTag, GetShootPos("shootPos"),
                                            attackTarget->RoleCenterPos(), type);
}

void NMonster_13AIB::AttackTarget() {
    CancelPending();
    Lash("DIED_ATTACK");
}

void NMonster_13AIB::Die() {
    AIBehaviour::Die();
    AudioMgr::PlayOneShoot("Monster-13-Die", groanVolume);
    if (const auto weapon = GetComponent<GWeaponBase>()) weapon->RecycleAllBullet();
}
