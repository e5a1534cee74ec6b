/*
 * Drives a walker that advances in separate steps and attacks when its target is close and in
 * plain view. BeFoundTarget, Follow and Attack all lead to Hunt, which keeps a single Round
 * running; Round then picks between RobotMove and AttackOnce each time it comes about. RobotMove
 * only sets moveSpeed and lets it fade, while FollowMoveCall turns that speed into movement along
 * the path. Damage runs beside this: DamageHeart adds up hits until Harden swaps the skin for a
 * while.
 */
#include "game/AI/monsters/NMonster_2AIB.h"

#include "engine/physics/Physics.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"
#include "game/roles/motion/GFollowCom.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(NMonster_2AIB);
REGISTER_COMPONENT(NMonster_2AIB_Child);

namespace {

constexpr float shootingRange = 6;  // Squared.
// The shift binds tighter than the bar, so this joins a ready-made mask with the single bit of a
// layer index.
constexpr LayerMask coverLayers = ConstDefine::Barrier2xLayer | 1 << ConstDefine::BulBarrierLayer;
constexpr float attackRest = 2;
constexpr float stepRest = 1;
constexpr float tipToAttack = 1;

constexpr int stepFrame = 6;
constexpr float stepFades = 1.5f;  // Seconds from full speed to none.
constexpr int smokePuffs = 9;
constexpr float smokeInterval = 0.1f;
constexpr const char* smokePath = "prefabs/smoke/robot-10-walkSmoke";
constexpr float stepVolume = 0.3f;

constexpr int ringSizeByAnger[] = {15, 20, 30};  // LOW, MIDDLE, HIGH.

constexpr float alertedSearch = 10;
constexpr float turnedShotRange = 1;

constexpr float hardenAfter = 24;  // Points of damage.
constexpr float hardSeconds = 3;
constexpr float shellHitVolume = 0.4f;
constexpr int shellHitSounds = 8;

constexpr const char* createdShotPath = "prefabs/bullet/bullet_1";
constexpr int createdShots = 10;
constexpr float createdShotAhead = 0.2f;
constexpr float createdShotScatter = 0.1f;
constexpr float createdShotSpacing = 0.05f;

constexpr float hatchlingLives = 5;

// Takes a share from 0 to 1: 0 gives white, 0.5 gives (1, 0.5, 0.5) and 1 gives pure red.
Color HurtTint(float share) {
    return {1, 1 - share, 1 - share, 1};
}

}  // namespace

void NMonster_2AIB::Describe(Fields<NMonster_2AIB>& fields) {
    fields.Inherit<AIBehaviour>().Add("smokePos", &NMonster_2AIB::smokePos);
}

// Only with nothing between them: rings laid against a wall break on it, and a stomper that stood waiting behind
// one would stand there for as long as the player did, its body in the face of the wall, out of reach of any shot.
bool NMonster_2AIB::WillShoot() {
    if (!attackTarget) return false;
    // The limit is squared, so 6 means about 2.45 units between the two centres, and a target
    // exactly at the limit is still too far.
    if (Util::Distance(AIProperty()->RoleCenterPos(), attackTarget->RoleCenterPos()) >= shootingRange) return false;
    return !Physics::FirstOnLine(Vector2(Position()), Vector2(attackTarget->GetTransform()->Position()), coverLayers);
}

void NMonster_2AIB::BeFoundTarget() {
    // With the target already in reach it rests before the first attack; otherwise it starts
    // walking at once.
    Hunt(WillShoot());
}

void NMonster_2AIB::Follow() {
    AIBehaviour::Follow();
    Hunt(false);
}

void NMonster_2AIB::Attack() {
    Hunt(false);
}

// A spawned stomper hears that it has found its target twice, and a second round would lay a second set of rings.
void NMonster_2AIB::Hunt(bool restFirst) {
    if (!attackTarget || !Alive() || Routines::IsRunning(round)) return;
    round = StartRoutine(Round(restFirst));
}

// Loops for as long as there is a target and it is alive. Out of reach it takes one step, rests a
// second and looks again; in reach it attacks, then either rests for two seconds or, if the target
// has slipped away, sets out without resting. Each wait can outlast the target, which is why the
// conditions are read afresh after it.
Routine NMonster_2AIB::Round(bool restFirst) {
    if (restFirst) {
        co_await GameSeconds(attackRest);
    } else {
        StepOut();
    }
    while (attackTarget && Alive()) {
        if (!WillShoot()) {
            // After a rest within its reach the player may have gone, and a follow stopped meanwhile leaves no way
            // to walk: it follows afresh, or it would stamp on the spot.
            if (!OnItsWay()) StepOut();
            co_await Child(RobotMove());
            co_await GameSeconds(stepRest);
            continue;
        }
        co_await Child(AttackOnce());
        if (WillShoot()) {
            co_await GameSeconds(attackRest);
        } else {
            StepOut();
        }
    }
}

void NMonster_2AIB::StepOut() {
    // Calls the base directly, because its own Follow would also call Hunt from inside the round
    // that Hunt started.
    AIBehaviour::Follow();
}

bool NMonster_2AIB::OnItsWay() {
    const auto follow = MotionCom().As<GFollowCom>();
    return follow && follow->HasPath();
}

Routine NMonster_2AIB::RobotMove() {
    AudioMgr::PlayOneShoot("Monster-2-Move", stepVolume);
    const ClipWatch step = PlayClipOnceByState(*GetRoleAction(), RoleState::WALK, stepFrame);
    co_await step.Frame();
    moveSpeed = AIProperty()->MoveSpeed();
    // A fade left over from the last step would go on writing moveSpeed and cut this push short.
    GTransformExtensions::KillTweenName(this, "move");
    Tweens::Field(this, moveSpeed, 0, stepFades)
        .SetId(GTransformExtensions::HashName(this, "move"))
        .SetTarget(GetTransform());
    // Nine puffs a tenth of a second apart are finished within the 1.5 seconds that the speed
    // takes to fade.
    GBehaviourExtension::TimeCor(
        this, "smoke", smokeInterval,
        [this] {
            const Ref<SceneObject> smoke = ObjPool::Dequeue(smokePath);
            if (!smoke || !smokePos) return;
            smoke->GetTransform()->SetPosition(Util::WorldPosTranslateZ(smokePos->Position()));
            smoke->SetActive(true);
        },
        smokePuffs, {}, true);
    co_await step.End();
}

void NMonster_2AIB::FollowMoveCall(Vector3 dir) {
    if (!Alive()) return;
    // Between steps moveSpeed is 0, so the path may go on calling this while the body stays where
    // it is.
    const Vector3 next = Position() + dir * speedUnit * moveSpeed * ConstDefine::GetDeltaTime();
    const Ref<RoleAction> body = GetRoleAction();
    // The facing is updated only while a step is carrying it, so it does not turn on the spot
    // between steps.
    if (moveSpeed != 0 && body->m_RoleState == RoleState::WALK && !body->SetDirByPos(next, RoleDirectionType::DIR_8)) {
        body->ChangeSprite(-1);
    }
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(next));
}

Routine NMonster_2AIB::AttackOnce() {
    const Ref<RoleAction> body = GetRoleAction();
    // Needs a target on entry. Round sees to that by calling it only after WillShoot, which is
    // false without one.
    body->AttackTip(attackTarget->RoleCenterPos());
    co_await GameSeconds(tipToAttack);
    // The target may have gone during the second between the warning and the shot.
    if (!attackTarget) co_return;
    const Ref<Transform> muzzle = GetTransform()->Find("shootPos/left");
    body->AttackTargetBySelfCast(ConstDefine::PlayerTag, muzzle ? muzzle->Position() : Position(),
                                 attackTarget->GetTransform(), "normal");
    co_await ClipEndByState(*body, RoleState::ATTACK);
}

void NMonster_2AIB::Hitted(HitInfoStu hit) {
    AIBehaviour::Hitted(hit);
    if (AIProperty()->HurtGodMode()) return;
    // A hit from out of sight widens its search, so that it can find whoever is shooting from
    // further off.
    if (!attackTarget) lookOverDistance = alertedSearch;
    const auto bullet = hit.attackEntity.As<BulletBase>();
    if (!bullet) return;
    // Its own now: as the player's, it could never hit the player.
    bullet->SetOwner(AIProperty());
    bullet->SetCastTag(ConstDefine::PlayerTag);
    // With tracing off and a distance of 1, the turned shot no longer homes and has only a short
    // way to go.
    bullet->traceType = BulletBase::TraceType::NONE;
    bullet->distance = turnedShotRange;
}

void NMonster_2AIB::DamageHeart(float damage, Ref<GameEntityBase>, BulletDamageType) {
    AudioMgr::PlayOneShoot(fmt::format("bullet_impact_metal_heavy_0{}", Random::Int(1, shellHitSounds)),
                           shellHitVolume);
    EnemyRoleProperty& numbers = *AIProperty();
    // Subtracted here in place of the base method. Health drops while it is hardened too; only the
    // count towards the next hardening pauses.
    numbers.SetHeart(numbers.Heart() - damage);
    GetRoleAction()->HitEffect();
    if (isAngry) return;

    hittedTotal += damage;
    GetRoleAction()->HitWhiteEffect();
    ShowHurt();
    // Three hits of 10 bring the total to 10, 20 and 30, so the third one hardens it. Harden then
    // sets the total to 0, and the 6 points over are not carried on.
    if (hittedTotal >= hardenAfter) StartRoutine(Harden());
}

void NMonster_2AIB::ShowHurt() {
    if (AIProperty()->PowerType() == RolePowerType::NORMAL) {
        // The clamp holds the tint at full red when a hit overshoots: 30 of 24 points would
        // otherwise give a share of 1.25 and negative green and blue.
        ChangeRoleColor(HurtTint(std::clamp(hittedTotal / hardenAfter, 0.0f, 1.0f)));
    }
}

Routine NMonster_2AIB::Harden() {
    isAngry = true;
    hittedTotal = 0;
    if (AIProperty()->PowerType() == RolePowerType::NORMAL) {
        // Runs for as long as the steel skin lasts, from full red back to white, so the colour
        // shows how much of it is left.
        Tweens::Run(hardSeconds, [this](float done) { ChangeRoleColor(HurtTint(1 - done)); }).SetTarget(GetTransform());
    }
    AIProperty()->SetSkinType(RoleSkinType::STEEL);
    co_await GameSeconds(hardSeconds);
    AIProperty()->SetSkinType(RoleSkinType::FLESH);
    isAngry = false;
}

void NMonster_2AIB::Die() {
    AIBehaviour::Die();
    AudioMgr::PlayOneShoot("Monster-2-Die");
    if (const Ref<Transform> glow = GetTransform()->Find("colliderEffect")) glow->GetSceneObject()->SetActive(false);
    if (attackTarget) {
        GetRoleAction()->CruelTargetBySelfCast(ConstDefine::PlayerTag, Position(), attackTarget->GetTransform());
    }
}

void NMonster_2AIB::SetAngerLevel(AngerLevel level) {
    AIBehaviour::SetAngerLevel(level);
    const auto weapon = GetComponent<GWeaponBase>();
    const auto step = static_cast<std::size_t>(level);
    // A level past the end of the table leaves the weapon's count as it was.
    if (weapon && step < std::size(ringSizeByAnger)) weapon->SetBulletCountInOneClip(ringSizeByAnger[step]);
}

void NMonster_2AIB::CreateBullet() {
    if (!attackTarget) return;
    const Ref<Transform> muzzle = GetTransform()->Find("shootPos/left");
    const Vector3 from = muzzle ? muzzle->Position() : Position();
    // Only x and y go into the direction, so a difference in depth does not shorten the 0.2 units
    // ahead.
    const Vector3 ahead =
        from + Vector3(Normalized(Vector2(attackTarget->GetTransform()->Position() - from)), 0) * createdShotAhead;
    for (int i = 0; i < createdShots; ++i) {
        const Ref<SceneObject> shot = ObjPool::Dequeue(createdShotPath);
        if (!shot) continue;
        const Vector3 scatter(Random::Float(-createdShotScatter, createdShotScatter),
                              Random::Float(-createdShotScatter, createdShotScatter), 0);
        shot->GetTransform()->SetPosition(ahead + scatter);
        shot->SetActive(false);
        // The shots are all placed now but hidden; they appear at 0, 0.05, 0.1 and so on up to
        // 0.45 seconds.
        StartRoutine(ShowShot(shot, static_cast<float>(i) * createdShotSpacing));
    }
}

Routine NMonster_2AIB::ShowShot(Ref<SceneObject> shot, float delay) {
    co_await HeldSeconds(delay);
    // The shot may have been destroyed while it waited its turn.
    if (!shot) co_return;
    shot->SetActive(true);
    if (const auto clips = shot->GetComponent<GFrameAnimaController>()) clips->PlayFrameAnimaByTypeOnce("CREATE");
}

Routine NMonster_2AIB_Child::Live() {
    GetRoleAction()->PlayAnimationOnce("BIRTH");
    co_await GameSeconds(hatchlingLives);
    // Something else may have killed it within the five seconds, and it must not die twice.
    if (Alive()) AIBehaviour::Die();
}
