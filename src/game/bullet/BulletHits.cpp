// BulletBase: what happens when it touches a wall, a role or an effect. Whoever is told of a hit may end the flight,
// and the bullet may even be on its next one when the call returns, so each step first asks whether the flight lasts.
#include "game/bullet/BulletBase.h"
#include "game/bullet/PooledEffects.h"
#include "game/bullet/SmallRoleContainer.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/IColliderListen.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/RoleProperty.h"

namespace {

constexpr float hitLockSeconds = 0.5f;
constexpr float hitCoolDownSeconds = 0.2f;
constexpr float divideDegrees = 45;
constexpr int bounceCopyDegrees = 30;

constexpr int impactSounds = 8;
constexpr float impactVolume = 0.5f;
constexpr float impactSoundSpacing = 0.1f;

}  // namespace

void BulletBase::HitAnalyzeUpdate() {
    const Vector2 position(GetMassCenter());
    // A minion of the container comes before everything else, and once one is found the colliders
    // are left out for this frame, whether or not the hit counted.
    if (const Ref<Transform> minion = SmallRoleContainer::AnalyzeHit(position, castTag)) {
        HitReslutAction(position, minion);
        return;
    }
    const int flight = flightSerial;
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(position, castV2)) {
        // The first contact that counts ends the test. The serial is asked as well, because an
        // effect does not count but is announced, and a listener may have ended the flight.
        if (HitReslutAction(ContactPoint(*collider), collider->GetTransform()) || flight != flightSerial) return;
    }
}

Vector2 BulletBase::ContactPoint(Collider& collider) {
    const Vector2 position(GetMassCenter());
    const Vector2 point = collider.ClosestPoint(position);
    const bool sunkIn = point == position;
    // Only a bullet that is about to bounce needs to step back. One that sticks, passes through or
    // ends here can use the point as it is.
    if (!sunkIn || bounceCount <= 0 || adhereBarrier || !IsWall(collider) || !IsStoppedBy(collider)) return point;

    // From inside a wall there is no telling which way it faces, so the bullet bounces from where it last stood.
    GetTransform()->SetPosition(previousFramePos);
    return collider.ClosestPoint(Vector2(previousFramePos));
}

bool BulletBase::IsWall(const SceneMember& touched) const {
    const int layer = touched.Layer();
    return layer == ConstDefine::BulBarrierLayer || (canHitBarrier && layer == ConstDefine::BarrierLayer);
}

bool BulletBase::IsStoppedBy(const SceneMember& wall) const {
    return !barrierGoodsPenetrate || wall.Tag() == ConstDefine::WallTag;
}

bool BulletBase::HitReslutAction(Vector2 point, Ref<Transform> hitObj) {
    if (IsWall(*hitObj)) return HitWall(point, hitObj);

    const bool isOwner = m_Owner && m_Owner->GetTransform() == hitObj;
    if (canHitRole && !isOwner && hitObj->Tag() == castTag && CheckEnemyCanHit(hitObj)) {
        // The lock and the last role are noted before the role is told: the hit may end the
        // flight, and they would then be written into a bullet that has been reset.
        PushEnemyCanHitDic(hitObj);
        hitObjPre = hitObj;
        HitRoleAction(point, hitObj);
        return true;
    }
    if (hitObj->Tag() == ConstDefine::EffectTag) Msg::BulletColliderEffect.Send(hitObj, this);
    return false;
}

bool BulletBase::HitWall(Vector2 point, Ref<Transform> wall) {
    if (adhereBarrier) {
        canHitBarrier = false;
        speed = 0;
        return true;
    }
    if (barrierHarmed) {
        const BulletFlight flight(this);
        if (const auto listener = wall->GetComponent<IColliderListen>()) listener->ColliderDamage(damage);
        if (!flight) return true;
    }

    // The wall that it has just bounced off is still in reach for a frame or two.
    const float angle = AngleOf(point - Vector2(GetMassCenter()));
    // The marker of 10000 wraps to -80 degrees, so without this question a first contact near -80
    // would pass for a repeat.
    const bool isFirst = previousBarrierAngle == noBarrierAngle;
    // After a contact at 178 degrees, one at -179 is 3 degrees away, not 357, and is taken for the
    // same wall. False lets the test go on to the other colliders.
    if (!isFirst && std::abs(WrapAngle(angle - previousBarrierAngle)) <= sameWallDegrees) return false;
    previousBarrierAngle = angle;

    if (useSmoke) BulletSmoke(point);
    if (!IsStoppedBy(*wall)) return true;
    if (bounceCount > 0) {
        BounceBarrier({point, 0});
        // Lowered after the bounce, so a copy launched in it takes the old count: with 2 left, the
        // copy gets 2 and the bullet keeps 1.
        --bounceCount;
    } else {
        PlayBulBarrierSound();
        BulletDisappear();
    }
    return true;
}

void BulletBase::HitRoleAction(Vector2 point, Ref<Transform> hitObj) {
    const BulletFlight flight(this);
    const auto role = hitObj->GetComponent<IRoleActionListen>();
    if (role) StrikeRole(*role);
    if (flight) BulletDisapperLight(GetMassCenter());
    // The disappearance effect can burst at once and end the flight too, so the question is put
    // again after it.
    if (!flight || !role) return;

    if (hitSlowSec > 0) role->SlowDown(slowSeconds, slowFactor, recyclePath + std::to_string(hitObj->Id()));
    LeaveRole(point, *role);
}

void BulletBase::StrikeRole(IRoleActionListen& role) {
    const BulletFlight flight(this);
    // Per mille, so 25 slays in 2.5 percent of the hits. The slaying damage replaces the bullet's
    // own.
    const bool slays = slayPercent > 0 && Util::Roll1000Percent(slayPercent);
    role.Hitted({.attackEntity = this, .damage = slays ? slayDamage : damage, .damageType = damageType});
    if (flight) role.Thrust(Vector2(direct) * thrust * (thrustDirectReverse ? -pushPerThrust : pushPerThrust));
}

// The first rule that fits wins: dividing comes before piercing, a piercing bullet goes through
// steel as well, and steel throws a bullet back without using up `hitRoleBodyBounce`.
void BulletBase::LeaveRole(Vector2 point, IRoleActionListen& role) {
    if (canDivide) return DivideBullet({point, 0});
    if (canPenetrate) return;

    if (role.GetRoleSkinType() == RoleSkinType::STEEL) {
        BounceBarrier({point, 0});
    } else if (hitRoleBodyBounce > 0) {
        --hitRoleBodyBounce;
        BounceBarrier({point, 0});
    } else if (disappearWhenHitRole) {
        BulletDisappear();
    }
}

void BulletBase::DivideBullet(Vector3 from) {
    for (const float turn : {divideDegrees, -divideDegrees}) {
        if (const auto copy = ReBuildBullet(from, {Rotated(Vector2(direct), turn), 0})) copy->hitObjPre = hitObjPre;
    }
    // Comes last, because the copies are made from this bullet's fields. No disappearance message
    // goes out.
    ReturnToPool();
}

void BulletBase::BounceBarrier(Vector3 hitPos) {
    const Vector3 position = GetMassCenter();
    startPos = motionPos = position;
    snakeMotionX = lifeTime = divideRotate = 0;
    independent = true;
    GetTransform()->SetParent(nullptr);

    const float toContact = Util::GetAngleByPos(hitPos, position);
    // Mirrors the course at the line to the contact: at 30 degrees into a wall whose nearest point
    // lies at 0, this gives -210, which becomes 150.
    SetDirAngle(Util::GetSignedAngle(2 * toContact - dirAngle - 180));

    if (bounceRebuildCount > 0) {
        --bounceRebuildCount;
        // ReBuildBullet does not pass `bounceRebuildCount` on, so the copy does not inherit the
        // launching of further copies.
        ReBuildBullet(position, {DirectionOf(dirAngle + Random::Below(-bounceCopyDegrees, bounceCopyDegrees)), 0});
    }
}

bool BulletBase::CheckEnemyCanHit(Ref<Transform> role) const {
    const auto lock = hitEnemyCanHitDic.find(role);
    return lock == hitEnemyCanHitDic.end() || lock->second;
}

void BulletBase::PushEnemyCanHitDic(Ref<Transform> role) {
    hitEnemyCanHitDic[role] = false;
    GBehaviourExtension::TimeCorCall(this, hitLockSeconds, [this, role] { hitEnemyCanHitDic[role] = true; });
}

// Holds back hits on every role for a moment, where PushEnemyCanHitDic locks out a single one.
void BulletBase::HitCoolDown() {
    canHitRole = false;
    GBehaviourExtension::TimeCor(this, "HitCoolDown", hitCoolDownSeconds, [this] { canHitRole = true; });
}

void BulletBase::PlayBulBarrierSound() {
    if (!bulBarrierSound) return;
    // Named in a buffer of its own, as a wall is struck often.
    fmt::basic_memory_buffer<char, 64> clip;
    fmt::format_to(std::back_inserter(clip), "bullet_impact_concrete_brick_0{}", Random::Int(1, impactSounds));
    AudioMgr::PlayOneShoot(std::string_view(clip.data(), clip.size()), impactVolume, "BulBarrier", impactSoundSpacing);
}

void BulletBase::BulletSmoke(Vector2 point) {
    // Thrown back against the course: a bullet at 30 degrees smokes towards 210.
    PooledEffects::PlayOnce(smokePath, "smoke", {point, 0}, dirAngle + 180);
}

Vector3 BulletBase::CalAngleSmokeToRotate(Vector3 hit, Vector3 pos) {
    return {0, 0, Util::GetAngleByPos(pos, hit)};
}
