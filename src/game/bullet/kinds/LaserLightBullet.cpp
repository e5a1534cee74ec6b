/*
 * Shows a beam by clipping its sprite to the distance flown, and finds its hits with a circle
 * round the head. HitAnalyzeUpdate hands walls to HitWall and targets to HitTarget, and ends at
 * the first one that counts. The angle of the last wall and the last target are remembered between
 * frames, because the circle overlaps the same collider for several frames in a row.
 */
#include "game/bullet/kinds/LaserLightBullet.h"

#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletRoleEntity.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/RoleProperty.h"

REGISTER_COMPONENT(LaserLightBullet);

namespace {

constexpr const char* laserClipProperty = "_ClipLeft";
constexpr float laserHeadLength = 0.07f;         // Shown at launch, ahead of the start.
constexpr float laserLengthPerDistance = 1.08f;  // The tail reaches a little behind the start.
constexpr float laserSameWallDegrees = 5;
constexpr float laserSlayDamage = 1000;
constexpr float laserPushPerThrust = 0.004f;
constexpr float laserSlowSeconds = 5;
constexpr float laserSlowFactor = 0.5f;

}  // namespace

void LaserLightBullet::OnEnable() {
    BulletBase::OnEnable();
    // Otherwise a reused beam would show the length of its last flight until its first frame.
    SetLength(laserHeadLength);
}

void LaserLightBullet::OnFrame() {
    BulletBase::OnFrame();
    // Measured after the base's step, so that the tail fits the new position. After 2 units the
    // length is 2.23.
    SetLength(laserLengthPerDistance * Util::DistanceReal(startPos, GetTransform()->Position()) + laserHeadLength);
}

void LaserLightBullet::SetLength(float length) {
    if (render) render->GetMaterial()->SetFloat(laserClipProperty, length);
}

void LaserLightBullet::Shoot(Vector3 dir, float launchSpeed, float range, float hitDamage) {
    BulletBase::Shoot(dir, launchSpeed, range, hitDamage);
    GetTransform()->SetRotation(Util::GetAngleByPos(dir, Vector3(0)));
}

void LaserLightBullet::HitAnalyzeUpdate() {
    const Vector2 position(GetTransform()->Position());
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(position, castV2)) {
        if (collider->Layer() == ConstDefine::BarrierLayer) {
            if (HitWall(collider->ClosestPoint(position))) return;
            // A wall that was already counted does not end the search, so a target beside it can
            // still be hit.
            continue;
        }
        const Ref<Transform> hitObj = collider->GetTransform();
        if (hitObj->Tag() != castTag || hitObj == hitObjPre) continue;
        HitTarget(hitObj);
        return;
    }
}

bool LaserLightBullet::HitWall(Vector2 point) {
    const float angle = AngleOf(point - Vector2(GetTransform()->Position()));
    // `noBarrierAngle` stands for no wall so far, and must not be compared as if it were a
    // direction.
    const bool isFirst = previousBarrierAngle == noBarrierAngle;
    // Wrapped, since angles jump at the half turn: 178 and -179 are 3 degrees apart, not 357, and
    // count as the same wall.
    if (!isFirst && std::abs(WrapAngle(angle - previousBarrierAngle)) <= laserSameWallDegrees) return false;
    if (BounceCount() <= 0) {
        // With no bounces left the beam stops but is not recycled here.
        SetSpeed(0);
    } else {
        SetBounceCount(BounceCount() - 1);
        BounceBarrier({point, 0});
    }
    previousBarrierAngle = angle;
    return true;
}

void LaserLightBullet::HitTarget(Ref<Transform> hitObj) {
    // Noted before the hit, so that the next frame's test already passes over this target.
    hitObjPre = hitObj;
    const BulletFlight flight(this);
    const Ref<IRoleActionListen> listener = hitObj->GetComponent<IRoleActionListen>();
    if (listener) {
        // A slaying hit replaces the damage with 1000; it does not add to it.
        const bool slays = slayPercent > 0 && Util::Roll1000Percent(slayPercent);
        // A bullet that can be shot down passes for a role, but has no numbers to ask for: it is hit as any bullet
        // hits it.
        if (hitObj->GetComponent<BulletRoleEntity>()) {
            listener->Hitted({.attackEntity = this, .damage = slays ? laserSlayDamage : damage});
        } else if (const Ref<RoleProperty> role = listener->GetRoleProperty()) {
            if (slays) {
                listener->Hitted({.damage = laserSlayDamage});
            } else if (role->RoleType() == RoleTypeEnum::ENEMY) {
                listener->Hitted({.damage = damage});
            } else if (role->RoleType() == RoleTypeEnum::PLAYER) {
                // Players lose whole points, rounded up: 1.2 costs 2. Roles that are neither enemy
                // nor player lose nothing here unless slain, but are still pushed.
                listener->Hitted({.damage = std::ceil(damage)});
            }
        }
        // The hit may have ended this flight, and `direct` and `thrust` would then no longer be
        // its own.
        if (!flight) return;
        listener->Thrust(Vector2(direct) * thrust * laserPushPerThrust);
    }
    BulletDisapperLight(GetTransform()->Position());
    if (listener && hitSlowSec > 0) {
        // `hitSlowSec` only switches the slowing on; the time and the factor are fixed. The last
        // argument is the same text for each beam of one pool on one target.
        listener->SlowDown(laserSlowSeconds, laserSlowFactor, recyclePath + std::to_string(hitObj->Id()));
    }
    // Tested again, because the calls since the last test may have ended the flight too.
    if (!flight) return;
    // Dividing comes first: a beam that can do both divides, and is not recycled here.
    if (canDivide) {
        DivideBullet(GetTransform()->Position());
    } else if (!canPenetrate) {
        Recycle();
    }
}
