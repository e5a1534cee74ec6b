// How an enemy finds its target, gets to it and attacks it.
#include "game/AI/AIBehaviour.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/prosthesis/GProsthesisAbs.h"

namespace {

// The shared id of the search timer: FindEnemy starts it, CheckGameTarget cancels it once a target
// is found, and ReCheckTarget plays it again.
constexpr const char* targetSearch = "CheckGameTarget";
constexpr float targetSearchInterval = 0.5f;

constexpr float patrolRest = 3;
constexpr float besideTarget = 1;  // The distance within which it stands and faces its target.
constexpr float itemSearchInterval = 3;
constexpr float itemSearchRadius = 3;

}  // namespace

// Keeps two references in step: attackTarget steers this class, and attackObj is what the role's
// action aims at and what FindEnemy tests. Null is ignored, so a target cannot be cleared through
// here.
void AIBehaviour::SetAttackRoleTarget(Ref<RoleProperty> target) {
    if (!target) return;
    attackTarget = target;
    GetRoleAction()->attackObj = target;
}

void AIBehaviour::ChangeTargetTag(const std::string& tag) {
    targetTagStr = tag;
    // FindEnemy goes straight to BeFoundTarget while attackObj is set, so it has to be emptied for
    // a search under the new tag to start.
    GetRoleAction()->attackObj = nullptr;
    Act(Actions::StopFollow);
    // Asked first, because running a name that the table lacks is reported as a fault.
    if (BehaviourTree()->HasAction(Actions::HideGun)) Act(Actions::HideGun);  // Only a gun robot has one.
    Act(Actions::FindEnemy);
}

void AIBehaviour::ReCheckTarget() {
    TweenCom()->Play(targetSearch);
}

void AIBehaviour::FindEnemy() {
    if (!Alive()) return;
    if (GetRoleAction()->attackObj) {
        BeFoundTarget();
        return;
    }
    const auto search = [this] { CheckGameTarget(Position(), lookOverDistance); };
    TweenCom()->DelayedCallByID(targetSearch, targetSearchInterval, search, Tween::endless);
}

void AIBehaviour::CheckGameTarget(Vector2 pos, float distance) {
    // Takes the first collider that fits, which need not be the nearest. The enemy's own transform
    // is passed over, since its tag may be the one sought.
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(pos, distance, ConstDefine::RoleLayer)) {
        if (collider->Tag() != targetTagStr || collider->GetTransform() == GetTransform()) continue;
        const auto role = collider->GetComponent<RoleProperty>();
        if (!role) continue;

        SetAttackRoleTarget(role);
        TweenCom()->Cancel(targetSearch);
        // Switches FollowMoveCall to the normal speed and makes a PatrolAround that is still
        // waiting return without walking.
        isPatrol = false;
        BeFoundTarget();
        return;
    }
}

void AIBehaviour::Follow() {
    if (!attackTarget) return;
    if (!Alive()) {
        Log::Error("AIFollow error");
        return;
    }
    GetRoleAction()->m_RoleState = RoleState::WALK;
    MotionCom()->FollowTarget(attackTarget->RoleCenterTarget());
}

void AIBehaviour::StopFollow() {
    // A stop that arrives after death must not turn DEAD back into IDLE, since Damage relies on
    // that state.
    if (GetRoleState() != RoleState::DEAD) GetRoleAction()->m_RoleState = RoleState::IDLE;
    MotionCom()->StopFollow();
}

void AIBehaviour::FollowMoveCall(Vector3 dir) {
    if (!Alive()) return;
    const RoleProperty& numbers = *AIProperty();
    // The rate scales either speed: a speed of 2 at a rate of 0.5 counts as 1.
    const float speed = (isPatrol ? numbers.PatrolMoveSpeed() : numbers.MoveSpeed()) * numbers.MoveSpeedRate();
    GetTransform()->Translate(dir * speedUnit * speed * ConstDefine::GetDeltaTime());
}

void AIBehaviour::OnFollowFinish(const Payload& msg) {
    // The message tells of any follower's arrival; item 0 is the transform that arrived, and
    // others' are ignored.
    if (Util::ObjConvertT<Transform>(msg, 0) == GetTransform()) SelfFollowFinish();
}

void AIBehaviour::SelfFollowFinish() {
    if (GetRoleState() == RoleState::DEAD) {
        Log::Error("SelfFollowFinish dead : {}", Name());
        return;
    }
    GetRoleAction()->m_RoleState = RoleState::IDLE;
    // Keeps the patrol going: arrive, rest for 3 seconds, walk to another cell. It ends when
    // isPatrol is cleared.
    if (isPatrol) TweenCom()->DelayedCallByID("PatrolAround", patrolRest, [this] { Act(Actions::PatrolAround); });
}

void AIBehaviour::PatrolAround() {
    if (!isPatrol || patrolDistance <= 0) return;
    // Measured from oriWorldPosition and not from where the enemy stands, so that repeated walks
    // do not drift away from it.
    const auto cells = Util::GetNoBarrierListPositionCircleByAStar(oriWorldPosition, patrolDistance, 0);
    if (!cells.empty()) GotoPosition(Random::Pick(cells));
}

void AIBehaviour::MotionByPlayer() {
    if (!attackTarget || !canFollow) return;
    const Vector3 target = attackTarget->RoleCenterPos();
    if (Util::DistanceReal(Position(), target) < besideTarget) {
        GetRoleAction()->PlayAnimationByStateAndPos(RoleState::IDLE, target);
    }
}

void AIBehaviour::FindProthesis() {
    TweenCom()->DelayedCallByID(
        "FindPro", itemSearchInterval, [this] { WalkToNearbyItem(); }, Tween::endless);
}

void AIBehaviour::WalkToNearbyItem() {
    for (const Ref<Collider> collider :
         ColliderCalUtil::OverlapCircle(Position(), itemSearchRadius, ConstDefine::GroundItemLayer)) {
        const auto item = collider->GetComponent<GProsthesisAbs>();
        if (!item) continue;

        inProsthesis = item;
        // Ends this repeating item search along with the component's other delayed calls, so that
        // none of them redirects the walk to the item.
        TweenCom()->CancelAllDelayedCall();
        GotoPosition(item->GetTransform()->Position());
        return;
    }
}

bool AIBehaviour::ShootWithoutBarrier(Vector3 pos) {
    return attackTarget && canShoot &&
           !Physics::FirstOnLine(GetRoleAction()->GetWeaponeFirePos(), pos, ConstDefine::Barrier2xLayer);
}

int AIBehaviour::ShootAcrossBarrier(Vector3 pos) {
    // A result of 0 can mean a clear line, but also no target or canShoot being off. The count
    // cannot exceed the size of the array.
    if (!attackTarget || !canShoot) return 0;
    std::array<CastHit, ColliderCalUtil::mostColliders> hits;
    return std::ssize(Physics::CastLine(GetRoleAction()->GetWeaponeFirePos(), pos, hits, ConstDefine::Barrier2xLayer));
}

void AIBehaviour::AttackTarget() {
    if (SeesTarget()) GetRoleAction()->AttackTargetCast(targetTagStr);
}

// Unlike AttackTarget, needs a target but not a view of it.
void AIBehaviour::AttackTargetImme() {
    if (attackTarget) GetRoleAction()->AttackTargetCast(targetTagStr);
}
