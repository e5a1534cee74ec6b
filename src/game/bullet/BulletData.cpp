/*
 * Lists the bullet numbers that a template can set, each under its stored name. BulletBase
 * inherits the list and keeps a copy of the values at creation, so they are also what each later
 * flight starts from.
 */
#include "game/bullet/BulletData.h"

void BulletData::Describe(Fields<BulletData>& fields) {
    // A field without an entry, such as `state`, `distance` or `bounceCount`, starts from its
    // default in the struct until code changes it. A new number that templates should set needs an
    // entry here.
    fields.Add("speedMax", &BulletData::speedMax)
        .Add("acceleratedVelocity", &BulletData::acceleratedVelocity)
        .Add("unScaleTime", &BulletData::unScaleTime)
        .Add("canMove", &BulletData::canMove)
        .Add("selfControl", &BulletData::selfControl)
        .Add("motionType", &BulletData::motionType)
        .Add("circularMotionAngle", &BulletData::circularMotionAngle)
        .Add("circularMotionRadius", &BulletData::circularMotionRadius)
        .Add("angularSpeed", &BulletData::angularSpeed)
        .Add("angularSpeedMax", &BulletData::angularSpeedMax)
        .Add("angularSpeedRate", &BulletData::angularSpeedRate)
        .Add("destroyWhenDie", &BulletData::destroyWhenDie)
        .Add("castTag", &BulletData::castTag)
        .Add("castV2", &BulletData::castV2)
        .Add("damageType", &BulletData::damageType)
        .Add("powerType", &BulletData::powerType)
        .Add("canHitBarrier", &BulletData::canHitBarrier)
        .Add("adhereBarrier", &BulletData::adhereBarrier)
        .Add("useSmoke", &BulletData::useSmoke)
        .Add("canHitRole", &BulletData::canHitRole)
        .Add("disappearWhenHitRole", &BulletData::disappearWhenHitRole)
        .Add("canPenetrate", &BulletData::canPenetrate)
        .Add("thrust", &BulletData::thrust)
        .Add("renderEulerOrder", &BulletData::renderEulerOrder)
        .Add("zUpdate", &BulletData::zUpdate);
}
