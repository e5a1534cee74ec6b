/*
 * Flies in wing strokes and attacks between them. Follow seeks a spot and starts Flight, which
 * loops the "MOVE" clip; Beat sets moveSpeed at each stroke, a tween lets it sink to zero, and
 * FollowMoveCall turns what is left into a step. After a stroke WillShoot decides whether an
 * attack clip follows, and after an attack a new spot is sought. The broods are a separate part,
 * run by StartBrood and LayBrood.
 */
#include "game/AI/monsters/NMonster_12AIB.h"

#include "engine/physics/Physics.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/time/ClipFrames.h"
#include "game/core/time/Waits.h"
#include "game/roles/motion/GMotionCom.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(NMonster_12AIB);

namespace {

constexpr float spotRange = 2, spotInnerRange = 0.01f, spotClearance = 0.02f;
// A spot that it has not reached by then, because no path led there, is given up for another.
constexpr float spotPatience = 3;

constexpr int chirpFrame = 36, layFrame = 48, loosenFrame = 56;  // Of "ATTACK".
constexpr float muzzleRise = 0.1f;

constexpr float farSquared = 4;  // Beyond two units a wall between keeps it from shooting.
constexpr float muzzleClearance = 0.6f;
// The shift binds before the bar: Barrier2xLayer goes in as a ready mask, while BulBarrierLayer is
// a layer number that becomes a bit.
constexpr int wallsAndBulletBarriers = ConstDefine::Barrier2xLayer | 1 << ConstDefine::BulBarrierLayer;

constexpr float strokeVolume = 2, chirpVolume = 2, swingVolume = 3, fallVolume = 1;

constexpr int leftAngle = 150, rightAngle = -30, broodStep = 4;
constexpr int sideBrood = 15, roundBrood = 31;
constexpr float broodInterval = 0.04f;
constexpr float sideRise = 0.1f, roundRise = 0.4f;
constexpr float sideReach = 0.2f, roundReach = 0.3f;
constexpr float sideTimeMin = 0.1f, sideTimeMax = 0.2f, roundTime = 0.5f;
constexpr int sideSpeedMin = 4, sideSpeedMax = 11, roundSpeedMin = 2, roundSpeedMax = 5;

int CastsFor(AngerLevel level) {
    switch (level) {
        case AngerLevel::LOW: return 1;
        case AngerLevel::MIDDLE: return 2;
        case AngerLevel::HIGH: return 3;
    }
    // Reached only by a value outside the three levels. SetAngerLevel then leaves the clip limit
    // as it was.
    return 0;
}

}  // namespace

void NMonster_12AIB::Describe(Fields<NMonster_12AIB>& fields) {
    fields.Inherit<AIBehaviour>();
}

void NMonster_12AIB::StartAction() {
    AIBehaviour::StartAction();
    canShoot = true;
}

void NMonster_12AIB::BeFoundTarget() {
    Log::Info("BeFoundTarget");
    Act(Actions::Follow);
}

// Requests a new spot and a new flight as soon as the last one is reached.
void NMonster_12AIB::SelfFollowFinish() {
    Act(Actions::Follow);
}

void NMonster_12AIB::SetAngerLevel(AngerLevel level) {
    AIBehaviour::SetAngerLevel(level);
    const int casts = CastsFor(level);
    const auto weapon = GetComponent<GWeaponBase>();
    if (casts > 0 && weapon) weapon->SetBulletClipLimit(casts);
}

// ---- Flight

void NMonster_12AIB::Follow() {
    SeekSpot();
    FlyMove();
}

void NMonster_12AIB::SeekSpot() {
    // Stamped before the target test and the search, so that a failed search also waits out the
    // patience before Flight tries again.
    spotSoughtAt = Clock::Time();
    if (!attackTarget) return;
    const Ref<Transform> muzzle = GetTransform()->Find("shootPos");
    // The muzzle's distance from the body in world units, or zero if there is no such child.
    const Vector3 offset = muzzle ? muzzle->Position() - Position() : Vector3{};
    Vector3 spot{};
    if (ColliderCalUtil::FindAttackPos(spot, attackTarget->RoleCenterPos(), spotRange, spotInnerRange, spotClearance,
                                       offset)) {
        GotoPosition(spot);
    }
}

void NMonster_12AIB::FlyMove() {
    // Two flights at once would both beat and cast, so the old one ends first.
    StopRoutine(flight);
    flight = StartRoutine(Flight());
}

// An arrival during the attack starts a new flight, which cuts the attack short; the glide after each stroke lasts
// longer than the stroke's push, so that it arrives only while it beats its wings.
Routine NMonster_12AIB::Flight() {
    RoleAction& body = *GetRoleAction();
    while (true) {
        const ClipWatch stroke = PlayClipOnce(body, "MOVE", strokeFrame);
        co_await stroke.Frame();
        Beat();
        co_await stroke.End();
        if (!WillShoot()) {
            // A spot that no path leads to is never reached: after a while it looks for another.
            if (!GetRoleAction()->FollowCom()->IsFollowing() && Clock::Time() - spotSoughtAt > spotPatience) SeekSpot();
            continue;
        }

        // The frames are awaited in rising order, 36, 48 and 56, so "SHOOT" comes eight frames
        // after "CREATE". A new flight in between drops whatever is still to come.
        const ClipFrames attack = PlayClipFrames(body, "ATTACK");
        co_await attack.Reached(chirpFrame);
        AudioMgr::PlayOneShoot("Monster-12-Attack", chirpVolume);
        co_await attack.Reached(layFrame);
        Cast("CREATE");
        co_await attack.Reached(loosenFrame);
        AudioMgr::PlayOneShoot("Monster-12-Swing", swingVolume);
        Cast("SHOOT");
        co_await attack.End();
        SeekSpot();
    }
}

void NMonster_12AIB::Cast(const std::string& type) {
    // Tested at each cast, because the target may vanish between the two.
    if (!attackTarget) return;
    GetRoleAction()->AttackTargetBySelfCast(ConstDefine::PlayerTag, Position() + Vector3(0, muzzleRise, 0),
                                            attackTarget->RoleCenterTarget(), type);
}

void NMonster_12AIB::Beat() {
    AudioMgr::PlayOneShoot("Monster-12-Swing2", strokeVolume);
    moveSpeed = AIProperty()->MoveSpeed();
    // The last stroke's tween may still be running. Left alive, it would go on writing moveSpeed
    // and spoil the new push.
    Tweens::Kill(FlyTween());
    Tweens::Field(this, moveSpeed, 0.0f, beatSeconds).SetId(FlyTween());
}

TweenId NMonster_12AIB::FlyTween() {
    // Made from this object and a fixed name, so that Beat and Die reach the same tween.
    return GTransformExtensions::HashName(this, "fly");
}

void NMonster_12AIB::FollowMoveCall(Vector3 dir) {
    // Scaled by the frame's time, so that the pace does not depend on the frame rate. Once the
    // tween has brought moveSpeed to zero, it hangs still until the next stroke.
    const Vector3 step = dir * speedUnit * moveSpeed * ConstDefine::GetDeltaTime();
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(Position() + step));
}

// Walls between matter only when the target is far, but the space around the muzzle must be clear
// at any distance.
bool NMonster_12AIB::WillShoot() {
    if (!attackTarget) return false;
    const Vector3 target = attackTarget->RoleCenterPos();
    if (Util::Distance(AIProperty()->RoleCenterPos(), target) >= farSquared && ShootAcrossBarrier(target) > 0) {
        return false;
    }
    return !Physics::AnyInCircle(GetShootPos("shootPos"), muzzleClearance, wallsAndBulletBarriers);
}

void NMonster_12AIB::Die() {
    AIBehaviour::Die();
    // Otherwise the tween would go on changing moveSpeed after death.
    Tweens::Kill(FlyTween());
    AudioMgr::PlayOneShoot("Monster-12-Die", fallVolume);
}

// ---- Broods, which nothing lays

void NMonster_12AIB::CreateLeftChildBullets() {
    // Fifteen children in steps of 4 degrees: from 150 to 206 here, and from -30 to 26 on the
    // right.
    StartBrood({.timer = "CreateLeftChildBullets", .rise = sideRise, .count = sideBrood, .firstAngle = leftAngle});
}

void NMonster_12AIB::CreateRightChildBullets() {
    StartBrood({.timer = "CreateRightChildBullets",
                .rise = sideRise,
                .count = sideBrood,
                .firstAngle = rightAngle,
                .flipped = true});
}

void NMonster_12AIB::CreateChildBullets() {
    StartBrood(
        {.timer = "CreateChildBullets", .rise = roundRise, .count = roundBrood, .flipped = true, .allRound = true});
}

void NMonster_12AIB::StartBrood(const Brood& brood) {
    RoutineId& running = broods[brood.timer];
    // Asking for the same brood again cuts off the one being laid, while broods with other names
    // go on beside it.
    StopRoutine(running);
    running = StartRoutine(LayBrood(brood));
}

// The brood is taken by value, because the caller's temporary is gone once the routine has waited.
Routine NMonster_12AIB::LayBrood(Brood brood) {
    // Read once, so that the whole brood stays around the place where it began even if the layer
    // flies on.
    const Vector3 start = Position() + Vector3(0, brood.rise, 0);
    for (int i = 0; i < brood.count; ++i) {
        // No wait before the first child: 15 take 14 waits, about 0.56 seconds, and 31 take 30,
        // about 1.2.
        if (i > 0) co_await GameSeconds(broodInterval);
        const float angle = brood.allRound ? static_cast<float>(Random::Int(0, 359))
                                           : static_cast<float>(brood.firstAngle + broodStep * i);
        const Vector3 dir{DirectionOf(WrapAngle(angle)), 0};
        const Ref<SceneObject> child = CreateChildEntity(childPath);
        const auto motion = child ? child->GetComponent<GMotionCom>() : nullptr;
        if (!motion) continue;

        Vector3 place = start + dir * (brood.allRound ? roundReach : sideReach);
        // The side angles are evenly spaced, so the places get a small random shift. All-round
        // children already have random angles.
        if (!brood.allRound) place += Vector3(Random::Float(-0.01f, 0.03f), Random::Float(-0.08f, 0.08f), 0);
        child->GetTransform()->SetPosition(Util::WorldPosTranslateZ(place));
        GameMgr::AddEntityToRoom(child);
        child->SetActive(true);
        motion->SetMoveTimeLimit(brood.allRound ? roundTime : Random::Float(sideTimeMin, sideTimeMax));
        motion->SetSpeedLimitMin(brood.allRound ? static_cast<float>(Random::Int(roundSpeedMin, roundSpeedMax))
                                                : static_cast<float>(Random::Int(sideSpeedMin, sideSpeedMax)));
        motion->SetDirection(dir);
        if (brood.flipped) {
            const Ref<Transform> picture = child->GetTransform()->Find("renderer");
            // Negating x mirrors the picture and keeps its size.
            if (picture) picture->SetLocalScale(picture->LocalScale() * Vector3(-1, 1, 1));
        }
        // Children of all three broods are added here, not only those of the left one.
        leftMotions.push_back(motion);
    }
}
