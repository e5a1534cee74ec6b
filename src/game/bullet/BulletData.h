// Everything that a flight may change about a bullet. It is one value so that a bullet which goes back to its pool
// becomes its template again in one step. Speeds are units a second, angles degrees.
#pragma once

#include <string>

#include "engine/resources/Fields.h"
#include "game/bullet/BulletDamageType.h"
#include "game/core/GEnumCollections.h"

struct BulletData {
    enum class MotionType { LINE, SNAKE_SIN, SNAKE_COS, CIRCLE };

    // SEMIAUTO homes on a target that it is given; FULLAUTO finds one itself.
    enum class TraceType { NONE, SEMIAUTO, FULLAUTO };

    static constexpr float noBarrierAngle = 10000;

    static void Describe(Fields<BulletData>& fields);

    // Flight.
    BulletState state = BulletState::IDLE;
    float speed = 0;
    float speedMax = 100;
    float acceleratedVelocity = 0;
    float distance = -1;  // The range; 0 or less is unlimited.
    float damage = 0;
    Vector3 direct{};
    float dirAngle = 0;  // Homing turns `direct` and leaves this behind.
    bool unScaleTime = false;
    bool canMove = true;
    bool selfControl = true;  // Off while a weapon moves the bullet: no motion, no range, no hits.
    bool independent = true;

    // Motion.
    MotionType motionType = MotionType::LINE;
    Vector3 startPos{};   // The anchor of a snake, and the centre of the circle at the end of the range.
    Vector3 motionPos{};  // On the path, before any orbit round it.
    Vector3 lastFramePos{};
    Vector3 previousFramePos{};
    float moveDistance = 0;
    float flyingTime = 0;
    float lifeTime = 0;  // Since the launch or the last bounce.
    float snakeMotionX = 0;
    float circularMotionAngle = 0;
    float circularMotionRadius = 0;
    float angularSpeed = 0;
    float angularSpeedMax = 0;
    float angularSpeedRate = 0;
    bool divideRotateBullet = false;  // One of a group that spirals round a common path...
    float divideRotate = 0;
    float divideRotateAngle = 0;  // ...and its place in that group.

    // Homing.
    TraceType traceType = TraceType::NONE;
    Ref<SceneObject> traceTarget;
    float traceDegree = 6;      // The share of the remaining turn that it makes in a second.
    float traceLimitTime = -1;  // Homing ends after this much flight; 0 or less is never.

    // At the end of its range it waits, circles, and splits, in this order.
    int stayWhenStopTime = 0;
    float rotateAngleWhenStopLimit = 0;
    float rotateAngleWhenStop = 0;
    int divideDisappearBulletNum = 0;  // One less than the copies that it splits into.
    bool destroyWhenDie = false;

    // Hits.
    std::string castTag;  // The tag of the roles that it hits.
    std::string unCastTag;
    float castV2 = 0;  // The radius within which it hits.
    bool canHitAnalyzeUpdate = true;
    BulletDamageType damageType = BulletDamageType::NORMAL;
    BulletPowerType powerType = BulletPowerType::NORMAL;
    bool burstBullet = false;
    bool isEffect = false;

    // Hits on walls.
    bool canHitBarrier = true;
    bool adhereBarrier = false;
    bool barrierHarmed = false;
    bool barrierGoodsPenetrate = false;  // Passes all barriers but those tagged "Wall".
    int bounceCount = 0;
    int bounceRebuildCount = 0;  // So many bounces each launch a copy.
    bool bulBarrierSound = true;
    bool useSmoke = true;
    float previousBarrierAngle = noBarrierAngle;

    // Hits on roles.
    bool canHitRole = true;
    bool disappearWhenHitRole = true;
    bool canPenetrate = false;
    bool canDivide = false;
    int hitRoleBodyBounce = 0;
    int hitSlowSec = 0;   // Any value above 0 gives the same slow.
    int slayPercent = 0;  // Per mille.
    float thrust = 0;
    bool thrustDirectReverse = false;
    float hitRoleDelayTime = 0;
    Ref<Transform> hitObjPre;  // The role that it hit last.

    // Drawing.
    bool renderEulerOrder = true;  // The picture stays upright while the bullet turns.
    bool zUpdate = true;

    bool operator==(const BulletData&) const = default;
};
