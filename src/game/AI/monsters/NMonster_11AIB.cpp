/*
 * Drives the ambush cycle and, apart from it, three patterns of child objects. Hunt requests
 * Follow, which looks for a spot near the target, moves there and requests Attack; that starts
 * Ambush, which rises, casts and sinks. SetShown switches visibility and collider together, and
 * Hitted goes by the visibility. The patterns get their children from TakeChild and then steer
 * them through their GMotionCom.
 */
#include "game/AI/monsters/NMonster_11AIB.h"

#include "game/bullet/BulletBase.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/roles/motion/GMotionCom.h"
#include "game/weapon/GButtleAttackUtil.h"

REGISTER_COMPONENT(NMonster_11AIB);

namespace {

constexpr float hopInterval = 8;
constexpr float hopRange = 2, hopNearest = 0.5f, hopClearance = 0.5f;

constexpr int shownFrame = 9;  // Of "APPEAR": from then on it can be hit.
constexpr int rushFrame = 12;  // Of "DISAPPEAR".
constexpr int attackLoops = 3;

constexpr float appearVolume = 1, attackVolume = 0.5f, flyVolume = 0.6f, dieVolume = 1;

constexpr float lineSpacing = 0.2f, lineClearance = 0.3f, lineInterval = 0.016f;
constexpr float circleRadius = 0.5f, circleClearance = 0.2f, circleInterval = 0.03f;
constexpr int circlePoints = 20;
constexpr float circleFirstAngle = 90;
constexpr float circleCentreRise = 0.2f, circleTurnSpeed = 100, circleSpeedScale = 1.3f;
constexpr int randomCount = 20;
constexpr float randomInterval = 0.1f, randomSpread = 60, randomSpeedScale = 1.5f;
constexpr float randomHomingAfter = 0.6f, randomHomingFor = 1.4f;
constexpr float childDamage = 1;

}  // namespace

void NMonster_11AIB::Describe(Fields<NMonster_11AIB>& fields) {
    fields.Inherit<AIBehaviour>().Add("shootPos", &NMonster_11AIB::shootPos);
}

void NMonster_11AIB::ScriptInit() {
    AIBehaviour::ScriptInit();
    mCollider2D = GetComponent<Collider>();
}

void NMonster_11AIB::StartAction() {
    AIBehaviour::StartAction();
    // SetShown uses the collider unchecked, so this test must stay. Follow and Attack turn back on
    // the same condition.
    if (mCollider2D) SetShown(false);
}

void NMonster_11AIB::SetShown(bool shown) {
    AIProperty()->SetVisible(shown);
    mCollider2D->SetEnabled(shown);
}

// ---- The cycle

// The spawner and the enemy's own first search both call this, and each starts a round of hops. Two rounds hop in the
// same frame, and the second hop's attack replaces the first's.
void NMonster_11AIB::BeFoundTarget() {
    AudioMgr::PlayOneShoot("Monster-11-Appear", appearVolume);
    StartRoutine(Hunt());
}

// The first hop comes at once and the wait follows it.
Routine NMonster_11AIB::Hunt() {
    while (true) {
        Act(Actions::Follow);
        co_await HeldSeconds(hopInterval);
    }
}

void NMonster_11AIB::Follow() {
    if (!attackTarget || !mCollider2D) return;
    Vector3 spot{};
    const Vector3 offset = shootPos ? shootPos->LocalPosition() : Vector3{};
    // If no spot is found it stays where it is and skips this attack; Hunt asks again after its
    // next wait.
    if (!ColliderCalUtil::FindAttackPos(spot, attackTarget->RoleCenterPos(), hopRange, hopNearest, hopClearance,
                                        offset)) {
        return;
    }
    PlaceAt(spot);
    Act(Actions::Attack);
}

void NMonster_11AIB::PlaceAt(Vector3 spot) {
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(spot));
}

void NMonster_11AIB::Attack() {
    if (!attackTarget || !mCollider2D) return;
    // `ambush` holds either an attack or a patrol hop, so starting one stops the other and the two
    // never play clips against each other.
    StopRoutine(ambush);
    ambush = StartRoutine(Ambush());
}

Routine NMonster_11AIB::Ambush() {
    RoleAction& body = *GetRoleAction();
    const ClipWatch rise = PlayClipOnce(body, "APPEAR", shownFrame);
    // Until this frame it is still hidden, so hits during the early part of the rise are ignored.
    co_await rise.Frame();
    SetShown(true);
    Msg::RoleAppear.Send(AIProperty());
    co_await rise.End();

    // The target may have gone during the rise. The attack clip then plays without a cast.
    if (attackTarget) {
        body.AttackTargetBySelfCast(ConstDefine::PlayerTag, Muzzle(), attackTarget->RoleCenterTarget(), ChooseAttack());
    }
    AudioMgr::PlayOneShoot("Monster-11-Attack", attackVolume);
    for (int loop = 0; loop < attackLoops; ++loop) co_await ClipEnd(body, "ATTACK");

    const ClipWatch sink = PlayClipOnce(body, "DISAPPEAR", rushFrame);
    co_await sink.Frame();
    AudioMgr::PlayOneShoot("Monster-11-Fly", flyVolume);
    co_await sink.End();
    // Hidden only after the whole clip, so it can still be hit while it sinks.
    SetShown(false);
    Msg::RoleDisappear.Send(AIProperty());
}

// Both ends of the random range count: 0 to 1 gives "LINE" or "CIRCLE", and 0 to 2 gives all
// three. Any level without a case of its own gets "LINE".
std::string NMonster_11AIB::ChooseAttack() const {
    static constexpr std::array attacks{"LINE", "CIRCLE", "RANDOM"};
    switch (angerLevel) {
        case AngerLevel::MIDDLE: return attacks[Random::Int(0, 1)];
        case AngerLevel::HIGH: return attacks[Random::Int(0, 2)];
        default: return attacks[0];
    }
}

Vector3 NMonster_11AIB::Muzzle() const {
    return shootPos ? shootPos->Position() : Position();
}

void NMonster_11AIB::Hitted(HitInfoStu hit) {
    if (AIProperty()->Visible()) AIBehaviour::Hitted(hit);
}

void NMonster_11AIB::Die() {
    AIBehaviour::Die();
    AudioMgr::PlayOneShoot("Monster-11-Die", dieVolume);
}

// ---- Patrol, which nothing starts

void NMonster_11AIB::PatrolAround() {
    // Patrolling needs both the flag and a positive distance, and a place to go. Otherwise nothing
    // is stopped or moved.
    if (!isPatrol || patrolDistance <= 0) return;
    const auto cells = Util::GetNoBarrierListPositionCircleByAStar(Position(), patrolDistance, 0);
    if (cells.empty()) return;
    PlaceAt(Random::Pick(cells));
    StopRoutine(ambush);
    ambush = StartRoutine(Hop());
}

// A hop shows the ripple rising and sinking, but it stays hidden.
Routine NMonster_11AIB::Hop() {
    // Only the collider is switched here. Visibility is left alone, and Hitted decides by that.
    if (mCollider2D) mCollider2D->SetEnabled(true);
    co_await ClipEnd(*GetRoleAction(), "APPEAR");
    if (mCollider2D) mCollider2D->SetEnabled(false);
    co_await ClipEnd(*GetRoleAction(), "DISAPPEAR");
    Msg::EnemyFollowFinish.Send(GetTransform());
}

// ---- Patterns of child objects

Ref<SceneObject> NMonster_11AIB::TakeChild(Vector3 pos) {
    const Ref<SceneObject> child = CreateChildEntity(childPath);
    // Callers must expect an empty result and leave that child out.
    if (!child) return {};
    child->GetTransform()->SetPosition(pos);
    child->SetActive(true);
    // Owner, tag and position are set before Shoot, so that the bullet has them when it starts. A
    // child without a BulletBase is only placed and activated.
    if (const auto bullet = child->GetComponent<BulletBase>()) {
        GameMgr::AddBulletToObjectList(child);
        bullet->SetOwner(AIProperty());
        bullet->SetCastTag(ConstDefine::PlayerTag);
        bullet->SetWorldPosition(pos);
        bullet->Shoot({}, 0, -1, childDamage);
    }
    return child;
}

void NMonster_11AIB::CreateLineChild() {
    const RoomRect room = GGameState::CurrentRoomRect();
    // The room's y is taken as its centre. A room 10 high around 0 has its bottom at -5, so the
    // points run upward from -4.8 in steps of 0.2, all at the muzzle's x.
    const float bottom = room.y - room.height / 2;
    std::vector<Ref<SceneObject>> children;
    for (int i = 1; i <= static_cast<int>(room.height / lineSpacing); ++i) {
        const Vector3 point{Muzzle().x, bottom + lineSpacing * static_cast<float>(i), 0};
        // Points too close to a barrier are left out, so the line may have gaps.
        if (ColliderCalUtil::IsBarrierInCircleCol(point, lineClearance)) continue;
        if (const Ref<SceneObject> child = TakeChild(point)) {
            // Hidden again until RevealLine shows it, so that the line can appear in random order.
            child->SetActive(false);
            children.push_back(child);
        }
    }
    if (children.empty()) return;
    GBehaviourExtension::TimeCorStop(this, "CreateLineChild");
    StartRoutine(RevealLine(std::move(children)));
}

Routine NMonster_11AIB::RevealLine(std::vector<Ref<SceneObject>> children) {
    // This copy is used up while picking; `children` keeps the whole line for the launch below.
    std::vector<Ref<SceneObject>> waiting = children;
    while (!waiting.empty()) {
        const auto picked = waiting.begin() + Random::Below(0, static_cast<int>(waiting.size()));
        if (*picked) (*picked)->SetActive(true);
        waiting.erase(picked);
        // There is no wait after the last one, so 20 children take 19 waits, about 0.3 seconds,
        // and then leave together.
        if (!waiting.empty()) co_await GameSeconds(lineInterval);
    }
    // The side is chosen once for the whole line, after the reveal. Without a target it goes
    // right.
    const bool leftward = attackTarget && attackTarget->RoleCenterPos().x < Muzzle().x;
    for (const Ref<SceneObject>& child : children) {
        if (const auto motion = child ? child->GetComponent<GMotionCom>() : nullptr) {
            motion->GotoDirection({leftward ? -1.0f : 1.0f, 0, 0});
        }
    }
}

void NMonster_11AIB::CreateCircleChild() {
    std::vector<Vector3> points =
        GButtleAttackUtil::GetCirclePosByRadius(Muzzle(), circleRadius, 0, 360, circlePoints, circleFirstAngle);
    // Blocked points are removed before laying, so the circle may be incomplete but costs no wait
    // for its gaps.
    std::erase_if(points, [](Vector3 point) { return ColliderCalUtil::IsBarrierInCircleCol(point, circleClearance); });
    if (points.empty()) return;
    StartRoutine(LayCircle(std::move(points)));
}

Routine NMonster_11AIB::LayCircle(std::vector<Vector3> points) {
    std::vector<Ref<SceneObject>> children;
    for (const Vector3 point : points) {
        // A full circle of 20 points takes 0.6 seconds. The points were fixed beforehand, while
        // the muzzle is read again below for the centre.
        co_await GameSeconds(circleInterval);
        if (const Ref<SceneObject> child = TakeChild(point)) children.push_back(child);
    }
    // The target may be lost while the circle is laid; its children then get no direction.
    if (!attackTarget) co_return;
    // Worked out once, so that the whole circle heads the same way.
    const Vector3 toward = Normalized(attackTarget->RoleCenterPos() - Muzzle());
    for (const Ref<SceneObject>& child : children) {
        const auto motion = child ? child->GetComponent<GMotionCom>() : nullptr;
        if (!motion) continue;
        motion->SetCenterPos(Muzzle() + Vector3(0, circleCentreRise, 0));
        motion->SetAngularSpeed(circleTurnSpeed);
        motion->SetSpeedScale(circleSpeedScale);
        motion->GotoDirection(toward);
    }
}

void NMonster_11AIB::CreateRandomChild() {
    GBehaviourExtension::TimeCorStop(this, "CreateRandomChild");
    StartRoutine(LayRandom());
}

Routine NMonster_11AIB::LayRandom() {
    for (int i = 0; i < randomCount; ++i) {
        co_await GameSeconds(randomInterval);
        // The muzzle and the aim are read afresh for each child, so the stream of 20, about two
        // seconds long, keeps up with the target.
        const Ref<SceneObject> child = TakeChild(Muzzle());
        const auto motion = child ? child->GetComponent<GMotionCom>() : nullptr;
        if (!motion) continue;
        motion->SetSpeedScale(randomSpeedScale);
        if (!attackTarget) continue;
        const float aim = Util::GetAngleByPos(attackTarget->RoleCenterPos(), Muzzle());
        // Up to 60 degrees to either side: an aim of 90 gives a direction between 30 and 150.
        motion->GotoDirection({DirectionOf(aim + Random::Float(-randomSpread, randomSpread)), 0});
        motion->StartRoutine(FollowLater(motion, attackTarget->RoleCenterTarget()));
    }
}

// Runs on the child's motion, so that it outlives the ambusher.
Routine NMonster_11AIB::FollowLater(Ref<GMotionCom> motion, Ref<Transform> target) {
    co_await GameSeconds(randomHomingAfter);
    // Either may have been destroyed during the wait.
    if (!motion || !target) co_return;
    motion->SetFollowDurationTime(randomHomingFor);
    motion->SetFollowTarget(target);
}
